#include "support/ui/view_harness.h"
#include "ui/qml_engine.h"

#include <QQmlComponent>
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

// A view that does not compile (a type its module lacks) makes nothing, rather than crashing when
// it is given its properties.
TEST(SharedQmlEngine, AViewThatDoesNotCompileMakesNothing)
{
    QQmlComponent component(&sharedQmlEngine());
    component.setData("import Parlavent\nNoSuchView {}\n", QUrl(QStringLiteral("qrc:/tests/Broken.qml")));
    EXPECT_EQ(createReady(component, {{QStringLiteral("model"), QVariant()}}), nullptr);
    EXPECT_FALSE(component.errorString().isEmpty());
}
