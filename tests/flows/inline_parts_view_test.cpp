#include "flows/inline_parts.h"

#include "cards/inline_cards.h"
#include "cards/report_problem_window.h"
#include "flows/inline_flow.h"
#include "overlays/overlay_spots.h"
#include "support/common/call_log.h"
#include "support/capture/settable_accessibility_source.h"
#include "support/cards/settable_cards_environment.h"
#include "support/cards/settable_rewrite_card_services.h"
#include "support/inline/assistant_fixture.h"
#include "support/overlays/settable_overlays_environment.h"
#include "support/overlays/settable_prediction_environment.h"
#include "support/platform/simulated_key_tap.h"
#include "support/platform/simulated_mouse_monitor.h"
#include "support/review/recording_report_delivery.h"
#include "translate/reading_frame.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Says when it goes, for the order in which the parts are let go.
class LoggedKeyTap final : public KeyTap {
public:
    explicit LoggedKeyTap(CallLog& log) : m_log(log) {}
    ~LoggedKeyTap() override { m_log << "keys gone"; }
    bool start(const std::vector<Qt::Key>&, Handler) override { return true; }
    void stop() override {}
    bool isRunning() const override { return false; }

private:
    CallLog& m_log;
};

class LoggedGhost final : public PredictionView {
public:
    explicit LoggedGhost(CallLog& log) : m_log(log) {}
    ~LoggedGhost() override { m_log << "ghost gone"; }
    void show(const QString&, const QFont&, const QColor&, const QRectF&) override {}
    void hide() override {}
    bool isVisible() const override { return false; }

private:
    CallLog& m_log;
};

// The assistant follows Notes' field; the parts are the real ones over the simulated desktop,
// made by a maker that logs each making and each part's end.
struct PartsBench final : InlinePartsMaker {
    PartsBench() { f.answerWith({[](const InlineCheckRequest&) { return EditorSessionFixture::edits({}); }}); }

    // The user turns to the app's field, or away to its window.
    void followField()
    {
        f.desktop.focus(f.field);
        f.deliver();
    }
    void leaveField()
    {
        f.desktop.focus(f.window);
        f.deliver();
    }

    template <typename Part> Part* logged(Part* part, const char* name)
    {
        QObject::connect(part, &QObject::destroyed, [this, name] { log << QStringLiteral("%1 gone").arg(name); });
        return part;
    }

    std::unique_ptr<MouseMonitor> makeMouse() override
    {
        log << "mouse made";
        auto made = std::make_unique<SimulatedMouseMonitor>();
        logged(made.get(), "mouse");
        return made;
    }
    std::unique_ptr<InlineOverlays> makeOverlays() override
    {
        log << "overlays made";
        overlaysEnvironment.panelScreens = QList<PanelScreen>{{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}, 1}};
        InlineOverlaysServices services{
            .accessibility = f.desktop, .secureInput = f.secure, .spots = spots, .environment = overlaysEnvironment};
        services.registerPill = [](std::function<void()>) { return std::function<void()>([] {}); };
        auto made = std::make_unique<InlineOverlays>(std::move(services));
        logged(made.get(), "overlays");
        return made;
    }
    std::unique_ptr<InlineCards> makeCards(MouseMonitor& mouse) override
    {
        log << "cards made";
        cardsEnvironment.panelScreens = QList<PanelScreen>{{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}, 1}};
        auto made = std::make_unique<InlineCards>(InlineCardsServices{
            .clock = f.clock,
            .accessibility = f.desktop,
            .secureInput = f.secure,
            .makeKeyTap = [] { return std::make_unique<SimulatedKeyTap>(); },
            .registerLayer = [](std::function<void()>) { return std::function<void()>([] {}); },
            .environment = cardsEnvironment,
            .mouse = &mouse,
            .reports = {.delivery = &signedOutReports, .announcer = nullptr, .clock = nullptr},
        });
        logged(made.get(), "cards");
        return made;
    }
    InlinePredictions makePredictions() override
    {
        log << "predictions made";
        InlinePredictions made{.keys = std::make_unique<LoggedKeyTap>(log), .ghost = std::make_unique<LoggedGhost>(log), .controller = {}};
        made.controller = std::make_unique<PredictionController>(
            PredictionServices{.settings = f.storedSettings,
                               .clock = f.clock,
                               .keys = *made.keys,
                               .view = *made.ghost,
                               .environment = predictionEnvironment});
        logged(made.controller.get(), "predictions");
        return made;
    }

    AssistantFixture f;
    InMemoryDefaults defaults;
    OverlaySpots spots{defaults};
    SettableOverlaysEnvironment overlaysEnvironment;
    SettablePredictionEnvironment predictionEnvironment;
    SettableCardsEnvironment cardsEnvironment;
    RecordingReportDelivery signedOutReports = [] {
        RecordingReportDelivery signedOut;
        signedOut.isSignedIn = false;
        return signedOut;
    }();
    CallLog log;
    SettableRewriteCardServices rewriteServices;
    RewriteCardFactory rewriteCards{rewriteServices};
    SettableAccessibilitySource access{&f.desktop, nullptr};
    ProblemReportWindow reports{ProblemReportWindow::Inputs{  // never shown here
        .workspace = f.workspace,
        .reports = {.deliver = [](AppProblemReport) -> QCoro::Task<> { co_return; }},
    }};
    InlineFlow flow{InlineFlowInputs{
        .assistant = *f.assistant,
        .accessibility = access,
        .updateRequired = f.updateRequired,
        .rewriteCards = rewriteCards,
        .problemReports = reports,
    }};
    InlineParts parts{InlinePartsInputs{
        .assistant = *f.assistant,
        .flow = flow,
        .maker = *this,
        .settings = f.storedSettings,
        .clock = f.clock,
        .releaseAfter = 20ms,
    }};
};

const QStringList madeInOrder{"overlays made", "mouse made", "cards made", "predictions made"};
// Each part before what it uses: the cards and predictions use the mouse, the key tap and the
// ghost; the overlays the mouse.
const QStringList goneInOrder{"cards gone", "predictions gone", "ghost gone", "keys gone", "overlays gone", "mouse gone"};

}  // namespace

// An idle app makes nothing; the first followed field makes the parts, which outlive a short
// look away and go in order once no field has been followed for a while, to be made again at the
// next one.
TEST(InlineParts, TheyAreMadeForAFollowedFieldAndGoInOrderAfterAWhile)
{
    PartsBench b;
    EXPECT_TRUE(b.log.isEmpty());
    b.f.assistant->start();
    b.f.deliver();
    ASSERT_NE(b.f.assistant->session(), nullptr);
    EXPECT_EQ(b.log, madeInOrder);
    ASSERT_NE(b.parts.overlays(), nullptr);
    EXPECT_NE(b.parts.cards(), nullptr);
    EXPECT_NE(b.parts.predictions(), nullptr);

    b.log.clear();
    b.leaveField();
    ASSERT_EQ(b.f.assistant->session(), nullptr);
    b.followField();
    ASSERT_NE(b.f.assistant->session(), nullptr);
    QTest::qWait(60);
    EXPECT_TRUE(b.log.isEmpty()) << "a field followed again keeps them";

    b.leaveField();
    EXPECT_TRUE(b.log.isEmpty()) << "they wait before going";
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.parts.overlays() == nullptr; }, 2000));
    EXPECT_EQ(b.log, goneInOrder);
    EXPECT_EQ(b.parts.cards(), nullptr);
    EXPECT_EQ(b.parts.predictions(), nullptr);

    b.log.clear();
    b.followField();
    EXPECT_EQ(b.log, madeInOrder);
}

// A card the user still has open keeps the parts; they go once it has closed.
TEST(InlineParts, AnOpenCardKeepsThem)
{
    PartsBench b;
    b.f.assistant->start();
    b.f.deliver();
    b.leaveField();
    ASSERT_NE(b.parts.cards(), nullptr);
    b.parts.cards()->showUpdateCard(QRectF(600, 400, 20, 20));
    ASSERT_TRUE(b.parts.cards()->isOpen());
    QTest::qWait(100);
    ASSERT_NE(b.parts.cards(), nullptr) << "kept while the card is open";
    EXPECT_NE(b.parts.overlays(), nullptr);

    b.parts.cards()->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return b.parts.overlays() == nullptr; }, 2000));
}

// "Turn Off Predictions" in the field lasts as long as its session; in the app it is kept.
TEST(InlineParts, PredictionsTurnOffInTheFieldOrInTheApp)
{
    for (const bool inApp : {false, true}) {
        SCOPED_TRACE(inApp ? "in the app" : "in the field");
        PartsBench b;
        b.f.assistant->start();
        b.f.deliver();
        ASSERT_NE(b.parts.overlays(), nullptr);
        Q_EMIT b.parts.overlays()->predictionsOffRequested(inApp);
        EXPECT_EQ(b.parts.predictions()->escapes() == PredictionController::escapesBeforeOff, !inApp);
        EXPECT_EQ(b.f.storedSettings.predictionsActive(u"org.example.Notes"_qs, b.f.clock.now()), !inApp);
    }
}

// The badge menu's settings reach the stored settings at the desktop's now; Reset Position
// forgets the reading window's places in the followed app only; Sign In goes to the app.
TEST(InlineParts, TheBadgeMenusSettingsAreWritten)
{
    PartsBench b;
    b.f.assistant->start();
    b.f.deliver();
    InlineOverlays* overlays = b.parts.overlays();
    ASSERT_NE(overlays, nullptr);
    const QDateTime now = b.f.clock.now();

    Q_EMIT overlays->signInLaterChosen();
    EXPECT_TRUE(b.f.storedSettings.isSignInDeferred(now));
    Q_EMIT overlays->pauseRequested();
    EXPECT_EQ(b.f.storedSettings.pauseEnd(now), now.addSecs(3600));
    Q_EMIT overlays->turnOffRequested(u"org.example.Notes"_qs, u"Notes"_qs, true);
    EXPECT_TRUE(b.f.storedSettings.isAppOff(u"org.example.Notes"_qs, now));

    b.f.storedSettings.setReadingSpots({{u"org.example.Notes"_qs, ReadingSpot{}}, {u"org.example.Mail"_qs, ReadingSpot{}}});
    Q_EMIT overlays->otherSpotsResetRequested();
    const auto spots = b.f.storedSettings.readingSpots();
    EXPECT_FALSE(spots.contains(u"org.example.Notes"_qs));
    EXPECT_TRUE(spots.contains(u"org.example.Mail"_qs));

    int signIns = 0;
    QObject::connect(&b.parts, &InlineParts::signInRequested, [&] { ++signIns; });
    Q_EMIT overlays->signInRequested();
    EXPECT_EQ(signIns, 1);
}
