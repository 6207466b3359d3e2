#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include "desktop.h"

namespace rt {

bool SelectUsKeyboardLayout() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* dpy = x11 ? x11->display() : nullptr;
    if (!dpy) return false;
    XkbDescPtr desc = XkbAllocKeyboard();
    if (!desc) return false;
    int chosen = -1;
    if (XkbGetNames(dpy, XkbGroupNamesMask, desc) == Success && desc->names) {
        for (int g = 0; g < XkbNumKbdGroups && chosen < 0; ++g) {
            Atom a = desc->names->groups[g];
            if (!a) continue;
            char* name = XGetAtomName(dpy, a);
            if (!name) continue;
            QString n = QString::fromUtf8(name).toLower();
            XFree(name);
            if (n == QLatin1String("us") || n == QLatin1String("english (us)") || n.startsWith(QLatin1String("english (us")))
                chosen = g;
        }
    }
    XkbFreeKeyboard(desc, 0, True);
    if (chosen < 0) return false;
    bool ok = XkbLockGroup(dpy, XkbUseCoreKbd, static_cast<unsigned>(chosen));
    XFlush(dpy);
    return ok;
}

}  // namespace rt
