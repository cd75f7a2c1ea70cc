#pragma once
// What the selection pill consults when the user ends a mouse selection in another app: which
// apps may get it, whether the pointer was the text I-beam, whether the text holds a letter, the
// rectangle that stands for the selection and where the pill goes beside it. Pure computation on
// values. Rectangles are screen rectangles with the origin at the top left, y growing downwards.

#include "model/inline_block.h"
#include "overlays/inline_layout.h"
#include "platform/mouse_monitor.h"

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <optional>

namespace selection_pill_rules {

inline constexpr double gap = 4;  // between the pill and its anchor
inline constexpr double leftRoom = 12;  // kept free left of the pill
inline constexpr double bandReach = 10;  // above and below the press and release heights
inline constexpr double bandPastRelease = 32;
inline constexpr double spotRegion = 64;

// The facts of the app under a selection.
struct App {
    std::optional<QString> bundleID;
    qint64 pid = 0;
    std::optional<InlineBlock> block;
    bool opensWebPages = false;
    friend bool operator==(const App&, const App&) = default;
};

// What the app rule asks beyond the app's facts.
struct AppContext {
    qint64 ownPid = 0;
    bool pillAllowed = true;  // the settings allow the pill in the app now
    bool trusted = true;  // accessibility is on
    bool secureInput = false;
};

// Whether the pill may be offered for the app.
bool appAllowed(const App& app, const AppContext& context);

// Whether the pointer is the text I-beam: by its name ("xterm", "text", "ibeam", "vertical-text"),
// else by its image's proportions against the reference I-beams (any size).
bool isTextPointer(const std::optional<PointerShape>& pointer);

bool hasLetter(const QString& text);

// The rectangle that stands for a selection with the bounds, the press's height and the release.
QRectF anchorRect(const QRectF& bounds, double pressY, QPointF release);

// The pill's frame of the size beside the anchor, in the visible screen frame; at the stored place
// when there is one and it fits.
QRectF pillFrame(const std::optional<PillSpot>& spot, QSizeF pill, const QRectF& anchor, const QRectF& screen);

// Where a dragged pill may go: 64 points around the anchor and the pill where it stood when the
// drag began (it stands right-aligned or at a stored place, so an area around another place would
// make it jump away from the pointer); the anchor when nothing of it is on the screen.
QRectF dragArea(const QRectF& pill, const QRectF& anchor, const QRectF& screen);
// The stored place of a pill let go at `pill`: under or over the anchor by its middle, at its
// offset from the anchor's left edge, as pillFrame places it again.
PillSpot spotOf(const QRectF& pill, const QRectF& anchor);

}  // namespace selection_pill_rules
