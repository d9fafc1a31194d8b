#pragma once
#include "core/report/reportlayout.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QScrollArea;

// One page of a laid-out report, drawn by the same painter as the printer and the PDF.
class ReportPreview : public QWidget {
    Q_OBJECT

public:
    explicit ReportPreview(QWidget* parent = nullptr);
    void setPage(const ReportPage* page, QSizeF pageTwips);
    void setZoom(double zoom);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ReportPage* page_ = nullptr;
    QSizeF pageTwips_;
    double zoom_ = 1.0;
};

// A report in a window of its own: its pages previewed one at a time (zoom, paging), Print
// through the platform's print dialog and Save as PDF. printed() tells that the whole report
// went to a printer or into a PDF file, so that a caller can record the print.
class ReportViewer : public QWidget {
    Q_OBJECT

public:
    explicit ReportViewer(const QString& caption, QWidget* parent = nullptr);

    // Replaces what the window shows and shows the first page.
    void setReport(ReportLayout layout, const QString& title);
    const ReportLayout& report() const { return layout_; }
    // Shows the window over the others.
    void present();

    int pageCount() const { return int(layout_.pages.size()); }
    int currentPage() const { return page_; }
    void showPage(int index);
    void setZoom(double zoom);

    // Prints every page; false when the dialog was cancelled or the job failed (said to the user).
    bool print();
    // Writes every page into a PDF file; false when cancelled or failed (said to the user).
    bool saveAsPdf();

    // How Print asks for the printer (accepted: true) and Save as PDF for the file (empty:
    // cancelled); the platform's dialogs unless a caller, such as a test, sets its own.
    std::function<bool(QPrinter&)> askPrinter;
    std::function<QString()> askPdfPath;

Q_SIGNALS:
    void printed();

private:
    bool choosePrinter(QPrinter& printer);
    QString choosePdfPath();
    void updatePaging();

    ReportLayout layout_;
    QString title_;
    int page_ = 0;
    ReportPreview* preview_;
    QScrollArea* scroll_;
    QComboBox* zoom_;
    QLabel* pageLabel_;
    QPushButton* first_;
    QPushButton* previous_;
    QPushButton* next_;
    QPushButton* last_;
    QPushButton* print_;
    QPushButton* pdf_;
};
