#pragma once
#include <QLabel>
#include "urlopener.h"

class Settings;


// The maker's logo (Picture2 of the list windows): a click opens HomePageAddress.
class HomePageLogo : public QLabel {
    Q_OBJECT

public:
    HomePageLogo(const Settings& settings, QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    const Settings& settings_;
};

// The banner beside the buttons of the list windows (Picture1); it does nothing.
class BannerPicture : public QLabel {
    Q_OBJECT

public:
    BannerPicture(const QString& title, QWidget* parent = nullptr);
};
