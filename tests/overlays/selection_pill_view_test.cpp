// The selection pill's view, its card and its panel, offscreen.
#include "overlays/overlay_spots.h"
#include "overlays/selection_pill.h"
#include "platform/language_recognizer.h"
#include "speech/speaker.h"
#include "support/common/manual_clock.h"
#include "support/inline/inline_fakes.h"
#include "support/overlays/settable_pill_environment.h"
#include "support/platform/fake_speech_synthesizer.h"
#include "support/platform/in_memory_defaults.h"
#include "support/platform/simulated_mouse_monitor.h"
#include "support/platform/simulated_workspace.h"
#include "support/review/review_fakes.h"
#include "support/ui/view_harness.h"

#include <QCoreApplication>
#include <QMenu>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <tuple>

using namespace std::chrono_literals;

namespace {

// Hosts the pill's view with a real model and grip and counts the requests that clicks raise. The
// model and grip are declared before the view, so they are destroyed after it and the view's
// bindings do not outlive the objects they read.
struct PillViewRig {
    PillViewRig()
    {
        QObject::connect(&model, &SelectionPillModel::askRequested, [this] { ++asks; });
        QObject::connect(&model, &SelectionPillModel::translateRequested, [this] { ++translations; });
        QObject::connect(&model, &SelectionPillModel::speakRequested, [this] { ++speeches; });
    }
    bool load()
    {
        // Both objects go in as plain QObject pointers and stay owned by the rig. The explicit
        // template argument makes the variant hold a QObject pointer rather than a pointer to the
        // concrete type.
        return view.load(
            u"SelectionPillView"_qs,
            {{u"pill"_qs, QVariant::fromValue<QObject*>(&model)}, {u"grip"_qs, QVariant::fromValue<QObject*>(&grip)}});
    }
    QString name(const char* segment) const { return view.property(QString::fromUtf8(segment), "accessibleName").toString(); }

    SelectionPillModel model;
    OverlayGrip grip;
    ViewHarness view;
    int asks = 0;
    int translations = 0;
    int speeches = 0;
};

}  // namespace

TEST(SelectionPillView, ItsSegmentsActAndHoldStillWhileBusy)
{
    PillViewRig rig;
    ASSERT_TRUE(rig.load()) << rig.view.errors().toStdString();
    rig.view.click(u"pillAsk"_qs);
    rig.view.click(u"pillTranslate"_qs);
    rig.view.click(u"pillSpeak"_qs);
    EXPECT_EQ(std::tuple(rig.asks, rig.translations, rig.speeches), std::tuple(1, 1, 1));
    EXPECT_EQ(rig.name("pillSpeak"), u"Read the selection aloud"_qs);

    // Clicks on a busy pill must raise nothing, so the two counts stay at the 1 they reached
    // above. Translate is not clicked again and is left out of the comparison.
    rig.model.setBusy(true);
    rig.view.click(u"pillAsk"_qs);
    rig.view.click(u"pillSpeak"_qs);
    EXPECT_EQ(std::tuple(rig.asks, rig.speeches), std::tuple(1, 1));

    // Busy is cleared first, so the dimmed Ask segment below can be put down to speaking alone.
    rig.model.setBusy(false);
    rig.model.setSpeaking(true);
    rig.view.settle();
    EXPECT_EQ(rig.name("pillSpeak"), u"Stop reading"_qs);
    EXPECT_TRUE(rig.view.property(u"pillAsk"_qs, "dimmed").toBool());
}

TEST(SelectionPillView, TheGripsRoomAndLiftGrowTheView)
{
    PillViewRig rig;
    ASSERT_TRUE(rig.load()) << rig.view.errors().toStdString();
    rig.view.settle();
    // Reads the root's implicit size afresh on every call, so each comparison sees the view as the
    // grip has just left it.
    const auto size = [&] { return QSizeF(rig.view.root()->implicitWidth(), rig.view.root()->implicitHeight()); };
    // The baseline needs a grip that is neither hovered nor lifted; both growths below are
    // measured from it.
    rig.grip.reset();
    const QSizeF plain = size();
    rig.grip.hover(true);
    EXPECT_EQ(size(), plain + QSizeF(12, 0));
    // Without this reset the hover's 12 would still be in the width, and the lift's own growth
    // could not be told apart. Hover adds 12 across and nothing down; a lift adds 12 both ways.
    rig.grip.reset();
    rig.grip.lift();
    EXPECT_EQ(size(), plain + QSizeF(12, 12));
}

TEST(SelectionPillCard, NamesTheAppAndOpensWrite)
{
    int writes = 0;
    // The name given here must come back at the start of the message; the title does not carry it.
    SelectionPillCardModel card(u"Document Viewer"_qs);
    QObject::connect(&card, &SelectionPillCardModel::writeRequested, [&] { ++writes; });
    ViewHarness view;
    ASSERT_TRUE(view.load(u"SelectionPillCard"_qs, {{u"card"_qs, QVariant::fromValue<QObject*>(&card)}}))
        << view.errors().toStdString();
    EXPECT_EQ(view.text(u"cardTitle"_qs), u"Can’t read the selection here"_qs);
    EXPECT_EQ(view.text(u"cardMessage"_qs),
              u"Document Viewer doesn’t share what you select. Copy it, then paste it in Write."_qs);
    EXPECT_EQ(view.root()->implicitWidth(), 320);
    view.click(u"cardOpenWrite"_qs);
    EXPECT_EQ(writes, 1);
}

namespace {

// The pill with its panel: a selection in a document viewer reads as a read-only sentence.
class SelectionPillPanelTest : public ::testing::Test {
protected:
    // Sets up the viewer, its window and what the environment will read before the pill is built
    // and started, so the tests begin with a pill that is already watching.
    SelectionPillPanelTest()
    {
        RunningApplication viewer;
        viewer.processIdentifier = 42;
        viewer.bundleIdentifier = u"org.gnome.Evince"_qs;
        viewer.localizedName = u"Viewer"_qs;
        workspace.launch(viewer);
        // This has to follow the launch, because taking the first entry of the window list needs a
        // list that is not empty.
        workspace.active = workspace.windowList.first().id;
        environment.followsMouse = true;
        // The bounds run from x 400 to 600 and y 300 to 320, so the drag the tests use, (410, 310)
        // to (590, 312), lies inside them.
        environment.read =
            SelectionRead{.context = SelectionContext{
                              .text = u"A sentence."_qs, .isReadOnly = true, .selectionBounds = QRectF(400, 300, 200, 20)}};
        environment.watches = true;
        // One screen whose visible part equals its frame: no panel or dock takes room away, so the
        // expected positions follow from the selection alone.
        environment.panelScreens = QList<PanelScreen>{{.frame = QRectF(0, 0, 1600, 900), .visible = QRectF(0, 0, 1600, 900)}};
        SelectionPillServices services{
            .environment = environment,
            .workspace = workspace,
            .clock = clock,
            .settings = settings,
            .spots = spots,
            .speaker = speaker,
        };
        services.announcer = &announcer;
        // Kept short because the release tests wait for it in real time, not on the manual clock.
        services.releaseAfter = 200ms;
        pill = std::make_unique<SelectionPill>(std::move(services));
        pill->start();
    }

    // A drag, settled, and looked at again when the first look read nothing.
    void select(QPointF from, QPointF to)
    {
        // Press and release are handed straight to the pill with one click counted, so what makes
        // this a selection is the distance between the two points.
        pill->leftButton(true, from, from, 1, {});
        pill->leftButton(false, to, to, 1, {});
        clock.advance(SelectionPill::settleDelay);
        clock.advance(SelectionPill::settleDelay);
        // Work queued on the event loop has to run before a test looks at the pill.
        QCoreApplication::processEvents();
    }

    SettablePillEnvironment environment;
    SimulatedWorkspace workspace;
    ManualClock clock;
    FakeInlineSettings settings;
    InMemoryDefaults defaults;
    // Built on the in-memory defaults, which must therefore be declared first; remembered spots do
    // not leak from one test to the next.
    OverlaySpots spots{defaults};
    FixedLanguageRecognizer recognizer{std::nullopt};
    FakeSpeechSynthesizer synthesizer;
    Speaker speaker{synthesizer, recognizer, [] { return QStringList{u"en-US"_qs}; }};
    RecordingAnnouncer announcer;
    // Declared last so that it is destroyed first, while the fakes and services it was given still
    // exist.
    std::unique_ptr<SelectionPill> pill;
};

}  // namespace

TEST_F(SelectionPillPanelTest, MovingTheSelectionsWindowTakesThePillAway)
{
    select({410, 310}, {590, 312});
    ASSERT_TRUE(pill->shown());
    EXPECT_EQ(environment.watchedPid, 42);
    // The callback must have been set by showing the pill, since the test calls it next.
    ASSERT_TRUE(environment.windowMoved);
    environment.windowMoved();
    QCoreApplication::processEvents();
    EXPECT_FALSE(pill->shown());
    // Hiding is not enough: the watch on the window must be let go as well, or it would go on
    // reporting moves for a pill that is gone.
    EXPECT_TRUE(environment.windowWatch.expired());
}

// A pill hidden a while lets its window go; the next selection makes it again, where it belongs.
TEST_F(SelectionPillPanelTest, AHiddenPillLetsItsWindowGoAndComesBack)
{
    select({410, 310}, {590, 312});
    ASSERT_TRUE(pill->shown());
    const QRectF frame = pill->panel().frame();
    // Twice the 200 ms release delay, so a release that wrongly counted from showing would have
    // happened by now.
    QTest::qWait(400);
    EXPECT_TRUE(pill->hasPanel()) << "released while shown";
    pill->hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pill->hasPanel(); }, 3000));
    EXPECT_EQ(pill->view(), nullptr);

    // The same drag must give the same frame from a newly made panel, and a width above zero shows
    // that its view has loaded content.
    select({410, 310}, {590, 312});
    ASSERT_TRUE(pill->shown());
    ASSERT_TRUE(pill->hasPanel());
    EXPECT_TRUE(pill->panel().isVisible());
    EXPECT_EQ(pill->panel().frame(), frame);
    ASSERT_NE(pill->view(), nullptr);
    EXPECT_GT(pill->view()->implicitWidth(), 0);
}

TEST_F(SelectionPillPanelTest, ThePillStandsOverItsSelectionAndRemembersWhereItWasLet)
{
    // No window until the pill first shows: even hidden, it would load the GL driver.
    EXPECT_EQ(pill->view(), nullptr);
    select({410, 310}, {590, 312});
    ASSERT_TRUE(pill->shown());
    ASSERT_NE(pill->view(), nullptr);
    // Copied out, because the pill is hidden and shown again below while these positions stay the
    // reference.
    const QRectF line = pill->shown()->line;
    const QRectF frame = pill->panel().frame();
    EXPECT_TRUE(pill->panel().isVisible());
    EXPECT_EQ(frame.bottom(), line.top() - selection_pill_rules::gap);
    EXPECT_EQ(frame.right(), line.right());
    // The view's size may be fractional; the panel rounds it up to whole units so that nothing is
    // cut off.
    EXPECT_EQ(frame.size(), QSizeF(std::ceil(pill->view()->implicitWidth()), std::ceil(pill->view()->implicitHeight())));

    // The grip's strip widens the panel on the left; the pill stays.
    pill->grip().hover(true);
    // Only the left edge moves, by the 12 the grip adds, so the right edge stays in line with the
    // selection.
    EXPECT_EQ(pill->panel().frame(), frame.adjusted(-12, 0, 0, 0));
    pill->grip().reset();
    pill->panel().setFrame(frame);

    // A pill let go under its selection comes back there; Reset Position forgets it.
    ASSERT_TRUE(pill->dragBegins());
    EXPECT_TRUE(pill->dragArea()->isShown());
    // A rectangle for the pill itself, 40 to the left and one gap under the line. panelFrame turns
    // it into the panel's frame, which is what dragEnded takes.
    const QRectF below(frame.left() - 40, line.bottom() + selection_pill_rules::gap, frame.width(), frame.height());
    pill->dragEnded(pill->panelFrame(below));
    EXPECT_FALSE(pill->dragArea()->isShown());
    ASSERT_EQ(spots.pillSpots().size(), 1U);
    EXPECT_TRUE(spots.pillSpots().begin()->second.below);
    pill->hide();
    select({410, 310}, {590, 312});
    // Compared through pillRect, because the panel can be larger than the pill inside it.
    EXPECT_EQ(pill->pillRect(pill->panel().frame()).top(), line.bottom() + selection_pill_rules::gap);
    // The caller owns the menu, so it is held here until the test ends.
    std::unique_ptr<QMenu> menu(pill->menu());
    ASSERT_TRUE(menu);
    QStringList titles;
    for (QAction* action : menu->actions())
        titles << action->text();
    // Separators have empty text and count as entries: Turn Off is at index 1, Reset Position at 3
    // and Settings… at 5, the indexes used below.
    EXPECT_EQ(titles,
              (QStringList{u"Pause for 1 Hour"_qs, u"Turn Off in Viewer"_qs, QString(), u"Reset Position"_qs, QString(),
                           u"Settings…"_qs}));
    // Turn Off names the pill's app for an hour, then for good.
    std::vector<std::tuple<QString, QString, bool>> turnedOff;
    QObject::connect(pill.get(), &SelectionPill::turnOffRequested,
                     [&](const QString& id, const QString& name, bool forAnHour) { turnedOff.emplace_back(id, name, forAnHour); });
    ASSERT_NE(menu->actions()[1]->menu(), nullptr);
    for (QAction* each : menu->actions()[1]->menu()->actions())
        each->trigger();
    EXPECT_EQ(turnedOff, (std::vector<std::tuple<QString, QString, bool>>{{u"org.gnome.Evince"_qs, u"Viewer"_qs, true},
                                                                          {u"org.gnome.Evince"_qs, u"Viewer"_qs, false}}));
    menu->actions()[3]->trigger();
    EXPECT_TRUE(spots.pillSpots().empty());
    // The pill on screen moves back above its line at once, without a new selection.
    EXPECT_EQ(pill->panel().frame().bottom(), line.top() - selection_pill_rules::gap);
    // Settings… puts the pill away for the window.
    int settings = 0;
    QObject::connect(pill.get(), &SelectionPill::settingsRequested, [&] { ++settings; });
    menu->actions()[5]->trigger();
    EXPECT_EQ(settings, 1);
    EXPECT_FALSE(pill->shown());
}

TEST_F(SelectionPillPanelTest, ACardStandsInForAPillThatCanNeitherReadNorCopy)
{
    // With no context the read finds no text, and the pointer's shape is what decides whether a
    // pill appears.
    environment.read.context.reset();
    select({410, 310}, {590, 312});
    EXPECT_FALSE(pill->shown()) << "nothing read and the pointer was never the I-beam";
    environment.mouse->shape = PointerShape{u"xterm"_qs, {}, {}};
    select({410, 310}, {590, 312});
    ASSERT_TRUE(pill->shown());
    // Translate has no text to work on, so the card opens and remembers which action it stands in
    // for.
    pill->translateTapped();
    QCoreApplication::processEvents();
    ASSERT_NE(pill->cardPanel(), nullptr);
    EXPECT_EQ(pill->cardFor(), SelectionPill::Action::translate);
    EXPECT_EQ(pill->cardPanel()->frame().width(), 320);
    ASSERT_EQ(announcer.posts.size(), 1U);
    EXPECT_EQ(announcer.posts[0].text,
              u"Can’t read the selection here. Viewer doesn’t share what you select. Copy it, then paste it in Write."_qs);
    // The announcement carries a check of whether it is still wanted: true while the card is up,
    // false once the pill and its card are hidden.
    EXPECT_TRUE(announcer.posts[0].wanted());
    pill->hide();
    EXPECT_FALSE(announcer.posts[0].wanted());
    EXPECT_EQ(pill->cardPanel(), nullptr);
}
