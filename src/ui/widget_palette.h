#pragma once
// The roles a widget style draws its own parts with (scroll bars, frames, push buttons, message
// boxes) in the palette's colours, so that those parts follow the app's appearance as the views do.

#include "platform/appearance.h"

#include <QPalette>

// `colours` with its window, button, bevel and text roles in the scheme's colours.
QPalette widgetPalette(QPalette colours, ColorScheme scheme);
