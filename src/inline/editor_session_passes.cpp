// Check passes: when a session sends which paragraphs, the wait after typing, the process-wide
// back-off, what each outcome does, Check Now and the checking indicator.

#include "common/clock.h"
#include "inline/editor_session.h"
#include "inline/inline_writing_context.h"
#include "inline/shared_inline_checks.h"
#include "model/check_targets.h"
#include "model/language_tags.h"
#include "platform/secure_event_input.h"
#include "review/update_required.h"

#include <algorithm>

namespace {
// Turns edits and Check Now into requests, one paragraph after another, and records what comes
// back. scheduleCheck waits and then calls checkPass, which decides whether anything may be sent
// and starts runPass; that takes the picked paragraphs through checkParagraph, which hands each
// outcome to handleOutcome. m_pending holds the wait and m_pass the running pass, so a new wait
// can begin while a wanted request goes on. The back-off is shared, so a change to it elsewhere
// ends this session's pass too. Code that resumes after a request tests m_alive before it touches
// the session.
template <class... Ts> struct Overloaded : Ts... {
    using Ts::operator()...;
};
}  // namespace

void EditorSession::setChecking(bool checking)
{
    const bool changed = m_isChecking != checking;
    m_isChecking = checking;
    if (!changed)
        return;
    // Each change starts hidden with the old timer cancelled, or a timer left from an earlier pass
    // could show the indicator too early in the next.
    m_showsChecking = false;
    m_checkingShows.cancelAll();
    if (!checking)
        return;
    // A pass shorter than the delay never shows the indicator.
    m_checkingShows.start([this](std::stop_token token) -> QCoro::Task<> {
        co_await m_services.clock.sleep(indicatorDelay, token);
        throwIfCancelled(token);
        if (m_isChecking) {
            m_showsChecking = true;
            notifyChange();
        }
    });
}

// Stops the task only. A stopped runPass returns without clearing m_isChecking or m_queued, so the
// caller must reset them, as scheduleCheck and checkNow do.
void EditorSession::cancelPass()
{
    m_pass.cancelAll();
}

void EditorSession::abandonInFlight()
{
    if (!m_inFlight)
        return;
    // The key goes out as superseded with a later request, and leaves m_keys so that the paragraph
    // gets a fresh one if it is sent again.
    const QUuid key = *std::exchange(m_inFlight, std::nullopt);
    m_services.shared.supersede(key);
    for (auto entry = m_keys.begin(); entry != m_keys.end();)
        entry = *entry == key ? m_keys.erase(entry) : std::next(entry);
}

void EditorSession::scheduleCheck()
{
    // The running pass survives only while the key of its request is still in m_keys. A forced
    // pass does not set m_inFlight, so new typing stops it here.
    const bool stillWanted = m_inFlight && std::find(m_keys.cbegin(), m_keys.cend(), *m_inFlight) != m_keys.cend();
    if (!stillWanted) {
        cancelPass();
        abandonInFlight();
        m_queued = false;
        setChecking(false);
    }
    m_pending.restart([this](std::stop_token token) { return waitThenCheck(checkWait, token); });
}

QCoro::Task<> EditorSession::waitThenCheck(Duration wait, std::stop_token token)
{
    co_await m_services.clock.sleep(wait, token);
    throwIfCancelled(token);  // a stop that came while the wake was on its way
    checkPass(false);
}

void EditorSession::checkPass(bool force)
{
    if (m_held) {
        m_heldWork.check = true;
        return;
    }
    const bool outdated = m_services.updateRequired != nullptr && m_services.updateRequired->isOutdated();
    if (outdated || m_isOversized || secureInputOn())
        return;
    if (!force) {
        if (!marksRun()) {
            // Held back: what is in the field now is not checked when marks come back.
            m_baseline.unite(paragraphTexts(paragraphs()));
            if (!paragraphs().empty())
                tier2();
            return;
        }
        // One unforced pass at a time: however many checks come due meanwhile, the flag makes
        // runPass start a single further one when it ends.
        if (m_isChecking) {
            m_queued = true;
            return;
        }
    }
    std::vector<Paragraph> picked = pickParagraphs(paragraphs(), m_checked, m_baseline, m_failed, m_paragraphLanguages, force);
    if (picked.empty())
        return;
    SharedInlineChecks& shared = m_services.shared;
    const Duration now = m_services.clock.uptime();
    // Only unforced passes wait. With an uptime of 100 s and a back-off until 130 s the wait is 30
    // s; these picks are thrown away and checkPass picks again from the text as it is then.
    if (!force && shared.backoffUntil && *shared.backoffUntil > now) {
        m_pending.restart(
            [this, wait = *shared.backoffUntil - now](std::stop_token token) { return waitThenCheck(wait, token); });
        return;
    }
    if (!tier2())
        return;
    // Steering and languages are fixed for the whole pass, so its answers are remembered under the
    // values they were asked with. The offered languages are refreshed before languagesNow is
    // read, the order recallAnswers keeps too.
    PassInputs inputs{std::move(picked), shared.backoffUntil, steeringNow(), {}, force};
    m_services.context.refreshOfferedLanguages();
    inputs.languages = languagesNow();
    setChecking(true);
    notifyChange();
    m_pass.restart([this, inputs = std::move(inputs)](std::stop_token token) { return runPass(inputs, token); });
}

QCoro::Task<> EditorSession::runPass(PassInputs inputs, std::stop_token token)
{
    const std::weak_ptr<char> alive = m_alive;
    for (const Paragraph& paragraph : inputs.paragraphs) {
        if (token.stop_requested())
            co_return;
        // Leaves the loop rather than returning, so the code below still ends the checking state.
        // Say A is answered, B is rate limited and C is next: once the back-off has moved, C is
        // not sent, and the checkPass at the end waits before B and C are picked again.
        if (m_services.shared.backoffUntil != inputs.backoffSnapshot || secureInputOn())
            break;
        if (!hasParagraph(paragraph.text))
            continue;
        co_await checkParagraph(paragraph, inputs, token);
        if (alive.expired())
            co_return;
    }
    if (token.stop_requested())
        co_return;
    if (inputs.force)
        m_checkedNow = !m_failure && !visibleIssues().empty();
    // Must come before checkPass, which would otherwise see a running pass and only set m_queued
    // again.
    setChecking(false);
    notifyChange();
    const bool queued = std::exchange(m_queued, false);
    if (m_services.shared.backoffUntil != inputs.backoffSnapshot || queued)
        checkPass(false);
}

QCoro::Task<> EditorSession::checkParagraph(const Paragraph& paragraph, const PassInputs& inputs, std::stop_token token)
{
    const QString language =
        m_paragraphLanguages.value(paragraph.text)
            .language.value_or(
                firstLanguageOtherThan(QString(), m_services.context.preferredLanguages()).value_or(QStringLiteral("en")));
    if (CheckTargets::sizeLimit(paragraph.text, false, 1, false, language)) {
        m_checked.insert(paragraph.text);  // too long to check inline
        co_return;
    }
    // A paragraph keeps its key after a failure, rate limit or busy reply, so a later unforced
    // retry repeats the same idempotency key instead of looking like a new request.
    const QUuid key = m_keys.contains(paragraph.text) ? m_keys.value(paragraph.text) : QUuid::createUuid();
    m_keys.insert(paragraph.text, key);
    InlineCheckRequest request;
    request.text = paragraph.text;
    request.steering = inputs.steering;
    request.force = inputs.force;
    request.idempotencyKey = key;
    request.languages = std::vector<QString>(inputs.languages.begin(), inputs.languages.end());
    request.supersedes = m_services.shared.takeSuperseded();
    if (!inputs.force)
        m_inFlight = key;
    const QStringList offered = m_services.context.offeredLanguages();
    const std::weak_ptr<char> alive = m_alive;
    const InlineCheckOutcome outcome =
        co_await requestCheck(std::move(request), m_services.checkService, m_services.recognizer, offered, token);
    if (alive.expired())
        co_return;
    if (m_inFlight == key)
        m_inFlight.reset();
    if (token.stop_requested())
        co_return;
    handleOutcome(outcome, paragraph.text, inputs);
}

// Where the paragraph ends up decides whether it is sent again. Answered and TooLong put it in
// m_checked; Failed and Dropped put it in m_failed, which unforced passes skip and forced ones
// ignore. RateLimited and Busy put it in neither, so it can go out again after the back-off.
// Dropped also removes the key, so that a retry does not repeat one already answered.
void EditorSession::handleOutcome(const InlineCheckOutcome& outcome, const QString& paragraph, const PassInputs& inputs)
{
    SharedInlineChecks& shared = m_services.shared;
    const Duration now = m_services.clock.uptime();
    std::visit(Overloaded{
                   [&](const Answered& answered) {
                       m_keys.remove(paragraph);
                       m_failed.remove(paragraph);
                       m_failure.reset();
                       std::optional<ParagraphLanguage> language;
                       if (const auto* edits = std::get_if<InlineEditsReply>(&answered.reply)) {
                           shared.lastAnswerWasEdits = true;
                           if (edits->language)
                               language = ParagraphLanguage{edits->language, std::nullopt};
                       } else if (const auto* skipped = std::get_if<InlineSkippedReply>(&answered.reply)) {
                           // The reason is kept with the language because pickParagraphs reads it
                           // to decide whether a forced pass sends the paragraph again.
                           language = ParagraphLanguage{skipped->language, skipped->reason};
                       } else {
                           shared.lastAnswerWasEdits = false;
                       }
                       fileAnswer(takeAnswer(answered.reply, paragraph, m_services.recognizer), language, paragraph, inputs);
                       m_checked.insert(paragraph);
                   },
                   [&](const Failed& failed) {
                       m_failure = failed.text;
                       m_failed.insert(paragraph);
                   },
                   [&](const RateLimited& limited) {
                       m_failure = limited.text;
                       shared.backOffAfterRateLimit(now, limited.retryAfter);
                   },
                   [&](const Busy& busy) {
                       m_failure = busy.text;
                       shared.backOffAfterBusy(now, busy.retryAfter);
                   },
                   [&](const TooLong&) {
                       m_keys.remove(paragraph);
                       m_failed.remove(paragraph);
                       m_checked.insert(paragraph);
                   },
                   [&](const Dropped&) {
                       m_keys.remove(paragraph);
                       m_failed.insert(paragraph);
                   },
               },
               outcome);
}

void EditorSession::fileAnswer(std::vector<InlineIssue> issues, std::optional<ParagraphLanguage> language,
                               const QString& paragraph, const PassInputs& inputs)
{
    if (!hasParagraph(paragraph))
        return;
    std::vector<InlineIssue> filed = withoutSkipped(std::move(issues));
    m_results.insert(paragraph, filed);
    if (language)
        m_paragraphLanguages.insert(paragraph, *language);
    else
        m_paragraphLanguages.remove(paragraph);
    m_memory.remember(std::move(filed), language, paragraph, inputs.steering, inputs.languages);
    notifyChange();
}

void EditorSession::checkNow()
{
    m_checkedNow = false;
    m_pending.cancelAll();
    cancelPass();
    abandonInFlight();
    m_queued = false;
    // Needed even though a new pass follows: with m_isChecking still true, setChecking(true) would
    // see no change and the indicator would not start its delay afresh.
    setChecking(false);
    m_keys.clear();
    checkPass(true);
    notifyChange();
}
