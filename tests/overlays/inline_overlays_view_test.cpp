#include "overlays/inline_overlays.h"
#include "overlays/overlay_panel.h"
#include "overlays/overlay_spots.h"
#include "platform/language_recognizer.h"
#include "speech/speaker.h"
#include "support/inline/editor_session_fixture.h"
#include "support/overlays/settable_overlays_environment.h"
#include "support/platform/fake_speech_synthesizer.h"
#include "support/platform/in_memory_defaults.h"
#include "support/platform/simulated_mouse_monitor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// One screen of 1920 by 1080 points at the scale.
QList<PanelScreen> screensAt(double scale)
{
    return QList<PanelScreen>{{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}, scale}};
}

// The followed app is Notes ("notes"; none: no app is followed), the user writes US English.
SettableOverlaysEnvironment notesEnvironment(Speaker& speaker)
{
    SettableOverlaysEnvironment made;
    made.panelScreens = screensAt(1);
    made.name = u"Notes"_qs;
    made.app = u"notes"_qs;
    made.languages = QStringList{u"en-US"_qs};
    made.readAloud = &speaker;
    return made;
}

// English for every text, unless the test names another language for a text.
class TableRecognizer final : public LanguageRecognizer {
public:
    std::optional<LanguageHypothesis> dominantLanguage(const QString& text) const override
    {
        return LanguageHypothesis{known.value(text, u"en"_qs), 0.9};
    }
    QHash<QString, QString> known;
};

// "I recieve teh letter." in a field at (110, 140); every unit is 8 points wide, each line 16 high.
struct OverlaysFixture {
    OverlaysFixture() : spots(defaults), overlays(services())
    {
        hear(overlays);
        fixture.answerWith({[](const InlineCheckRequest&) {
            return EditorSessionFixture::edits({EditorSessionFixture::edit(2, u"recieve"_qs, u"receive"_qs),
                                                EditorSessionFixture::edit(10, u"teh"_qs, u"the"_qs)});
        }});
        session = fixture.makeSession();
        session->attach(std::nullopt);
        fixture.type(*session, u"I recieve teh letter."_qs);
        fixture.clock.advance(1s);
        session->geometry().findRoute(fixture.field.text(), 0);
        overlays.follow(session.get());
    }

    InlineOverlaysServices services()
    {
        InlineOverlaysServices made{
            .accessibility = fixture.desktop, .secureInput = fixture.secure, .spots = spots, .environment = environment};
        made.registerPill = [this](std::function<void()> close) -> std::function<void()> {
            ++pillLayers;
            pillClose = std::move(close);
            return [this] { pillClose = nullptr; };
        };
        made.offersAsk = true;
        return made;
    }

    // Records what the overlays ask of the rest of the app.
    void hear(InlineOverlays& heard)
    {
        QObject::connect(&heard, &InlineOverlays::openIssueRequested,
                         [this](const InlineIssue& issue, const QRectF&) { opened.push_back(issue.original); });
        QObject::connect(&heard, &InlineOverlays::openIssuesRequested, [this](const QRectF&) { ++issuesCards; });
        QObject::connect(&heard, &InlineOverlays::pauseRequested, [this] { ++pauses; });
        QObject::connect(&heard, &InlineOverlays::turnOffRequested,
                         [this](const QString& app, const QString& name, bool forAnHour) {
                             turnedOff.push_back({app, name, forAnHour});
                         });
        QObject::connect(&heard, &InlineOverlays::badgeMenuShown, [this](QMenu* shown) { menu = shown; });
        QObject::connect(&heard, &InlineOverlays::askAboutSelectionRequested, [this](const PillSelection& selection) {
            asked << selection.text;
            askedAnchor = selection.anchor;
        });
        QObject::connect(&heard, &InlineOverlays::rewriteRequested, [this](const PillSelection& selection, bool translate) {
            rewrites.push_back({selection.text, translate});
        });
    }

    // The left button on a panel, at a screen point.
    static void mouse(OverlayPanel& panel, QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at - panel.frame().topLeft(), at, Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&panel, &event);
    }

    // The user selects a range; it settles a moment later.
    void select(AXRange range)
    {
        fixture.field.setSelection(range);
        session->selectionChanged();
        fixture.clock.advance(1s);
    }

    // A plain click from `down` to `up`.
    void click(QPointF down, QPointF up, int count = 1, Qt::KeyboardModifiers modifiers = {}, bool ours = false)
    {
        overlays.leftMouseDown(down);
        overlays.leftMouseUp(up, count, modifiers, ours);
    }

    EditorSessionFixture fixture{u""_qs};
    TableRecognizer english;
    FakeSpeechSynthesizer synthesizer{{{.identifier = u"us"_qs, .name = u"us"_qs, .language = u"en-US"_qs}}};
    Speaker speaker{synthesizer, english, [] { return QStringList{u"en-US"_qs}; }};
    InMemoryDefaults defaults;
    OverlaySpots spots;
    SettableOverlaysEnvironment environment = notesEnvironment(speaker);
    InlineOverlays overlays;
    std::unique_ptr<EditorSession> session;
    int issuesCards = 0;
    QPointer<QMenu> menu;
    int pauses = 0;
    struct TurnOff {
        QString app;
        QString name;
        bool forAnHour = false;
        friend bool operator==(const TurnOff&, const TurnOff&) = default;
    };
    std::vector<TurnOff> turnedOff;
    QStringList opened;
    int pillLayers = 0;
    std::function<void()> pillClose;
    QStringList asked;
    QRectF askedAnchor;
    std::vector<std::pair<QString, bool>> rewrites;
};

}  // namespace

TEST(InlineOverlays, ARefreshUnderlinesTheIssuesAndPutsTheCountedBadgeBesideTheField)
{
    OverlaysFixture f;
    ASSERT_EQ(f.session->visibleIssues().size(), 2u);
    f.overlays.refresh(*f.session);
    // "recieve" at units 2…9 and "teh" at 10…13 of the first line.
    ASSERT_EQ(f.overlays.marked().size(), 2u);
    EXPECT_EQ(f.overlays.marked()[0].rect, QRectF(126, 140, 56, 16));
    EXPECT_EQ(f.overlays.marked()[1].rect, QRectF(190, 140, 24, 16));
    EXPECT_TRUE(f.overlays.underlinePanel().isVisible());
    // The layer lies over the visible field, 2 points wider and 4 taller on each side.
    EXPECT_EQ(f.overlays.underlinePanel().frame(), QRect(108, 136, 704, 508));
    EXPECT_EQ(f.overlays.marks()[0].rect, QRectF(18, 4, 56, 16));
    EXPECT_EQ(f.overlays.badgeModel().state(), InlineBadgeModel::State::issues(2));
    EXPECT_EQ(f.overlays.badgeModel().appName(), u"Notes"_qs);
    EXPECT_TRUE(f.overlays.badgePanel().isVisible());
    EXPECT_EQ(f.overlays.badgeRect().left(), 110 + 700 + 8);
}

// Without a compositor the window cannot be see-through and is cut to its lines: it keeps no point
// that a line leaves unpainted (those would show black), and each line is drawn in whole points.
TEST(InlineOverlays, WithoutACompositorTheUnderlineWindowIsCutToTheLinesItDraws)
{
    OverlaysFixture f;
    f.overlays.refresh(*f.session);
    QRegion drawn;
    std::vector<QQuickItem*> items{f.overlays.underlinePanel().contentItem()};
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto children = items[i]->childItems();
        items.insert(items.end(), children.begin(), children.end());
        if (items[i]->objectName() == u"underline" && items[i]->isVisible()) {
            const QRectF line = items[i]->mapRectToScene(items[i]->boundingRect());
            EXPECT_EQ(line, QRectF(line.toRect())) << "a line in whole points";
            drawn += line.toRect();
        }
    }
    // "recieve" at 18…74 and "teh" at 82…106 of the window, on the row above the fragments' bottom.
    EXPECT_EQ(drawn, QRegion(18, 19, 56, 1) + QRegion(82, 19, 24, 1));
    EXPECT_EQ(f.overlays.underlinePanel().mask(), drawn);
}

TEST(InlineOverlays, AnUnchangedFieldIsDrawnOnceAndScrollingRedraws)
{
    OverlaysFixture f;
    f.overlays.refresh(*f.session);
    f.overlays.refresh(*f.session);
    EXPECT_EQ(f.overlays.underlinePlacements(), 1);
    // A scroll tells no event: the next poll finds the field moved.
    QObject::connect(f.session.get(), &EditorSession::changed, [&f] { f.overlays.refresh(*f.session); });
    f.fixture.field.setFrame({110, 120, 700, 500});
    f.fixture.clock.advance(EditorSession::refreshEvery);
    EXPECT_EQ(f.overlays.underlinePlacements(), 2);
    EXPECT_EQ(f.overlays.marked()[0].rect, QRectF(126, 120, 56, 16));
    // Forgetting what was drawn (a reset position) draws again.
    f.overlays.hideAll();
    EXPECT_FALSE(f.overlays.badgePanel().isVisible());
    f.overlays.refresh(*f.session);
    EXPECT_EQ(f.overlays.underlinePlacements(), 3);
}

TEST(InlineOverlays, ARedrawWithNothingMovedReadsNoFrameOrBounds)
{
    OverlaysFixture f;
    QObject::connect(f.session.get(), &EditorSession::changed, [&f] { f.overlays.refresh(*f.session); });
    const auto placeReads = [&f] {
        int count = 0;
        for (const SimulatedElement* element : {&f.fixture.field, &f.fixture.window})
            for (const QString& name : f.fixture.desktop.reads(*element))
                count += name == AXAttribute::position || name == AXAttribute::size || name == AXParameterizedAttribute::boundsForRange;
        return count;
    };
    const QString checked = u"I recieve teh letter."_qs;
    f.fixture.type(*f.session, checked + u"\n"_qs);
    ASSERT_EQ(f.overlays.marked().size(), 2u);
    const auto drawn = f.overlays.marked();
    f.fixture.desktop.clearReads();
    // Typing in the next paragraph, and the caret moves that follow: nothing read moved.
    f.fixture.type(*f.session, checked + u"\nWe"_qs);
    f.fixture.field.setSelection({checked.size() + 3, 0});
    f.session->selectionChanged();
    EXPECT_EQ(placeReads(), 0);
    EXPECT_EQ(f.overlays.marked(), drawn);
    // The poll checks the frame and the first underlined word; they stayed.
    f.fixture.clock.advance(EditorSession::refreshEvery);
    EXPECT_LE(placeReads(), 3);
    EXPECT_EQ(f.overlays.marked(), drawn);
    // An edit before the underlines reads them again.
    f.fixture.desktop.clearReads();
    f.fixture.type(*f.session, u"So "_qs + checked + u"\nWe"_qs);
    EXPECT_GT(placeReads(), 0);
    EXPECT_EQ(f.overlays.marked().size(), 2u);
    EXPECT_EQ(f.overlays.marked()[0].rect.left(), drawn[0].rect.left() + 3 * 8);
}

TEST(InlineOverlays, OnlyAPlainClickOnALineOpensItsIssue)
{
    OverlaysFixture f;
    f.overlays.refresh(*f.session);
    const QPointF onTeh(200, 155);
    struct Case {
        const char* what;
        QPointF down;
        QPointF up;
        int count;
        Qt::KeyboardModifiers modifiers;
        bool ours;
        bool opens;
    };
    const Case cases[] = {
        {"plain", onTeh, onTeh, 1, {}, false, true},
        {"moved 3.9 points", onTeh + QPointF(3.9, 0), onTeh, 1, {}, false, true},
        {"moved 4 points", onTeh + QPointF(4, 0), onTeh, 1, {}, false, false},
        {"3 below the line", {200, 159}, {200, 159}, 1, {}, false, true},
        {"4 below the line", {200, 160}, {200, 160}, 1, {}, false, false},
        {"double click", onTeh, onTeh, 2, {}, false, false},
        {"Shift-click", onTeh, onTeh, 1, Qt::ShiftModifier, false, false},
        {"our own click", onTeh, onTeh, 1, {}, true, false},
    };
    for (const Case& c : cases) {
        f.opened.clear();
        f.click(c.down, c.up, c.count, c.modifiers, c.ours);
        EXPECT_EQ(f.opened, c.opens ? QStringList{u"teh"_qs} : QStringList{}) << c.what;
    }
    // A release without a press seen opens nothing, nor does one while a popup is open.
    f.opened.clear();
    f.overlays.leftMouseUp(onTeh, 1, {}, false);
    f.environment.windowLayer = true;
    f.click(onTeh, onTeh);
    EXPECT_TRUE(f.opened.isEmpty());
}

TEST(InlineOverlays, AClickOnAWindowOfOursIsOursUnlessAnotherAppsWindowStandsOverItThere)
{
    OverlaysFixture f;
    f.overlays.refresh(*f.session);
    SimulatedMouseMonitor monitor;
    f.overlays.listen(monitor);
    const QPointF onTeh(200, 155);
    QWindow ours;
    ours.setGeometry(150, 130, 200, 60);
    ours.show();
    for (const bool oursOnTop : {true, false}) {
        f.environment.oursOnTop = oursOnTop;
        f.opened.clear();
        monitor.report({.down = true, .at = onTeh, .clickCount = 1, .modifiers = {}});
        monitor.report({.down = false, .at = onTeh, .clickCount = 1, .modifiers = {}});
        EXPECT_EQ(f.opened, oursOnTop ? QStringList{} : QStringList{u"teh"_qs}) << oursOnTop;
    }
}

TEST(InlineOverlays, WithdrawingFreezesTheOverlays)
{
    OverlaysFixture f;
    f.overlays.refresh(*f.session);
    bool after = false;
    f.overlays.withdraw([&] { after = true; });
    EXPECT_FALSE(f.overlays.underlinePanel().isVisible());
    EXPECT_EQ(f.overlays.badgeModel().state().kind, InlineBadgeModel::Kind::withdrawn);
    const QRectF badge = f.overlays.badgeRect();
    f.fixture.field.setFrame({300, 300, 400, 200});
    f.overlays.refresh(*f.session);
    EXPECT_EQ(f.overlays.badgeRect(), badge);
    EXPECT_EQ(f.overlays.badgeModel().state().kind, InlineBadgeModel::Kind::withdrawn);
    EXPECT_TRUE(QTest::qWaitFor([&] { return after; }, 3000));
}

TEST(InlineOverlays, TheBadgeClickOpensTheIssuesOrClosesWhatIsOpen)
{
    OverlaysFixture f;
    f.overlays.refresh(*f.session);
    f.overlays.badgeClicked();
    EXPECT_EQ(f.issuesCards, 1);
    f.environment.cardOpen = true;
    f.overlays.badgeClicked();
    EXPECT_EQ(f.issuesCards, 1);
    EXPECT_FALSE(f.environment.cardOpen);
}

TEST(InlineOverlays, TheBadgeShowsTheParagraphsLanguageOnlyWhenItIsNotTheUsers)
{
    struct Case {
        QString replied;
        QStringList preferred;
        std::optional<QString> shown;
    };
    for (const Case& c : {Case{u"de-CH"_qs, {u"de-DE"_qs}, std::nullopt}, Case{u"fr"_qs, {u"de-DE"_qs}, u"fr"_qs},
                          Case{u"en-GB"_qs, {}, std::nullopt}, Case{u"fr"_qs, {}, u"fr"_qs}}) {
        OverlaysFixture f;
        f.environment.languages = c.preferred;
        f.fixture.answerWith({[&](const InlineCheckRequest&) { return EditorSessionFixture::edits({}, c.replied); }});
        f.fixture.type(*f.session, u"Un autre texte."_qs);
        f.fixture.clock.advance(1s);
        f.overlays.refresh(*f.session);
        EXPECT_EQ(f.overlays.badgeModel().language(), c.shown) << c.replied.toStdString();
        EXPECT_EQ(f.overlays.badgeModel().state().kind, InlineBadgeModel::Kind::focused);
    }
}

TEST(InlineOverlays, TheBadgeDraggedOntoTheFieldSnapsToAnEdgeAndStaysThere)
{
    OverlaysFixture f;
    f.overlays.refresh(*f.session);
    const QPointF start = f.overlays.badgeRect().center();
    const auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
        OverlaysFixture::mouse(f.overlays.badgePanel(), type, at, buttons);
    };
    send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    send(QEvent::MouseMove, start + QPointF(-100, 0), Qt::LeftButton);
    // Held inside the field grown by 64 points, wherever the pointer goes.
    send(QEvent::MouseMove, start + QPointF(-2000, -2000), Qt::LeftButton);
    EXPECT_EQ(f.overlays.badgeRect().topLeft(), QPointF(110 - 64 + 12, 140 - 64));
    EXPECT_TRUE(f.overlays.badgeGrip().isLifted());
    send(QEvent::MouseMove, start + QPointF(-60, 300), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, start + QPointF(-60, 300), Qt::NoButton);
    const auto spot = f.spots.badgeSpot(u"notes"_qs);
    ASSERT_TRUE(spot);
    EXPECT_EQ(spot->edge, BadgeSpot::Edge::trailing);
    EXPECT_TRUE(spot->inside);
    EXPECT_FALSE(f.overlays.badgeGrip().isLifted());
    const QRectF settled = f.overlays.badgeRect();
    EXPECT_EQ(settled.right(), 810 - 8);
    f.overlays.refresh(*f.session);
    EXPECT_EQ(f.overlays.badgeRect(), settled);
}

// By the screen's right edge the badge menu opens left of the badge, never over it, and as the
// badge's own window (over it).
TEST(InlineOverlays, TheBadgeMenuOpensBesideTheBadgeByTheScreensEdge)
{
    OverlaysFixture f;
    f.overlays.refresh(*f.session);
    OverlayPanel& badge = f.overlays.badgePanel();
    const QRect screen = badge.screen()->availableGeometry();
    badge.setPosition(screen.right() - badge.width() - 10, screen.top() + 100);
    f.overlays.showBadgeMenu();
    ASSERT_TRUE(f.menu);
    const QRect menu = f.menu->geometry();
    EXPECT_FALSE(menu.intersects(f.overlays.badgeRect().toRect())) << menu.x() << " " << badge.x();
    EXPECT_LT(menu.right(), f.overlays.badgeRect().left());
    EXPECT_EQ(f.menu->windowHandle()->transientParent(), &badge);
    f.menu->close();
}

TEST(InlineOverlays, TheBadgeMenuOffersCheckNowPauseAndTurnOffAndRunsThem)
{
    OverlaysFixture f;
    f.overlays.refresh(*f.session);
    f.overlays.showBadgeMenu();
    QPointer<QMenu> shown = f.menu;
    ASSERT_TRUE(shown);
    QStringList titles;
    for (const QAction* action : shown->actions())
        titles << action->text();
    EXPECT_EQ(titles.mid(0, 3), (QStringList{u"Check Now"_qs, u"Pause for 1 Hour"_qs, u"Turn Off in Notes"_qs}));
    QAction* checkNow = shown->findChild<QAction*>(u"inline.menu.checkNow"_qs);
    ASSERT_TRUE(checkNow);
    const int changes = f.fixture.changes;
    checkNow->trigger();
    EXPECT_GT(f.fixture.changes, changes);  // the session began a forced pass
    shown->actions()[1]->trigger();
    EXPECT_EQ(f.pauses, 1);
    // Turn Off names the followed app, for an hour or for good; with no app followed, nothing.
    QMenu* turnOff = shown->actions()[2]->menu();
    ASSERT_NE(turnOff, nullptr);
    ASSERT_EQ(turnOff->actions().size(), 2);
    for (QAction* each : turnOff->actions())
        each->trigger();
    f.environment.app.clear();
    turnOff->actions()[0]->trigger();
    using TurnOff = OverlaysFixture::TurnOff;
    EXPECT_EQ(f.turnedOff, (std::vector<TurnOff>{{u"notes"_qs, u"Notes"_qs, true}, {u"notes"_qs, u"Notes"_qs, false}}));
    shown->close();
}

TEST(InlineOverlays, ASelectionShowsThePillAboveItsFirstLineAndItStepsAsideForOtherOverlays)
{
    OverlaysFixture f;
    f.overlays.refresh(*f.session);
    EXPECT_FALSE(f.overlays.pillPanel().isVisible());
    f.select({2, 7});
    ASSERT_TRUE(f.session->settledSelection());
    f.overlays.refresh(*f.session);
    ASSERT_TRUE(f.overlays.pillPanel().isVisible());
    EXPECT_EQ(f.pillLayers, 1);
    // "recieve" starts 16 points into the field's first line (top 140): the pill stands 4 above.
    const QRectF pill = f.overlays.pillRect();
    EXPECT_EQ(pill.left(), 126);
    EXPECT_EQ(pill.bottom(), 140 - 4);
    EXPECT_EQ(f.overlays.pillAround()->firstLine, QRectF(126, 140, 56, 16));

    // Another overlay opens: the pill fades out and waits; it comes back once only pills are open.
    ASSERT_TRUE(f.pillClose);
    f.environment.otherOverlay = true;
    std::exchange(f.pillClose, nullptr)();
    EXPECT_TRUE(f.overlays.pillWaits());
    EXPECT_TRUE(f.overlays.isPillLeaving());
    f.overlays.refresh(*f.session);
    EXPECT_TRUE(f.overlays.pillWaits());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.overlays.pillPanel().isVisible(); }, 2000));
    f.environment.otherOverlay = false;
    f.overlays.refresh(*f.session);
    EXPECT_FALSE(f.overlays.pillWaits());
    EXPECT_TRUE(f.overlays.pillPanel().isVisible());
    EXPECT_EQ(f.pillLayers, 2);
    EXPECT_EQ(f.overlays.pillRect(), pill);
}

TEST(InlineOverlays, ThePillLeavesWhenTheSelectionGoesAndComesBackIfItReturnsMeanwhile)
{
    OverlaysFixture f;
    f.select({10, 3});
    f.overlays.refresh(*f.session);
    ASSERT_TRUE(f.overlays.pillPanel().isVisible());
    f.select({10, 0});
    f.overlays.refresh(*f.session);
    EXPECT_TRUE(f.overlays.isPillLeaving());
    EXPECT_FALSE(f.pillClose);  // its overlay entry went at once
    // Selected again while it fades: it stays.
    f.select({10, 3});
    f.overlays.refresh(*f.session);
    EXPECT_FALSE(f.overlays.isPillLeaving());
    QTest::qWait(250);
    EXPECT_TRUE(f.overlays.pillPanel().isVisible());
    // A field that shows no marks (predictions only) shows no pill.
    f.session->marksRun = [] { return false; };
    f.select({2, 7});
    f.overlays.refresh(*f.session);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.overlays.pillPanel().isVisible(); }, 2000));
}

TEST(InlineOverlays, ThePillsActionsTakeTheSelectionAndPutThePillAway)
{
    OverlaysFixture f;
    f.select({2, 7});
    f.overlays.refresh(*f.session);
    f.overlays.pillModel().rewrite();
    ASSERT_EQ(f.rewrites.size(), 1u);
    EXPECT_EQ(f.rewrites[0], (std::pair{u"recieve"_qs, false}));
    EXPECT_TRUE(f.overlays.isPillLeaving());
    f.overlays.pillModel().translate();
    EXPECT_EQ(f.rewrites.back(), (std::pair{u"recieve"_qs, true}));
    f.overlays.pillModel().ask();
    EXPECT_EQ(f.asked, QStringList{u"recieve"_qs});
    EXPECT_TRUE(f.overlays.pillModel().canAsk());
    InlineOverlaysServices withoutAsk = f.services();
    withoutAsk.offersAsk = false;
    EXPECT_FALSE(InlineOverlays(withoutAsk).pillModel().canAsk()) << "Ask not on offer: the pill leaves it out";
    // Without a selection nothing is asked.
    f.select({2, 0});
    f.overlays.pillModel().ask();
    EXPECT_EQ(f.asked.size(), 1);
}

// The card a pill action opens is another overlay: once it closes, the pill is back over the
// same words. Ask places its card in the app's pixels: at scale 2, twice the pill's points.
TEST(InlineOverlays, ThePillComesBackOverTheSameWordsOnceTheCardItOpenedCloses)
{
    OverlaysFixture f;
    f.environment.panelScreens = screensAt(2);
    f.select({4, 14});
    f.overlays.refresh(*f.session);
    ASSERT_TRUE(f.overlays.pillPanel().isVisible());
    const QRectF pill = f.overlays.pillRect();
    for (const bool ask : {false, true}) {
        if (ask)
            f.overlays.pillModel().ask();
        else
            f.overlays.pillModel().rewrite();
        f.environment.otherOverlay = true;  // the card
        f.overlays.refresh(*f.session);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !f.overlays.pillPanel().isVisible(); }, 2000)) << ask;
        f.environment.otherOverlay = false;
        f.overlays.refresh(*f.session);
        EXPECT_TRUE(f.overlays.pillPanel().isVisible()) << ask;
        EXPECT_FALSE(f.overlays.isPillLeaving()) << ask;
    }
    EXPECT_EQ(f.askedAnchor, QRectF(pill.topLeft() * 2, pill.size() * 2));
}

// Ask's card takes the keys, so the app's session ends while it is open; the session that begins
// on the way back finds the same words selected and the pill comes back over them; other words,
// or none, bring no pill without a gesture.
TEST(InlineOverlays, ThePillComesBackOverTheSameWordsInTheSessionAfterAskClosed)
{
    for (const bool same : {true, false}) {
        OverlaysFixture f;
        f.select({2, 7});
        f.overlays.refresh(*f.session);
        ASSERT_TRUE(f.overlays.pillPanel().isVisible());
        f.overlays.pillModel().ask();
        f.overlays.follow(nullptr);
        f.session.reset();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f.overlays.pillPanel().isVisible(); }, 2000));
        if (!same)
            f.fixture.field.setSelection({10, 3});
        f.session = f.fixture.makeSession();
        f.session->attach(std::nullopt);
        f.session->geometry().findRoute(f.fixture.field.text(), 0);
        f.overlays.follow(f.session.get());
        f.overlays.refresh(*f.session);
        EXPECT_EQ(f.overlays.pillPanel().isVisible(), same) << same;
    }
}

TEST(InlineOverlays, ThePillDraggedBelowTheSelectionStaysThereForTheApp)
{
    OverlaysFixture f;
    f.select({2, 7});
    f.overlays.refresh(*f.session);
    const QPointF start = f.overlays.pillRect().center();
    const auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
        OverlaysFixture::mouse(f.overlays.pillPanel(), type, at, buttons);
    };
    send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    send(QEvent::MouseMove, start + QPointF(0, 10), Qt::LeftButton);
    EXPECT_TRUE(f.overlays.dragArea().isShown());
    EXPECT_TRUE(f.overlays.pillGrip().isLifted());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ClosedHandCursor);
    // Far below: held at the area's edge, 64 points under the selection's last line.
    send(QEvent::MouseMove, start + QPointF(0, 2000), Qt::LeftButton);
    EXPECT_EQ(f.overlays.pillRect().bottom(), 156 + 64);
    send(QEvent::MouseMove, start + QPointF(0, 50), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, start + QPointF(0, 50), Qt::NoButton);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(f.overlays.dragArea().isShown());
    const auto spot = f.spots.pillSpot(u"notes"_qs);
    ASSERT_TRUE(spot);
    EXPECT_TRUE(spot->below);
    EXPECT_EQ(f.overlays.pillRect().top(), 156 + 4);
    // Another selection puts it below too.
    f.select({10, 3});
    f.overlays.refresh(*f.session);
    EXPECT_EQ(f.overlays.pillRect().top(), 156 + 4);
    // A pill put away in the middle of a drag ends the drag: the pointer and the area go back.
    const QPointF again = f.overlays.pillRect().center();
    send(QEvent::MouseButtonPress, again, Qt::LeftButton);
    send(QEvent::MouseMove, again + QPointF(0, 10), Qt::LeftButton);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    f.overlays.hideAll();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(f.overlays.dragArea().isShown());
}

TEST(InlineOverlays, ThePillReadsTheSelectionAloudUntilItChanges)
{
    OverlaysFixture f;
    f.select({2, 7});
    f.overlays.refresh(*f.session);
    f.overlays.pillModel().speak();
    ASSERT_EQ(f.synthesizer.spoken.size(), 1u);
    EXPECT_EQ(f.speaker.speakingText(), u"recieve"_qs);
    EXPECT_TRUE(f.overlays.pillModel().speaking());  // the pill offers Stop
    // The same selection keeps reading; another one stops it.
    const int stops = f.synthesizer.stops;
    f.overlays.refresh(*f.session);
    EXPECT_EQ(f.synthesizer.stops, stops);
    f.select({10, 3});
    f.overlays.refresh(*f.session);
    EXPECT_EQ(f.synthesizer.stops, stops + 1);
    EXPECT_FALSE(f.speaker.speakingText());
    EXPECT_FALSE(f.overlays.pillModel().speaking());
    // Stop stops whatever the speaker reads.
    f.speaker.speak(u"Elsewhere"_qs);
    EXPECT_TRUE(f.overlays.pillModel().speaking());
    f.overlays.pillModel().speak();
    EXPECT_FALSE(f.speaker.speakingText());
}

// A line in Khmer (romanised) that the service answered as English is read in Khmer, the language
// recognised for its paragraph, not its selection's: with no Khmer voice nothing is read and the
// pill offers no Stop.
TEST(InlineOverlays, ThePillReadsInTheLanguageRecognisedForTheParagraph)
{
    OverlaysFixture f;
    f.fixture.answerWith({[](const InlineCheckRequest&) { return EditorSessionFixture::edits({}, u"en"_qs); }});
    const QString line = u"Sok sabay te."_qs;
    f.english.known[line] = u"km"_qs;  // the selection alone reads as English
    f.fixture.type(*f.session, line);
    f.fixture.clock.advance(1s);
    ASSERT_EQ(f.session->languageOf(*EditorSession::paragraphAt(0, f.session->text())), u"en"_qs);
    f.select({0, 3});
    f.overlays.refresh(*f.session);
    f.overlays.pillModel().speak();
    EXPECT_TRUE(f.synthesizer.spoken.empty());
    EXPECT_FALSE(f.overlays.pillModel().speaking());
    f.synthesizer.installed.append({.identifier = u"km"_qs, .name = u"km"_qs, .language = u"km"_qs});
    f.overlays.pillModel().speak();
    ASSERT_EQ(f.synthesizer.spoken.size(), 1u);
    EXPECT_EQ(f.synthesizer.spoken[0].voice.identifier, u"km"_qs);
    EXPECT_TRUE(f.overlays.pillModel().speaking());
}

TEST(InlineOverlays, TheBadgeMenuSummarisesAChatWhenSignedInOverOne)
{
    OverlaysFixture f;
    QList<QRectF> summaries;
    f.environment.chatsReadable = true;
    InlineOverlays overlays(f.services());
    f.hear(overlays);
    QObject::connect(&overlays, &InlineOverlays::chatSummaryRequested,
                     [&](const AXElement&, const QRectF& near) { summaries.push_back(near); });
    overlays.follow(f.session.get());
    overlays.refresh(*f.session);
    const auto summarize = [&] {
        overlays.showBadgeMenu();
        QPointer<QMenu> shown = f.menu;
        QAction* found = shown ? shown->findChild<QAction*>(u"inline.menu.summarizeChat"_qs) : nullptr;
        const bool offered = found && shown->actions().contains(found);
        if (offered)
            found->trigger();
        if (shown)
            shown->close();
        return offered;
    };
    EXPECT_FALSE(summarize());  // signed out
    f.environment.isSignedIn = true;
    EXPECT_TRUE(summarize());
    ASSERT_EQ(summaries.size(), 1);
    EXPECT_FALSE(summaries[0].isEmpty());  // near the badge
}

// A field whose check needs an account: the badge's click opens the sign-in card, its dot waits a
// day after "Not Now"; the menu signs in; a refused version offers the update card.
TEST(InlineOverlays, TheBadgeOpensTheSignInCardAndTheMenuSignsInAndUpdates)
{
    struct Card {
        QRectF badge;
        bool ended = false;
        bool ownKey = false;
    };
    for (const bool ended : {false, true}) {
        OverlaysFixture f;
        std::vector<Card> cards;
        int signIns = 0;
        std::vector<QRectF> updateCards;
        InlineOverlaysServices services = f.services();
        services.updateRequired = &f.fixture.updateRequired;
        InlineOverlays overlays(services);
        f.hear(overlays);
        QObject::connect(&overlays, &InlineOverlays::signInRequested, [&] { ++signIns; });
        QObject::connect(&overlays, &InlineOverlays::signInCardRequested,
                         [&](const QRectF& badge, bool end, bool own) { cards.push_back({badge, end, own}); });
        QObject::connect(&overlays, &InlineOverlays::updateCardRequested, [&](const QRectF& badge) { updateCards.push_back(badge); });
        QObject::connect(&overlays, &InlineOverlays::signInLaterChosen, [&] { f.environment.signInPutOff = true; });
        overlays.follow(f.session.get());
        ProviderConnectionView hosted;
        hosted.provider = {.id = u"parlavent"_qs, .adapterID = u"parlavent"_qs, .name = u"Parlavent"_qs, .apiKeyURL = {}};
        hosted.selected = true;
        f.fixture.catalog.providers = {hosted};
        f.fixture.answerWith({EditorSessionFixture::failWith(
            CloudCheckError(ended ? CloudCheckError::Case::signInEnded : CloudCheckError::Case::signedOut))});
        f.fixture.type(*f.session, u"Another text."_qs);
        f.fixture.clock.advance(1s);
        ASSERT_TRUE(f.session->failure()) << ended;
        overlays.refresh(*f.session);
        EXPECT_TRUE(overlays.badgeModel().signInDot());

        overlays.badgeClicked();
        ASSERT_EQ(cards.size(), 1u);
        EXPECT_EQ(cards[0].ended, ended);
        EXPECT_FALSE(cards[0].ownKey);
        EXPECT_EQ(cards[0].badge, overlays.badgeRect());
        EXPECT_EQ(f.menu, nullptr);  // the card, not the menu

        overlays.signInLater();
        EXPECT_FALSE(overlays.badgeModel().signInDot());
        overlays.refresh(*f.session);
        EXPECT_FALSE(overlays.badgeModel().signInDot());  // not for a day

        overlays.showBadgeMenu();
        ASSERT_TRUE(f.menu);
        QAction* signIn = nullptr;
        for (QAction* action : f.menu->actions())
            if (action->text() == u"Sign In\u2026"_qs)
                signIn = action;
        ASSERT_NE(signIn, nullptr);
        signIn->trigger();
        EXPECT_EQ(signIns, 1);
        f.menu->close();

        f.fixture.updateRequired.outdated = true;
        overlays.refresh(*f.session);
        EXPECT_FALSE(overlays.badgeModel().signInDot());
        overlays.badgeClicked();  // a refused version has no sign-in card: the menu
        EXPECT_EQ(cards.size(), 1u);
        ASSERT_TRUE(f.menu);
        ASSERT_FALSE(f.menu->actions().isEmpty());
        EXPECT_EQ(f.menu->actions()[0]->text(), u"Update Parlavent\u2026"_qs);
        f.menu->actions()[0]->trigger();
        ASSERT_EQ(updateCards.size(), 1u);
        EXPECT_EQ(updateCards[0], overlays.badgeRect());
        f.menu->close();
    }
}

TEST(InlineOverlays, TheBadgeMenuTurnsPredictionsOffAndShowsTheCreditsLine)
{
    OverlaysFixture f;
    std::vector<bool> turnedOff;
    f.environment.predicting = true;
    f.environment.credits = u"12 of 1,000 credits today"_qs;
    InlineOverlays overlays(f.services());
    f.hear(overlays);
    QObject::connect(&overlays, &InlineOverlays::predictionsOffRequested, [&](bool inApp) { turnedOff.push_back(inApp); });
    overlays.follow(f.session.get());
    overlays.refresh(*f.session);
    overlays.showBadgeMenu();
    ASSERT_TRUE(f.menu);
    const QList<QAction*> actions = f.menu->actions();
    EXPECT_EQ(actions[0]->text(), u"12 of 1,000 credits today"_qs);
    EXPECT_FALSE(actions[0]->isEnabled());
    QMenu* predictions = nullptr;
    for (QAction* action : actions)
        if (action->text() == u"Turn Off Predictions"_qs)
            predictions = action->menu();
    ASSERT_NE(predictions, nullptr);
    ASSERT_EQ(predictions->actions().size(), 2);
    EXPECT_EQ(predictions->actions()[1]->text(), u"In Notes"_qs);
    predictions->actions()[0]->trigger();
    predictions->actions()[1]->trigger();
    EXPECT_EQ(turnedOff, (std::vector<bool>{false, true}));
    f.menu->close();

    f.environment.predicting = false;
    overlays.showBadgeMenu();
    ASSERT_TRUE(f.menu);
    for (const QAction* action : f.menu->actions())
        EXPECT_NE(action->text(), u"Turn Off Predictions"_qs);
    f.menu->close();
}

// A slow app's rectangles are read over several refreshes, each within its pass's budget: what a
// cut pass could not read is drawn by the next one.
TEST(InlineOverlays, ASlowAppsUnderlinesComeOverSeveralRefreshesEachWithinItsBudget)
{
    OverlaysFixture f;
    ManualClock answers;  // the time the app takes to answer
    f.fixture.field.onParameterized(AXParameterizedAttribute::boundsForRange, [&answers](const AXValue& parameter) -> AXResult<AXValue> {
        answers.advance(250ms);
        const AXRange range = *parameter.get<AXRange>();
        return AXValue(QRectF(110 + 8 * range.location, 140, 8 * range.length, 16));
    });
    const auto refreshWithinBudget = [&] {
        f.session->geometry().beginPass(answers);
        f.overlays.refresh(*f.session);
        return f.session->geometry().endPass();
    };
    EXPECT_TRUE(refreshWithinBudget());
    ASSERT_EQ(f.overlays.marked().size(), 1u);
    EXPECT_EQ(f.overlays.marked()[0].rect, QRectF(126, 140, 56, 16));
    EXPECT_FALSE(refreshWithinBudget());
    ASSERT_EQ(f.overlays.marked().size(), 2u);
    EXPECT_EQ(f.overlays.marked()[1].rect, QRectF(190, 140, 24, 16));
    EXPECT_EQ(f.overlays.underlinePlacements(), 2);
    // Everything read: an unchanged field is not drawn again.
    EXPECT_FALSE(refreshWithinBudget());
    EXPECT_EQ(f.overlays.underlinePlacements(), 2);
}

// A switch to a field with many issues reads a few places in each turn of the event loop, those
// nearest the caret first, until every underline is drawn; what was placed stays placed.
TEST(InlineOverlays, ManyUnderlinesArePlacedAFewPerTurnNearestTheCaretFirst)
{
    OverlaysFixture f;
    f.fixture.answerWith({[](const InlineCheckRequest& request) {
        std::vector<InlineEdit> edits;
        for (qsizetype at = request.text.indexOf(u"Teh"_qs); at >= 0; at = request.text.indexOf(u"Teh"_qs, at + 1))
            edits.push_back(EditorSessionFixture::edit(at, u"Teh"_qs, u"The"_qs));
        return EditorSessionFixture::edits(edits);
    }});
    QStringList lines;
    for (int line = 0; line < 20; ++line)
        lines << u"Teh line %1."_qs.arg(line, 2, 10, QLatin1Char('0'));
    const QString text = lines.join(u'\n');
    f.fixture.type(*f.session, text);
    f.fixture.clock.advance(1s);
    f.fixture.field.setSelection({13 * 12, 0});  // on line 12
    f.session->selectionChanged();
    ASSERT_EQ(f.session->visibleIssues().size(), 20u);

    std::map<int, int> readsByPlacement;
    f.fixture.field.onParameterized(AXParameterizedAttribute::boundsForRange, [&](const AXValue& parameter) -> AXResult<AXValue> {
        ++readsByPlacement[f.overlays.underlinePlacements()];
        const AXRange range = *parameter.get<AXRange>();
        const qint64 line = range.location / 13;
        return AXValue(QRectF(110 + 8 * (range.location - 13 * line), 140 + 16 * line, 8 * range.length, 16));
    });
    const int before = f.overlays.underlinePlacements();
    f.overlays.refresh(*f.session);
    // The first issue, read for the badge's anchor, and the four around the caret's line.
    ASSERT_EQ(f.overlays.marked().size(), std::size_t(InlineOverlays::placesReadPerTurn + 1));
    EXPECT_EQ(f.overlays.marked()[0].rect.top(), 140);
    for (int i = 1; i <= InlineOverlays::placesReadPerTurn; ++i)
        EXPECT_EQ(f.overlays.marked()[std::size_t(i)].rect.top(), 140 + 16 * (9 + i));
    for (int turn = 0; turn < 100 && f.overlays.marked().size() < 20; ++turn)
        QCoreApplication::processEvents();
    ASSERT_EQ(f.overlays.marked().size(), 20u);
    EXPECT_EQ(f.overlays.marked()[0].rect, QRectF(110, 140, 24, 16));
    EXPECT_EQ(f.overlays.marked()[19].rect, QRectF(110, 140 + 16 * 19, 24, 16));
    EXPECT_GE(f.overlays.underlinePlacements() - before, 5);
    for (const auto& [placement, reads] : readsByPlacement)
        EXPECT_LE(reads, InlineOverlays::placesReadPerTurn + 1) << "placement " << placement;  // and the badge's anchor
    // All placed: nothing more is drawn or read.
    const int placements = f.overlays.underlinePlacements();
    readsByPlacement.clear();
    QCoreApplication::processEvents();
    f.overlays.refresh(*f.session);
    EXPECT_EQ(f.overlays.underlinePlacements(), placements);
    EXPECT_TRUE(readsByPlacement.empty());
}
