#pragma once
// Whether OpenGL on the app's X display would be drawn by the processor: software rendering is
// asked for (LIBGL_ALWAYS_SOFTWARE), or the X server offers no direct rendering (DRI3, DRI2) and
// no vendor's GLX of its own (NV-GLX), as a virtual framebuffer or a VNC server does. Mesa then
// draws with llvmpipe, which maps LLVM and stays loaded for the process's life. False when the
// display is no X display.

bool x11OpenGLIsSoftware();
