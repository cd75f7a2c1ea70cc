#include "flows/inline_flow.h"

#include "capture/accessibility_writer.h"
#include "cards/card_panel.h"
#include "cards/report_problem_window.h"
#include "overlays/overlay_panel.h"
#include "overlays/overlay_spots.h"
#include "profiles/dictionary_store.h"
#include "profiles/profile_store.h"
#include "speech/speaker.h"
#include "support/common/run_task.h"
#include "support/capture/settable_accessibility_source.h"
#include "support/cards/settable_cards_environment.h"
#include "support/cards/settable_rewrite_card_services.h"
#include "support/cards/settable_rewrite_environment.h"
#include "support/inline/assistant_fixture.h"
#include "support/overlays/settable_overlays_environment.h"
#include "support/platform/fake_speech_synthesizer.h"
#include "support/platform/simulated_key_poster.h"
#include "support/platform/simulated_key_tap.h"
#include "support/platform/simulated_mouse_monitor.h"
#include "support/platform/simulated_pasteboard.h"
#include "support/review/recording_report_delivery.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

InlineCheckReply recieveAndTeh(const InlineCheckRequest&)
{
    return EditorSessionFixture::edits(
        {EditorSessionFixture::edit(2, u"recieve"_qs, u"receive"_qs), EditorSessionFixture::edit(10, u"teh"_qs, u"the"_qs)});
}

InlineCheckReply recieveOnly(const InlineCheckRequest&)
{
    return EditorSessionFixture::edits({EditorSessionFixture::edit(2, u"recieve"_qs, u"receive"_qs)});
}

// Rewrite cards of a client version the service refused.
SettableRewriteEnvironment refusedRewrites()
{
    SettableRewriteEnvironment made;
    made.refused = true;
    return made;
}

// The cards over Notes on one screen.
SettableCardsEnvironment notesCards()
{
    SettableCardsEnvironment made;
    made.name = u"Notes"_qs;
    made.panelScreens = QList<PanelScreen>{{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}, 1}};
    made.languages = QStringList{u"en-US"_qs};
    return made;
}

// The overlays beside the bench's cards: closing a card closes one of them, and an open card is
// an overlay of its own.
class CardsOverOverlays final : public SettableOverlaysEnvironment {
public:
    explicit CardsOverOverlays(InlineCards& cards) : m_cards(cards) {}
    bool closeCard() override { return m_cards.close(); }
    bool onlyPillsOpen() const override { return !m_cards.isOpen(); }

private:
    InlineCards& m_cards;
};

// The inline road over the simulated desktop: the assistant follows Notes' field, which reads
// "I recieve teh letter." with both words underlined; the overlays and the cards are real, and the
// pill waits while a card is open, as over the app.
struct InlineFlowBench {
    InlineFlowBench()
    {
        f.answerWith({recieveAndTeh, recieveOnly});
        f.assistant->start();
        f.deliver();
        flow.setParts(&overlays, &cards, nullptr);
        flow.sessionChanged();
        f.type(session(), u"I recieve teh letter."_qs);
        f.clock.advance(1s);
        session().geometry().findRoute(f.field.text(), 0);
        flow.sessionChanged();
    }

    EditorSession& session() { return *f.assistant->session(); }

    // The user selects a range; it settles a moment later.
    void select(AXRange range)
    {
        f.field.setSelection(range);
        session().selectionChanged();
        f.clock.advance(1s);
    }

    InlineOverlaysServices overlaysServices()
    {
        overlaysEnvironment.panelScreens = QList<PanelScreen>{{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}, 1}};
        overlaysEnvironment.name = u"Notes"_qs;
        overlaysEnvironment.app = u"org.example.Notes"_qs;
        overlaysEnvironment.languages = QStringList{u"en-US"_qs};
        overlaysEnvironment.readAloud = &speaker;
        InlineOverlaysServices made{
            .accessibility = f.desktop, .secureInput = f.secure, .spots = spots, .environment = overlaysEnvironment};
        made.registerPill = [this](std::function<void()> close) -> std::function<void()> {
            pillClose = std::move(close);
            return [this] { pillClose = nullptr; };
        };
        made.offersAsk = true;
        return made;
    }

    InlineCardsServices cardsServices()
    {
        return InlineCardsServices{
            .clock = f.clock,
            .accessibility = f.desktop,
            .secureInput = f.secure,
            .makeKeyTap = [] { return std::make_unique<SimulatedKeyTap>(); },
            // A card is an overlay of its own: opening it closes the pill (which then waits).
            .registerLayer =
                [this](std::function<void()>) {
                    if (pillClose)
                        std::exchange(pillClose, nullptr)();
                    return std::function<void()>([] {});
                },
            .environment = cardsEnvironment,
            .mouse = &mouse,
            .dictionary = &dictionary,
            .reports = {.delivery = &reports, .announcer = nullptr, .clock = nullptr},
            .announcer = &announcer,
        };
    }

    AssistantFixture f;
    InMemoryDefaults defaults;
    OverlaySpots spots{defaults};
    DictionaryStore dictionary{defaults};
    SimulatedMouseMonitor mouse;
    RecordingAnnouncer announcer;
    RecordingReportDelivery reports = [] {
        RecordingReportDelivery refusing;
        refusing.failure = SuggestionReport::Failure::Kind::failed;
        return refusing;
    }();
    FixedLanguageRecognizer english{LanguageHypothesis{u"en"_qs, 0.9}};
    FakeSpeechSynthesizer synthesizer{{{.identifier = u"us"_qs, .name = u"us"_qs, .language = u"en-US"_qs}}};
    Speaker speaker{synthesizer, english, [] { return QStringList{u"en-US"_qs}; }};
    ProfileStore profiles{defaults, [] { return QStringList{u"en-US"_qs}; }};
    // A client the service refused: a rewrite card opens on its failure and sends nothing.
    SettableRewriteEnvironment refusedClient = refusedRewrites();
    SettableRewriteCardServices rewriteServices{[this] {
        RewriteCardServices services;
        services.model.store = &profiles;
        services.model.environment = &refusedClient;
        return services;
    }()};
    RewriteCardFactory rewriteCards{rewriteServices};
    // Records the Ask cards asked for; no chat is readable.
    struct RecordingAskCards final : AskCards {
        struct Asked {
            QString text;
            AXRange range;
            QString bundleID;
        };
        void askAboutOwnText(const QString& text, bool, const AXElement&, AXRange range, std::optional<QRectF>,
                             std::optional<QString> bundleID) override
        {
            asked.push_back({text, range, bundleID.value_or(QString())});
        }
        bool chatReadable(const QString&, const AXElement&) override { return false; }
        void summarizeChat(const QString&, const QString&, const AXElement&, std::optional<QRectF>) override {}
        std::vector<Asked> asked;
    } askCards;
    std::vector<RecordingAskCards::Asked>& asked = askCards.asked;
    std::function<void()> pillClose;
    SimulatedPasteboard pasteboard;
    SimulatedKeyPoster keys;
    AccessibilityWriter writer{{f.desktop, pasteboard, keys, f.workspace, Clock::system()}};
    SettableAccessibilitySource access{&f.desktop, &writer};
    ProblemReportWindow problemReports{ProblemReportWindow::Inputs{
        .workspace = f.workspace,
        .ownProcessId = 42,
        .registerLayer = [](std::function<void()>) { return std::function<void()>([] {}); },
        .reports = {.deliver = [](AppProblemReport) -> QCoro::Task<> { co_return; }, .announcer = &announcer, .clock = &f.clock},
        .screens = [] { return QList<PanelScreen>{{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}, 1}}; },
    }};
    CardsOverOverlays overlaysEnvironment{cards};
    SettableCardsEnvironment cardsEnvironment = notesCards();
    InlineOverlays overlays{overlaysServices()};
    InlineCards cards{cardsServices()};
    InlineFlow flow{InlineFlowInputs{
        .assistant = *f.assistant,
        .accessibility = access,
        .updateRequired = f.updateRequired,
        .rewriteCards = rewriteCards,
        .problemReports = problemReports,
        .askCards = &askCards,
    }};
};

}  // namespace

// Each change the session reports reaches the card, then the overlays: the card of a word the
// user fixed closes, and the pill that waited for it is free to show again.
TEST(InlineFlow, ACardClosedByATextChangeLetsThePillShow)
{
    InlineFlowBench b;
    b.select({2, 7});
    b.flow.sessionChanged();
    ASSERT_TRUE(b.overlays.pillPanel().isVisible());
    ASSERT_EQ(b.overlays.marked().size(), 2u);
    const InlineOverlays::MarkSpot teh = b.overlays.marked()[1];
    b.cards.openForMark(teh.id, b.session(), teh.rect);
    ASSERT_TRUE(b.cards.isOpen());
    EXPECT_TRUE(b.overlays.pillWaits()) << "the pill waits while the card is open";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !b.overlays.pillPanel().isVisible(); }, 2000));

    b.f.type(b.session(), u"I recieve the letter."_qs);
    b.f.clock.advance(1s);
    EXPECT_FALSE(b.cards.isOpen());
    EXPECT_EQ(b.overlays.marked().size(), 1u);
    // The change put the selection away; selected again, the pill shows at once.
    b.select({2, 7});
    EXPECT_FALSE(b.overlays.pillWaits());
    EXPECT_TRUE(b.overlays.pillPanel().isVisible());
}

TEST(InlineFlow, TheCardStepsToTheNextAndPreviousUnderline)
{
    InlineFlowBench b;
    ASSERT_EQ(b.overlays.marked().size(), 2u);
    const QUuid first = b.overlays.marked()[0].id;
    const QUuid second = b.overlays.marked()[1].id;
    b.cards.openForMark(first, b.session(), b.overlays.marked()[0].rect);
    b.flow.stepMark(-1);  // nothing before the first
    EXPECT_EQ(b.cards.markID(), first);
    b.flow.stepMark(1);
    EXPECT_EQ(b.cards.markID(), second);
    b.flow.stepMark(1);  // nothing after the last
    EXPECT_EQ(b.cards.markID(), second);
    b.flow.stepMark(-1);
    EXPECT_EQ(b.cards.markID(), first);
}

// The pill's Ask reaches the Ask card with the field's own range and app; once the field is no
// longer followed nothing is asked.
TEST(InlineFlow, ThePillsAskCarriesTheFollowedFieldsSelection)
{
    InlineFlowBench b;
    b.select({2, 7});
    b.flow.sessionChanged();
    ASSERT_TRUE(b.overlays.pillPanel().isVisible());
    b.overlays.pillModel().ask();
    ASSERT_EQ(b.asked.size(), 1u);
    EXPECT_EQ(b.asked[0].text, u"recieve"_qs);
    EXPECT_EQ(b.asked[0].range, (AXRange{2, 7}));
    EXPECT_EQ(b.asked[0].bundleID, u"org.example.Notes"_qs);

    const PillSelection selection{.text = u"recieve"_qs, .range = {2, 7}, .anchor = {}, .language = std::nullopt};
    b.f.desktop.focus(b.f.window);
    b.f.desktop.flushNotifications();
    QCoreApplication::processEvents();
    ASSERT_EQ(b.f.assistant->session(), nullptr);
    b.flow.askAboutSelection(selection);
    EXPECT_EQ(b.asked.size(), 1u);
}

// The pill's Rewrite and Translate open the rewrite card of their kind on the selection, and the
// pill waits for the card to close.
TEST(InlineFlow, ThePillsRewriteAndTranslateOpenTheirCardOnTheSelection)
{
    using Kind = InlineRewriteCardModel::Kind;
    for (const Kind kind : {Kind::rewrite, Kind::translate}) {
        InlineFlowBench b;
        b.select({2, 7});
        b.flow.sessionChanged();
        ASSERT_TRUE(b.overlays.pillPanel().isVisible());
        if (kind == Kind::rewrite)
            b.overlays.pillModel().rewrite();
        else
            b.overlays.pillModel().translate();
        ASSERT_NE(b.cards.rewrite(), nullptr);
        EXPECT_EQ(b.cards.rewrite()->kind(), kind);
        EXPECT_TRUE(b.overlays.pillWaits());
    }
}

// The badge's sign-in card and a refused version's update card open by the badge; once the parts
// have gone, a late request opens nothing.
TEST(InlineFlow, TheBadgesSignInAndUpdateCardsOpenByIt)
{
    InlineFlowBench b;
    const QRectF badge = b.overlays.badgeRect();
    Q_EMIT b.overlays.signInCardRequested(badge, true, false);
    ASSERT_TRUE(b.cards.isOpen());
    EXPECT_TRUE(b.cards.isBadgeCard());
    b.cards.close();
    Q_EMIT b.overlays.updateCardRequested(badge);
    ASSERT_TRUE(b.cards.isOpen());
    EXPECT_TRUE(b.cards.isBadgeCard());
    b.cards.close();

    b.flow.setParts(nullptr, nullptr, nullptr);
    Q_EMIT b.overlays.signInCardRequested(badge, false, false);
    Q_EMIT b.overlays.updateCardRequested(badge);
    EXPECT_FALSE(b.cards.isOpen());
}

// An accepted prediction goes in at its place with the caret right after it, not where the
// user's caret was moved to by the write; once the field is no longer followed nothing is written.
TEST(InlineFlow, APredictionIsWrittenWithTheCaretAfterIt)
{
    InlineFlowBench b;
    b.select({21, 0});
    ASSERT_TRUE(runTask(b.flow.writePrediction(2, u"really "_qs)));
    EXPECT_EQ(b.f.field.text(), u"I really recieve teh letter."_qs);
    EXPECT_EQ(b.f.field.selection(), (AXRange{9, 0}));

    b.f.desktop.focus(b.f.window);
    b.f.desktop.flushNotifications();
    QCoreApplication::processEvents();
    ASSERT_EQ(b.f.assistant->session(), nullptr);
    EXPECT_FALSE(runTask(b.flow.writePrediction(9, u"well "_qs)));
    EXPECT_EQ(b.f.field.text(), u"I really recieve teh letter."_qs);
}

// The badge menu's report is the followed app's, named as the user knows it, with the probe's
// tier and the road of our last write into that app.
TEST(InlineFlow, TheReportIsTheFollowedAppsWithItsLastWriteRoute)
{
    InlineFlowBench b;
    ASSERT_TRUE(runTask(b.flow.writePrediction(2, u"really "_qs)));
    b.flow.reportProblem(b.overlays.badgeRect());
    ProblemReportModel* shown = b.problemReports.model();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->appName(), u"Notes"_qs);
    const AppProblemReport& report = shown->report();
    EXPECT_EQ(report.app, u"org.example.Notes"_qs);
    EXPECT_EQ(report.appVersion, u"unknown"_qs);
    EXPECT_EQ(report.tier, b.f.assistant->probe().tier);
    EXPECT_EQ(report.route, u"selectedText"_qs);
    EXPECT_FALSE(report.tested);
    ASSERT_NE(b.problemReports.panel(), nullptr);
    EXPECT_TRUE(b.problemReports.panel()->isVisible());
}
