/*
 * Joins a shortcut press, the check it starts and the popup that shows the result. A press reaches
 * `ReviewPressTargets`, which hands it to the action windows, to this flow or to the object above.
 * A check goes through `checkStart`, whose loading step opens the popup and wires the model it
 * returns. The popup and the check start are made at first use and then kept. A fix travels back
 * through `writeLastFix`, which turns the asynchronous write into a plain result by waiting in
 * `waitForWrite`.
 */
#include "flows/review_flow.h"

#include "capture/accessibility_trust.h"
#include "capture/press_targets.h"
#include "flows/press_targets_above.h"
#include "cloud/account/account_model.h"
#include "inline/stored_inline_settings.h"

#include <QEventLoop>

namespace {
std::optional<AXRange> axRangeOf(const std::optional<SuggestionRange>& range)
{
    return range ? std::optional(AXRange{range->location, range->length}) : std::nullopt;
}

// The action windows, the popup and the check start of the flow; the rest lies above it.
class ReviewPressTargets final : public PressTargets {
public:
    ReviewPressTargets(ReviewFlow& flow, SelectionActionWindows& windows, PressTargetsAbove& above)
        : m_flow(flow), m_windows(windows), m_above(above)
    {
    }

    void closeActionWindow() override { m_windows.dismiss(); }
    void closeReviewPopup() override { m_flow.closePopup(); }
    std::optional<SelectionContext> readOwnSelection() override { return m_above.readOwnSelection(); }
    void showSetup(SetupStep step) override { m_above.showSetup(step); }
    void showWrite(const std::optional<DraftArrival>& arrival) override { m_above.showWrite(arrival); }
    void showTranslate(const SelectionContext& context) override { m_windows.showTranslate(context); }
    void showPronounce(const SelectionContext& context) override { m_windows.showPronounce(context); }
    void showTranslateEmpty(std::optional<qint64> processId, const QRectF& anchor) override
    {
        m_windows.showTranslateEmpty(processId, anchor);
    }
    void startCheck(const SelectionContext& context, const std::optional<QString>& profileId) override
    {
        m_flow.checkStart().checkSelection(context, profileId);
    }
    QPointF pointerPosition() override { return m_above.pointerPosition(); }

private:
    ReviewFlow& m_flow;
    SelectionActionWindows& m_windows;
    PressTargetsAbove& m_above;
};
}  // namespace

ReviewFlow::ReviewFlow(ReviewFlowInputs inputs, QObject* parent) : QObject(parent), m_inputs(std::move(inputs))
{
}

ReviewFlow::~ReviewFlow() = default;

// Made on the first call and never reset, so the returned reference holds for the flow's life. A
// caller that just wants it closed uses `closePopup`, which makes nothing.
SuggestionsWindowController& ReviewFlow::popup()
{
    if (!m_popup) {
        SuggestionsWindowInputs inputs = m_inputs.host.popupInputs();
        inputs.writeLastFix = [this](const Suggestion& fix, const AXElement& element,
                                     const std::optional<SuggestionRange>& selection) {
            return writeLastFix(fix, element, selection);
        };
        m_popup.emplace(std::move(inputs));
        connect(&*m_popup, &SuggestionsWindowController::checkAgainRequested, this,
                [&router = m_inputs.router](const std::optional<QUuid>& profileID) {
                    // The router takes the identifier as text without the braces that `QUuid` adds
                    // by default; no profile stays none.
                    router.checkPress(profileID ? std::optional(profileID->toString(QUuid::WithoutBraces)) : std::nullopt);
                });
        connect(&*m_popup, &SuggestionsWindowController::editProfilesRequested, this,
                [this] { Q_EMIT settingsRequested(SettingsTab::profile); });
        connect(&*m_popup, &SuggestionsWindowController::changeSourceRequested, this,
                [this] { Q_EMIT settingsRequested(SettingsTab::models); });
        connect(&*m_popup, &SuggestionsWindowController::closing, this, &ReviewFlow::popupClosing);
        connect(&*m_popup, &SuggestionsWindowController::checkCancelled, this,
                [&router = m_inputs.router] { router.cancelCheck(); });
    }
    return *m_popup;
}

CheckStart& ReviewFlow::checkStart()
{
    if (!m_checkStart) {
        CheckStartInputs inputs = m_inputs.host.checkStartInputs();
        // Going through `popup()` makes the popup at the first check. The model is wired before
        // the check start receives it, so its offers are connected before the check goes on; with
        // no model, null is passed through.
        inputs.showLoading = [this](const SelectionContext& context) {
            std::optional<SuggestionRange> range;
            if (context.selectedTextRange)
                range = SuggestionRange{context.selectedTextRange->location, context.selectedTextRange->length};
            SuggestionsViewModel* model = popup().showLoading(context.element, range, context.selectionRect);
            if (model)
                wireReview(*model);
            return model;
        };
        m_checkStart.emplace(m_inputs.router, std::move(inputs));
        connect(&*m_checkStart, &CheckStart::suggestionSeen, this, &ReviewFlow::suggestionSeen);
        connect(&*m_checkStart, &CheckStart::offeredLanguagesWanted, this, &ReviewFlow::offeredLanguagesWanted);
    }
    return *m_checkStart;
}

void ReviewFlow::closePopup()
{
    if (m_popup)
        m_popup->close();
}

PressTargets& ReviewFlow::pressTargets(PressTargetsAbove& above)
{
    // Each call replaces the targets made before, so a reference from an earlier call ends here.
    m_pressTargets = std::make_unique<ReviewPressTargets>(*this, m_inputs.actionWindows, above);
    return *m_pressTargets;
}

SelectionPillNeeds ReviewFlow::selectionPillNeeds(StoredInlineSettings& settings)
{
    return {.settings = settings, .trust = m_inputs.trust, .router = m_inputs.router, .copyToRead = m_inputs.copyToRead};
}

WriteResult ReviewFlow::writeLastFix(const Suggestion& fix, const AXElement& element,
                                     const std::optional<SuggestionRange>& selection)
{
    AccessibilityWriter* writer = m_inputs.accessibility.writer();
    if (!writer)
        return WriteResult::writeError(AXError::apiDisabled);
    // The fix counts from the selection's start, the write from the field's. With a selection at
    // 100 of length 20, a fix at 5 of length 4 ends at 9 and is written at 105; a fix at 18 of
    // length 4 ends at 22, past the selection, and takes the refusing path.
    if (!selection || selection->location < 0 || fix.range.location < 0 || fix.range.length < 0
        || selection->length < fix.range.location + fix.range.length)
        return writer->writeReplacement(fix, element, axRangeOf(selection));  // refuses it, and says why
    return waitForWrite(writer->replaceInOneStep(selection->location + fix.range.location, fix.range.length, fix.original,
                                                 fix.replacement, element));
}

WriteResult ReviewFlow::waitForWrite(QCoro::Task<WriteResult> write)
{
    struct Run {
        std::optional<WriteResult> result;
        QEventLoop loop;
    };
    // Shared with the coroutine: if the loop is ended before the write is, this function returns
    // and the coroutine still has a place for its result.
    auto run = std::make_shared<Run>();
    // The lambda captures nothing, because captures live in the lambda object, which is gone after
    // this statement, while parameters live as long as the coroutine.
    auto waiting = [](QCoro::Task<WriteResult> task, std::shared_ptr<Run> state) -> QCoro::Task<> {
        state->result = co_await std::move(task);
        state->loop.quit();
    }(std::move(write), run);
    // A write that finished at once has called `quit` on a loop not yet running, which does
    // nothing; entering the loop then would wait for an end that has passed.
    if (!run->result)
        run->loop.exec(QEventLoop::ExcludeUserInputEvents);
    // No result means the loop was ended from elsewhere, such as by the application quitting.
    return run->result.value_or(WriteResult::writeError(AXError::cannotComplete));
}

void ReviewFlow::wireReview(SuggestionsViewModel& model)
{
    AccountViewModel& account = m_inputs.account;
    // The sign-in continues in Settings, at the account.
    connect(&model, &SuggestionsViewModel::signInRequested, this, [this, &account](bool reauthenticate) {
        Q_EMIT settingsRequested(SettingsTab::account);
        account.startSignIn(reauthenticate);
    });
    connect(&model, &SuggestionsViewModel::openInWriteRequested, this, &ReviewFlow::openInWriteRequested);
    connect(&model, &SuggestionsViewModel::upgradeRequested, this, [this] { Q_EMIT pageRequested(m_inputs.upgradeURL); });
    connect(&model, &SuggestionsViewModel::updateRequested, this, &ReviewFlow::updateCheckRequested);
    model.status()->setAccount(&account);
    // A refusal that came before this review is put on it from the start.
    if (const std::optional<QString> refusal = m_inputs.host.refusalMessage())
        model.status()->setUpdateMessage(*refusal);
}
