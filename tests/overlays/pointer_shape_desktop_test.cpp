// The pointer's shape read from the X server: the text I-beam over a text field, another shape
// elsewhere.
#include "overlays/selection_pill_rules.h"
#include "platform/linux/x11_mouse_monitor.h"
#include "support/platform/desktop_apps.h"
#include "support/platform/desktop_pointer.h"

#include <gtest/gtest.h>

TEST(X11PointerShape, IsTheIBeamOverATextFieldOnly)
{
    const QString program = qEnvironmentVariable("PARLAVENT_TEXT_APP");
    ASSERT_FALSE(program.isEmpty());
    TargetApp app(program, {}, {});
    ASSERT_TRUE(waitForCondition([&] { return app.lines.contains(QStringLiteral("ready")); }));
    X11MouseMonitor monitor;

    // The app's window is at (50, 50), 500 × 300; its multi-line field fills the middle.
    moveTo({300, 200});
    EXPECT_TRUE(waitForCondition([&] { return selection_pill_rules::isTextPointer(monitor.pointerShape()); }, appReactionLimit))
        << (monitor.pointerShape() ? monitor.pointerShape()->name.toStdString() : "no shape");
    moveTo({700, 600});  // the bare desktop
    EXPECT_TRUE(waitForCondition([&] { return !selection_pill_rules::isTextPointer(monitor.pointerShape()); }, appReactionLimit));
    EXPECT_TRUE(monitor.pointerShape());
}
