/*
 * Launches the program named by PARLAVENT_TEXT_APP and goes on once its lines hold "ready"; an
 * assertion that fails before the launch ends SetUp with `app` still null.
 */
#include "support/platform/text_app_keyboard_fixture.h"

#include <QTest>

void TextAppKeyboardTest::SetUp()
{
    const QString program = qEnvironmentVariable("PARLAVENT_TEXT_APP");
    ASSERT_FALSE(program.isEmpty());
    ASSERT_TRUE(user.isConnected());
    app = std::make_unique<TargetApp>(program, QStringList{}, QStringList{});
    ASSERT_TRUE(waitForCondition([&] { return app->lines.contains(QStringLiteral("ready")); }));
    QTest::qWait(300);  // the window takes the focus
}

QString TextAppKeyboardTest::area() const
{
    return app->reported(QStringLiteral("area")).value_or(QString());
}
