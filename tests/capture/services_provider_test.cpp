#include "capture/services_provider.h"

#include "support/capture/front_app_desk.h"
#include "support/capture/recording_press_targets.h"
#include "support/common/log_capture.h"

#include <gtest/gtest.h>

namespace {

class ServicesProviderTest : public ::testing::Test {
protected:
    FrontAppDesk desk;
    CallLog calls;
    RecordingPressTargets targets{calls};
    std::vector<std::pair<SelectionAction, SelectionContext>>& shown = targets.opened;
    ServicesProvider provider{desk.workspace, &targets};
    SimulatedElement& editor = desk.launch(501, QStringLiteral("Notes"), QStringLiteral("org.example.Notes"));
    SimulatedElement& field = desk.desktop.addTextArea(desk.windowOf(editor), QStringLiteral("a word"), {10, 10, 300, 100});

    void SetUp() override
    {
        targets.pointer = QPointF(100, 700);
        provider.setAccessibility(&desk.desktop);
        desk.bringForward(field);
    }
};

TEST_F(ServicesProviderTest, ServesTheUntrimmedTextAtThePointer)
{
    EXPECT_EQ(provider.serveRequest(SelectionAction::translate, QStringLiteral("  word  ")), std::nullopt);
    ASSERT_EQ(shown.size(), 1u);
    const auto& [action, context] = shown[0];
    EXPECT_EQ(action, SelectionAction::translate);
    EXPECT_EQ(context.text, QStringLiteral("  word  "));
    EXPECT_EQ(context.element, editor.element());
    EXPECT_TRUE(context.viaServices);
    EXPECT_FALSE(context.isReadOnly);
    EXPECT_FALSE(context.canWriteBack);
    EXPECT_FALSE(context.selectedTextRange);
    EXPECT_EQ(context.selectionRect, QRectF(100, 700, 1, 1));
    EXPECT_EQ(calls.count("closeActionWindow"), 1);

    // Static text of a web page in front: read-only.
    auto& label = desk.desktop.addElement(desk.windowOf(editor), AXRole::staticText, {10, 120, 300, 20});
    desk.bringForward(label);
    provider.serveRequest(SelectionAction::pronounce, QStringLiteral("word"));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].first, SelectionAction::pronounce);
    EXPECT_TRUE(shown[1].second.isReadOnly);
}

TEST_F(ServicesProviderTest, RefusesBlankTextAndPasswordManagers)
{
    EXPECT_EQ(provider.serveRequest(SelectionAction::translate, QStringLiteral(" \n")), QStringLiteral("Nothing was selected."));
    EXPECT_EQ(provider.serveRequest(SelectionAction::translate, std::nullopt), QStringLiteral("Nothing was selected."));

    desk.launch(601, QStringLiteral("KeePassXC"), QStringLiteral("org.keepassxc.KeePassXC"));
    LogCapture log;
    EXPECT_EQ(provider.serveRequest(SelectionAction::translate, QStringLiteral("secret")),
              QStringLiteral("Parlavent never reads KeePassXC."));
    EXPECT_TRUE(log.contains(QtInfoMsg, QStringLiteral("Services: refused text from an excluded app")));
    EXPECT_EQ(provider.readServicesSelection(SelectionAction::translate, QStringLiteral("secret"),
                                             ServicesProvider::Sender{QStringLiteral("org.keepassxc.KeePassXC"), {}, 601}, {}),
              QStringLiteral("Parlavent never reads password fields."));
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(calls.count("closeActionWindow"), 0) << "an open action window stays";
}

TEST_F(ServicesProviderTest, WithoutAFrontAppTheSystemWideElementIsUsed)
{
    desk.workspace.active.reset();
    EXPECT_EQ(provider.serveRequest(SelectionAction::translate, QStringLiteral("word")), std::nullopt);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].second.element, desk.desktop.systemWideElement());
    EXPECT_FALSE(shown[0].second.isReadOnly);
}

}  // namespace
