// The simulated desktop stands in for other apps in every feature test: these check the
// behaviours those tests rely on.
#include "capture/ax_attributes.h"
#include "support/platform/simulated_desktop.h"

#include <gtest/gtest.h>

namespace {

// The members are built in declaration order and each one passes an earlier one to the desktop, so
// moving area above window, or window above app, would use a reference before it is bound. Every
// test gets a new desktop with nothing focused.
class SimulatedDesktopTest : public ::testing::Test {
protected:
    SimulatedDesktop desktop;
    SimulatedElement& app = desktop.addApp(501, QStringLiteral("Notes"));
    SimulatedElement& window = desktop.addWindow(app, QStringLiteral("Draft"), {100, 100, 600, 400});
    // The emoji lies outside the BMP and takes two UTF-16 units, so the text is 4 + 2 + 5 + 1 + 8
    // = 20 units long, with the line break at offset 11.
    SimulatedElement& area = desktop.addTextArea(window, QStringLiteral("Teh \U0001F600 text\nline two"), {110, 140, 500, 300});
};

TEST_F(SimulatedDesktopTest, FocusIsReadThroughTheSystemWideAndApplicationElements)
{
    const AXElement systemWide = desktop.systemWideElement();
    // Before anything has focus the attribute gives no value, rather than an element of some
    // default app.
    EXPECT_EQ(axElementAttribute(desktop, systemWide, AXAttribute::focusedUIElement), std::nullopt);
    desktop.focus(area);
    EXPECT_EQ(axElementAttribute(desktop, systemWide, AXAttribute::focusedApplication), app.element());
    EXPECT_EQ(axElementAttribute(desktop, systemWide, AXAttribute::focusedUIElement), area.element());
    EXPECT_EQ(axElementAttribute(desktop, desktop.applicationElement(501), AXAttribute::focusedUIElement), area.element());
    EXPECT_EQ(axElementAttribute(desktop, app.element(), AXAttribute::focusedWindow), window.element());
    EXPECT_EQ(desktop.processIdentifier(area.element()).toOptional(), 501);
    // No app 999 was added. Making its application element still works, and the error appears only
    // when an attribute is read.
    EXPECT_EQ(desktop.copyAttribute(desktop.applicationElement(999), AXAttribute::role).error(), AXError::cannotComplete);
}

TEST_F(SimulatedDesktopTest, TextElementsSelectReplaceAndMeasureInUtf16Units)
{
    const AXElement element = area.element();
    ASSERT_EQ(desktop.setAttribute(element, AXAttribute::selectedTextRange, AXRange{0, 3}), AXError::success);
    EXPECT_EQ(axStringAttribute(desktop, element, AXAttribute::selectedText), QStringLiteral("Teh"));
    ASSERT_EQ(desktop.setAttribute(element, AXAttribute::selectedText, QStringLiteral("The")), AXError::success);
    EXPECT_EQ(area.text(), QStringLiteral("The \U0001F600 text\nline two"));
    // Replacing the selection leaves a caret behind the inserted text: start 0 plus 3 units,
    // length 0.
    EXPECT_EQ(area.selection(), (AXRange{3, 0}));
    EXPECT_EQ(axIntAttribute(desktop, element, AXAttribute::numberOfCharacters), 20);
    // 15 + 9 = 24 runs past the 20 units of the text, and such a range is refused rather than cut
    // to fit.
    EXPECT_EQ(desktop.setAttribute(element, AXAttribute::selectedTextRange, AXRange{15, 9}), AXError::illegalArgument);

    // The grid: 8 points a unit, 16 a line, from the frame's top left.
    EXPECT_EQ(axBoundsOfRange(desktop, element, 4, 2), QRectF(142, 140, 16, 16));
    // Offset 12 is the first unit after the line break, so column 0 of the second line: x stays
    // 110, y is 140 + 16 = 156 and the width is 4 * 8 = 32.
    EXPECT_EQ(axBoundsOfRange(desktop, element, 12, 4), QRectF(110, 156, 32, 16));

    area.setEditable(false);
    EXPECT_EQ(desktop.isAttributeSettable(element, AXAttribute::selectedText).toOptional(), false);
    EXPECT_EQ(desktop.setAttribute(element, AXAttribute::selectedText, QStringLiteral("x")), AXError::illegalArgument);
    // An app can report success and yet change nothing. Code under test that must know whether a
    // write landed has to read the text back, since the result alone does not tell.
    area.setEditable(true).ignoreWrites();
    EXPECT_EQ(desktop.setAttribute(element, AXAttribute::selectedText, QStringLiteral("x")), AXError::success);
    EXPECT_EQ(area.text(), QStringLiteral("The \U0001F600 text\nline two"));
}

TEST_F(SimulatedDesktopTest, FailuresHangsAndTimeoutsOnDemand)
{
    const AXElement element = area.element();
    // Reading and setting fail separately, each for the named attribute only, and with the error
    // chosen here.
    area.fail(AXAttribute::value, AXError::cannotComplete).failSetting(AXAttribute::selectedText, AXError::failure);
    EXPECT_EQ(desktop.copyAttribute(element, AXAttribute::value).error(), AXError::cannotComplete);
    EXPECT_EQ(desktop.setAttribute(element, AXAttribute::selectedText, QStringLiteral("x")), AXError::failure);

    desktop.setMessagingTimeout(desktop.systemWideElement(), 1.0);
    // An element's own timeout wins over the system-wide one, which applies to elements without
    // their own, such as the window.
    desktop.setMessagingTimeout(element, 0.3);
    EXPECT_EQ(desktop.messagingTimeout(element), 0.3);
    EXPECT_EQ(desktop.messagingTimeout(window.element()), 1.0);
    area.hang();
    window.hang();
    EXPECT_EQ(desktop.copyAttribute(element, AXAttribute::role).error(), AXError::cannotComplete);
    EXPECT_EQ(desktop.copyAttribute(window.element(), AXAttribute::role).error(), AXError::cannotComplete);
    // Each call to a hung element records the timeout that applied to it, in call order. The
    // failures injected above add no entry, because they answer at once.
    EXPECT_EQ(desktop.timedOutCalls(), (std::vector<double>{0.3, 1.0}));

    desktop.destroy(window);
    // Destroying the window takes the area inside it along, and this error replaces the timeout
    // that the hung area gave before.
    EXPECT_EQ(desktop.copyAttribute(element, AXAttribute::role).error(), AXError::invalidUIElement);
}

TEST_F(SimulatedDesktopTest, ObserversHearWhatTheyRegisteredOnTheElementOrItsApp)
{
    std::vector<std::pair<AXElement, QString>> heard;
    auto observer =
        desktop.createObserver(501, [&](const AXElement& element, const QString& name) { heard.emplace_back(element, name); });
    ASSERT_NE(observer, nullptr);
    // The count of 1 makes just the next registration fail. That attempt registers nothing, so the
    // same call then succeeds, and only the third one is a duplicate.
    desktop.failNotificationRegistration(AXError::cannotComplete, 1);
    EXPECT_EQ(observer->addNotification(app.element(), AXNotification::focusedUIElementChanged), AXError::cannotComplete);
    EXPECT_EQ(observer->addNotification(app.element(), AXNotification::focusedUIElementChanged), AXError::success);
    EXPECT_EQ(observer->addNotification(app.element(), AXNotification::focusedUIElementChanged),
              AXError::notificationAlreadyRegistered);
    // Focus changes are registered on the app and value changes on the area itself. Both reach the
    // callback with the area, the element they happened to, as the two entries below show.
    EXPECT_EQ(observer->addNotification(area.element(), AXNotification::valueChanged), AXError::success);

    desktop.focus(area);
    area.setText(QStringLiteral("new"));
    area.setSelection({0, 1});  // not registered
    EXPECT_TRUE(heard.empty());  // delivered on the next turn of the event loop
    desktop.flushNotifications();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], std::pair(area.element(), AXNotification::focusedUIElementChanged));
    EXPECT_EQ(heard[1], std::pair(area.element(), AXNotification::valueChanged));

    auto& other = desktop.addApp(777, QStringLiteral("Other"));
    // This focus change is of the registered kind, but it happens in process 777 while the
    // observer was created for 501.
    desktop.focus(desktop.addTextField(desktop.addWindow(other, {}, {0, 0, 10, 10}), {}, {0, 0, 10, 10}));
    desktop.flushNotifications();
    EXPECT_EQ(heard.size(), 2u);  // another process

    desktop.failObserverCreation(true);
    EXPECT_EQ(desktop.createObserver(501, {}), nullptr);
}

TEST_F(SimulatedDesktopTest, ChromiumAppsAnswerTheNodeIdAndTakeTheSwitch)
{
    // The last argument makes this a Chromium app. Its elements then answer the node id, while
    // those of process 501 do not.
    auto& browser = desktop.addApp(600, QStringLiteral("Chat"), true);
    auto& field = desktop.addTextArea(desktop.addWindow(browser, {}, {0, 0, 100, 100}), {}, {0, 0, 100, 20});
    EXPECT_TRUE(desktop.isChromiumElement(field.element()));
    EXPECT_FALSE(desktop.isChromiumElement(area.element()));
    EXPECT_TRUE(desktop.copyAttribute(field.element(), AXAttribute::chromeNodeId).ok());
    EXPECT_FALSE(desktop.copyAttribute(area.element(), AXAttribute::chromeNodeId).ok());
    // The switch is set on the application element and remembered for its process, so 600 has it
    // on and 501 stays off.
    EXPECT_EQ(desktop.setAttribute(browser.element(), AXAttribute::manualAccessibility, true), AXError::success);
    EXPECT_TRUE(desktop.manualAccessibilityEnabled(600));
    EXPECT_FALSE(desktop.manualAccessibilityEnabled(501));
}

}  // namespace
