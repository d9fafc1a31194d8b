#pragma once
#include "core/report/report.h"

#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

// A register-like report: a page header with the title, the date and eight column headings,
// a detail row of eight fields, and the total of the amounts in the report footer.
Report registerLikeReport();
// Rows for it: Chq_No, Chq_Date, Printed, Pay_To, Remark, Bank_Name, Chq_Type, Amount (paise).
RowSet registerLikeRows(int count);

// One word of a PDF as pdftotext -bbox reads it: its glyph box in points from the page's
// top-left corner.
struct PdfWord {
    int page = 0;
    QString text;
    QRectF box;
};
// Empty with an error when pdftotext (poppler-utils) cannot read the file.
std::vector<PdfWord> pdfWords(const QString& pdfPath, QString* error);

struct PlacedItem;
struct ReportLayout;
// Every item of that name, page after page; with pages, the page of each.
std::vector<const PlacedItem*> allNamed(const ReportLayout& layout, const QString& name,
                                        std::vector<int>* pages = nullptr);
// The texts of those items.
QStringList textsNamed(const ReportLayout& layout, const QString& name);

// A text's width in twips in that font, measured apart from the layout at 1440 dots to the inch.
double twipsWide(const QFont& font, const QString& text);
// Whether every line of a placed text lies within its box's sides at the font it prints in and,
// when that font is smaller than `stored`, whether it is the largest size on the quarter-point
// step that does. Says why not.
bool fitsBox(const PlacedItem& item, const QFont& stored, QString* why);

// Whether the first line of a placed text stands on the page where the layout put it, within
// a point: its left edge, right edge or centre as the item is aligned, and the top of its glyph
// box at the item's top. Says where it was looked for when not.
bool pdfShowsAt(const std::vector<PdfWord>& words, int page, const PlacedItem& item, QString* why);
