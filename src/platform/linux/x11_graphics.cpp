/*
 * Decides from the environment first, then from the X server's extensions, where a single match is
 * enough to answer false.
 */
#include "platform/linux/x11_graphics.h"

#include <QGuiApplication>

#include <X11/Xlib.h>

bool x11OpenGLIsSoftware()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return false;
    const QByteArray forced = qgetenv("LIBGL_ALWAYS_SOFTWARE");
    // "1" answers true at once, while "0" and "False" go on to the extension check.
    if (!forced.isEmpty() && forced != "0" && forced.toLower() != "false")
        return true;
    for (const char* hardware : {"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0;
        int event = 0;
        int error = 0;
        if (XQueryExtension(display, hardware, &opcode, &event, &error))
            return false;
    }
    return true;
}
