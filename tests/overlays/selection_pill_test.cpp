// The selection pill's decisions: which mouse gestures settle, which selections get a pill, what
// its three actions do, the copy for apps that share nothing, and what takes the pill away. The
// pill draws nothing here; its view and panel are the view test's.
#include "overlays/selection_pill.h"

#include "overlays/overlay_spots.h"
#include "platform/language_recognizer.h"
#include "speech/speaker.h"
#include "support/common/held_replies.h"
#include "support/common/log_capture.h"
#include "support/common/manual_clock.h"
#include "support/inline/inline_fakes.h"
#include "support/overlays/settable_pill_environment.h"
#include "support/platform/fake_speech_synthesizer.h"
#include "support/platform/in_memory_defaults.h"
#include "support/platform/simulated_mouse_monitor.h"
#include "support/platform/simulated_workspace.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Differs from the 7 that make() passes as the pill's own process id, so the viewer counts as
// someone else's app.
constexpr qint64 viewerPid = 42;

RunningApplication runningApp(qint64 pid, const QString& id, const QString& name = {}, const QStringList& categories = {})
{
    RunningApplication app;
    app.processIdentifier = pid;
    app.bundleIdentifier = id;
    app.localizedName = name;
    app.categories = categories;
    return app;
}

RunningApplication viewer()
{
    return runningApp(viewerPid, u"org.gnome.Evince"_qs, u"Document Viewer"_qs);
}

// Only the name is filled in, so the I-beam has to be recognised by name here: "xterm" is one,
// "left_ptr" is not.
PointerShape pointer(const QString& name)
{
    PointerShape shape;
    shape.name = name;
    return shape;
}

AppBundleInfo opensWebPages()
{
    AppBundleInfo info;
    info.handlesWeb = true;
    return info;
}

// One rectangle serves as both the selection's rect and its bounds; passing nullopt gives a
// selection that was read without any position. The default spans x 100 to 400 and y 200 to 220,
// which the distances in the tests are measured from.
SelectionContext readOnly(QString text, std::optional<QRectF> bounds = QRectF(100, 200, 300, 20))
{
    return SelectionContext{.text = std::move(text), .selectionRect = bounds, .isReadOnly = true, .selectionBounds = bounds};
}

// Drives a real SelectionPill with simulated surroundings. Presses and releases go in through
// environment.mouse, time moves only when a test advances `clock`, and what the pill reads is
// whatever environment.read holds at that moment. Results come out as shown(), as the requests
// collected in `opened`, `asked` and `writes`, and as the counters of the environment.
class SelectionPillTest : public ::testing::Test {
public:
    SelectionPillTest()
    {
        workspace.launch(viewer());
        // Set directly, with no activation announced, since there is no pill yet to hear of it.
        // Gestures need an active window to belong to an app.
        workspace.active = workspace.windowList.first().id;
        make();
    }

    void make()
    {
        environment.followsMouse = true;
        environment.mouseShape = pointer(u"xterm"_qs);
        // Looks at the switch and the settings anew on each call, so a test can turn the pill off
        // by changing either after the pill was made.
        environment.allowed = [this](const QString& app, const QDateTime& now) {
            return environment.on && !settings.isAppOff(app, now) && !settings.pauseEnd(now);
        };
        environment.read = SelectionRead{.context = readOnly(u"A sentence to read."_qs)};
        // The visible part leaves out the top 28 points of the screen, which lets a test tell
        // which of the two rectangles the pill uses.
        environment.panelScreens = QList<PanelScreen>{{.frame = QRectF(0, 0, 1920, 1080), .visible = QRectF(0, 28, 1920, 1052)}};
        SelectionPillServices services{
            .environment = environment,
            .workspace = workspace,
            .clock = clock,
            .settings = settings,
            .spots = spots,
            .speaker = speaker,
            .ownProcessId = 7,
        };
        // Plays the part of the overlay registry. The pill's close function is kept so that a test
        // can call it as another overlay would, and the function handed back undoes the
        // registration, so `layers` is 1 while a pill is up and 0 after it has gone.
        services.registerLayer = [this](std::function<void()> close) {
            layerClose = std::move(close);
            ++layers;
            return std::function<void()>([this] { --layers; });
        };
        services.drawsOnScreen = false;
        pill = std::make_unique<SelectionPill>(std::move(services));
        QObject::connect(pill.get(), &SelectionPill::translateRequested,
                         [this](const SelectionContext& context) { opened.push_back(context); });
        QObject::connect(pill.get(), &SelectionPill::askRequested,
                         [this](const SelectionContext& context, const std::optional<QString>& app) { asked.push_back({context, app}); });
        QObject::connect(pill.get(), &SelectionPill::writeRequested, [this](bool pasteToTranslate) { writes.push_back(pasteToTranslate); });
        pill->start();
    }

    // Only delivers the press; unlike release() it runs no posted events.
    void press(QPointF at, int clicks = 1, Qt::KeyboardModifiers modifiers = {})
    {
        environment.mouse->report(MouseButtonEvent{true, at, clicks, modifiers});
    }
    void release(QPointF at, int clicks = 1)
    {
        environment.mouse->report(MouseButtonEvent{false, at, clicks, {}});
        // Posted events run before the test moves the clock, so work queued by the release is in
        // place when the delay starts to pass.
        QCoreApplication::processEvents();
    }
    // A drag from `from` to `to`, settled, and looked at again when the first look read nothing.
    void select(QPointF from = {120, 210}, QPointF to = {380, 212}, int clicks = 1)
    {
        // The default drag runs within the default bounds, from (120, 210) to (380, 212) inside x
        // 100 to 400 and y 200 to 220, so nothing about the distance stands in the way of a pill.
        press(from, clicks);
        release(to, clicks);
        clock.advance(SelectionPill::settleDelay);
        // Matters only when the first look read nothing: the second look falls due one more delay
        // later. After a successful first look it reads nothing further.
        clock.advance(SelectionPill::settleDelay);
    }

    SettablePillEnvironment environment;
    SimulatedWorkspace workspace;
    ManualClock clock;
    FakeInlineSettings settings;
    InMemoryDefaults defaults;
    OverlaySpots spots{defaults};
    FixedLanguageRecognizer recognizer{LanguageHypothesis{u"en"_qs, 0.9}};
    FakeSpeechSynthesizer synthesizer{{SpeechVoice{.identifier = u"en"_qs, .name = u"English"_qs, .language = u"en-US"_qs}}};
    Speaker speaker{synthesizer, recognizer, [] { return QStringList{u"en-US"_qs}; }};

    std::vector<SelectionContext> opened;  // Translate
    std::vector<std::pair<SelectionContext, std::optional<QString>>> asked;
    std::vector<bool> writes;
    int layers = 0;
    std::function<void()> layerClose;
    // Declared last and so destroyed first, before the environment, clock, settings and speaker it
    // works with.
    std::unique_ptr<SelectionPill> pill;
};

TEST_F(SelectionPillTest, OnlyGesturesThatSelectSettle)
{
    std::vector<SelectionPill::Settled> settled;
    QObject::connect(pill.get(), &SelectionPill::gestureSettled,
                     [&](const SelectionPill::Settled& gesture) { settled.push_back(gesture); });
    struct Case {
        const char* name;
        QPointF to;
        int clicks;
        Qt::KeyboardModifiers modifiers;
        bool settles;
    };
    // Movement counts as a drag from exactly 4 points on: 104 - 100 settles, 103.9 - 100 does not.
    // Below that, a second click or Shift is what makes the gesture one that can select.
    const std::vector<Case> cases{
        {"a click", {102, 100}, 1, {}, false},
        {"a click with Shift", {100, 100}, 1, Qt::ShiftModifier, true},
        {"a double click", {100, 100}, 2, {}, true},
        {"a drag of 4 points", {104, 100}, 1, {}, true},
        {"a drag of 3.9 points", {103.9, 100}, 1, {}, false},
    };
    for (const Case& c : cases) {
        settled.clear();
        press({100, 100}, c.clicks, c.modifiers);
        release(c.to, c.clicks);
        clock.advance(SelectionPill::settleDelay);
        EXPECT_EQ(settled.size(), c.settles ? 1U : 0U) << c.name;
    }
    // The last case settled nothing, so the list is known to be empty before the timing is
    // checked.
    ASSERT_EQ(settled.size(), 0U);
    press({100, 100});
    release({140, 100});
    // Pins the delay from both sides: nothing one millisecond early, the gesture on the
    // millisecond itself.
    clock.advance(SelectionPill::settleDelay - 1ms);
    EXPECT_TRUE(settled.empty());
    clock.advance(1ms);
    ASSERT_EQ(settled.size(), 1U);
    EXPECT_EQ(settled[0], (SelectionPill::Settled{viewerPid, {100, 100}, {140, 100}, true, {140, 100}}));
}

TEST_F(SelectionPillTest, ANewPressCancelsTheSettleAndAReleaseWithoutAFrontAppKeepsThePress)
{
    std::vector<SelectionPill::Settled> settled;
    QObject::connect(pill.get(), &SelectionPill::gestureSettled,
                     [&](const SelectionPill::Settled& gesture) { settled.push_back(gesture); });
    press({100, 100});
    release({200, 100});
    clock.advance(100ms);
    // Comes while the first drag is still waiting to settle. The full delay that follows would
    // have been enough for it, so an empty list shows that the press cancelled it and did not
    // merely postpone it.
    press({300, 300});
    clock.advance(SelectionPill::settleDelay);
    EXPECT_TRUE(settled.empty());

    // With no active window the release belongs to no app and settles nothing, yet the press at
    // (300, 300) is kept. The next release, with the viewer active again, is paired with that
    // press, as the check of `down` shows.
    workspace.active.reset();
    release({400, 300});
    clock.advance(SelectionPill::settleDelay);
    EXPECT_TRUE(settled.empty());
    workspace.active = workspace.windowList.first().id;
    release({410, 300});
    clock.advance(SelectionPill::settleDelay);
    ASSERT_EQ(settled.size(), 1U);
    EXPECT_EQ(settled[0].down, QPointF(300, 300));
}

TEST_F(SelectionPillTest, ReadOnlyTextWithLettersNearTheReleaseGetsAPill)
{
    struct Case {
        const char* name;
        SelectionContext context;
        QPointF up;
        bool pill;
    };
    SelectionContext editable = readOnly(u"An editable field"_qs);
    editable.isReadOnly = false;
    // The length limit includes 20000 itself. The bounds end at x 400, so releases at 431 and 433
    // lie 31 and 33 points past them, one on each side of the limit.
    const std::vector<Case> cases{
        {"read-only text", readOnly(u"A sentence."_qs), {380, 212}, true},
        {"an editable field", editable, {380, 212}, false},
        {"20000 units", readOnly(QString(20000, u'a')), {380, 212}, true},
        {"20001 units", readOnly(QString(20001, u'a')), {380, 212}, false},
        {"digits and punctuation", readOnly(u"12, 34 — 56."_qs), {380, 212}, false},
        {"31 points right of the bounds", readOnly(u"A sentence."_qs), {431, 212}, true},
        {"33 points right of the bounds", readOnly(u"A sentence."_qs), {433, 212}, false},
    };
    for (const Case& c : cases) {
        environment.read = SelectionRead{.context = c.context};
        // The press is far from the bounds on purpose, so that only the release can bring the
        // gesture near the selection.
        select({900, 900}, c.up);
        EXPECT_EQ(pill->shown().has_value(), c.pill) << c.name;
        // Clears the pill so that one case's result cannot pass for the next one's.
        pill->hide();
    }

    environment.read = SelectionRead{.context = readOnly(u"A sentence."_qs)};
    // Here the release is 200 points right of the bounds, far more than the cases above allow, but
    // the press lies inside them and the pill still comes.
    select({150, 205}, {600, 215});
    ASSERT_TRUE(pill->shown());
    // Works out to the bounds themselves: 10 points above the press and below the release is 195
    // to 225, cut to 200 to 220, and a release at 600 reaches past the right edge at 400.
    EXPECT_EQ(pill->shown()->line, selection_pill_rules::anchorRect(QRectF(100, 200, 300, 20), 205, {600, 215}));
    EXPECT_EQ(pill->shown()->name, u"Document Viewer"_qs);
    EXPECT_EQ(pill->shown()->screen, QRectF(0, 28, 1920, 1052));
}

TEST_F(SelectionPillTest, NoPillLogsWhatWasRead)
{
    SelectionContext editable = readOnly(u"Typed"_qs);
    editable.isReadOnly = false;
    environment.read = SelectionRead{.context = editable};
    // Has to exist before the gesture to catch its message. The expected line gives the length of
    // the text, 5 units for "Typed", and not the text itself.
    LogCapture log;
    select();
    EXPECT_TRUE(log.contains(QtInfoMsg,
                             u"No pill in org.gnome.Evince: text 5 units, read only false, bounds true, miss "
                             u"nothingSelected, text pointer true"_qs));
}

TEST_F(SelectionPillTest, WithoutBoundsThePillStandsAtTheReleaseAndActionsOpenThere)
{
    environment.read = SelectionRead{.context = readOnly(u"Read without bounds"_qs, std::nullopt)};
    select({120, 210}, {380, 212});
    ASSERT_TRUE(pill->shown());
    // Without bounds the anchor is a mark 1 point wide and 20 high, centred on the height of the
    // release: 212 - 10 = 202.
    EXPECT_EQ(pill->shown()->line, QRectF(380, 202, 1, 20));

    pill->translateTapped();
    EXPECT_FALSE(pill->shown());
    ASSERT_EQ(opened.size(), 1U);
    // The context was read without a rectangle, so the action fills in a 1 by 1 one at the
    // release, giving Translate a place to open.
    EXPECT_EQ(opened[0].selectionRect, QRectF(380, 212, 1, 1));
    EXPECT_TRUE(opened[0].isReadOnly);
    EXPECT_EQ(layers, 0);
}

TEST_F(SelectionPillTest, NothingReadableGetsACopyPillOnlyOutsideTheFieldWithTheIBeam)
{
    environment.focusFrame = QRectF(0, 0, 500, 500);
    // A focused element is needed along with the miss, because its frame is what the drag is
    // compared with.
    environment.read = SelectionRead{.context = std::nullopt, .miss = DraftArrival::nothingSelected(), .focus = AXElement{}};
    select({120, 210}, {380, 212});
    EXPECT_FALSE(pill->shown()) << "inside the focused element";

    // Both ends now lie outside the 500 by 500 frame. The pill that comes has no context, which is
    // what marks it as one that must copy before it can act.
    select({620, 610}, {880, 612});
    ASSERT_TRUE(pill->shown());
    EXPECT_FALSE(pill->shown()->context);
    EXPECT_EQ(pill->shown()->line, QRectF(880, 602, 1, 20));
    pill->hide();
    // A document shown read-only with its caret tells its selections: a drag over its empty page
    // selected nothing.
    environment.read.nothingSelectedInReadOnlyText = true;
    select({620, 610}, {880, 612});
    EXPECT_FALSE(pill->shown()) << "nothing selected in read-only text";
    environment.read.nothingSelectedInReadOnlyText = false;

    environment.read.miss = DraftArrival::unreadable(u"Viewer"_qs);
    // The same drag inside the focused element that got no pill at the start; only the kind of
    // miss differs.
    select({120, 210}, {380, 212});
    EXPECT_TRUE(pill->shown()) << "unreadable text copies wherever it is";
    pill->hide();

    // The miss is still the unreadable one, so this shows that even such text needs the I-beam
    // before a copy is offered.
    environment.mouse->shape = pointer(u"left_ptr"_qs);
    select({620, 610}, {880, 612});
    EXPECT_FALSE(pill->shown()) << "the pointer was never the I-beam";
}

// A busy app's focus and selection arrive late: a first look that read nothing looks again.
TEST_F(SelectionPillTest, AFirstLookThatReadNothingLooksAgainBeforeTheCopyPill)
{
    environment.read = SelectionRead{.context = std::nullopt, .miss = DraftArrival::unreadable(std::nullopt)};
    press({120, 210});
    release({380, 212});
    clock.advance(SelectionPill::settleDelay);
    EXPECT_EQ(environment.reads, 1);
    EXPECT_FALSE(pill->shown()) << "the copy pill waits for the last look";
    // Swapped between the two looks, so the text can only have come from the second one.
    environment.read = SelectionRead{.context = readOnly(u"The sentence, read late."_qs)};
    clock.advance(SelectionPill::settleDelay);
    EXPECT_EQ(environment.reads, 2);
    ASSERT_TRUE(pill->shown());
    ASSERT_TRUE(pill->shown()->context);
    EXPECT_EQ(pill->shown()->context->text, u"The sentence, read late."_qs);
    pill->hide();

    // Nothing at the last look either: the copy pill; a press before it calls the look off.
    environment.read = SelectionRead{.context = std::nullopt, .miss = DraftArrival::unreadable(std::nullopt)};
    select();
    // The counter runs on through the test: two looks from the first gesture and two from this
    // one.
    EXPECT_EQ(environment.reads, 4);
    ASSERT_TRUE(pill->shown());
    EXPECT_FALSE(pill->shown()->context);
    pill->hide();
    press({120, 210});
    release({380, 212});
    clock.advance(SelectionPill::settleDelay);
    // Arrives after the first look, the fifth read, and before the second one is due. The count
    // staying at 5 shows that the pending look was dropped.
    press({500, 500});
    clock.advance(SelectionPill::settleDelay);
    EXPECT_EQ(environment.reads, 5);
    EXPECT_FALSE(pill->shown());
}

// Checks the number of reads besides the missing pill: a refused app must be turned away before
// its selection is looked at, not after.
TEST_F(SelectionPillTest, RefusedAppsAreNeverRead)
{
    struct Case {
        const char* name;
        RunningApplication app;
        AppBundleInfo info;
        std::function<void(SelectionPillTest&)> setUp;
    };
    // Each case has one reason of its own to be refused. Process 7 is the pill's own, the browser
    // is known by its category, and the last two use the otherwise accepted viewer and change only
    // the surroundings.
    const std::vector<Case> cases{
        {"ourselves", runningApp(7, u"parlavent"_qs), {}, {}},
        {"a password manager", runningApp(50, u"org.keepassxc.KeePassXC"_qs), {}, {}},
        {"a browser", runningApp(51, u"firefox-esr"_qs, {}, {u"WebBrowser"_qs}), {}, {}},
        {"an app that opens web pages", runningApp(52, u"org.example.Pages"_qs), opensWebPages(), {}},
        {"no desktop entry", runningApp(53, {}), {}, {}},
        {"secure input", viewer(), {}, [](SelectionPillTest& t) { t.environment.secure = true; }},
        {"switched off there", viewer(), {}, [](SelectionPillTest& t) { t.settings.appsOff.append(u"org.gnome.Evince"_qs); }},
    };
    for (const Case& c : cases) {
        // The app under test becomes the only one, with the only window, so the gesture cannot be
        // taken for the viewer's.
        workspace.applications = {c.app};
        workspace.windowList = {{1, c.app.processIdentifier, {}, {0, 0, 800, 600}}};
        workspace.active = 1;
        workspace.bundles[c.app.processIdentifier] = c.info;
        if (c.setUp)
            c.setUp(*this);
        environment.reads = 0;
        select();
        EXPECT_EQ(environment.reads, 0) << c.name;
        EXPECT_FALSE(pill->shown()) << c.name;
        // Undone after each case, or a later app would be refused for an earlier case's reason.
        environment.secure = false;
        settings.appsOff.clear();
    }
}

TEST_F(SelectionPillTest, ReadAloudTogglesTheSpeakerAndLeavesThePill)
{
    select();
    pill->readAloudTapped();
    ASSERT_EQ(synthesizer.spoken.size(), 1U);
    EXPECT_EQ(synthesizer.spoken[0].text, u"A sentence to read."_qs);
    EXPECT_TRUE(pill->shown());
    EXPECT_TRUE(pill->model().speaking());

    // A second tap stops the speech instead of starting it over, and the pill forgets that it was
    // speaking.
    pill->readAloudTapped();
    EXPECT_FALSE(speaker.speakingText());
    EXPECT_FALSE(pill->spoken());

    // Speech someone else started is stopped, and nothing new is spoken.
    speaker.speak(u"Another text"_qs);
    pill->readAloudTapped();
    EXPECT_FALSE(speaker.speakingText());
    EXPECT_EQ(synthesizer.spoken.size(), 2U);
    pill->readAloudTapped();
    EXPECT_EQ(synthesizer.spoken.size(), 3U);

    // Hiding stops the pill's own speech only.
    pill->hide();
    EXPECT_FALSE(speaker.speakingText());
    select();
    // Takes over the speaker while the pill is up. The pill did not start this speech, so hiding
    // must leave it running.
    speaker.speak(u"Another text"_qs);
    pill->hide();
    EXPECT_EQ(speaker.speakingText(), u"Another text"_qs);
}

TEST_F(SelectionPillTest, AskHidesThePillAndAsksAboutTheSelectionInItsApp)
{
    select();
    // The selection has to survive the hiding: the request carries its text and the app's id
    // although the pill is gone by then.
    pill->askTapped();
    EXPECT_FALSE(pill->shown());
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_EQ(asked[0].first.text, u"A sentence to read."_qs);
    EXPECT_EQ(asked[0].second, u"org.gnome.Evince"_qs);
}

TEST_F(SelectionPillTest, ACopyPillCopiesThenActsOrShowsTheCard)
{
    environment.read = SelectionRead{.context = std::nullopt, .miss = DraftArrival::unreadable(std::nullopt)};
    select();
    ASSERT_TRUE(pill->shown());

    // The text the environment's copy will yield; it has to be set before the tap that asks for
    // the copy.
    environment.copied = u"Copied words"_qs;
    pill->translateTapped();
    EXPECT_EQ(environment.copies, 1);
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_TRUE(opened[0].viaCopy);
    EXPECT_TRUE(opened[0].isReadOnly);
    EXPECT_EQ(opened[0].text, u"Copied words"_qs);
    // The centre of the pill's anchor: the mark (380, 202, 1, 20) has it at 380 + 0.5 and 202 +
    // 10.
    EXPECT_EQ(opened[0].selectionRect, QRectF(380.5, 212, 1, 1));

    select();
    // A copy without a letter is no more use than a selection without one, so the card takes the
    // place of the request.
    environment.copied = u"123"_qs;
    pill->askTapped();
    EXPECT_EQ(pill->cardFor(), SelectionPill::Action::ask);
    EXPECT_TRUE(asked.empty());
    pill->openWrite(SelectionPill::Action::ask);
    EXPECT_FALSE(pill->shown());
    // The flag tells the two ways into Write apart: false when it was opened for Ask, true for
    // Translate, as the last check shows.
    EXPECT_EQ(writes, std::vector<bool>{false});

    // Secure input: the card at once, without a copy.
    select();
    // Switched on only after the pill is up, since with secure input on beforehand the gesture
    // would be refused and there would be no pill to tap.
    environment.secure = true;
    pill->translateTapped();
    // The two copies are those of the earlier taps; this one added none.
    EXPECT_EQ(environment.copies, 2);
    EXPECT_EQ(pill->cardFor(), SelectionPill::Action::translate);
    pill->openWrite(SelectionPill::Action::translate);
    EXPECT_EQ(writes, (std::vector<bool>{false, true}));
}

TEST_F(SelectionPillTest, ACopyThatOutlivesItsPillIsDropped)
{
    environment.read = SelectionRead{.context = std::nullopt, .miss = DraftArrival::unreadable(std::nullopt)};
    select();
    // Holds back the reply, so the pill stays in the middle of copying until the test lets the
    // reply go.
    environment.copyReply.holds = true;
    environment.copied = u"Late words"_qs;
    pill->readAloudTapped();
    EXPECT_TRUE(pill->model().isBusy());
    pill->readAloudTapped();
    EXPECT_EQ(environment.copies, 1) << "a busy pill takes no press";
    // Normally takes the pill away, but making a copy can itself involve key presses, so a pill
    // that is copying has to outlast them.
    environment.mouse->reportOther();
    EXPECT_TRUE(pill->shown()) << "keys and scrolls do not hide a copying pill";

    environment.read = SelectionRead{.context = readOnly(u"A new selection"_qs)};
    select();
    ASSERT_TRUE(pill->shown());
    // The late reply belongs to a pill that has since been replaced. It must neither speak its
    // words nor touch the new selection.
    environment.copyReply.release();
    QCoreApplication::processEvents();
    EXPECT_TRUE(synthesizer.spoken.empty());
    EXPECT_TRUE(pill->shown());
    EXPECT_EQ(pill->shown()->context->text, u"A new selection"_qs);
}

TEST_F(SelectionPillTest, ThePillGoesOnInputElsewhereAnAppSwitchOrItsSwitch)
{
    select();
    EXPECT_EQ(layers, 1);
    environment.mouse->reportOther();
    EXPECT_FALSE(pill->shown());
    EXPECT_EQ(layers, 0);

    select();
    // Far from the pill, which stands by the selection around y 200; a press on the pill itself
    // would be a tap.
    press({10, 10});
    EXPECT_FALSE(pill->shown()) << "a press elsewhere";

    select();
    const quint64 other = workspace.launch(runningApp(60, u"org.gnome.Calculator"_qs));
    // Goes through the workspace so that the switch is announced, unlike tests that set `active`
    // directly and leave the pill to find out at the next gesture.
    workspace.activateWindow(other);
    EXPECT_FALSE(pill->shown()) << "another app came forward";
    workspace.activateWindow(workspace.windowList.first().id);

    select();
    // Calls the close function the pill registered when it was shown, as the registry would on
    // opening another overlay.
    layerClose();
    EXPECT_FALSE(pill->shown()) << "another overlay opened";

    select();
    settings.pauseForAnHour(clock.now());
    // The pill looks at its permission again on this signal, which the test sends by hand after
    // changing the settings.
    Q_EMIT settings.changed();
    EXPECT_FALSE(pill->shown()) << "paused";
    // Needed before the next select(), which would get no pill while the pause lasts.
    settings.pausedUntil.reset();

    select();
    environment.on = false;
    Q_EMIT settings.changed();
    EXPECT_FALSE(pill->shown());
    // Switched off, the pill stops following the mouse altogether instead of ignoring what it
    // hears; the same signal starts it again once the switch is back on.
    EXPECT_FALSE(pill->isFollowing());
    environment.on = true;
    Q_EMIT settings.changed();
    EXPECT_TRUE(pill->isFollowing());
}

TEST_F(SelectionPillTest, AnotherOverlayOpenKeepsThePillAway)
{
    environment.showable = false;
    LogCapture log;
    select();
    EXPECT_FALSE(pill->shown());
    // Nothing was registered, so the pill did not appear briefly and then withdraw.
    EXPECT_EQ(layers, 0);
    EXPECT_TRUE(log.contains(QtInfoMsg, u"No pill in org.gnome.Evince: a popup is open"_qs));
}

TEST_F(SelectionPillTest, ThePanelFrameAndThePillRectAreInverse)
{
    const QRectF pillRect(300, 200, 180, 28);
    for (const bool room : {false, true}) {
        for (const bool lift : {false, true}) {
            // Each of the four combinations starts from a grip at rest, or the state of the one
            // before would carry over.
            pill->grip().reset();
            if (room)
                pill->grip().hover(true);
            if (lift)
                pill->grip().lift();
            // Whatever room the panel adds around the pill for the grip must be taken off again
            // exactly, or the pill would shift as the grip changes.
            EXPECT_EQ(pill->pillRect(pill->panelFrame(pillRect)), pillRect) << room << lift;
        }
    }
    pill->grip().reset();
    pill->grip().hover(true);
    // Hovering adds 12 points on the left only: 300 - 12 = 288 and 180 + 12 = 192, while the right
    // edge stays at 480.
    EXPECT_EQ(pill->panelFrame(pillRect), QRectF(288, 200, 192, 28));
}

// In all placements the card's right edge starts out on the pill's: 500 + 180 - 320 = 360. Above
// the selection the bottoms meet, 328 - 90 = 238; below it the tops do, at 300. Near the left edge
// 190 - 320 would give -130, so the card is moved to 0.
TEST(SelectionPillCard, StandsAgainstThePillInsideTheScreen)
{
    const QRectF screen(0, 28, 1920, 1052);
    const QSizeF card(320, 90);
    // The pill over its selection: the card grows upwards from the pill's bottom edge.
    EXPECT_EQ(SelectionPill::cardFrame(card, QRectF(500, 300, 180, 28), QRectF(400, 332, 300, 20), screen),
              QRectF(360, 238, 320, 90));
    // Under it: the card hangs from the pill's top edge.
    EXPECT_EQ(SelectionPill::cardFrame(card, QRectF(500, 300, 180, 28), QRectF(400, 270, 300, 20), screen),
              QRectF(360, 300, 320, 90));
    // Near the left edge it is pushed in.
    EXPECT_EQ(SelectionPill::cardFrame(card, QRectF(10, 300, 180, 28), QRectF(0, 270, 300, 20), screen).left(), 0);
    SelectionPillCardModel model(u"Document Viewer"_qs);
    EXPECT_EQ(model.message(), u"Document Viewer doesn’t share what you select. Copy it, then paste it in Write."_qs);
}

}  // namespace
