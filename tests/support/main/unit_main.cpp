// Entry point of the unit test executables: a core application gives the tests an event loop.
#include "common/clock.h"
#include "ui/motion.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    motion::setUiClock(&Clock::system());  // tests that need another one set their own
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
