/*
 * Shows the cheque leaf at its true size: a white frame sized from the leaf's twip dimensions
 * holds one dotted, text-free label per layout item as a drag handle, and a sample cheque is
 * painted beneath the labels through the report layout. Item places live in stored_ as optional
 * twip values. position() falls back to designPlaces for any value that is unset, and place()
 * turns the result into pixels to move the label. The frame filters the labels' mouse events: a
 * press records the grab point, moves shift only a dashed outline, and a release calls drop().
 * drop() emits dropped() with the new corner but does not move the label; it moves only when
 * setLeft or setTop is called.
 */
#include "chequepreview.h"

#include "core/report/reportlayout.h"
#include "core/report/reportpainter.h"
#include "core/units.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The leaf: 19.71 by 6.94 centimetres of 576 twips.
constexpr double LeafWidth = 11355;
// Every label has this one height in twips; only the width differs from item to item.
constexpr double LeafHeight = 4000;
constexpr double LabelHeight = 270;

// One item's place in the window's design, in twips from the leaf's top-left corner; width sets
// the label's width.
struct DesignPlace {
    double width;
    double left;
    double top;
};

// Indexed by layout item number, so entry i goes with labels_[i] and stored_[i]. The array is
// sized by LayoutItemCount, so the entry count must match it.
constexpr DesignPlace designPlaces[LayoutItemCount] = {
    {1740, 345, 210},   // cheque type
    {1740, 4560, 210},  // date
    {7485, 360, 720},   // payee
    {7485, 360, 1200},  // amount in words, line 1
    {2307, 360, 1785},  // amount
    {2160, 5835, 3090}, // signatory
    {3480, 5880, 2400}, // company name
    {2310, 360, 2520},  // cheque number
    {7485, 360, 1440},  // amount in words, line 2
};

} // namespace

ChequePreview::ChequePreview(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Frame2"));
    // With the Window colour set to white below, the frame fills the leaf white before paintEvent
    // draws the sample on it.
    setAutoFillBackground(true);
    QPalette leaf = palette();
    leaf.setColor(QPalette::Window, Qt::white);
    leaf.setColor(QPalette::WindowText, Qt::black);
    setPalette(leaf);
    // Each axis is converted at its own logical DPI, so the leaf keeps its real size even where
    // horizontal and vertical DPI differ.
    setFixedSize(qRound(Units::twipsToPixels(LeafWidth, logicalDpiX())),
                 qRound(Units::twipsToPixels(LeafHeight, logicalDpiY())));

    for (int i = 0; i < LayoutItemCount; ++i) {
        // The caption comes from the item's preview label. The style sheet hides the text, so the
        // tooltip below is the only place it shows.
        auto* label = new QLabel(QString::fromLatin1(layoutItemInfo(i).previewLabel), this);
        label->setObjectName(QStringLiteral("Label6_%1").arg(i));
        label->setFixedSize(qRound(Units::twipsToPixels(designPlaces[i].width, logicalDpiX())),
                            qRound(Units::twipsToPixels(LabelHeight, logicalDpiY())));
        // The label is the handle; the sample text drawn beneath it shows what prints there.
        label->setStyleSheet(
            QStringLiteral("QLabel { border: 1px dotted #9a9a9a; padding-left: 2px; color: transparent; }"));
        label->setToolTip(label->text());
        label->setCursor(Qt::SizeAllCursor);
        // The frame filters the label's mouse events, so a drag is handled in eventFilter and
        // never reaches the QLabel.
        label->installEventFilter(this);
        labels_[i] = label;
    }
    // Hidden except during a drag. Mouse events pass through it to what lies beneath, so the
    // dragged label keeps getting the moves.
    outline_ = new QFrame(this);
    outline_->setStyleSheet(QStringLiteral("QFrame { border: 1px dashed black; }"));
    outline_->setAttribute(Qt::WA_TransparentForMouseEvents);
    outline_->hide();
    // Clears every stored place, so each label starts at its design place.
    placeAtDesign();

    // These sample fields are set once here; setSample supplies the company name, signatory and
    // fonts later.
    Cheque& c = sample_.cheque;
    c.number = 123456;
    c.date = QDate::currentDate();
    c.type = QStringLiteral("A/c Payee Only");
    c.payTo = QStringLiteral("Payee Name");
    // In paise, matching the words in amt1 and amt2: 123456750 paise is 1234567.50.
    c.amountPaise = 123456750;
    c.amt1 = QStringLiteral("Twelve Lacs Thirty Four Thousand Five Hundred");
    c.amt2 = QStringLiteral("Sixty Seven and Fifty Paise Only");
    c.printNo = true;
}

void ChequePreview::setSample(const ChequeFonts& fonts, const QString& companyName, const QString& signBy,
                              bool showCompanyName)
{
    sampleFonts_ = fonts;
    // A blank or all-space name shows a placeholder, so the sample never prints an empty field. A
    // name that is not blank is kept untrimmed.
    sample_.companyName = companyName.trimmed().isEmpty() ? QStringLiteral("Company Name") : companyName;
    sample_.signBy = signBy.trimmed().isEmpty() ? QStringLiteral("Sign. By") : signBy;
    showCompanyName_ = showCompanyName;
    // Repaints, so paintEvent builds samplePage again with the new fonts and names.
    update();
}

QPointF ChequePreview::position(int item) const
{
    // An item the bank has no place for stands at the design's.
    return QPointF(stored_[item].left.value_or(designPlaces[item].left),
                   stored_[item].top.value_or(designPlaces[item].top));
}

// Only left is stored; top stays as it was. For example, setLeft(2, 500) with no top stored puts
// the payee label at (500, 720).
void ChequePreview::setLeft(int item, double twips)
{
    stored_[item].left = twips;
    place(item);
}

void ChequePreview::setTop(int item, double twips)
{
    stored_[item].top = twips;
    place(item);
}

// Resetting both optionals makes position() report the design place again.
void ChequePreview::placeAtDesign()
{
    for (int i = 0; i < LayoutItemCount; ++i) {
        stored_[i] = {};
        place(i);
    }
}

ReportPage ChequePreview::samplePage() const
{
    ChequeLayout layout;
    layout.showCompanyName = showCompanyName_;
    // stored_ is passed as it is, not through position(), so the report decides where unset items
    // print.
    layout.positions = stored_;
    ReportLayout sample = layoutReport(chequeReport(layout, sampleFonts_, {sample_}));
    // A report with no pages gives an empty page instead of failing.
    return sample.pages.empty() ? ReportPage() : std::move(sample.pages.front());
}

void ChequePreview::place(int item)
{
    // The label goes to the rounded pixel, while stored_ keeps the exact twips, so rounding does
    // not build up over several drags.
    labels_[item]->move(pixels(position(item)));
    update();
}

double ChequePreview::twipsX(double pixels) const
{
    return Units::pixelsToTwips(pixels, logicalDpiX());
}

double ChequePreview::twipsY(double pixels) const
{
    return Units::pixelsToTwips(pixels, logicalDpiY());
}

QPoint ChequePreview::pixels(QPointF twips) const
{
    return QPoint(qRound(Units::twipsToPixels(twips.x(), logicalDpiX())),
                  qRound(Units::twipsToPixels(twips.y(), logicalDpiY())));
}

bool ChequePreview::eventFilter(QObject* watched, QEvent* event)
{
    auto* label = qobject_cast<QLabel*>(watched);
    const auto type = event->type();
    // Handles only press, move and release on a label while the frame is enabled; everything else
    // goes to QFrame.
    if (!label || !isEnabled()
        || (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease))
        return QFrame::eventFilter(watched, event);

    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (type == QEvent::MouseButtonPress) {
        // Only labels_ install this filter, so the pressed label is always found here.
        dragItem_ = int(std::find(labels_.begin(), labels_.end(), label) - labels_.begin());
        // The grab point is kept in label pixels for the outline and in twips for the corner that
        // dropped() reports.
        grabPixels_ = mouse->position();
        grab_ = QPointF(twipsX(grabPixels_.x()), twipsY(grabPixels_.y()));
        outline_->resize(label->size());
    } else if (dragItem_ >= 0) {
        // The pointer is mapped from the label into frame pixels, because the outline and drop()
        // both work in frame coordinates.
        const QPointF at = label->mapTo(this, mouse->position());
        if (type == QEvent::MouseMove) {
            // The label stays put while only its outline follows the pointer.
            outline_->move((at - grabPixels_).toPoint());
            outline_->show();
            outline_->raise();
        } else {
            // The release of the press that began the drag usually reaches the label, so the drop
            // is handled here.
            drop(at);
        }
    }
    // Returns true so the label never sees the handled mouse event.
    return true;
}

void ChequePreview::mouseReleaseEvent(QMouseEvent* event)
{
    // A release that reaches the frame itself while a drag is open also ends the drag.
    if (dragItem_ >= 0 && isEnabled())
        drop(event->position());
    QFrame::mouseReleaseEvent(event);
}

void ChequePreview::drop(QPointF at)
{
    // The drag state is cleared first, so an off-leaf drop that returns early still ends the drag.
    const int item = dragItem_;
    dragItem_ = -1;
    outline_->hide();
    if (!rect().contains(at.toPoint()))
        return;  // dropped off the leaf: the label stays
    // Over a label the drop point is measured from that label's exact place, as on the leaf.
    QPointF point(twipsX(at.x()), twipsY(at.y()));
    // childAt finds the label under the drop. That label sits at a rounded pixel, so the offset is
    // added to its exact twips instead.
    if (auto* target = qobject_cast<QLabel*>(childAt(at.toPoint()))) {
        const int j = int(std::find(labels_.begin(), labels_.end(), target) - labels_.begin());
        // A QLabel that is not in labels_ gives j equal to LayoutItemCount; the plain pixel
        // conversion is then kept.
        if (j < LayoutItemCount) {
            const QPointF inside = at - target->pos();
            point = position(j) + QPointF(twipsX(inside.x()), twipsY(inside.y()));
        }
    }
    // The corner is the drop point less the grab point. For example, a press 150 twips in from the
    // label's left and a drop at 1000 give left 850.
    Q_EMIT dropped(item, point.x() - grab_.x(), point.y() - grab_.y());
}

void ChequePreview::paintEvent(QPaintEvent* event)
{
    // The frame and its white fill are painted first, then the sample on top; the labels, as child
    // widgets, paint over both.
    QFrame::paintEvent(event);
    QPainter painter(this);

    painter.setRenderHint(QPainter::TextAntialiasing);
    paintPage(painter, samplePage());

    painter.setPen(QColor(0x9a, 0x9a, 0x9a));
    // The rectangle is shrunk by one pixel so the grey border's right and bottom edges fall inside
    // the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
