/*
 * Builds the about window from the settings. The maker's name, business, address, phone, mail and
 * web come from Settings keys, so the window shows whatever the settings hold. The detail rows
 * come from a table of caption names, captions, value names and keys, laid out in a two-column
 * grid with a rule after the first row. The feedback button reads its address when clicked, and
 * Escape unloads the window.
 */
#include "aboutwindow.h"

#include "widgets/keypreview.h"
#include "widgets/pictures.h"
#include "widgets/urlopener.h"
#include "widgets/workspace.h"

#include "core/settings.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The label has no parent here; it gets one when a layout places it.
QLabel* label(const char* name, const QString& text)
{
    auto* l = new QLabel(text);
    l->setObjectName(QLatin1String(name));
    return l;
}

} // namespace

AboutWindow::AboutWindow(Workspace& workspace)
    : ChildWindow(workspace)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About..."));
    const Settings& settings = workspace.settings();

    auto* image1 = label("Image1", QString());
    image1->setPixmap(Pictures::makerLogo(64));
    image1->setAlignment(Qt::AlignCenter);

    QLabel* label1 = label("Label1", settings.value(Settings::MakerName));
    QFont big(QStringLiteral("Verdana"));
    big.setPointSizeF(21.75);
    big.setBold(true);
    label1->setFont(big);
    label1->setAlignment(Qt::AlignCenter);
    // The registered sign stands beside the name, aligned top-left so it sits raised.
    QLabel* label12 = label("Label12", QStringLiteral("\u00ae"));
    label12->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* name = new QHBoxLayout;
    name->addStretch();
    name->addWidget(label1);
    name->addWidget(label12);
    name->addStretch();

    auto* frame1 = new QFrame;
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setFrameShape(QFrame::StyledPanel);
    auto* details = new QGridLayout(frame1);
    // Each entry gives the caption's object name and text, and the value label's object name and
    // settings key.
    const struct {
        const char* captionName;
        const char* caption;
        const char* valueName;
        Settings::Key value;
    } rows[] = {{"Label3", "Specialist In : ", "Label2", Settings::MakerBusiness},
                {"Label4", "Address: ", "Label5", Settings::MakerAddress},
                {"Label6", "Phone No: ", "Label7", Settings::MakerPhone},
                {"Label8", "E - Mail: ", "Label9", Settings::MakerEmail},
                {"Label10", "Web: ", "Label11", Settings::MakerWeb}};
    int row = 0;
    for (const auto& r : rows) {
        QLabel* caption = label(r.captionName, QString::fromLatin1(r.caption));
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
        details->addWidget(caption, row, 0, Qt::AlignRight | Qt::AlignTop);
        QLabel* value = label(r.valueName, settings.value(r.value));
        // The values can be selected with the mouse so they can be copied.
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        details->addWidget(value, row, 1);
        // After the first row the counter steps once more, so the rule gets a grid row of its own.
        // The five rows then fill grid rows 0 and 2 to 5, with the rule in row 1.
        if (row == 0) {
            auto* line1 = new QFrame;
            line1->setObjectName(QStringLiteral("Line1"));
            line1->setFrameShape(QFrame::HLine);
            line1->setFrameShadow(QFrame::Sunken);
            details->addWidget(line1, ++row, 0, 1, 2);
        }
        ++row;
    }

    auto* cmdFeedback = new QPushButton(Pictures::toolIcon(Pictures::Tool::Feedback),
                                        QStringLiteral("Your &Feedback Online..."));
    cmdFeedback->setObjectName(QStringLiteral("cmdFeedback"));
    // The address is read from the settings on each click, not when the window is built.
    connect(cmdFeedback, &QPushButton::clicked, this, [this] {
        // A browser that does not open leaves the window as it is.
        UrlOpener::open(QUrl(this->workspace().settings().value(Settings::FeedbackPageAddress)));
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(image1);
    layout->addLayout(name);
    layout->addWidget(frame1);
    layout->addWidget(cmdFeedback, 0, Qt::AlignHCenter);

    // Escape unloads the window.
    onEscape(this, [this] { unload(); });
}
