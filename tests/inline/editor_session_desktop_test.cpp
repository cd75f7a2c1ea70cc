// An editor session over a real app's field on the accessibility bus: it attaches and finds the
// ranges route, a range over a line break gives two rectangles, text typed with XTest reaches the
// fake hosted check soon after the pause, and a fix is accepted and undone in the app without
// counting as the user's edit. In our own Qt app, a GTK editor and Chromium, each holding an
// emoji; in Chromium an image, whose U+FFFC only the live text holds, stands before the fix.

#include "inline/editor_probe.h"
#include "platform/linux/atspi_accessibility_switch.h"
#include "platform/linux/x11_workspace.h"
#include "support/common/run_task.h"
#include "support/inline/desktop_inline_rig.h"
#include "support/platform/desktop_apps.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString startText = QStringLiteral("First line with \U0001F600 here.\nSecond line.");

// The service's own answer: "teh" becomes "the" wherever it stands in the paragraph.
FakeReply fixTeh(const ReceivedRequest& request)
{
    const QString text = FakeHostedService::jsonBody(request).value("text", QString());
    Json edits = Json::array();
    if (const qsizetype at = text.indexOf(QStringLiteral("teh")); at >= 0)
        edits.push_back({{"start", at}, {"end", at + 3}, {"original", "teh"}, {"replacement", "the"}});
    return FakeHostedService::json(200, {{"edits", edits}, {"language", "en"}});
}

class EditorSessionDesktopTest : public ::testing::Test, protected DesktopInlineRig {
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_ACCESSIBILITY_BUS(ax);
        cloud.signIn();
        cloud.hosted.route("check", fixTeh);
    }

    // With `undoByKey` the accepted fix is taken back by one Ctrl+Z in the app, as the user would.
    void exercise(const AXElement& field, qint64 processId, const QString& initial = startText, bool undoByKey = false)
    {
        EditorSession session(field, memory, services());
        auto observer = ax.createObserver(processId, [&](const AXElement& element, const QString& notification) {
            if (!(element == field))
                return;
            if (notification == AXNotification::valueChanged)
                session.textChanged();
            else if (notification == AXNotification::selectedTextChanged)
                session.selectionChanged();
        });
        ASSERT_TRUE(observer);
        ASSERT_TRUE(session.registerWith(*observer));
        session.attach(std::nullopt);
        EXPECT_EQ(session.text(), initial);
        EXPECT_EQ(session.baseline().size(), 2);
        ASSERT_TRUE(session.tier2());
        EXPECT_EQ(session.geometry().route(), EditorGeometry::Route::ranges);

        // "here." to "Second": one rectangle a line (asked of the app without waiting: in a moment).
        const qint64 here = initial.indexOf(QStringLiteral("here."));
        std::optional<std::vector<QRectF>> lines;
        ASSERT_TRUE(waitForCondition([&] {
            lines = session.geometry().rects(here, initial.indexOf(QStringLiteral("Second")) + 6 - here, initial,
                                             QRectF(-1e6, -1e6, 2e6, 2e6));
            return lines.has_value();
        }, appReactionLimit));
        ASSERT_EQ(lines->size(), 2u);
        EXPECT_GT(lines->at(1).top(), lines->at(0).top());

        // Typed at the end of the field: checked once the typing pauses.
        ASSERT_EQ(ax.setAttribute(field, AXAttribute::selectedTextRange, AXRange{initial.size(), 0}), AXError::success);
        ASSERT_TRUE(waitForCondition([&] { return session.caret() == AXRange{initial.size(), 0}; }, appReactionLimit));
        const QString typed = QStringLiteral(" Is teh end");
        for (const QChar character : typed)
            ASSERT_TRUE(keys.typeCharacter(QString(character)));
        ASSERT_TRUE(waitForCondition([&] { return session.text() == initial + typed; }, 60'000));
        ASSERT_TRUE(waitForCondition([&] { return !cloud.hosted.requests("check").isEmpty(); }, 60'000));
        EXPECT_EQ(FakeHostedService::jsonBody(cloud.hosted.requests("check").constFirst()).value("text", QString()),
                  QStringLiteral("Second line. Is teh end"));
        // The fix lies behind the emoji (and, in a browser, behind an image that only the live text holds).
        ASSERT_TRUE(waitForCondition([&] { return session.allIssues().size() == 1; }, appReactionLimit));

        // Accept and undo write into the app; neither counts as the user's edit.
        const qint64 edits = session.userEdits();
        const InlineIssue issue = session.allIssues().front();
        EXPECT_EQ(issue.range.location, initial.size() + 4);
        EXPECT_EQ(runTask(session.accept(issue)), WriteResult::success());
        const QString fixed = initial + QStringLiteral(" Is the end");
        EXPECT_TRUE(waitForCondition([&] { return session.text() == fixed; }, appReactionLimit));
        EXPECT_EQ(axValueText(ax, field), fixed);
        EXPECT_EQ(session.userEdits(), edits);
        if (undoByKey) {
            QProcess::execute(QStringLiteral("xdotool"),
                              {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("ctrl+z")});
        } else {
            EXPECT_EQ(runTask(session.undoAccepted({{issue.range.location, issue.original, issue.replacement}})), 1);
        }
        EXPECT_TRUE(waitForCondition([&] { return session.text() == initial + typed; }, appReactionLimit))
            << "after the undo: " << session.text().toStdString();
        if (!undoByKey) {
            EXPECT_EQ(session.userEdits(), edits);  // the user's Ctrl+Z is theirs
        }
        session.detach();
    }

    // The editor's text area once it shows the text and is in front.
    std::optional<AXElement> shownView(TargetApp& target, const QString& text)
    {
        const AXElement app = target.waitForApplication(ax);
        std::optional<AXElement> view;
        const bool shown = waitForProgram(
            [&] {
                view = findByRole(ax, app, AXRole::textArea);
                return view && axValueText(ax, *view) == text && writer.isFrontmost(*view);
            },
            QStringLiteral("the editor to show its text"));
        return shown ? view : std::nullopt;
    }

    ParagraphMemory memory;
};

TEST_F(EditorSessionDesktopTest, FollowsAFieldOfAQtApp)
{
    const QString program = qEnvironmentVariable("PARLAVENT_TEXT_APP");
    ASSERT_FALSE(program.isEmpty());
    TargetApp target(program, {QStringLiteral("--area"), startText},
                     {QStringLiteral("QT_ACCESSIBILITY=1"), QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1")});
    const AXElement app = target.waitForApplication(ax);
    ASSERT_TRUE(waitForCondition([&] { return target.lines.contains(QStringLiteral("ready")); }));
    const auto area = findByRole(ax, app, AXRole::textArea);
    ASSERT_TRUE(area);
    ASSERT_TRUE(waitForCondition([&] { return writer.isFrontmost(*area); }, appReactionLimit));
    exercise(*area, target.process.processId());
}

TEST_F(EditorSessionDesktopTest, FollowsAGtkEditor)
{
    QTemporaryDir home;
    const auto target = TargetApp::mousepad(home, startText);
    if (!target)
        GTEST_SKIP() << "mousepad is not installed";
    const auto view = shownView(*target, startText);
    ASSERT_TRUE(view);
    exercise(*view, target->process.processId());
}

// A window wider than the screen whose lines are longer still, the caret at the end of one, out of
// the view: words out of view or off the screen are no failure of the app's lines, and those in
// view are placed.
TEST_F(EditorSessionDesktopTest, AWindowWiderThanTheScreenIsFollowed)
{
    QStringList words;
    for (int i = 0; i < 60; ++i)
        words << QStringLiteral("word%1").arg(i);
    const QString line = words.join(QLatin1Char(' ')) + QLatin1Char('.');
    const QString text = line + QLatin1Char('\n') + line;
    QTemporaryDir home;
    const auto target = TargetApp::mousepad(home, text);
    if (!target)
        GTEST_SKIP() << "mousepad is not installed";
    const auto view = shownView(*target, text);
    ASSERT_TRUE(view);
    const auto window = workspace.activeWindow();
    ASSERT_TRUE(window);
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowsize"), QString::number(*window), QStringLiteral("2500"),
                                                  QStringLiteral("500")});
    ASSERT_TRUE(waitForCondition([&] {
        const auto frame = axFrame(ax, *view);
        return frame && frame->width() > 2000;
    }));
    // The caret at the end, past the view's right edge.
    ASSERT_EQ(ax.setAttribute(*view, AXAttribute::selectedTextRange, AXRange{text.size(), 0}), AXError::success);

    EditorSession session(*view, memory, services());
    session.attach(std::nullopt);
    ASSERT_TRUE(session.tier2());
    std::optional<std::vector<QRectF>> first;
    ASSERT_TRUE(waitForCondition([&] {
        first = session.geometry().rects(0, 5, text, QRectF(-1e6, -1e6, 2e6, 2e6));
        return first.has_value();
    }, appReactionLimit));
    EXPECT_EQ(first->size(), 1u);
    session.detach();
}

// A mail composer's body, an editable document of a mail app: a field like any other; the app's own
// undo takes the fix back in one step.
TEST_F(EditorSessionDesktopTest, FollowsAMailComposersBody)
{
    QTemporaryDir home;
    const auto mail = TargetApp::thunderbirdCompose(home, startText, false);
    if (!mail)
        GTEST_SKIP() << "thunderbird is not installed (scripts/test-apps.txt has it)";
    const AXElement app = mail->waitForApplication(ax);
    std::optional<AXElement> body;
    QString text;
    ASSERT_TRUE(waitForProgram(
        [&] {
            body = axElementAttribute(ax, app, AXAttribute::focusedUIElement);
            text = body ? axValueText(ax, *body).value_or(QString()) : QString();
            return text.endsWith(QStringLiteral("Second line.")) && writer.isFrontmost(*body);
        },
        QStringLiteral("thunderbird to show its compose window")));
    EXPECT_EQ(axRole(ax, *body), AXRole::textArea);
    EXPECT_EQ(EditorProbe::verdict(EditorProbe::readFacts(ax, *body)).kind, EditorProbe::Verdict::Kind::editor);
    exercise(*body, mail->process.processId(), text, true);
}

// An HTML mail's body is a document of paragraphs whose own text holds only their placeholders:
// the paragraph that holds the caret is the field, and a caret moved into another paragraph moves
// the focus there. The fix lies on its word and goes in exactly, taken back by one Ctrl+Z.
TEST_F(EditorSessionDesktopTest, FollowsTheParagraphOfAnHtmlMailThatHoldsTheCaret)
{
    QTemporaryDir home;
    const auto mail = TargetApp::thunderbirdCompose(home, startText, true);
    if (!mail)
        GTEST_SKIP() << "thunderbird is not installed (scripts/test-apps.txt has it)";
    const AXElement app = mail->waitForApplication(ax);
    const QString first = QStringLiteral("First line with \U0001F600 here.");
    const QString second = QStringLiteral("Second line.");
    const auto focusedParagraph = [&](const QString& text) {
        std::optional<AXElement> paragraph;
        const bool found = waitForProgram(
            [&] {
                paragraph = axElementAttribute(ax, app, AXAttribute::focusedUIElement);
                return paragraph && axValueText(ax, *paragraph) == text && writer.isFrontmost(*paragraph);
            },
            QStringLiteral("thunderbird to show its compose window with the caret in \"%1\"").arg(text));
        return found ? paragraph : std::nullopt;
    };
    const auto firstParagraph = focusedParagraph(first);
    ASSERT_TRUE(firstParagraph);
    std::vector<AXElement> focusNamed;
    EditorSession* followed = nullptr;
    auto observer = ax.createObserver(mail->process.processId(), [&](const AXElement& element, const QString& notification) {
        if (notification == AXNotification::focusedUIElementChanged)
            focusNamed.push_back(element);
        else if (followed != nullptr && element == followed->element() && notification == AXNotification::valueChanged)
            followed->textChanged();
        else if (followed != nullptr && element == followed->element() && notification == AXNotification::selectedTextChanged)
            followed->selectionChanged();
    });
    ASSERT_TRUE(observer);
    ASSERT_EQ(observer->addNotification(app, AXNotification::focusedUIElementChanged), AXError::success);

    // The caret moved to the end of the mail: the focus moves with it, as the user sees it.
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("ctrl+End")});
    const auto body = focusedParagraph(second);
    ASSERT_TRUE(body);
    // Other focus events may follow it on a busy desktop: what counts is that the paragraph was named.
    EXPECT_TRUE(waitForCondition([&] { return std::ranges::find(focusNamed, *body) != focusNamed.end(); }, appReactionLimit));
    EXPECT_EQ(axBoolAttribute(ax, *body, AXAttribute::focused), true);
    EXPECT_EQ(axBoolAttribute(ax, *firstParagraph, AXAttribute::focused), false);
    EXPECT_EQ(axRole(ax, *body), AXRole::textArea);
    ASSERT_EQ(EditorProbe::verdict(EditorProbe::readFacts(ax, *body)).kind, EditorProbe::Verdict::Kind::editor);

    EditorSession session(*body, memory, services());
    followed = &session;
    ASSERT_TRUE(session.registerWith(*observer));
    session.attach(std::nullopt);
    EXPECT_EQ(session.text(), second);
    ASSERT_TRUE(session.tier2());
    const QString typed = QStringLiteral(" Is teh end");
    for (const QChar character : typed)
        ASSERT_TRUE(keys.typeCharacter(QString(character)));
    ASSERT_TRUE(waitForCondition([&] { return session.text() == second + typed; }, appReactionLimit)) << session.text().toStdString();
    ASSERT_TRUE(waitForCondition([&] { return !cloud.hosted.requests("check").isEmpty(); }, appReactionLimit));
    EXPECT_EQ(FakeHostedService::jsonBody(cloud.hosted.requests("check").constFirst()).value("text", QString()), second + typed);
    ASSERT_TRUE(waitForCondition([&] { return session.allIssues().size() == 1; }, appReactionLimit));
    const InlineIssue issue = session.allIssues().front();
    EXPECT_EQ(issue.range.location, second.size() + 4);

    // The underline's place: on the line of the paragraph, after the words before it.
    std::optional<std::vector<QRectF>> word;
    std::optional<std::vector<QRectF>> before;
    ASSERT_TRUE(waitForCondition([&] {
        word = session.geometry().rects(issue.range.location, issue.range.length, session.text(), QRectF(-1e6, -1e6, 2e6, 2e6));
        before = session.geometry().rects(0, 6, session.text(), QRectF(-1e6, -1e6, 2e6, 2e6));
        return word.has_value() && before.has_value();
    }, appReactionLimit));
    ASSERT_EQ(word->size(), 1u);
    ASSERT_EQ(before->size(), 1u);
    const auto frame = axFrame(ax, *body);
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->contains(word->front().center()));
    EXPECT_GT(word->front().left(), before->front().right());
    EXPECT_NEAR(word->front().center().y(), before->front().center().y(), 2);
    EXPECT_GT(word->front().width(), 4);

    EXPECT_EQ(runTask(session.accept(issue)), WriteResult::success());
    EXPECT_TRUE(waitForCondition([&] { return session.text() == second + QStringLiteral(" Is the end"); }, appReactionLimit))
        << session.text().toStdString();
    EXPECT_EQ(axValueText(ax, *firstParagraph), first);
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("ctrl+z")});
    EXPECT_TRUE(waitForCondition([&] { return session.text() == second + typed; }, appReactionLimit))
        << "after the undo: " << session.text().toStdString();
    session.detach();
    followed = nullptr;

    // A selection across the paragraphs is the body's; once it is let go, the caret's paragraph is
    // the focus again.
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("ctrl+shift+Home")});
    EXPECT_TRUE(waitForCondition([&] { return !focusNamed.empty() && axRole(ax, focusNamed.back()) == AXRole::webArea; }, appReactionLimit));
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("ctrl+End")});
    // Other focus events may follow it on a busy desktop: what counts is that the paragraph was named.
    EXPECT_TRUE(waitForCondition([&] { return std::ranges::find(focusNamed, *body) != focusNamed.end(); }, appReactionLimit));
}

// A contenteditable element whose live text holds the image's U+FFFC.
TEST_F(EditorSessionDesktopTest, FollowsABrowserFieldPastAnImage)
{
    AtSpiAccessibilitySwitch().requestAccess();
    QTemporaryDir profile;
    const QUrl page = QUrl::fromLocalFile(
        QDir(qEnvironmentVariable("PARLAVENT_TEST_DATA")).filePath(QStringLiteral("inline/editor_field.html")));
    const auto browser = TargetApp::chromium(profile, page);
    if (!browser)
        GTEST_SKIP() << "chromium is not installed";
    std::optional<AXElement> field;
    QString text;
    ASSERT_TRUE(waitForProgram(
        [&] {
            const AXElement app = ax.applicationElement(browser->process.processId());
            field = findByRole(ax, app, AXRole::textArea);
            text = field ? axValueText(ax, *field).value_or(QString()) : QString();
            return text.endsWith(QStringLiteral("Second line."));
        },
        QStringLiteral("chromium to show its page's field")));
    // Focus the field as the user would, with a click.
    X11Workspace().activateApplication(browser->process.processId());
    std::optional<QRectF> frame;
    ASSERT_TRUE(waitForCondition(
        [&] {
            frame = axFrame(ax, *field);
            return frame && frame->left() >= 0 && frame->top() >= 0;
        },
        appReactionLimit));
    for (int click = 0; click < 5 && axBoolAttribute(ax, *field, AXAttribute::focused) != true; ++click) {
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("mousemove"), QString::number(int(frame->center().x())),
                           QString::number(int(frame->center().y())), QStringLiteral("click"), QStringLiteral("1")});
        waitForCondition([&] { return axBoolAttribute(ax, *field, AXAttribute::focused) == true; }, 1000);
    }
    exercise(*field, browser->process.processId(), text);
}

}  // namespace

