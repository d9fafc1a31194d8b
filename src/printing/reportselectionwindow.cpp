/*
 * Base of the register reports' selection windows. A subclass makes its boxes with listBox and
 * datePicker, places each with addBox, and then calls finish once to set the tab order. The shared
 * event filter turns Enter in any added box into a move to the next control. Print calls the
 * subclass's print and Cancel unloads.
 */
#include "reportselectionwindow.h"

#include "core/bankstore.h"
#include "core/settings.h"
#include "widgets/keyfilters.h"
#include "widgets/messages.h"
#include "widgets/workspace.h"
#include "widgets/windowparts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

ReportSelectionWindow::ReportSelectionWindow(Workspace& workspace, const QString& objectName)
    : ChildWindow(workspace), grid_(new QGridLayout)
{
    setObjectName(objectName);
    setWindowTitle(workspace.settings().value(Settings::ProductTitle));

    // The icon comes from the desktop theme when the theme has one, otherwise from the style's
    // Apply icon.
    print_ = new QPushButton(QIcon::fromTheme(QStringLiteral("document-print"),
                                              style()->standardIcon(QStyle::SP_DialogApplyButton)),
                             QStringLiteral("&Print"));
    print_->setObjectName(QStringLiteral("Command1"));
    cancel_ = imageButton("Command2", QStringLiteral("&Cancel"), QStyle::SP_DialogCancelButton);
    // The call goes through the virtual print, so the subclass's override runs.
    connect(print_, &QPushButton::clicked, this, [this] { print(); });
    connect(cancel_, &QPushButton::clicked, this, &ChildWindow::unload);

    QHBoxLayout* buttons = centredRow({print_, cancel_});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid_);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ReportSelectionWindow::addBox(int row, int pair, const QString& label, QWidget* box)
{
    auto* text = new QLabel(label);
    text->setBuddy(box);
    // Each pair takes two grid columns, label then box: pair 1 on row 1 puts its label in column 2
    // and its box in column 3.
    grid_->addWidget(text, row, pair * 2, Qt::AlignRight);
    grid_->addWidget(box, row, pair * 2 + 1);
    boxes_ << box;
    // Only boxes added here are filtered, and boxes_ is also the list that eventFilter checks
    // against.
    box->installEventFilter(this);
}

bool ReportSelectionWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Objects that are not in boxes_, and keys other than Enter, fall through to the base filter.
    if (event->type() == QEvent::KeyPress && boxes_.contains(static_cast<QWidget*>(watched))) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // focusNextChild follows the tab order that finish set.
            focusNextChild();
            return true;
        }
    }
    return ChildWindow::eventFilter(watched, event);
}

QComboBox* ReportSelectionWindow::listBox(const QString& objectName)
{
    auto* box = new QComboBox;
    box->setObjectName(objectName);
    box->setEditable(false);
    // Measuring every entry would make a list of 100,000 payees slow to open.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The width is about 28 characters whatever the entries are.
    box->setMinimumContentsLength(28);
    auto* view = new QListView(box);
    // Uniform item sizes let the view skip measuring each row, for the same reason as the policy
    // above.
    view->setUniformItemSizes(true);
    box->setView(view);
    return box;
}

QDateEdit* ReportSelectionWindow::datePicker(const QString& objectName)
{
    auto* picker = new QDateEdit;
    picker->setObjectName(objectName);
    picker->setCalendarPopup(true);
    // The display form is the default locale's short date format at the moment the picker is made.
    picker->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    openCalendarOnKey(picker, picker);
    return picker;
}

void ReportSelectionWindow::finish()
{
    // This must run after the last addBox, because boxes added later are left out of the chain.
    // With three boxes the chain is box 1, box 2, box 3, Print, Cancel.
    const QList<QWidget*> order = boxes_ + QList<QWidget*>{print_, cancel_};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void ReportSelectionWindow::fillBankBox(QComboBox* box)
{
    // The current text is read before clearing, since clear empties it.
    const QString chosen = box->currentText();
    box->clear();
    const auto names = BankStore(db()).names();
    // When the names cannot be read, the box is left empty after the message.
    if (!names) {
        Messages::critical(this, QStringLiteral("The banks could not be read.\n%1").arg(names.error()));
        return;
    }
    box->addItems(*names);
    // The previous choice must match exactly, case included. If it is gone or there was none,
    // index 0 is chosen, or -1 when the list is empty.
    const int keep = chosen.isEmpty() ? -1 : box->findText(chosen, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    box->setCurrentIndex(keep >= 0 ? keep : (box->count() > 0 ? 0 : -1));
}
