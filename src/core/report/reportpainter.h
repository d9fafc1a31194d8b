#pragma once
#include "core/result.h"
#include "reportlayout.h"

class QPainter;

// Paints one page: twips become device units through the device's logicalDpiX/Y, and fonts
// keep their point sizes. The device's origin must be the paper's top-left corner: a QPrinter
// in full-page mode, a QPdfWriter without margins, or a preview widget. The same call serves
// the preview, the printer and the PDF.
void paintPage(QPainter& painter, const ReportPage& page);

// Writes every page into a PDF file, replacing it only when the whole file is written.
Status writePdf(const ReportLayout& layout, const QString& path, const QString& title = {});
