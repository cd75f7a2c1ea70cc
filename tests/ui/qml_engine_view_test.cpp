#include "support/ui/view_harness.h"
#include "ui/qml_engine.h"

#include <QQmlEngine>

#include <gtest/gtest.h>

// Every window loads its view in the app's one engine; each view keeps the objects it was given.
TEST(SharedQmlEngine, HostsEveryViewAndKeepsEachViewsPropertiesApart)
{
    ViewHarness first;
    ViewHarness second;
    ASSERT_TRUE(first.load("CloseButton", {{"label", "Close suggestions"}})) << first.errors().toStdString();
    ASSERT_TRUE(second.load("CloseButton", {{"label", "Close translation"}})) << second.errors().toStdString();

    EXPECT_EQ(&sharedQmlEngine(), &sharedQmlEngine());
    EXPECT_EQ(qmlEngine(first.root()), &sharedQmlEngine());
    EXPECT_EQ(qmlEngine(second.root()), &sharedQmlEngine());
    EXPECT_EQ(first.root()->property("label").toString(), "Close suggestions");
    EXPECT_EQ(second.root()->property("label").toString(), "Close translation");
}
