#include "lockkeys.h"

#include <QGuiApplication>

#ifdef TELQUOR_HAVE_X11
// Kept apart from the rest of the program: Xlib defines names such as Status and None.
#include <X11/XKBlib.h>
#endif

LockKeys lockKeyStates()
{
    LockKeys keys;
#ifdef TELQUOR_HAVE_X11
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return keys;
    auto lit = [display](const char* name) {
        Bool on = False;
        const Atom atom = XInternAtom(display, name, True);
        return atom != None && XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr) && on;
    };
    keys.num = lit("Num Lock");
    keys.caps = lit("Caps Lock");
    keys.scroll = lit("Scroll Lock");
#endif
    return keys;
}
