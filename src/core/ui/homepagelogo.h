#pragma once
#include <QLabel>
#include <QUrl>

#include <functional>

class Settings;

// Opens a web address in the default browser; tests put a recorder in its place so that no
// browser starts. The result is ignored: a page that does not open is not the user's problem.
namespace UrlOpener {
using Function = std::function<void(const QUrl&)>;
// An empty function puts the desktop's opener back.
void set(Function opener);
void open(const QUrl& url);
} // namespace UrlOpener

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
