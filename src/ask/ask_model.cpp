/*
 * Runs one ask from question to answer and keeps the state a card shows. submit(), quick() and
 * retry() lead to ask(), which clears the last result, builds a request and starts a task on the
 * service. Events pass through receive(), and the outcome ends in finish() or fail(). Fields
 * mostly change through assign(), which emits changed(), and contentChanged() follows once a group
 * of changes is complete. Late results are kept out by the task's stop token and m_stopping, both
 * tested in isCurrent(). The answer can then be written back, copied or reported, depending on the
 * phase, the answer's kind and m_reportOn.
 */
#include "ask/ask_model.h"

#include "ask/ask_chat.h"
#include "ask/ask_service.h"
#include "capture/check_failure_messages.h"
#include "cloud/check_sources.h"
#include "common/logging.h"
#include "model/language_names.h"
#include "model/language_tags.h"
#include "model/suggestion_request.h"
#include "platform/pasteboard.h"
#include "profiles/profile_store.h"
#include "review/announcer.h"
#include "speech/speaker.h"

#include <QCoreApplication>
#include <QPointer>
#include <QUuid>

PARLAVENT_LOGGER(lcAskModel, "AskModel")

namespace {

// Gives the code below a tr() in the "Ask" context, the same context the plural text in
// failureFor() names by hand. The model's own tr() would look under its class name instead.
struct AskModelTexts {
    Q_DECLARE_TR_FUNCTIONS(Ask)
};

// Text made only of white space comes back empty, which receive() relies on to stay in the waiting
// phase.
QString withoutLeadingSpace(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start).isSpace())
        ++start;
    return text.mid(start);
}

// Whole minutes, rounded up, never below 1.
qint64 pausedMinutes(qint64 retryAfter)
{
    // Adding 59 before the division rounds up: 61 gives 120 / 60 = 2, and 60 gives 119 / 60 = 1.
    // Zero or a negative value takes the first branch and gives 1.
    return retryAfter + 59 < 60 ? 1 : (retryAfter + 59) / 60;
}

// True only when the own-key error carries a cloud error that says the account is signed out.
// fail() then covers the card instead of showing a failure; other own-key errors go to
// failureFor().
bool isOwnKeySignIn(const AskError& error)
{
    return error.kind() == AskError::Case::ownKey && error.cloudError()
        && error.cloudError()->kind() == CloudCheckError::Case::ownKeySignedOut;
}

}  // namespace

// The service pointers are kept as given and not owned. Apart from the reports bundle, they are
// tested for null before use.
AskModel::AskModel(QString text, bool reading, bool canReplace, bool canInsert, Services services, QObject* parent)
    : InlineAskModel(parent), m_text(std::move(text)), m_reading(reading), m_canReplace(canReplace), m_canInsert(canInsert),
      m_services(std::move(services)), m_reportSends(lcAskModel), m_writes(lcAskModel), m_asks(lcAskModel)
{
    if (m_services.speaker)
        connect(m_services.speaker, &Speaker::speakingTextChanged, this, &AskModel::speakingChanged);
}

AskModel::~AskModel() = default;

// ---- Fields ----

template <typename T> void AskModel::assign(T& field, T value)
{
    // An equal value emits nothing, so callers can assign without checking first. Both parameters
    // deduce the same T, which is why callers spell out std::optional(...) around plain values.
    if (field == value)
        return;
    field = std::move(value);
    Q_EMIT changed();
}

void AskModel::setDraft(const QString& draft)
{
    QString kept = draft;
    // The cut falls between units draftLimit - 1 and draftLimit. With a limit of 500, a high
    // surrogate at index 499 has its other half at 500, so cutting there would leave half a
    // character, and the old draft stays instead.
    if (kept.size() > draftLimit)
        kept = kept.at(draftLimit - 1).isHighSurrogate() ? m_draft : kept.left(draftLimit);
    const bool differs = kept != m_draft;
    m_draft = kept;
    // A field that shows what was typed learns of the cut even when the kept draft is the old one.
    if (differs || kept != draft)
        Q_EMIT draftChanged();
    // changed() goes out as well because askChanged() and canReport() depend on the draft.
    if (differs)
        Q_EMIT changed();
}

void AskModel::setCover(std::optional<Cover> cover)
{
    assign(m_cover, std::move(cover));
}

void AskModel::setPhase(Phase phase)
{
    assign(m_phase, std::move(phase));
}

void AskModel::setAnswer(QString answer)
{
    assign(m_answer, std::move(answer));
}

void AskModel::setReporter(std::shared_ptr<SuggestionReporter> reporter)
{
    // Compares pointers, so clearing a reporter that is already null emits nothing.
    if (m_reporter == reporter)
        return;
    m_reporter = std::move(reporter);
    Q_EMIT changed();
}

// Called once at the end of an operation, when phase, answer and kind agree again. changed() can
// fire several times on the way there.
void AskModel::changedAndCalled()
{
    Q_EMIT contentChanged();
}

void AskModel::announce(const QString& text)
{
    if (m_services.announcer)
        m_services.announcer->post(text);
}

// ---- Derived ----

bool AskModel::isAsking() const
{
    return m_phase.kind == Phase::Case::waiting || m_phase.kind == Phase::Case::streaming;
}

// A refused report no longer holds the card: submit() and primaryAction() work again although the
// reporter is still set.
bool AskModel::reportBlocks() const
{
    return m_reporter && m_reporter->phase().kind != SuggestionReporter::Phase::Case::refused;
}

// A new question typed under a finished answer. While it is there, primaryAction() does nothing
// and the answer can't be reported.
bool AskModel::askChanged() const
{
    return m_phase.kind == Phase::Case::done && !m_draft.trimmed().isEmpty();
}

// A broken answer counts too, so write() accepts the part that arrived before the connection
// failed.
bool AskModel::hasAnswer() const
{
    return (m_phase.kind == Phase::Case::done || m_phase.kind == Phase::Case::broken) && !m_answer.isEmpty();
}

std::optional<InlineAskModel::Write> AskModel::suggestedWrite() const
{
    if (m_writeProblem || (!m_canReplace && !m_canInsert))
        return std::nullopt;
    // The kind must match what the target allows: an "add" answer where only replacing is possible
    // gets no suggestion. A reply never gets one, and primaryAction() then copies.
    if (m_kind == AnswerKind::add && m_canInsert)
        return Write::insertBelow;
    if (m_kind == AnswerKind::edit && m_canReplace)
        return Write::replace;
    return std::nullopt;
}

bool AskModel::canReport() const
{
    if (!m_reportOn || m_reporter)
        return false;
    // A declined ask leaves the phase idle and the answer empty, so the test below would refuse
    // it. The problem text on screen stands in for the answer here.
    if (std::holds_alternative<SuggestionReport::DeclinedAskAnswer>(*m_reportOn) && m_problem)
        return true;
    return m_phase.kind == Phase::Case::done && !askChanged() && !m_answer.isEmpty();
}

// ---- Asking ----

void AskModel::setChat(const AskChat* chat, bool withStyle)
{
    m_chat = chat;
    m_chatStyle = withStyle;
}

AskRequest AskModel::request(const std::optional<QString>& words, const std::optional<AskPreset>& preset) const
{
    AskRequest request;
    const std::optional<Conversation> chat = m_chat ? m_chat->conversation() : std::nullopt;
    const QString readingLanguage = m_services.store ? m_services.store->readingLanguage() : QStringLiteral("en");
    // The chat's language counts only once a conversation was read. Until then a model in chat
    // mode builds its request like one without a chat.
    if (chat) {
        request.conversation = chat;
        request.language = m_chat->chatLanguage();
    } else if (m_reading) {
        request.language = readingLanguage;
    } else {
        request.language = firstLanguage(QString(), m_services.service ? m_services.service->preferredLanguages() : preferredLanguages()).value_or(QStringLiteral("en"));
    }
    if (m_services.store) {
        const SuggestionSteeringContext steering = m_services.store->defaultProfile().steeringContext();
        request.context = json::rawValue(steering.domainProfile());
        // Trimmed before clipping, so outer blanks don't use up the allowed length. Blank
        // instructions are left out of the request.
        const QString instructions = clipInstructions(steering.customInstructions().trimmed());
        if (!instructions.isEmpty())
            request.instructions = instructions;
    }
    if (preset == AskPreset::summarizeChat && m_chat && m_chatStyle)
        request.style = m_chat->summaryStyle();
    // A conversation counts as reading even when the model was created with reading off.
    request.reading = m_reading || chat.has_value();
    request.text = m_text.trimmed();
    if (words)
        request.ask = words->trimmed();
    request.preset = preset;
    // A typed question about the user's own text sends no language. A preset such as reply on the
    // same text keeps the one chosen above, and so does anything in reading mode.
    if (!preset && !request.reading)
        request.language.reset();
    return request;
}

// Must hold before a task touches the model. The token marks an ask that was replaced or
// cancelled; m_stopping also shuts out whatever arrives after stop().
bool AskModel::isCurrent(const std::stop_token& token) const
{
    return !token.stop_requested() && !m_stopping;
}

void AskModel::ask(std::optional<QString> words, std::optional<AskPreset> preset)
{
    m_asks.cancelAll();
    // Cleared for the new ask, so from here only the token tells an older task's results apart.
    m_stopping = false;
    m_last = LastAsk{words, preset};
    // Sends no signal itself, so it comes before the assignments whose changed() makes views read
    // canReport() again.
    m_reportOn.reset();
    setReporter(nullptr);
    assign(m_asked, std::optional(Asked{preset ? askPresetLabel(*preset) : words.value_or(QString()), preset.has_value()}));
    assign(m_problem, std::optional<QString>());
    assign(m_writeProblem, std::optional<QString>());
    assign(m_copied, false);
    assign(m_kind, std::optional<AnswerKind>());
    setAnswer(QString());
    // Set before the task starts, so isAsking() already holds back a second submit() or quick().
    setPhase(Phase::of(Phase::Case::waiting));
    changedAndCalled();

    // Built now, so later changes to the chat or the profile don't affect this ask. fail() gets
    // the same request to choose its wording and text limit.
    const AskRequest sent = request(words, preset);
    // The task checks this pointer before each use of the model, so it can finish quietly if the
    // model is gone.
    const QPointer<AskModel> self(this);
    m_asks.start([self, service = m_services.service, sent, words, preset](std::stop_token token) -> QCoro::Task<> {
        const AskClient::OnEvent onEvent = [self, token](const AskEvent& event) {
            if (self && self->isCurrent(token))
                self->receive(event);
        };
        std::optional<AskAnswer> answer;
        std::optional<AskError> error;
        try {
            // Without a service the ask takes the normal error path and ends as a failed phase
            // that can be retried.
            if (!service)
                throw AskError(AskError::Case::failed);
            answer = co_await service->send(sent, onEvent, token);
        } catch (const Cancelled&) {
            // Leaves the state alone: whoever cancelled has set it, as stop() does, or a newer ask
            // owns it by now.
            co_return;
        } catch (const AskError& thrown) {
            error = thrown;
        } catch (...) {
            error = AskError(AskError::Case::failed);
        }
        // Checked again after the wait, because the ask may have been replaced or stopped in the
        // meantime.
        if (!self || !self->isCurrent(token))
            co_return;
        // Each path that gets here without an answer has set error, so reading it below is valid.
        if (answer)
            self->finish(*answer);
        else
            self->fail(*error, sent, words, preset);
    });
}

void AskModel::receive(const AskEvent& event)
{
    if (event.type == AskEvent::Type::kind) {
        assign(m_kind, std::optional(event.kind));
        return;
    }
    // Blanks are dropped only until the first visible character. The pieces "\n", " Hi" and "
    // there" give "", "Hi" and "Hi there".
    const QString piece = m_answer.isEmpty() ? withoutLeadingSpace(event.delta) : event.delta;
    if (!piece.isEmpty()) {
        m_answer += piece;
        Q_EMIT changed();
    }
    // The phase moves on with the first visible text, so a kind event or blank pieces leave the
    // card waiting.
    if (!m_answer.isEmpty() && m_phase.kind == Phase::Case::waiting)
        setPhase(Phase::of(Phase::Case::streaming));
    changedAndCalled();
}

void AskModel::finish(const AskAnswer& answer)
{
    assign(m_kind, std::optional(answer.kind));
    // The complete answer replaces the pieces gathered by receive().
    setAnswer(answer.answer);
    setPhase(Phase::of(Phase::Case::done));
    // An answer can be reported only if it has an id and is about the user's own text or a chat
    // opened without reading mode.
    if (!m_reading && answer.id)
        m_reportOn = SuggestionReport::AskAnswer{*answer.id};
    else
        m_reportOn.reset();
    // m_reportOn was set without assign(), so canReport() needs this signal to be read again.
    Q_EMIT changed();
    announce(AskModelTexts::tr("Answer. %1").arg(answer.answer));
    changedAndCalled();
}

void AskModel::fail(const AskError& error, const AskRequest& request, const std::optional<QString>& words,
                    const std::optional<AskPreset>& preset)
{
    using Case = AskError::Case;
    // Taken before the switch, since some branches clear the answer.
    const bool keptText = !m_answer.trimmed().isEmpty();
    switch (error.kind()) {
    case Case::signedOut: setCover(Cover{Cover::Case::signIn, false, false}); break;
    case Case::signInEnded: setCover(Cover{Cover::Case::signIn, true, false}); break;
    case Case::clientOutdated: setCover(Cover{Cover::Case::update, false, false}); break;
    case Case::offTopic:
    // A refused ask leaves no trace in the answer area: the card goes back to idle with an
    // explanation, and a typed question returns to the field for editing. submit() had emptied
    // that field.
    case Case::declined: {
        setAnswer(QString());
        assign(m_asked, std::optional<Asked>());
        assign(m_kind, std::optional<AnswerKind>());
        setPhase(Phase::of(Phase::Case::idle));
        assign(m_problem, std::optional(problemFor(error.kind(), request.conversation.has_value(), m_reading)));
        if (!preset && words)
            setDraft(words->trimmed());
        SuggestionReport::DeclinedAskAnswer declined;
        declined.declined = error.kind() == Case::declined ? QStringLiteral("declined") : QStringLiteral("off_topic");
        declined.ask = preset ? askPresetLabel(*preset) : words.value_or(QString()).trimmed();
        // The preset's key is added only outside reading mode; the label in the ask field is there
        // in both.
        if (preset && !m_reading)
            declined.preset = json::rawValue(*preset);
        m_reportOn = declined;
        Q_EMIT changed();
        break;
    }
    default:
        if (isOwnKeySignIn(error)) {
            setCover(Cover{Cover::Case::signIn, error.cloudError()->ended(), true});
        } else if ((error.kind() == Case::network || error.kind() == Case::failed) && keptText) {
            if (!m_kind)
                assign(m_kind, std::optional(AnswerKind::reply));
            setPhase(Phase::of(Phase::Case::broken));
        } else {
            setAnswer(QString());
            const std::optional<AccountTier> tier = m_services.service ? m_services.service->accountTier() : std::nullopt;
            setPhase(Phase::failed(failureFor(error, tier, request.textLimit())));
        }
    }
    changedAndCalled();
}

AskModel::Failure AskModel::failureFor(const AskError& error, std::optional<AccountTier> accountTier, qsizetype textLimit)
{
    using Case = AskError::Case;
    switch (error.kind()) {
    case Case::creditsExhausted: {
        // The tier in the error wins over the account's. Free offers the upgrade, paid offers
        // contact, and an unknown tier offers neither.
        const std::optional<AccountTier> tier = error.creditsSpent().tier ? error.creditsSpent().tier : accountTier;
        return {AskModelTexts::tr("Today\u2019s credits are used up"), CheckSources::creditsUsedDetail(error.creditsSpent()), false,
                tier == AccountTier::free, tier == AccountTier::paid};
    }
    case Case::paused:
        return {AskModelTexts::tr("Ask is paused for a while"),
                QCoreApplication::translate("Ask", "Too many asks Parlavent couldn\u2019t help with. Try again in %n minutes.",
                                            nullptr, int(pausedMinutes(error.retryAfter()))),
                false, false, false};
    case Case::ownKey: {
        // The message helpers take an exception pointer, so the stored error is wrapped in one. An
        // own-key error without details counts as an adapter failure.
        const std::exception_ptr cause =
            std::make_exception_ptr(error.cloudError().value_or(CloudCheckError(CloudCheckError::Case::adapterFailure)));
        const QString title = cloudCheckFailureMessage(cause, error.provider());
        return {title, cloudCheckFailureDetail(cause, error.provider()),
                CheckSources::failureAction(title) == CheckSources::FailureAction::retry, false, false};
    }
    case Case::tooLong:
        return {AskModelTexts::tr("Too long to ask about"),
                AskModelTexts::tr("Keep your text under %1 characters and your ask under %2.")
                    .arg(QLocale().toString(textLimit), QLocale().toString(AskRequest::questionLimit)),
                false, false, false};
    case Case::rateLimited: return {AskModelTexts::tr("Too many asks this minute"), AskModelTexts::tr("Wait a moment, then try again."), true};
    case Case::busy: return {AskModelTexts::tr("Parlavent is busy with your other requests. Try again in a moment."), std::nullopt, true};
    case Case::network:
        return {AskModelTexts::tr("Couldn\u2019t reach Parlavent"), AskModelTexts::tr("Nothing was counted. Check your connection, then try again."),
                true};
    default: return {AskModelTexts::tr("Couldn\u2019t answer this ask"), AskModelTexts::tr("Nothing was counted."), true};
    }
}

// Declined comes first and reads the same in every mode. For off-topic asks chat goes before
// reading, because a chat request can also be in reading mode.
QString AskModel::problemFor(AskError::Case kind, bool chat, bool reading)
{
    if (kind == AskError::Case::declined)
        return AskModelTexts::tr("Parlavent can\u2019t help with that.");
    if (chat)
        return AskModelTexts::tr("Ask answers about this chat: what was said, decided or asked, or anything about it.");
    if (reading)
        return AskModelTexts::tr("Ask answers about what you selected: what it says, what it means, an example, or anything about it.");
    return AskModelTexts::tr("Ask works on your text: ask it to write, change or explain it.");
}

void AskModel::submit()
{
    // While a report is up, Return belongs to it: it confirms an open one and does nothing in
    // other phases, such as sent. A refused report lets the question through.
    if (m_reporter && m_reporter->phase().kind != SuggestionReporter::Phase::Case::refused) {
        if (m_reporter->isOpen())
            m_reporter->confirm();
        return;
    }
    const QString words = m_draft.trimmed();
    if (words.isEmpty() || isAsking())
        return;
    setDraft(QString());
    ask(words, std::nullopt);
}

void AskModel::quick(AskPreset preset)
{
    // Chat mode is turned away here, so a chat preset has to go straight to ask().
    if (isAsking() || chatMode())
        return;
    // The two modes share only summarize. Simplify on the user's own text, for example, is
    // ignored.
    const bool allowed = m_reading
        ? (preset == AskPreset::summarize || preset == AskPreset::simplify || preset == AskPreset::example)
        : (preset == AskPreset::reply || preset == AskPreset::continue_ || preset == AskPreset::summarize);
    if (allowed)
        ask(std::nullopt, preset);
}

void AskModel::quickNamed(const QString& preset)
{
    if (const std::optional<AskPreset> known = json::fromRawValue<AskPreset>(preset))
        quick(*known);
}

void AskModel::retry()
{
    // ask() takes its arguments by value, so they are copied before it overwrites m_last.
    if (m_last && !isAsking())
        ask(m_last->words, m_last->preset);
}

void AskModel::stop()
{
    if (!isAsking())
        return;
    // Set before the cancel, so anything delivered while cancelling is already out of date.
    m_stopping = true;
    m_asks.cancelAll();
    setAnswer(m_answer.trimmed());
    // Text that has arrived is kept as a finished answer. It can be written or copied but not
    // reported, because ask() cleared m_reportOn and finish() never ran.
    if (!m_answer.isEmpty()) {
        if (!m_kind)
            assign(m_kind, std::optional(AnswerKind::reply));
        setPhase(Phase::of(Phase::Case::done));
    } else {
        // Nothing visible had arrived, so the card returns to idle. m_last stays, and retry() can
        // repeat the ask.
        assign(m_asked, std::optional<Asked>());
        setPhase(Phase::of(Phase::Case::idle));
    }
    changedAndCalled();
}

// Only ends the task. Phase and answer stay as they are, unlike after stop().
void AskModel::cancelTask()
{
    m_asks.cancelAll();
}

// ---- What is done with the answer ----

void AskModel::primaryAction()
{
    // Stricter than write(): a broken answer passes there but not here, so this shortcut never
    // inserts or copies a partial answer.
    if (reportBlocks() || m_phase.kind != Phase::Case::done || askChanged() || m_answer.isEmpty())
        return;
    if (const std::optional<Write> how = suggestedWrite())
        write(*how);
    else
        copyAnswer();
}

void AskModel::write(Write how)
{
    // After a failed write m_writeProblem blocks further tries until ask() or reset() clears it.
    if (!hasAnswer() || m_isWriting || m_writeProblem || (!m_canReplace && !m_canInsert))
        return;
    assign(m_isWriting, true);
    const QPointer<AskModel> self(this);
    // The host's callback and the answer are copied into the task, so a new ask can't change what
    // is written. The callback needs its class name because this method hides it.
    m_writes.start([self, host = InlineAskModel::write, answer = m_answer, how](std::stop_token) -> QCoro::Task<> {
        // Not a conditional expression: g++ 12 destroys a co_await's temporaries twice there.
        WriteResult result = WriteResult::writeError(AXError::cannotComplete);
        if (host)
            result = co_await host(how, answer);
        // The model can be destroyed while the host is writing.
        if (!self)
            co_return;
        self->assign(self->m_isWriting, false);
        switch (result.kind()) {
        case WriteResult::Kind::success:
            Q_EMIT self->written();
            break;
        case WriteResult::Kind::stale:
            self->assign(self->m_writeProblem,
                         std::optional(AskModelTexts::tr("Your text changed since you asked. Copy the answer, or ask again.")));
            break;
        case WriteResult::Kind::writeError:
            self->assign(self->m_writeProblem,
                         std::optional(AskModelTexts::tr("This app doesn\u2019t take Parlavent\u2019s writing. Copy it, then paste.")));
            break;
        }
        // Tested again because a handler of written() may have destroyed the model.
        if (self)
            self->changedAndCalled();
    });
}

void AskModel::writeNamed(const QString& how)
{
    if (how == QLatin1String("replace"))
        write(Write::replace);
    else if (how == QLatin1String("insertBelow"))
        write(Write::insertBelow);
}

void AskModel::copyAnswer()
{
    if (m_answer.isEmpty())
        return;
    if (m_services.pasteboard) {
        m_services.pasteboard->write({});
        m_services.pasteboard->write({PasteboardItem{{PasteboardType::plainText, m_answer.toUtf8()}}});
    }
    // Stays true until the next ask(). A second copy changes no field but is announced again.
    assign(m_copied, true);
    announce(AskModelTexts::tr("Copied"));
}

// ---- Reports ----

void AskModel::report()
{
    if (!canReport())
        return;
    const bool declined = std::holds_alternative<SuggestionReport::DeclinedAskAnswer>(*m_reportOn);
    // The report keeps its own copy, since m_reportOn can be cleared while the reporter is alive.
    const SuggestionReport::Answer about = *m_reportOn;
    auto draft = [about](SuggestionReport::Reason reason) {
        SuggestionReport report;
        report.answer = about;
        report.surface = SuggestionReport::Surface::ask;
        report.mode = SuggestionReport::Mode::ask;
        report.reason = reason;
        return report;
    };
    auto reporter = std::make_shared<SuggestionReporter>(
        m_services.reports, m_reportSends, QUuid::createUuid(),
        declined ? SuggestionReporter::Kind::declinedAsk : SuggestionReporter::Kind::ask, false, std::move(draft));
    reporter->setTakesNote(true);
    connect(reporter.get(), &SuggestionReporter::finished, this, [this] {
        // A finished report clears its subject, so the same answer can't be reported twice.
        // closeReport() keeps it, and the report can be opened again.
        m_reportOn.reset();
        setReporter(nullptr);
        changedAndCalled();
    });
    // reportBlocks() and the views depend on the reporter's phase, so its changes are passed on as
    // the model's own.
    connect(reporter.get(), &SuggestionReporter::phaseAssigned, this, [this] {
        Q_EMIT changed();
        changedAndCalled();
    });
    setReporter(std::move(reporter));
    changedAndCalled();
}

void AskModel::closeReport()
{
    setReporter(nullptr);
    changedAndCalled();
}

void AskModel::dismiss()
{
    // A sent report is finished, which clears its subject through the finished signal. An open one
    // is only dropped and can be reopened. In any other state the card itself closes.
    if (m_reporter && m_reporter->phase().kind == SuggestionReporter::Phase::Case::sent) {
        m_reporter->finish();
    } else if (m_reporter && m_reporter->isOpen()) {
        setReporter(nullptr);
        changedAndCalled();
    } else {
        Q_EMIT closeRequested();
    }
}

bool AskModel::move(int step)
{
    if (!m_reporter || !m_reporter->isOpen())
        return false;
    m_reporter->moveFocus(step);
    return true;
}

void AskModel::reset()
{
    // Cancelled first, so a running ask can't refill the fields cleared below. m_last is kept, so
    // retry() still works afterwards.
    m_asks.cancelAll();
    assign(m_asked, std::optional<Asked>());
    assign(m_kind, std::optional<AnswerKind>());
    setAnswer(QString());
    setPhase(Phase::of(Phase::Case::idle));
    assign(m_problem, std::optional<QString>());
    assign(m_writeProblem, std::optional<QString>());
    m_reportOn.reset();
    setReporter(nullptr);
}

void AskModel::speak(const QString& text)
{
    if (!m_services.speaker)
        return;
    // Compares the text itself, so two places showing the same words share one play and stop
    // state.
    if (m_services.speaker->speakingText() == text)
        m_services.speaker->stop();
    else
        m_services.speaker->speak(text);
}

QString AskModel::speakingText() const
{
    return m_services.speaker ? m_services.speaker->speakingText().value_or(QString()) : QString();
}

void AskModel::openOffer(const QString& offer)
{
    // Any name other than "upgrade" leads to contact. The request goes out before close(), while
    // the host still has the card.
    if (offer == QLatin1String("upgrade"))
        Q_EMIT upgradeRequested();
    else
        Q_EMIT contactRequested();
    close();
}

void AskModel::close()
{
    Q_EMIT closeRequested();
}

void AskModel::signIn()
{
    // Passes on whether an earlier sign-in ended by itself, as fail() recorded it in the cover.
    Q_EMIT signInRequested(coverEnded());
}

void AskModel::signInToReport()
{
    Q_EMIT signInRequested(false);
}

void AskModel::update()
{
    Q_EMIT updateRequested();
}

// ---- The views' reads ----

QString AskModel::phaseName() const
{
    // Without a default, a compiler can warn when a new phase has no name here. The return below
    // is for values outside the enum.
    switch (m_phase.kind) {
    case Phase::Case::idle: return QStringLiteral("idle");
    case Phase::Case::waiting: return QStringLiteral("waiting");
    case Phase::Case::streaming: return QStringLiteral("streaming");
    case Phase::Case::done: return QStringLiteral("done");
    case Phase::Case::broken: return QStringLiteral("broken");
    case Phase::Case::failed: return QStringLiteral("failed");
    }
    return {};
}

QString AskModel::failureTitle() const
{
    // Phase::of() leaves the failure empty, so this and the four reads below give empty or false
    // outside the failed phase.
    return m_phase.failure ? m_phase.failure->title : QString();
}

QString AskModel::failureDetail() const
{
    return m_phase.failure ? m_phase.failure->detail.value_or(QString()) : QString();
}

bool AskModel::failureCanRetry() const
{
    return m_phase.failure && m_phase.failure->canRetry;
}

bool AskModel::failureOffersUpgrade() const
{
    return m_phase.failure && m_phase.failure->offersUpgrade;
}

bool AskModel::failureOffersContact() const
{
    return m_phase.failure && m_phase.failure->offersContact;
}

QString AskModel::coverName() const
{
    if (!m_cover)
        return {};
    return m_cover->kind == Cover::Case::update ? QStringLiteral("update") : QStringLiteral("signIn");
}

QString AskModel::kindName() const
{
    return m_kind ? json::rawValue(*m_kind) : QString();
}

QString AskModel::suggestedWriteName() const
{
    const std::optional<Write> how = suggestedWrite();
    if (!how)
        return {};
    // These names are the ones writeNamed() accepts, so a view can hand the suggestion straight
    // back.
    return *how == Write::replace ? QStringLiteral("replace") : QStringLiteral("insertBelow");
}
