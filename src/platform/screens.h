#pragma once
// The attached screens, as floating panels are placed on them: each screen's name, its frame
// and its visible frame (without panels and docks), in device-independent pixels with the
// origin at the top left of the primary screen; the main screen; the pointer's location. The
// Linux one is QtScreens; tests use SimulatedScreens.

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

struct DisplayScreen {
    QString name;
    QRectF frame;
    QRectF visibleFrame;
    friend bool operator==(const DisplayScreen&, const DisplayScreen&) = default;
};

class Screens {
public:
    virtual ~Screens() = default;
    // In the platform's order.
    virtual QList<DisplayScreen> screens() const = 0;
    // The screen of the window with the keyboard focus, else the primary one; none without screens.
    virtual std::optional<DisplayScreen> mainScreen() const = 0;
    virtual QPointF pointerLocation() const = 0;
};
