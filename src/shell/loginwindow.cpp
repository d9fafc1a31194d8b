/*
 * Asks for a user name and password, checks them against the settings, and then opens the database
 * through JetImport, which may convert an old file. Pressing Login starts a single-shot timer, and
 * its timeout runs doLogin. Success emits loggedIn; Cancel confirmed with Yes, or closing the
 * window, emits quitRequested. done_ records that an outcome has been sent, so a later close emits
 * nothing more. The constructor closes the connection and fills the boxes with the default user
 * name and password from the settings.
 */
#include "loginwindow.h"

#include "widgets/keyfilters.h"
#include "widgets/messages.h"
#include "widgets/pictures.h"
#include "widgets/placement.h"

#include "core/connection.h"
#include "import/jetimport.h"
#include "core/settings.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

LoginWindow::LoginWindow(Connection& connection, const Settings& settings, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      connection_(connection), settings_(settings)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Telquor : Login"));
    setWindowIcon(Pictures::programIcon());

    auto* boxes = new QFrame;
    boxes->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(boxes);
    auto* lblLoginId = new QLabel(QStringLiteral("User Name"));
    lblLoginId->setObjectName(QStringLiteral("lblLoginId"));
    txtLoginId_ = new QLineEdit;
    txtLoginId_->setObjectName(QStringLiteral("txtLoginId"));
    auto* lblPassword = new QLabel(QStringLiteral("Password"));
    lblPassword->setObjectName(QStringLiteral("lblPassword"));
    txtPassword_ = new QLineEdit;
    txtPassword_->setObjectName(QStringLiteral("txtPassword"));
    txtPassword_->setEchoMode(QLineEdit::Password);
    lblLoginId->setBuddy(txtLoginId_);
    lblPassword->setBuddy(txtPassword_);
    grid->addWidget(lblLoginId, 0, 0);
    grid->addWidget(txtLoginId_, 0, 1);
    grid->addWidget(lblPassword, 1, 0);
    grid->addWidget(txtPassword_, 1, 1);
    grid->setColumnMinimumWidth(1, 200);

    auto* buttons = new QFrame;
    buttons->setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(buttons);
    cmdLogin_ = new QPushButton(Pictures::toolIcon(Pictures::Tool::Login), QStringLiteral("&Login"));
    cmdLogin_->setObjectName(QStringLiteral("cmdLogin"));
    cmdCancel_ = new QPushButton(Pictures::toolIcon(Pictures::Tool::Cancel), QStringLiteral("&Cancel"));
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    row->addStretch();
    row->addWidget(cmdLogin_);
    row->addWidget(cmdCancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(boxes);
    layout->addWidget(buttons);
    // The window is held at its layout's size hint.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(txtLoginId_, txtPassword_);
    setTabOrder(txtPassword_, cmdLogin_);
    setTabOrder(cmdLogin_, cmdCancel_);
    // Enter moves the focus on from each box and button.
    for (QWidget* w : {static_cast<QWidget*>(txtLoginId_), static_cast<QWidget*>(txtPassword_),
                       static_cast<QWidget*>(cmdLogin_), static_cast<QWidget*>(cmdCancel_)})
        moveFocusOnEnter(w);

    // The login runs a moment after the press, once the pressed button has been drawn.
    tmrLogin_ = new QTimer(this);
    tmrLogin_->setObjectName(QStringLiteral("tmrLogin"));
    tmrLogin_->setInterval(300);
    tmrLogin_->setSingleShot(true);
    connect(tmrLogin_, &QTimer::timeout, this, &LoginWindow::doLogin);
    // A press while the timer runs is ignored, so pressing twice quickly runs one login.
    connect(cmdLogin_, &QPushButton::clicked, tmrLogin_, [this] {
        if (!tmrLogin_->isActive())
            tmrLogin_->start();
    });
    connect(cmdCancel_, &QPushButton::clicked, this, &LoginWindow::cancel);

    // The connection is closed here, so only a successful login opens it.
    connection_.close();
    txtLoginId_->setText(settings_.value(Settings::LoginDefaultUserName));
    txtPassword_->setText(settings_.value(Settings::LoginDefaultPassword));
}

void LoginWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    centreOnScreen(this);
    activateWindow();
}

bool LoginWindow::validateLogin()
{
    // The trimmed text is written back, so the boxes show exactly what was compared.
    txtLoginId_->setText(txtLoginId_->text().trimmed());
    txtPassword_->setText(txtPassword_->text().trimmed());
    // The user name must match exactly; the password check is left to Settings.
    return txtLoginId_->text() == settings_.value(Settings::LoginUserName)
           && settings_.checkLoginPassword(txtPassword_->text());
}

void LoginWindow::doLogin()
{
    // The window is disabled during the check and the open, so no further presses arrive.
    setCursor(Qt::WaitCursor);
    setEnabled(false);
    const bool valid = validateLogin();
    // The database is opened only when the login is valid; otherwise an empty result is used and
    // never read.
    const Result<QString> opened = valid ? JetImport::openConverting(connection_) : Result<QString>(QString());
    setEnabled(true);
    unsetCursor();
    // A wrong name or password shows no message; focus goes back to the user name.
    if (!valid) {
        txtLoginId_->setFocus();
        return;
    }
    if (!opened) {
        // The open error is shown with guidance, and the window stays for another try.
        Messages::warning(this, opened.error()
                                    + QStringLiteral("\n\nCheck the database file and log in again, or cancel."));
        return;
    }
    // An old database converted at this opening: say what was kept and what was not.
    if (const QString& notice = opened.value(); !notice.isEmpty())
        Messages::information(this, notice);
    // done_ is set before the signal, so a close that follows does not also ask to quit.
    done_ = true;
    Q_EMIT loggedIn();
}

void LoginWindow::cancel()
{
    // Only Yes ends the program; any other answer leaves the window open.
    if (Messages::question(this, QStringLiteral("Are you sure to quit?"), QStringLiteral("Quit Application"))
        == Messages::Answer::Yes) {
        done_ = true;
        Q_EMIT quitRequested();
    }
}

void LoginWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // Closed by the user: no window is left, so the program ends.
    if (!done_) {
        // done_ is set so that this close emits quitRequested once.
        done_ = true;
        Q_EMIT quitRequested();
    }
}
