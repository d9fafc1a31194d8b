#pragma once
#include "core/chequelayout.h"
#include "core/chequeplacement.h"
#include "core/report/reportlayout.h"

#include <QFrame>
#include <QPointF>

#include <array>

class QLabel;

// The cheque leaf at its real size, with one label per printed item (Label6_0 .. Label6_8).
// Positions are kept in twips, so that a label shown at a rounded pixel keeps its exact place.
// A label is dragged with the mouse: where it lands is the drop point less the point inside the
// label where the button went down.
class ChequePreview : public QFrame {
    Q_OBJECT

public:
    explicit ChequePreview(QWidget* parent = nullptr);

    QLabel* label(int item) const { return labels_[item]; }
    // Top-left corner of the item's label, in twips from the leaf's top-left corner.
    QPointF position(int item) const;
    void setLeft(int item, double twips);
    void setTop(int item, double twips);
    // Every label back at its place in the window's design, with no place of the bank's known.
    void placeAtDesign();
    // Under the labels the leaf shows a sample cheque as it prints at the labels' places: in
    // these fonts, with this company name and signatory when they are shown.
    void setSample(const ChequeFonts& fonts, const QString& companyName, const QString& signBy,
                   bool showCompanyName);
    // The sample cheque as the cheque report lays it out: an item whose place the bank does not
    // store prints at the report's own design place, not at its label's.
    ReportPage samplePage() const;

Q_SIGNALS:
    // A label was dropped on the leaf; left and top are where its corner goes, in twips.
    void dropped(int item, double left, double top);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void place(int item);
    void drop(QPointF at);
    double twipsX(double pixels) const;
    double twipsY(double pixels) const;
    QPoint pixels(QPointF twips) const;

    std::array<QLabel*, LayoutItemCount> labels_{};
    std::array<ItemPosition, LayoutItemCount> stored_{};  // what setLeft and setTop gave
    QFrame* outline_;
    int dragItem_ = -1;
    QPointF grab_;  // twips
    QPointF grabPixels_;
    ChequeFonts sampleFonts_;
    ChequeRow sample_;
    bool showCompanyName_ = false;
};
