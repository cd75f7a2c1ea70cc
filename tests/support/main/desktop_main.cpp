// Entry point of the desktop test executables: they talk to the X server and session bus
// that scripts/test.sh starts, so the platform is left as the environment sets it.
#include "common/clock.h"
#include "demos/feature_demos.h"
#include "ui/motion.h"

#include <QApplication>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(ParlaventPlugin)

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    motion::setUiClock(&Clock::system());  // tests that need another one set their own
    registerDemoQmlTypes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
