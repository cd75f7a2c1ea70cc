// Check passes: when a session sends which paragraphs, the wait after typing, the process-wide
// back-off, what each outcome does, Check Now, the checking indicator and the tier-2 gate; and
// the type-level rules of one paragraph's request.

#include "capture/check_failure_messages.h"
#include "cloud/check_sources.h"
#include "cloud/providers/own_key_prompts.h"
#include "cloud/providers/provider_registry.h"
#include "common/clock.h"
#include "common/logging.h"
#include "inline/editor_session.h"
#include "inline/inline_guard.h"
#include "inline/inline_issue_splitter.h"
#include "inline/language_precheck.h"
#include "inline/shared_inline_checks.h"
#include "model/check_targets.h"
#include "model/cloud_check_error.h"
#include "model/language_tags.h"
#include "platform/secure_event_input.h"
#include "review/update_required.h"

#include <algorithm>

// Sends a field's paragraphs for checking and files what comes back. A text change arms a wait
// that ends in checkPass, which picks paragraphs and starts one coroutine; that sends them one
// after another, and handleOutcome turns each outcome into issues, marks or a back-off. The
// session's sets and keys decide what may be sent again, while the back-off and the superseded
// keys live in SharedInlineChecks. Picking, requesting and vetting are static and touch no
// session. After an await, a coroutine must see that the session is alive and the task not stopped
// before it uses members.
PARLAVENT_DECLARE_LOGGER(lcInlineAssistant)

namespace {
// Gathers the call operators of several lambdas, so that std::visit picks one by type. With no
// catch-all lambda among them, a new outcome type fails to compile until it is handled.
template <class... Ts> struct Overloaded : Ts... {
    using Ts::operator()...;
};

void sortByLocation(std::vector<InlineIssue>& issues)
{
    // Stable, so that issues at the same location keep the order in which they were added.
    std::stable_sort(issues.begin(), issues.end(),
                     [](const InlineIssue& a, const InlineIssue& b) { return a.range.location < b.range.location; });
}
}  // namespace

// ---- Scheduling ----

void EditorSession::setChecking(bool checking)
{
    const bool changed = m_isChecking != checking;
    m_isChecking = checking;
    // Setting the same value again must not restart the delay below, or the indicator could be
    // pushed back.
    if (!changed)
        return;
    // Hidden whichever way the state turns: an ending pass takes the indicator down, and a new one
    // waits its 300 ms afresh. Nothing is announced here; the views hear of it with the caller's
    // next notifyChange.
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

// Stops the task and nothing else. A stopped runPass returns without clearing the checking flag,
// the queue or the request in flight, so callers that go on with the session reset those
// themselves.
void EditorSession::cancelPass()
{
    m_pass.cancelAll();
}

void EditorSession::abandonInFlight()
{
    if (!m_inFlight)
        return;
    // Cleared before the key is handed over, so a second call does nothing. The shared state keeps
    // the key for a later request to name in `supersedes`.
    const QUuid key = *std::exchange(m_inFlight, std::nullopt);
    m_services.shared.supersede(key);
    // Any text still holding the abandoned key loses it, so that sending it again makes a new one.
    // `erase` returns the following entry, hence the step forward only for entries that stay.
    for (auto entry = m_keys.begin(); entry != m_keys.end();)
        entry = *entry == key ? m_keys.erase(entry) : std::next(entry);
}

void EditorSession::scheduleCheck()
{
    // A running pass survives the change while m_keys still holds the key of its request.
    // Otherwise it is stopped and its flags are reset here, since the stopped pass will not do it.
    const bool stillWanted = m_inFlight && std::find(m_keys.cbegin(), m_keys.cend(), *m_inFlight) != m_keys.cend();
    if (!stillWanted) {
        cancelPass();
        abandonInFlight();
        m_queued = false;
        setChecking(false);
    }
    // Each change begins the wait again: changes at 0, 400 and 900 ms lead to one pass, at 1900
    // ms.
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
    // Comes before anything that could read the field. However many passes are asked for during a
    // hold, setHeld runs one on release.
    if (m_held) {
        m_heldWork.check = true;
        return;
    }
    const bool outdated = m_services.updateRequired != nullptr && m_services.updateRequired->isOutdated();
    // These conditions stop a forced pass too, and nothing is noted for later: another change or
    // Check Now has to ask again.
    if (outdated || m_isOversized || secureInputOn())
        return;
    if (!force) {
        if (!marksRun()) {
            // Held back: what is in the field now is not checked when marks come back.
            m_baseline.unite(paragraphTexts(paragraphs()));
            // The route is still looked for, so that `supported` or `demoted` can be told although
            // nothing is sent. An empty field has no words to look for.
            if (!paragraphs().empty())
                tier2();
            return;
        }
        // One pass at a time: runPass reads this flag at its end and starts another. A forced pass
        // needs no such test, as checkNow has already stopped the one before.
        if (m_isChecking) {
            m_queued = true;
            return;
        }
    }
    // Picked before the back-off and the route are looked at, so that a field with nothing to send
    // neither arms a wait nor costs the app any line reads.
    std::vector<Paragraph> picked = pickParagraphs(paragraphs(), m_checked, m_baseline, m_failed, m_paragraphLanguages, force);
    if (picked.empty())
        return;
    SharedInlineChecks& shared = m_services.shared;
    const Duration now = m_services.clock.uptime();
    if (!force && shared.backoffUntil && *shared.backoffUntil > now) {
        // Waits only for what is left: with the back-off ending at 12000 ms and the clock at 9500,
        // 2500 ms. It shares m_pending with the wait after typing, so an edit replaces it; the
        // pass that follows then meets the back-off again and waits for the rest.
        m_pending.restart(
            [this, wait = *shared.backoffUntil - now](std::stop_token token) { return waitThenCheck(wait, token); });
        return;
    }
    if (!tier2())
        return;
    // Steering, languages and back-off are fixed for the whole pass, so that an answer is
    // remembered under the settings it was asked with, even if they change meanwhile.
    PassInputs inputs{std::move(picked), shared.backoffUntil, steeringNow(), {}, force};
    if (m_services.refreshOfferedLanguages)
        m_services.refreshOfferedLanguages();
    inputs.languages = languagesNow();
    setChecking(true);
    notifyChange();
    // runPass takes the inputs by value: its own frame must hold them, because checkParagraph
    // refers to them across its awaits.
    m_pass.restart([this, inputs = std::move(inputs)](std::stop_token token) { return runPass(inputs, token); });
}

QCoro::Task<> EditorSession::runPass(PassInputs inputs, std::stop_token token)
{
    // Kept in the coroutine's frame, so that it can be tested after an await without touching a
    // session that may be gone.
    const std::weak_ptr<char> alive = m_alive;
    for (const Paragraph& paragraph : inputs.paragraphs) {
        if (token.stop_requested())
            co_return;
        // A back-off that differs from the one at the start means that a request, perhaps another
        // session's, was turned away meanwhile. The loop is left rather than the coroutine, so
        // that the flags below are still reset.
        if (m_services.shared.backoffUntil != inputs.backoffSnapshot || secureInputOn())
            break;
        // The text may have been edited while earlier paragraphs were being checked; one that is
        // gone is not worth a request.
        if (!hasParagraph(paragraph.text))
            continue;
        co_await checkParagraph(paragraph, inputs, token);
        if (alive.expired())
            co_return;
    }
    // A stopped pass leaves the flags alone: whoever stopped it has dealt with them, and they may
    // already belong to the next pass.
    if (token.stop_requested())
        co_return;
    if (inputs.force)
        m_checkedNow = !m_failure && !visibleIssues().empty();
    setChecking(false);
    notifyChange();
    const bool queued = std::exchange(m_queued, false);
    // Paragraphs left unsent by a back-off carry no mark, so this pass picks them again and arms
    // the wait. The queue flag is cleared first, because checkPass may set it anew.
    if (m_services.shared.backoffUntil != inputs.backoffSnapshot || queued)
        checkPass(false);
}

QCoro::Task<> EditorSession::checkParagraph(const Paragraph& paragraph, const PassInputs& inputs, std::stop_token token)
{
    // Serves the size limit alone: the paragraph's language if an answer told it, else one from
    // the preferred languages, else English.
    const QString language =
        m_paragraphLanguages.value(paragraph.text)
            .language.value_or(
                firstLanguageOtherThan(QString(), m_services.preferredLanguages ? m_services.preferredLanguages() : QStringList())
                    .value_or(QStringLiteral("en")));
    if (CheckTargets::sizeLimit(paragraph.text, false, 1, false, language)) {
        // Marked as checked without a request, or later passes would pick it again.
        m_checked.insert(paragraph.text);  // too long to check inline
        co_return;
    }
    // A text keeps its key after a failure, a rate limit or a busy service, so that a retry counts
    // as the same request. An answer, a text too long or a dropped request removes the key.
    const QUuid key = m_keys.contains(paragraph.text) ? m_keys.value(paragraph.text) : QUuid::createUuid();
    m_keys.insert(paragraph.text, key);
    InlineCheckRequest request;
    request.text = paragraph.text;
    request.steering = inputs.steering;
    request.force = inputs.force;
    request.idempotencyKey = key;
    request.languages = std::vector<QString>(inputs.languages.begin(), inputs.languages.end());
    request.supersedes = m_services.shared.takeSuperseded();
    // A forced request is not noted as in flight, so abandonInFlight never reports it as
    // superseded, and an edit that schedules a check stops its pass.
    if (!inputs.force)
        m_inFlight = key;
    const QStringList offered = m_services.offeredLanguages ? m_services.offeredLanguages() : QStringList();
    const std::weak_ptr<char> alive = m_alive;
    // A cancelled request throws through here and skips the lines below; m_inFlight then keeps its
    // key for abandonInFlight to supersede.
    const InlineCheckOutcome outcome = co_await requestCheck(std::move(request), m_services.calls, offered, token);
    if (alive.expired())
        co_return;
    // Compared first, because a newer request may have put its own key there during the await.
    if (m_inFlight == key)
        m_inFlight.reset();
    if (token.stop_requested())
        co_return;
    handleOutcome(outcome, paragraph.text, inputs);
}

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
                           // The reason is kept beside the language, because pickParagraphs needs
                           // it to decide whether Check Now may send this text again.
                           language = ParagraphLanguage{skipped->language, skipped->reason};
                       } else {
                           shared.lastAnswerWasEdits = false;
                       }
                       fileAnswer(takeAnswer(answered.reply, paragraph, m_services.calls.recognizer), language, paragraph,
                                  inputs);
                       m_checked.insert(paragraph);
                   },
                   [&](const Failed& failed) {
                       m_failure = failed.text;
                       // While the text is in this set, unforced passes leave it alone; Check Now
                       // still sends it.
                       m_failed.insert(paragraph);
                   },
                   [&](const RateLimited& limited) {
                       m_failure = limited.text;
                       // The paragraph goes into neither set, so it is picked again once the
                       // back-off ends. The changed back-off also ends the running pass.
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
                       // The service has already answered this key, so sending the text again
                       // needs a new one. No failure text is set.
                       m_keys.remove(paragraph);
                       m_failed.insert(paragraph);
                   },
               },
               outcome);
}

void EditorSession::fileAnswer(std::vector<InlineIssue> issues, std::optional<ParagraphLanguage> language,
                               const QString& paragraph, const PassInputs& inputs)
{
    // An answer to a paragraph that was edited away during the request is neither shown nor
    // remembered.
    if (!hasParagraph(paragraph))
        return;
    std::vector<InlineIssue> filed = withoutSkipped(std::move(issues));
    // An empty list is stored too, replacing issues that an earlier answer left for the same text.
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
    setChecking(false);
    // Forced requests begin with new keys, so that none is taken for a repeat of an earlier
    // request.
    m_keys.clear();
    checkPass(true);
    // checkPass can return early without announcing anything, yet the flags reset above have to
    // reach the views.
    notifyChange();
}

// Gate before the first request: the field's lines must be readable, or issues could not be drawn.
// Once the geometry has a route this returns at once; until then it searches from the caret, or
// from the start without one, and tells the outcome by signal.
bool EditorSession::tier2()
{
    if (m_geometry.route())
        return true;
    const Duration started = m_services.clock.uptime();
    const auto route = m_geometry.findRoute(m_text, m_caret ? m_caret->location : 0);
    const Duration took = m_services.clock.uptime() - started;
    if (!route) {
        // Reads that ran out of time in a busy app say nothing of its lines: tried again next pass.
        if (!m_services.accessibility.isAnswering(m_element)) {
            qCInfo(lcInlineAssistant) << "Tier 2 put off until the app answers";
            // refreshLoop takes this flag at its next turn with an answering app and calls
            // scheduleCheck, so the retry comes after the usual wait.
            m_passPutOff = true;
            return false;
        }
        // Words out of the editor's view say nothing of its lines: tried again once some show.
        if (m_geometry.sampleOutOfView()) {
            qCInfo(lcInlineAssistant) << "Tier 2 put off until words of the field are in view";
            m_passPutOff = true;
            return false;
        }
        Q_EMIT demoted(took);
        return false;
    }
    qCInfo(lcInlineAssistant).noquote() << QStringLiteral("Tier 2 passed by %1").arg(EditorGeometry::rawValue(*route));
    Q_EMIT supported(*route, took);
    return true;
}

// ---- Type-level rules ----

std::vector<Paragraph> EditorSession::pickParagraphs(QStringView text, const QSet<QString>& checked,
                                                     const QSet<QString>& baseline, const QSet<QString>& failed,
                                                     const QHash<QString, ParagraphLanguage>& paragraphLanguages, bool force)
{
    return pickParagraphs(Paragraph::split(text), checked, baseline, failed, paragraphLanguages, force);
}

// Unforced, this picks texts that are neither checked, in the baseline nor failed. Forced, it
// ignores the last two, and a checked text goes again only if it was skipped as not checked or not
// English. Three equal new paragraphs give one entry.
std::vector<Paragraph> EditorSession::pickParagraphs(std::vector<Paragraph> paragraphs, const QSet<QString>& checked,
                                                     const QSet<QString>& baseline, const QSet<QString>& failed,
                                                     const QHash<QString, ParagraphLanguage>& paragraphLanguages, bool force)
{
    std::vector<Paragraph> picked;
    QSet<QString> taken;  // equal paragraphs share one answer: the first is sent
    for (Paragraph& paragraph : paragraphs) {
        if (taken.contains(paragraph.text))
            continue;
        bool send = false;
        if (checked.contains(paragraph.text)) {
            const auto entry = paragraphLanguages.constFind(paragraph.text);
            send = force && entry != paragraphLanguages.cend()
                && (entry->skip == InlineSkip::notChecked || entry->skip == InlineSkip::notEnglish);
        } else {
            send = force || (!baseline.contains(paragraph.text) && !failed.contains(paragraph.text));
        }
        if (send) {
            // Must come before the move, which may leave the paragraph's text empty.
            taken.insert(paragraph.text);
            picked.push_back(std::move(paragraph));
        }
    }
    return picked;
}

std::optional<Paragraph> EditorSession::paragraphAt(qint64 location, QStringView text)
{
    return paragraphAt(location, Paragraph::split(text));
}

std::optional<Paragraph> EditorSession::paragraphAt(qint64 location, std::vector<Paragraph> paragraphs)
{
    for (Paragraph& paragraph : paragraphs) {
        // Both ends count, so a caret right after the last letter still belongs to its paragraph:
        // one at 0 with length 5 holds locations 0 to 5. Where two ranges touch, the earlier
        // paragraph wins.
        if (paragraph.range.location <= location && paragraph.range.location + paragraph.range.length >= location)
            return std::move(paragraph);
    }
    return std::nullopt;
}

std::optional<InlineSkippedReply> EditorSession::detectLanguage(const QString& text, const QStringList& accepted,
                                                                const QStringList& offered, const LanguageRecognizer& recognizer)
{
    const auto skip = languageSkip(text, accepted, offered, recognizer);
    if (!skip)
        return std::nullopt;
    const InlineSkip reason =
        skip->reason == LanguageSkip::Reason::notChecked ? InlineSkip::notChecked : InlineSkip::unsupportedLanguage;
    return InlineSkippedReply{reason, skip->language};
}

QCoro::Task<EditorSession::InlineCheckOutcome>
EditorSession::requestCheck(InlineCheckRequest request, const InlineCheckCalls& calls, QStringList offered, std::stop_token token)
{
    std::optional<QString> providerName;
    // The offered languages are the hosted service's: a provider of the user's own checks the
    // text in its own language, so nothing is skipped for it.
    bool ownProvider = false;
    if (calls.catalogSnapshot) {
        const CloudProviderCatalogSnapshot snapshot = co_await calls.catalogSnapshot();
        throwIfCancelled(token);
        const auto selected = std::find_if(snapshot.providers.begin(), snapshot.providers.end(),
                                           [](const ProviderConnectionView& view) { return view.selected; });
        // With no provider selected, the hosted service's rules apply and the failure message gets
        // no provider name.
        if (selected != snapshot.providers.end()) {
            providerName = selected->provider.name;
            ownProvider = selected->provider.id != ProviderRegistry::hostedProviderID;
        }
    }
    // A forced check skips the local test and leaves the decision to the service.
    if (!request.force && !ownProvider && request.languages && calls.recognizer != nullptr) {
        const QStringList accepted(request.languages->begin(), request.languages->end());
        // Returned as an answer although nothing was sent, so the caller marks the text as checked
        // and keeps the reason for the skip.
        if (auto skipped = detectLanguage(request.text, accepted, offered, *calls.recognizer))
            co_return Answered{std::move(*skipped)};
    }
    std::exception_ptr failure;
    try {
        InlineCheckReply reply = co_await calls.inlineCheck(std::move(request), token);
        co_return Answered{std::move(reply)};
    } catch (const Cancelled&) {
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    // A stop can itself make the call fail; that must end as cancelled and not be shown as a
    // failure.
    throwIfCancelled(token);
    const QString message = cloudCheckFailureMessage(failure, providerName);
    const auto hint = CheckSources::providerProblemText(message);
    const QString text = hint ? message + u' ' + *hint : message;
    try {
        // Thrown again to sort it by type. Four kinds have an outcome of their own; other kinds
        // and foreign exceptions fall through to Failed, which alone carries the added hint.
        std::rethrow_exception(failure);
    } catch (const CloudCheckError& error) {
        switch (error.kind()) {
        case CloudCheckError::Case::rateLimited: co_return RateLimited{message, error.retryAfter()};
        case CloudCheckError::Case::busy: co_return Busy{message, error.retryAfter()};
        case CloudCheckError::Case::tooLong: co_return TooLong{};
        case CloudCheckError::Case::alreadyAnswered: co_return Dropped{};
        default: break;
        }
    } catch (...) {
    }
    co_return Failed{text};
}

std::vector<InlineIssue> EditorSession::takeAnswer(const InlineCheckReply& reply, const QString& paragraph,
                                                   const LanguageRecognizer* recognizer)
{
    if (std::holds_alternative<InlineSkippedReply>(reply))
        return {};
    if (const auto* suggestions = std::get_if<InlineSuggestionsReply>(&reply))
        return vetIssues(splitSuggestions(suggestions->suggestions, suggestions->answer), paragraph, recognizer);
    const auto& edits = std::get<InlineEditsReply>(reply);
    std::vector<InlineIssue> issues;
    for (const InlineEdit& edit : edits.edits) {
        // An edit that gives no issue for this paragraph is passed over, and the rest of the reply
        // still counts.
        auto issue = InlineIssue::fromEdit(edit, paragraph);
        if (!issue)
            continue;
        issue->answer = SuggestionReport::ParlaventAnswer{edits.requestID, SuggestionReport::Endpoint::inline_};
        issue->item = edit.item;
        issue->language = edits.language;
        issues.push_back(std::move(*issue));
    }
    sortByLocation(issues);
    return issues;
}

std::vector<InlineIssue> EditorSession::splitSuggestions(const std::vector<Suggestion>& suggestions,
                                                         const std::optional<SuggestionReport::Answer>& answer)
{
    std::vector<InlineIssue> issues;
    for (const Suggestion& suggestion : suggestions) {
        // Split with offset 0, so locations stay relative to the paragraph. One suggestion may
        // give several issues, which all carry its answer and item.
        for (InlineIssue& issue : InlineIssueSplitter::split(suggestion, 0)) {
            issue.answer = answer;
            issue.item = suggestion.item;
            issues.push_back(std::move(issue));
        }
    }
    sortByLocation(issues);
    return issues;
}

std::vector<InlineIssue> EditorSession::vetIssues(std::vector<InlineIssue> issues, const QString& paragraph,
                                                  const LanguageRecognizer* recognizer)
{
    const auto language = recognizer != nullptr ? detectDominantLanguage(paragraph, *recognizer) : std::nullopt;
    // A language that could not be told, or a missing recognizer, counts as English.
    const bool english = !language || *language == u"en";
    std::vector<InlineGuard::Mark> marks;
    for (const InlineIssue& issue : issues)
        marks.push_back({issue.range.location, issue.range.length, issue.original, issue.replacement});
    std::vector<InlineIssue> passed;
    // The guard returns positions in `marks`, used here as positions in `issues`; the two must
    // stay in the same order and of the same length.
    for (std::size_t position : InlineGuard::vet(marks, paragraph, english))
        passed.push_back(std::move(issues[position]));
    return passed;
}
