/*
 * Keeps one replaceable opener in a function-local static; open calls it when set and otherwise
 * passes the address to QDesktopServices.
 */
#include "urlopener.h"

#include <QDesktopServices>

namespace UrlOpener {

namespace {
Function& current()
{
    static Function opener;
    return opener;
}
} // namespace

void set(Function opener)
{
    current() = std::move(opener);
}

void open(const QUrl& url)
{
    if (current())
        current()(url);
    else
        QDesktopServices::openUrl(url);
}

} // namespace UrlOpener
