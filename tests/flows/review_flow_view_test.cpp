#include "flows/review_flow.h"

#include "capture/accessibility_trust.h"
#include "capture/copy_to_read.h"
#include "inline/stored_inline_settings.h"
#include "review/suggestions_panel.h"
#include "review/review_harness.h"
#include "support/cloud/account/account_fakes.h"
#include "support/common/manual_clock.h"
#include "support/flows/action_windows_fixture.h"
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
// front; the router, the action windows and the flow are real, the account and the windows above
// the flows record what they are asked.
class ReviewFlowTest : public ActionWindowsFixture {
protected:
    ReviewFlowTest() : ActionWindowsFixture(reviewOwnPid) {}

    TrustGranted trust;
    SimulatedSecureEventInput secureInput;
    ManualClock clock;
    CopyToRead copy{pasteboard, keys, desk.workspace, secureInput, clock, reviewOwnPid};
    ShortcutPressRouter router{trust, desk.workspace, copy, {}, reviewOwnPid};
    bool writerMade = true;
    FakeAccount account{calls};
    std::optional<QString> refusal;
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
        .writer = [this]() -> AccessibilityWriter* { return writerMade ? &writer : nullptr; },
        .popupInputs = [this]() -> SuggestionsWindowInputs {
            calls << "popupInputs";
            return {.workspace = desk.workspace,
                    .clock = clock,
                    .accessibility = {},
                    .registerLayer = Layers::sharedRegistration(Layers::Kind::review),
                    .defaultProfile = {},
                    .modelServices = {},
                    .stopSpeech = {},
                    .cancelCheck = {},
                    .checkPress = {},
                    .editProfiles = {},
                    .changeSource = {},
                    .ownProcessId = reviewOwnPid};
        },
        .checkStartInputs = [] { return CheckStartInputs{}; },
        .openSettings = [this](SettingsTab tab) { calls << (tab == SettingsTab::account ? "settings.account" : "settings"); },
        .openInWrite = [this](const QString& text) { calls << "write " + text; },
        .refusalMessage = [this] { return refusal; },
        .checkForUpdates = [this] { calls << "checkForUpdates"; },
        .openURL = [this](const QUrl& url) { calls << "open " + url.toString(); },
        .upgradeURL = QUrl(QStringLiteral("https://example.com/upgrade")),
    }};

    void SetUp() override
    {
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
    writerMade = false;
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
    EXPECT_EQ(review.model.updateMessageText(), *refusal);

    // A text too long to check at once opens in Write as a new draft.
    review.begin(reviewProfile("Default"));
    review.model.fail(CheckSources::tooLongAtOnceTitle(), std::nullopt);
    const QVariantList actions = review.model.statusActions();
    ASSERT_EQ(actions.size(), 1);
    review.model.runStatusAction(actions.front().toMap().value("title").toString());
    EXPECT_TRUE(calls.contains("write Teh cat sat.")) << calls.join(", ").toStdString();
}

TEST_F(ReviewFlowTest, APressLeadsToTheActionWindowsAndTheWindowsAbove)
{
    PressRouterTargets targets = flow.pressRouterTargets({
        .readOwnSelection = [] { return std::optional<SelectionContext>(); },
        .showSetup = [this](SetupStep) { calls << "showSetup"; },
        .showWrite = [this](const std::optional<DraftArrival>&) { calls << "showWrite"; },
        .pointerPosition = [] { return QPointF(300, 300); },
    });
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
    EXPECT_EQ(needs.pillOn(), settings.pillOn());
    ASSERT_TRUE(needs.pillAllowed(notesID, clock.now()));
    settings.turnOff(notesID, QStringLiteral("Notes"), true, clock.now());
    EXPECT_FALSE(needs.pillAllowed(notesID, clock.now())) << "off in the settings for an hour";
    EXPECT_TRUE(needs.trusted());
    EXPECT_EQ(needs.reader(), router.reader());
    EXPECT_EQ(&needs.copyToRead, &copy);
}
