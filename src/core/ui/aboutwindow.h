#pragma once
#include "childwindow.h"

#include <QUrl>

#include <functional>

// The about window (frmAbout): the maker's details from the settings, and a button that opens
// the maker's feedback page in the browser.
class AboutWindow : public ChildWindow {
    Q_OBJECT

public:
    using UrlOpener = std::function<bool(const QUrl&)>;
    explicit AboutWindow(Workspace& workspace);

    // How a web address is opened; the desktop's browser unless replaced (tests).
    void setUrlOpener(UrlOpener opener) { openUrl_ = std::move(opener); }

private:
    UrlOpener openUrl_;
};
