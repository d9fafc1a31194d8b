/*
 * Shows the splash picture in a frameless, fixed-size window until one of two things ends it. The
 * timer's count reaching 5 stops the timer, hides the window and emits finished. Esc does the same
 * but emits escaped. The count starts at 1, so finished comes on the fourth tick, after about four
 * seconds at the default interval.
 */
#include "splashwindow.h"

#include "widgets/pictures.h"
#include "widgets/placement.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

SplashWindow::SplashWindow(const QString& productTitle, int tickMs, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      picture_(Pictures::splash(productTitle, QStringLiteral("Cheque register and cheque printing")))
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(productTitle);
    setFixedSize(picture_.size());
    setFocusPolicy(Qt::StrongFocus);
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(tickMs);
    connect(timer1_, &QTimer::timeout, this, &SplashWindow::tick);
    timer1_->start();
}

void SplashWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Centred, activated and given the focus when shown, so that Esc reaches keyPressEvent without
    // a click.
    centreOnScreen(this);
    activateWindow();
    setFocus();
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    QPainter(this).drawPixmap(0, 0, picture_);
}

void SplashWindow::tick()
{
    ++tickCount_;
    if (tickCount_ >= 5) {
        timer1_->stop();
        hide();
        Q_EMIT finished();
    }
}

void SplashWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        timer1_->stop();
        hide();
        Q_EMIT escaped();
        return;
    }
    QWidget::keyPressEvent(event);
}
