#pragma once
#include <QPixmap>
#include <QWidget>

class QTimer;

// The splash window (frmSplash): stands alone on the screen for four ticks of its timer, then
// hands over to the main window. Esc ends the program before the main window opens.
class SplashWindow : public QWidget {
    Q_OBJECT

public:
    // tickMs: the timer's interval; 1000 in the program, shorter in tests.
    explicit SplashWindow(const QString& productTitle, int tickMs = 1000, QWidget* parent = nullptr);

    qint16 tickCount() const { return tickCount_; }

Q_SIGNALS:
    // The fourth tick: the splash window is gone and the main window comes next.
    void finished();
    // Esc: the splash window is gone and no other window is left.
    void escaped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void tick();
    QPixmap picture_;
    QTimer* timer1_;
    qint16 tickCount_ = 1;
};
