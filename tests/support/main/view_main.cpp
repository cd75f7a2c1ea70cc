// Entry point of the view test executables: views load offscreen, drawn by the software backend.
#include "common/clock.h"
#include "demos/feature_demos.h"
#include "mascot/animated_mark_item.h"
#include "setup/demos/setup_demo_state.h"
#include "ui/motion.h"

#include <QApplication>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(ParlaventPlugin)

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QApplication app(argc, argv);
    motion::setUiClock(&Clock::system());  // tests that need another one set their own
    registerMascotQmlTypes();
    registerDemoQmlTypes();
    registerSetupDemoQmlTypes();  // as the app does: a Setup page may load after any other view
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
