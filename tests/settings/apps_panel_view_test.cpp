#include "support/settings/apps_panel_fixture.h"
#include "support/ui/view_harness.h"
#include "ui/qml_motion.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {

// The panel with predictions off in one app and inline features off in two: the rows show, and a
// row's "Turn On" turns its app back on. Rendered as settings-apps-off-*.png.
TEST(AppsPanelView, ShowsTheAppsTurnedOffAndTurnsOneBackOn)
{
    QmlMotion::setDrawsStillEverywhere(true);
    ViewHarness view;
    StoredAppsPanelFixture f;
    f.settings.turnOffPredictions(QStringLiteral("org.xfce.mousepad"));
    f.settings.turnOff(QStringLiteral("org.xfce.mousepad"), QStringLiteral("Mousepad"), false, f.clock.now());
    f.settings.turnOff(QStringLiteral("org.example.Notes"), QStringLiteral("Notes"), true, f.clock.now());
    // On the window's background, with the margins the Settings window gives it.
    ASSERT_TRUE(view.load("import QtQuick\nimport Parlavent\n"
                          "Rectangle { property alias model: panel.model; width: 600; height: panel.implicitHeight + 33;"
                          " color: Colors.windowBackground; AppsPanel { id: panel; x: 20; y: 16; width: 560 } }",
                          {{"model", QVariant::fromValue<QObject*>(f.model.get())}}))
        << view.errors().toStdString();
    view.settle();
    EXPECT_TRUE(view.find("apps.predictions")->isVisible());
    EXPECT_TRUE(view.find("apps.pill")->isVisible());
    EXPECT_EQ(view.text("apps.offIn"), "Off in Mousepad");
    EXPECT_TRUE(view.find("apps.offList")->isVisible());

    const QString folder = qEnvironmentVariable("PARLAVENT_RENDER_DIR");
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        view.setColorScheme(scheme);
        const QImage image = view.grab();
        ASSERT_FALSE(image.isNull());
        if (!folder.isEmpty())
            image.save(QStringLiteral("%1/settings-apps-off-%2.png").arg(folder, scheme == ColorScheme::dark ? "dark" : "light"));
    }

    view.click("appTurnOn");
    EXPECT_FALSE(f.settings.isAppOff(QStringLiteral("org.xfce.mousepad"), f.clock.now()));
    ASSERT_EQ(f.model->appsOff().size(), 1);
    view.settle();
    view.click("appTurnOn");
    EXPECT_TRUE(f.settings.appsOff().empty());
    view.settle();
    EXPECT_FALSE(view.find("apps.offList")->isVisible());
    QmlMotion::setDrawsStillEverywhere(false);
}

}  // namespace
