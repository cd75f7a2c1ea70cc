#include "flows/review_flow.h"

#include "capture/accessibility_trust.h"
#include "capture/copy_to_read.h"
#include "capture/press_targets.h"
#include "inline/stored_inline_settings.h"
#include "review/suggestions_panel.h"
#include "review/review_harness.h"
#include "support/cloud/account/account_fakes.h"
#include "support/common/manual_clock.h"
#include "support/flows/action_windows_fixture.h"
#include "support/flows/recording_press_targets_above.h"
#include "support/flows/scripted_check_services.h"
#include "support/flows/settable_review_flow_host.h"
#include "support/platform/in_memory_defaults.h"
#include "support/platform/simulated_secure_event_input.h"
#include "support/review/stand_in_card.h"

#include <QPointer>
#include <QTest>
#include <QCoro/QCoroTimer>
#include <QTimer>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

constexpr qint64 reviewOwnPid = 42;

class TrustGranted final : public AccessibilityTrust {
public:
    bool isGranted() const override { return true; }
};

// The review road over the simulated desktop: Notes (pid 501) holds "Teh cat sat." and is in
// front; the router, the action windows, the popup, the check start and the flow are real; the AI
// source answers each check with one fix, and the account and the windows above the flows record
// what they are asked.
class ReviewFlowTest : public ActionWindowsFixture {
protected:
    ReviewFlowTest() : ActionWindowsFixture(reviewOwnPid)
    {
        host.popup.emplace(SuggestionsWindowInputs{
            .workspace = desk.workspace,
            .clock = clock,
            .accessibility = access,
            .registerLayer = layers.registration(Layers::Kind::review),
            .defaultProfile = [this] { return profile; },
            .modelServices = SuggestionsViewModel::Services{.clock = &clock,
                                                            .announcer = &announcer,
                                                            .pasteboard = &pasteboard,
                                                            .writeFix = {},
                                                            .reports = {},
                                                            .preferredLanguages = {}},
            .screens = [] { return QList<PanelScreen>{{QRectF(0, 0, 1920, 1080), QRectF(0, 24, 1920, 1056)}}; },
            .ownProcessId = reviewOwnPid});
        host.checkStart.emplace(CheckStartInputs{
            .showLoading = {},  // the flow's
            .services = services,
            .inlineSettings = nullptr,  // no offer to check as you type
            .recognizer = nullptr,
            .clock = &clock,
            .ownBundleIdentifier = {},
        });
    }

    TrustGranted trust;
    SimulatedSecureEventInput secureInput;
    ManualClock clock;
    CopyToRead copy{pasteboard, keys, desk.workspace, secureInput, clock, reviewOwnPid};
    ShortcutPressRouter router{trust, desk.workspace, copy, nullptr, reviewOwnPid};
    SettableAccessibilitySource flowAccess{&desk.desktop, &writer};  // the flow's writer
    FakeAccount account{calls};
    SettableReviewFlowHost host{calls};
    std::optional<QString>& refusal = host.refusal;
    ScriptedCheckServices services;  // one fix for each check
    WritingProfile& profile = services.writingProfile;
    RecordingAnnouncer announcer;
    SimulatedElement& notes = desk.launch(501, QStringLiteral("Notes"), QStringLiteral("org.example.Notes"));
    SimulatedElement& field =
        desk.desktop.addTextArea(desk.windowOf(notes), QStringLiteral("Teh cat sat."), {110, 140, 500, 300});
    SelectionActionWindows windows{actionWindowsInputs()};
    ReviewFlow flow{ReviewFlowInputs{
        .router = router,
        .trust = trust,
        .copyToRead = copy,
        .actionWindows = windows,
        .account = account,
        .accessibility = flowAccess,
        .host = host,
        .upgradeURL = QUrl(QStringLiteral("https://example.com/upgrade")),
    }};

    void SetUp() override
    {
        profile = reviewProfile(QStringLiteral("Default"));
        services.answer = {fix(0, QStringLiteral("Teh"), QStringLiteral("The"))};
        QObject::connect(&flow, &ReviewFlow::settingsRequested,
                         [this](SettingsTab tab) { calls << (tab == SettingsTab::account ? "settings.account" : "settings"); });
        QObject::connect(&flow, &ReviewFlow::openInWriteRequested, [this](const QString& text) { calls << "write " + text; });
        QObject::connect(&flow, &ReviewFlow::updateCheckRequested, [this] { calls << "checkForUpdates"; });
        QObject::connect(&flow, &ReviewFlow::pageRequested, [this](const QUrl& url) { calls << "open " + url.toString(); });
        QObject::connect(&flow, &ReviewFlow::suggestionSeen, [this] { calls << "suggestionSeen"; });
        QObject::connect(&flow, &ReviewFlow::offeredLanguagesWanted, [this] { calls << "offeredLanguages"; });
        registerStandInCard();
        desk.bringForward(field);
        field.setSelection({0, 12});
    }

    static Suggestion fix(qint64 location, const QString& original, const QString& replacement)
    {
        return reviewFix(location, original, replacement);
    }
};

}  // namespace

TEST_F(ReviewFlowTest, TheLastFixIsWrittenInsideTheSelectionAndRefusedOutsideIt)
{
    const AXElement element = field.element();
    // Inside the selection "cat sat." (4, 8): the fix's range counts from the selection's start.
    EXPECT_EQ(flow.writeLastFix(fix(0, QStringLiteral("cat"), QStringLiteral("dog")), element, SuggestionRange{4, 8}).kind(),
              WriteResult::Kind::success);
    EXPECT_EQ(field.text(), QStringLiteral("Teh dog sat."));

    // Past the selection's end, no selection, or no writer yet: nothing is written.
    const WriteResult past = flow.writeLastFix(fix(6, QStringLiteral("at."), QStringLiteral("it.")), element, SuggestionRange{4, 4});
    EXPECT_EQ(past.kind(), WriteResult::Kind::writeError);
    EXPECT_EQ(flow.writeLastFix(fix(0, QStringLiteral("Teh"), QStringLiteral("The")), element, std::nullopt).kind(),
              WriteResult::Kind::writeError);
    flowAccess.writerPort = nullptr;
    const WriteResult noWriter =
        flow.writeLastFix(fix(0, QStringLiteral("Teh"), QStringLiteral("The")), element, SuggestionRange{0, 12});
    ASSERT_EQ(noWriter.kind(), WriteResult::Kind::writeError);
    EXPECT_EQ(noWriter.error(), AXError::apiDisabled);
    EXPECT_EQ(field.text(), QStringLiteral("Teh dog sat."));
}

TEST_F(ReviewFlowTest, TheWaitForAWriteGivesItsResultOnceItEnds)
{
    // A write that ends later: the wait runs the event loop until then.
    bool ended = false;
    auto later = [](bool& done) -> QCoro::Task<WriteResult> {
        QTimer timer;
        timer.setSingleShot(true);
        timer.start(50ms);
        co_await qCoro(timer).waitForTimeout();
        done = true;
        co_return WriteResult::stale();
    };
    EXPECT_EQ(ReviewFlow::waitForWrite(later(ended)).kind(), WriteResult::Kind::stale);
    EXPECT_TRUE(ended);

    // One that has already ended gives its result at once.
    auto now = []() -> QCoro::Task<WriteResult> { co_return WriteResult::success(); };
    EXPECT_EQ(ReviewFlow::waitForWrite(now()).kind(), WriteResult::Kind::success);
}

TEST_F(ReviewFlowTest, AReviewsOffersLeadToSignInWriteTheUpdaterAndItsRefusal)
{
    ReviewHarness review{QStringLiteral("Teh cat sat.")};
    refusal = QStringLiteral("This version is no longer supported.");
    flow.wireReview(review.model);
    // The sign-in goes on in Settings, at the account.
    review.model.signIn(true);
    EXPECT_TRUE(calls.contains("settings.account"));
    EXPECT_EQ(account.signIns, std::vector<bool>{true});
    review.model.update();
    EXPECT_TRUE(calls.contains("checkForUpdates"));
    EXPECT_EQ(review.model.status()->updateMessage(), *refusal);

    // A text too long to check at once opens in Write as a new draft.
    review.begin(reviewProfile("Default"));
    review.model.fail(CheckSources::tooLongAtOnceTitle(), std::nullopt);
    const QVariantList actions = review.model.status()->actions();
    ASSERT_EQ(actions.size(), 1);
    review.model.status()->runAction(actions.front().toMap().value("title").toString());
    EXPECT_TRUE(calls.contains("write Teh cat sat.")) << calls.join(", ").toStdString();
}

TEST_F(ReviewFlowTest, APressLeadsToTheActionWindowsAndTheWindowsAbove)
{
    RecordingPressTargetsAbove above{calls};
    above.pointer = QPointF(300, 300);
    PressTargets& targets = flow.pressTargets(above);
    targets.showTranslateEmpty(501, QRectF(300, 300, 1, 1));
    ASSERT_NE(windows.panel(), nullptr);
    EXPECT_EQ(windows.targetProcessIdentifier(), 501);
    QPointer<SuggestionsPanel> panel = windows.panel();
    targets.closeActionWindow();
    QTRY_VERIFY(!panel || !panel->isVisible());

    // The popup is never made for a close: a press that closes nothing opens nothing.
    targets.closeReviewPopup();
    EXPECT_FALSE(calls.contains("popupInputs"));
    targets.showWrite(std::nullopt);
    targets.showSetup(SetupStep::signIn);
    EXPECT_TRUE(calls.contains("showWrite"));
    EXPECT_TRUE(calls.contains("showSetup"));
    EXPECT_EQ(targets.pointerPosition(), QPointF(300, 300));
}

TEST_F(ReviewFlowTest, ThePillsSwitchesAndReadsReachTheirFeatures)
{
    InMemoryDefaults defaults;
    StoredInlineSettings settings{defaults, clock};
    SelectionPillNeeds needs = flow.selectionPillNeeds(settings);
    const QString notesID = QStringLiteral("org.example.Notes");
    EXPECT_EQ(&needs.settings, &settings);
    ASSERT_TRUE(needs.settings.pillAllowed(notesID, clock.now()));
    settings.turnOff(notesID, QStringLiteral("Notes"), true, clock.now());
    EXPECT_FALSE(needs.settings.pillAllowed(notesID, clock.now())) << "off in the settings for an hour";
    EXPECT_TRUE(needs.trust.isGranted());
    EXPECT_EQ(needs.router.reader(), router.reader());
    EXPECT_EQ(&needs.copyToRead, &copy);
}

// A press reads the selection, opens the popup beside it and fills it with the check's answer (the
// check start's onboarding and language asks reach the flow's signals); the review the flow made
// offers the flow's roads: another profile and a tone rewrite (the check
// start's), the update card's refusal (the flow's), check again (the router's press) and the
// profiles in Settings.
TEST_F(ReviewFlowTest, APressChecksTheSelectionInThePopupTheFlowMade)
{
    refusal = QStringLiteral("This version is no longer supported.");
    router.setAccessibility(&desk.desktop);
    RecordingPressTargetsAbove above{calls};
    router.setTargets(flow.pressTargets(above));
    router.checkPress(std::nullopt);
    QTRY_COMPARE(services.checkedTexts().size(), 1);
    EXPECT_EQ(services.checkedTexts().front(), QStringLiteral("Teh cat sat."));

    SuggestionsViewModel* model = flow.popup().model();
    ASSERT_NE(model, nullptr);
    QTRY_COMPARE(model->suggestions().size(), 1u);
    EXPECT_EQ(model->suggestions().front().replacement, QStringLiteral("The"));
    EXPECT_TRUE(model->showsProfileSwitch());
    EXPECT_EQ(model->status()->updateMessage(), *refusal);
    ASSERT_NE(flow.popup().panel(), nullptr);
    QTRY_VERIFY(flow.popup().panel()->isVisible());
    QQuickItem* root = flow.popup().rootView();
    ASSERT_NE(root, nullptr);
    EXPECT_GT(root->width(), 0);
    EXPECT_GT(root->height(), 0);
    EXPECT_EQ(layers.stack().size(), 1u);
    EXPECT_TRUE(calls.contains("offeredLanguages"));
    EXPECT_TRUE(calls.contains("suggestionSeen"));

    // Check again closes the popup and presses again once Notes is in front (it is): a second
    // check in a new popup.
    const QPointer<SuggestionsPanel> first = flow.popup().panel();
    model->recheck();
    QTRY_COMPARE(services.checkedTexts().size(), 2);
    EXPECT_NE(flow.popup().panel(), first.data());
    ASSERT_NE(flow.popup().model(), nullptr);
    EXPECT_NE(flow.popup().model(), model);
    QTRY_COMPARE(flow.popup().model()->suggestions().size(), 1u);

    calls.clear();
    flow.popup().model()->editProfiles();
    EXPECT_EQ(flow.popup().panel(), nullptr);
    EXPECT_EQ(calls, QStringList{"settings"});
}
