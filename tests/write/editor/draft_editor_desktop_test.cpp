// A draft read and written over the accessibility bus, as a screen reader or this app's own check
// would: the draft editor runs alone in a program of its own (parlavent_draft_app).
#include "capture/ax_attributes.h"
#include "platform/linux/linux_accessibility.h"
#include "support/platform/desktop_apps.h"

#include <gtest/gtest.h>

namespace {

class DraftEditorDesktopTest : public ::testing::Test {
protected:
    void SetUp() override { SKIP_WITHOUT_ACCESSIBILITY_BUS(ax); }

    LinuxAccessibility ax{Clock::system()};
};

TEST_F(DraftEditorDesktopTest, OthersReadTheMarkdownSourceAndTheirWritesReachTheDraft)
{
    const QString program = qEnvironmentVariable("PARLAVENT_DRAFT_APP");
    ASSERT_FALSE(program.isEmpty());
    const QString source = QStringLiteral("# Plan\nHi **bold** \U0001F600 and *it*\n- item");
    TargetApp target(program, {QStringLiteral("--text"), source},
                     {QStringLiteral("QT_ACCESSIBILITY=1"), QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1")});
    ASSERT_TRUE(target.process.waitForStarted(5000));
    const AXElement app = target.waitForApplication(ax);
    ASSERT_TRUE(waitForCondition([&] { return target.lines.contains(QStringLiteral("ready")); }));
    const auto draft = findByRole(ax, app, AXRole::textArea);
    ASSERT_TRUE(draft.has_value());

    // Hidden marks are only drawn hidden: the text others read is the source, unit for unit.
    ASSERT_EQ(axValueText(ax, *draft), source);
    EXPECT_EQ(axIntAttribute(ax, *draft, AXAttribute::numberOfCharacters), source.size());
    const qint64 bold = source.indexOf(QLatin1String("bold"));
    EXPECT_EQ(axTextOfRange(ax, *draft, bold - 2, 8), QStringLiteral("**bold**"));

    // The range after the emoji is placed inside the editor's frame, on the second line.
    const qint64 it = source.indexOf(QLatin1String("it*"));
    const auto frame = axFrame(ax, *draft);
    const auto itBounds = axBoundsOfRange(ax, *draft, it, 2);
    const auto planBounds = axBoundsOfRange(ax, *draft, 2, 4);
    ASSERT_TRUE(frame && itBounds && planBounds);
    EXPECT_TRUE(frame->adjusted(-2, -2, 2, 2).contains(itBounds->center()));
    EXPECT_GT(itBounds->y(), planBounds->y());

    // A write through the accessibility bus reaches the draft itself.
    ASSERT_EQ(ax.setAttribute(*draft, AXAttribute::selectedTextRange, AXRange{bold, 4}), AXError::success);
    ASSERT_TRUE(waitForCondition(
        [&] {
            return axRangeValue(ax.copyAttribute(*draft, AXAttribute::selectedTextRange).toOptional()) == AXRange{bold, 4};
        },
        appReactionLimit));
    EXPECT_EQ(axStringAttribute(ax, *draft, AXAttribute::selectedText), QStringLiteral("bold"));
    ASSERT_EQ(ax.setAttribute(*draft, AXAttribute::selectedText, QStringLiteral("strong \U0001F3B5")), AXError::success);
    QString expected = source;
    expected.replace(bold, 4, QStringLiteral("strong \U0001F3B5"));
    EXPECT_TRUE(waitForCondition([&] { return target.reported(QStringLiteral("text")) == expected; }, appReactionLimit));
    EXPECT_EQ(axValueText(ax, *draft), expected);
}

}  // namespace
