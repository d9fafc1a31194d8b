#pragma once
#include <QUrl>

#include <functional>

// Opens a web address in the default browser; tests put a recorder in its place so that no
// browser starts. The result is ignored: a page that does not open is not the user's problem.
namespace UrlOpener {
using Function = std::function<void(const QUrl&)>;
// An empty function puts the desktop's opener back.
void set(Function opener);
void open(const QUrl& url);
} // namespace UrlOpener
