// Reads and writes other apps' text over the accessibility bus: our own small Qt app and a GTK
// text editor, with characters outside the BMP (offsets are UTF-16 units here, characters on the bus).
#include "capture/ax_attributes.h"
#include "platform/linux/linux_accessibility.h"
#include "platform/linux/text_offsets.h"
#include "support/platform/desktop_apps.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <csignal>

namespace {

class AccessibilityDesktopTest : public ::testing::Test {
protected:
    void SetUp() override { SKIP_WITHOUT_ACCESSIBILITY_BUS(ax); }

    AXElement waitForApp(TargetApp& app)
    {
        EXPECT_TRUE(app.process.waitForStarted(5000));
        return app.waitForApplication(ax);
    }

    // Selection, reading, bounds and a replacement over a text element that holds `text`, in an app
    // that counts UTF-16 units (Qt) or code points.
    void exerciseText(const AXElement& field, const QString& text, bool countsUnits)
    {
        ASSERT_EQ(axValueText(ax, field), text);
        // The count is the app's own, asked without the text: Qt counts UTF-16 units, GTK code
        // points. A batch that holds the text answers its UTF-16 length.
        EXPECT_EQ(axIntAttribute(ax, field, AXAttribute::numberOfCharacters),
                  countsUnits ? text.size() : codePointCount(text));
        {
            AXReadBatch batch(ax);
            ASSERT_EQ(axValueText(ax, field), text);
            EXPECT_EQ(axIntAttribute(ax, field, AXAttribute::numberOfCharacters), text.size());
        }

        // "😀 there": starts after "Hi " and is 8 UTF-16 units long (the emoji takes two).
        const AXRange emoji{3, 8};
        ASSERT_EQ(ax.setAttribute(field, AXAttribute::selectedTextRange, emoji), AXError::success);
        ASSERT_TRUE(waitForCondition(
            [&] { return axRangeValue(ax.copyAttribute(field, AXAttribute::selectedTextRange).toOptional()) == emoji; }, appReactionLimit));
        EXPECT_EQ(axStringAttribute(ax, field, AXAttribute::selectedText), QStringLiteral("\U0001F600 there"));
        EXPECT_EQ(axTextOfRange(ax, field, 3, 2), QStringLiteral("\U0001F600"));
        // A range that cuts the emoji in half is refused, not rounded.
        EXPECT_EQ(axTextOfRange(ax, field, 4, 2), std::nullopt);
        EXPECT_EQ(axTextOfRange(ax, field, 0, text.size() + 1), std::nullopt);

        const auto frame = axFrame(ax, field);
        ASSERT_TRUE(frame.has_value());
        const auto bounds = axBoundsOfRange(ax, field, emoji.location, emoji.length);
        ASSERT_TRUE(bounds.has_value());
        EXPECT_TRUE(frame->adjusted(-2, -2, 2, 2).contains(bounds->center()));
        const auto later = axBoundsOfRange(ax, field, text.indexOf(QLatin1String("line")), 4);
        ASSERT_TRUE(later.has_value());
        EXPECT_GT(later->y(), bounds->y());  // on the second line

        // Replace the clef (two units) on the second line by text with another emoji.
        const qint64 clef = text.indexOf(QStringLiteral("\U0001D11E"));
        ASSERT_EQ(ax.setAttribute(field, AXAttribute::selectedTextRange, AXRange{clef, 2}), AXError::success);
        ASSERT_TRUE(waitForCondition(
            [&] {
                return axRangeValue(ax.copyAttribute(field, AXAttribute::selectedTextRange).toOptional()) == AXRange{clef, 2};
            },
            appReactionLimit));
        ASSERT_EQ(ax.setAttribute(field, AXAttribute::selectedText, QStringLiteral("\U0001F3B5 ok")), AXError::success);
        QString expected = text;
        expected.replace(clef, 2, QStringLiteral("\U0001F3B5 ok"));
        EXPECT_TRUE(waitForCondition([&] { return axValueText(ax, field) == expected; }, appReactionLimit));
        EXPECT_EQ(axTextOfRange(ax, field, clef, 5), QStringLiteral("\U0001F3B5 ok"));
        EXPECT_EQ(axRangeValue(ax.copyAttribute(field, AXAttribute::selectedTextRange).toOptional()), (AXRange{clef + 5, 0}));
    }

    LinuxAccessibility ax{Clock::system()};
    const QString text = QStringLiteral("Hi \U0001F600 there\nsecond \U0001D11E line");
};

TEST_F(AccessibilityDesktopTest, ReadsAndWritesTheTextOfAQtApp)
{
    const QString program = qEnvironmentVariable("PARLAVENT_TEXT_APP");
    ASSERT_FALSE(program.isEmpty());
    TargetApp target(program, {QStringLiteral("--line"), QStringLiteral("one line"), QStringLiteral("--area"), text},
                     {QStringLiteral("QT_ACCESSIBILITY=1"), QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1")});
    const AXElement app = waitForApp(target);
    ASSERT_TRUE(waitForCondition([&] { return target.lines.contains(QStringLiteral("ready")); }));
    EXPECT_EQ(axRole(ax, app), AXRole::application);
    EXPECT_FALSE(ax.isChromiumElement(app));

    const auto area = findByRole(ax, app, AXRole::textArea);
    ASSERT_TRUE(area.has_value());
    const auto line = findByRole(ax, app, AXRole::textField);
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(axValueText(ax, *line), QStringLiteral("one line"));
    EXPECT_EQ(ax.isAttributeSettable(*area, AXAttribute::selectedText).toOptional(), true);
    EXPECT_EQ(ax.processIdentifier(*area).toOptional(), target.process.processId());
    const auto window = axElementAttribute(ax, *area, AXAttribute::window);
    ASSERT_TRUE(window.has_value());
    EXPECT_EQ(axRole(ax, *window), AXRole::window);

    // Focus: the text area has it from the start.
    EXPECT_TRUE(waitForCondition([&] { return axElementAttribute(ax, app, AXAttribute::focusedUIElement) == area; }, appReactionLimit));

    QStringList seen;
    auto observer = ax.createObserver(target.process.processId(), [&](const AXElement& element, const QString& notification) {
        if (element == *area)
            seen.append(notification);
    });
    ASSERT_NE(observer, nullptr);
    EXPECT_EQ(observer->addNotification(*area, AXNotification::valueChanged), AXError::success);
    EXPECT_EQ(observer->addNotification(*area, AXNotification::valueChanged), AXError::notificationAlreadyRegistered);

    exerciseText(*area, text, true);

    QString expected = text;
    expected.replace(text.indexOf(QStringLiteral("\U0001D11E")), 2, QStringLiteral("\U0001F3B5 ok"));
    EXPECT_TRUE(waitForCondition([&] { return target.reported(QStringLiteral("area")) == expected; }, appReactionLimit));
    EXPECT_TRUE(waitForCondition([&] { return seen.contains(AXNotification::valueChanged); }, appReactionLimit));

    // Focus moves: the observer of the application hears it, and the app's focused element follows.
    std::optional<AXElement> focusedTo;
    auto focusObserver =
        ax.createObserver(target.process.processId(), [&](const AXElement& element, const QString& notification) {
            if (notification == AXNotification::focusedUIElementChanged)
                focusedTo = element;
        });
    ASSERT_NE(focusObserver, nullptr);
    EXPECT_EQ(focusObserver->addNotification(app, AXNotification::focusedUIElementChanged), AXError::success);
    target.process.write("focus line\n");
    EXPECT_TRUE(waitForCondition([&] { return focusedTo == line; }, appReactionLimit));
    EXPECT_EQ(axElementAttribute(ax, app, AXAttribute::focusedUIElement), line);
    EXPECT_EQ(axElementAttribute(ax, ax.systemWideElement(), AXAttribute::focusedUIElement), line);

    // Writing the whole value.
    ASSERT_EQ(ax.setAttribute(*line, AXAttribute::value, QStringLiteral("\U0001F600!")), AXError::success);
    EXPECT_TRUE(waitForCondition([&] { return target.reported(QStringLiteral("line")) == QStringLiteral("\U0001F600!"); }, appReactionLimit));
}

// A read batch reads an element's text once and cuts the selected text at the range last read,
// but every range read asks the app (a second one sees a moved selection), a write starts afresh, and the batch's end forgets the text.
// The app's element is kept until the app leaves the bus. A password field is secure by its role.
TEST_F(AccessibilityDesktopTest, ReadBatchesKeepTheTextAndAppsUntilTheyChange)
{
    const QString program = qEnvironmentVariable("PARLAVENT_TEXT_APP");
    ASSERT_FALSE(program.isEmpty());
    auto target = std::make_unique<TargetApp>(
        program, QStringList{QStringLiteral("--area"), text},
        QStringList{QStringLiteral("QT_ACCESSIBILITY=1"), QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1")});
    const AXElement app = waitForApp(*target);
    ASSERT_TRUE(waitForCondition([&] { return target->lines.contains(QStringLiteral("ready")); }));
    const qint64 pid = target->process.processId();
    EXPECT_EQ(ax.applicationElement(pid), app);
    const auto area = findByRole(ax, app, AXRole::textArea);
    ASSERT_TRUE(area.has_value());

    std::optional<AXElement> password;
    for (const auto& field :
         axChildrenAttribute(ax, *axElementAttribute(ax, *area, AXAttribute::parent), AXAttribute::children)) {
        if (axStringAttribute(ax, field, AXAttribute::title) == QStringLiteral("password"))
            password = field;
    }
    ASSERT_TRUE(password.has_value());
    EXPECT_EQ(axSubrole(ax, *password), AXRole::secureTextField);
    EXPECT_EQ(axSubrole(ax, *area), std::nullopt);

    {
        const AXReadBatch batch(ax);
        ASSERT_EQ(axValueText(ax, *area), text);
        ASSERT_EQ(ax.setAttribute(*area, AXAttribute::selectedTextRange, AXRange{3, 8}), AXError::success);
        EXPECT_EQ(axStringAttribute(ax, *area, AXAttribute::selectedText), QStringLiteral("😀 there"));
        EXPECT_TRUE(ax.cutsSelectedTextFromRange());

        // The user selects "Hi" and types while the batch is open.
        target->process.write("select area 0 2\n");
        EXPECT_TRUE(waitForCondition(
            [&] {
                return axRangeValue(ax.copyAttribute(*area, AXAttribute::selectedTextRange).toOptional()) == AXRange{0, 2};
            },
            appReactionLimit));
        EXPECT_EQ(axStringAttribute(ax, *area, AXAttribute::selectedText), QStringLiteral("Hi"));
        target->process.write("append area !\n");
        ASSERT_TRUE(waitForCondition([&] { return target->reported(QStringLiteral("area")) == text + QLatin1Char('!'); }, appReactionLimit));
        EXPECT_EQ(axValueText(ax, *area), text);  // the batch's one snapshot
    }
    EXPECT_FALSE(ax.cutsSelectedTextFromRange());
    EXPECT_EQ(axValueText(ax, *area), text + QLatin1Char('!'));
    target->process.write("append area ?\n");
    ASSERT_TRUE(waitForCondition([&] { return target->reported(QStringLiteral("area")) == text + QStringLiteral("!?"); }, appReactionLimit));
    EXPECT_EQ(axValueText(ax, *area), text + QStringLiteral("!?"));  // outside a batch, every read asks

    target.reset();  // the app quits: its element is forgotten
    EXPECT_TRUE(waitForCondition([&] { return ax.applicationElement(pid) != app; }, appReactionLimit));
}

TEST_F(AccessibilityDesktopTest, CallsToAHungAppEndAtTheMessagingTimeout)
{
    const QString program = qEnvironmentVariable("PARLAVENT_TEXT_APP");
    ASSERT_FALSE(program.isEmpty());
    TargetApp target(program, {QStringLiteral("--area"), QStringLiteral("still here")},
                     {QStringLiteral("QT_ACCESSIBILITY=1"), QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1")});
    const AXElement app = waitForApp(target);
    const auto area = findByRole(ax, app, AXRole::textArea);
    ASSERT_TRUE(area.has_value());
    ASSERT_EQ(axValueText(ax, *area), QStringLiteral("still here"));

    // Long enough that a call which waited for it stands apart from one which did not, however
    // busy the machine.
    constexpr double timeout = 4;
    constexpr qint64 halfTimeoutMs = qint64(timeout * 1000 / 2);
    ASSERT_EQ(ax.setMessagingTimeout(*area, timeout), AXError::success);
    ASSERT_TRUE(axBoundsOfRange(ax, *area, 0, 5));  // what the app is gets known, as a session's first read does
    ::kill(pid_t(target.process.processId()), SIGSTOP);
    // Asked without waiting, the question returns at once and is answered with the timeout; the
    // app is then held back as after a call that waited.
    auto answer = std::make_shared<std::optional<AXResult<QRectF>>>();
    QElapsedTimer asking;
    asking.start();
    ASSERT_TRUE(ax.requestBoundsForRange(*area, {0, 5}, QStringLiteral("still here"),
                                         [answer](const AXResult<QRectF>& got) { *answer = got; }));
    EXPECT_LT(asking.elapsed(), halfTimeoutMs);
    EXPECT_TRUE(waitForCondition([&] { return answer->has_value(); }, 60'000));
    EXPECT_EQ(answer->value_or(AXError::success).error(), AXError::cannotComplete);
    EXPECT_FALSE(ax.isAnswering(*area));
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(ax.copyAttribute(*area, AXAttribute::value).error(), AXError::cannotComplete);
    EXPECT_LT(clock.elapsed(), halfTimeoutMs);
    ::kill(pid_t(target.process.processId()), SIGCONT);
    EXPECT_TRUE(waitForCondition([&] { return axValueText(ax, *area) == QStringLiteral("still here"); }, 60'000));
}

TEST_F(AccessibilityDesktopTest, ReadsAndWritesTheTextOfAGtkEditor)
{
    QTemporaryDir home;
    const auto target = TargetApp::mousepad(home, text);
    if (!target)
        GTEST_SKIP() << "mousepad is not installed";
    const AXElement app = waitForApp(*target);

    std::optional<AXElement> view;
    ASSERT_TRUE(waitForProgram(
        [&] {
            view = findByRole(ax, app, AXRole::textArea);
            return view && axValueText(ax, *view) == text;
        },
        QStringLiteral("the editor to show its text")));
    EXPECT_EQ(ax.processIdentifier(*view).toOptional(), target->process.processId());
    exerciseText(*view, text, false);
}

// A shortcut holds the keyboard while it is handled: the editor's window loses the keyboard to the
// grab, and its text view its focused state, though the text stays the app's focused element.
TEST_F(AccessibilityDesktopTest, TheFocusedTextOutlastsAShortcutsKeyboardGrab)
{
    QTemporaryDir home;
    const auto target = TargetApp::mousepad(home, text);
    if (!target)
        GTEST_SKIP() << "mousepad is not installed";
    const AXElement app = waitForApp(*target);
    std::optional<AXElement> focused;
    ASSERT_TRUE(waitForProgram(
        [&] {
            focused = axElementAttribute(ax, app, AXAttribute::focusedUIElement);
            return focused && axValueText(ax, *focused) == text
                   && axBoolAttribute(ax, *focused, AXAttribute::focused) == true;
        },
        QStringLiteral("mousepad to focus its text")));

    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    ASSERT_EQ(XGrabKeyboard(display, DefaultRootWindow(display), False, GrabModeAsync, GrabModeAsync, CurrentTime), GrabSuccess);
    XFlush(display);
    const bool lost = waitForCondition([&] { return axBoolAttribute(ax, *focused, AXAttribute::focused) == false; }, 3000);
    waitForCondition([] { return false; }, 300);  // the focus events of the grab arrive
    EXPECT_EQ(axElementAttribute(ax, app, AXAttribute::focusedUIElement), focused);
    XUngrabKeyboard(display, CurrentTime);
    XCloseDisplay(display);
    EXPECT_TRUE(lost) << "the grab did not take the focused state: the case is not shown";

    // The grab over, the view has its focused state back.
    EXPECT_TRUE(waitForCondition([&] { return axBoolAttribute(ax, *focused, AXAttribute::focused) == true; }, appReactionLimit));
    EXPECT_EQ(axElementAttribute(ax, app, AXAttribute::focusedUIElement), focused);
}

// GTK 4 names the window in its focus events, not the text view: the search for the focused text
// walks the window, and asked without waiting it finds what the synchronous search finds, answering
// only after the call returned.
TEST_F(AccessibilityDesktopTest, TheFocusSearchAskedWithoutWaitingFindsGtk4sTextView)
{
    QTemporaryDir home;
    const auto target = TargetApp::gnomeTextEditor(home, text);
    if (!target)
        GTEST_SKIP() << "gnome-text-editor is not installed";
    const AXElement app = waitForApp(*target);
    std::optional<AXElement> focused;
    ASSERT_TRUE(waitForProgram(
        [&] {
            focused = axElementAttribute(ax, app, AXAttribute::focusedUIElement);
            return focused && axValueText(ax, *focused) == text;
        },
        QStringLiteral("gnome-text-editor to focus its text")));

    std::optional<AXResult<AXElement>> answer;
    ASSERT_TRUE(ax.requestFocusedUIElement(app, [&](const AXResult<AXElement>& found) { answer = found; }));
    EXPECT_FALSE(answer.has_value());
    ASSERT_TRUE(waitForCondition([&] { return answer.has_value(); }, appReactionLimit));
    EXPECT_EQ(answer->toOptional(), focused);
}

// FocusWriter's document tab claims the focused state beside its text, and Qt names either in its
// focus events: the app's focused element is the text, read at once and asked without waiting.
TEST_F(AccessibilityDesktopTest, TheFocusedTextWinsOverATabThatAlsoClaimsTheFocus)
{
    QTemporaryDir home;
    const auto target = TargetApp::focusWriter(home, text);
    if (!target)
        GTEST_SKIP() << "focuswriter is not installed";
    const AXElement app = waitForApp(*target);
    ASSERT_TRUE(waitForProgram(
        [&] {
            const auto view = findByRole(ax, app, AXRole::textArea);
            return view && axValueText(ax, *view) == text;
        },
        QStringLiteral("FocusWriter to show its text")));
    const auto focused = axElementAttribute(ax, app, AXAttribute::focusedUIElement);
    ASSERT_TRUE(focused.has_value());
    EXPECT_EQ(axStringAttribute(ax, *focused, AXAttribute::role), AXRole::textArea);
    EXPECT_EQ(axValueText(ax, *focused), text);

    std::optional<AXResult<AXElement>> answer;
    ASSERT_TRUE(ax.requestFocusedUIElement(app, [&](const AXResult<AXElement>& found) { answer = found; }));
    ASSERT_TRUE(waitForCondition([&] { return answer.has_value(); }, 10000));
    EXPECT_EQ(answer->toOptional(), focused);

    // Qt's range box takes in the character at the range's end too: "Hi" ends before the space
    // that parts it from the next word, read at once and asked without waiting.
    const auto word = axBoundsOfRange(ax, *focused, 0, 2);
    const auto space = axBoundsOfRange(ax, *focused, 2, 1);
    ASSERT_TRUE(word && space);
    EXPECT_LE(word->right(), space->left() + 1);
    std::optional<AXResult<QRectF>> asked;
    ASSERT_TRUE(ax.requestBoundsForRange(*focused, {0, 2}, text, [&](const AXResult<QRectF>& bounds) { asked = bounds; }));
    ASSERT_TRUE(waitForCondition([&] { return asked.has_value(); }, 10000));
    ASSERT_TRUE(asked->ok());
    EXPECT_LE((*asked)->right(), space->left() + 1);
}

}  // namespace
