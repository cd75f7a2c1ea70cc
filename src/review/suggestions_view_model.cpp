#include "review/suggestions_view_model.h"

#include "common/clock.h"
#include "common/logging.h"
#include "model/check_targets.h"
#include "model/domain_profile.h"
#include "model/language_tags.h"
#include "platform/pasteboard.h"
#include "review/announcer.h"
#include "review/review_view_texts.h"
#include "review/suggestion_card_list.h"
#include "speech/speaker.h"
#include "ui/typography.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>

PARLAVENT_LOGGER(lcSuggestionsViewModel, "SuggestionsViewModel")

namespace {

QString reviewText(const char* text)
{
    return QCoreApplication::translate("SuggestionsViewModel", text);
}

// The settings title of a writing context, as the tone line shows it.
QString domainTitle(const std::optional<QString>& slug)
{
    const DomainProfile profile =
        slug ? json::fromRawValue<DomainProfile>(*slug).value_or(defaultDomainProfile) : defaultDomainProfile;
    if (profile == DomainProfile::businessFinance)
        return reviewText("Business & finance");
    return label(profile);
}

// The screen-reader text of a finished stream: how many, and where the first one is.
QString readyAnnouncement(qsizetype count, ReplacementScope scope)
{
    if (scope == ReplacementScope::wholeSelection)
        return inflectedText(reviewText("^[%1 proposal](inflect: true) ready. Proposal 1 of %1.").arg(count));
    return inflectedText(reviewText("^[%1 suggestion](inflect: true) ready. Sentence 1 of %1.").arg(count));
}

std::vector<QUuid> newRowIDs(std::size_t count)
{
    std::vector<QUuid> ids;
    ids.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        ids.push_back(QUuid::createUuid());
    return ids;
}

}  // namespace

SuggestionsViewModel::SuggestionsViewModel(Services services, std::vector<Suggestion> suggestions, AXElement element,
                                           std::optional<SuggestionRange> selectedTextRange, ReplacementScope replacementScope,
                                           QString profileName, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_suggestions(std::move(suggestions)),
      m_displayState(m_suggestions.empty() ? SuggestionsDisplayState::loading() : SuggestionsDisplayState::ready()),
      m_replacementScope(replacementScope), m_profileName(std::move(profileName)), m_element(std::move(element)),
      m_selectedTextRange(selectedTextRange),
      m_selectionStart(selectedTextRange ? std::optional<qint64>(selectedTextRange->location) : std::nullopt),
      m_rowIDs(newRowIDs(m_suggestions.size())), m_toneContext(domainTitle(std::nullopt)), m_undoExpiry(lcSuggestionsViewModel),
      m_timers(lcSuggestionsViewModel)
{
    if (m_services.speaker)
        connect(m_services.speaker, &Speaker::speakingTextChanged, this, &SuggestionsViewModel::changed);
    m_cardList = new SuggestionCardList(this);
    m_cardList->setCards(cards());
    // Connected first, so the list is current before any view hears of the change.
    connect(this, &SuggestionsViewModel::changed, m_cardList, [this] { m_cardList->setCards(cards()); });
}

SuggestionsViewModel::~SuggestionsViewModel() = default;

void SuggestionsViewModel::layoutChanged() const
{
    if (m_onDisplayStateChange)
        m_onDisplayStateChange();
}

void SuggestionsViewModel::setDisplayState(const SuggestionsDisplayState& state)
{
    assign(m_displayState, state);
    layoutChanged();
}

void SuggestionsViewModel::setAutoCheckOffer(const std::optional<AutoCheckOffer>& offer)
{
    assign(m_autoCheckOffer, offer);
    layoutChanged();
}

void SuggestionsViewModel::setReporter(std::shared_ptr<SuggestionReporter> reporter)
{
    if (m_reporter != reporter) {
        m_reporter = std::move(reporter);
        Q_EMIT changed();
    }
    layoutChanged();
}

void SuggestionsViewModel::clearMarks()
{
    assign(m_staleRowIDs, {});
    assign(m_writeErrorRowIDs, {});
}

// ---- The check ----

void SuggestionsViewModel::begin(const WritingProfile& profile, const QString& text, bool takesLonger,
                                 const std::vector<ContentBlocks::Block>& blocks, SuggestionMode mode, bool awaitsTone)
{
    assign(m_checkedMode, mode);
    assign(m_awaitsTone, awaitsTone);
    if (m_profileID)
        assign(m_isCheckingAgain, true);
    assign(m_takesLonger, takesLonger);
    assign(m_checkedText, std::optional<QString>(text));
    const qint64 variations = profile.steeringContext().variationCount();
    assign(m_expected, variations < 2 ? qint64(1) : variations);
    assign(m_vacant, qint64(0));
    assign(m_isArriving, false);
    assign(m_arrivedCount, qint64(0));
    assign(m_readEnd, qint64(0));
    assign(m_brokeOff, false);
    assign(m_acceptedEdits, {});
    assign(m_profileID, std::optional<QUuid>(profile.id));
    assign(m_profileName, profile.name);
    assign(m_mixedNote, mixedContentNote(blocks));
    assign(m_replacementScope,
           mode == SuggestionMode::rewrite && !m_mixedNote ? ReplacementScope::wholeSelection : ReplacementScope::sentence);
    assign(m_leftOutCount, qint64(0));
    assign(m_copiedNote, {});
    assign(m_emptyDetail, {});
    assign(m_suggestions, {});
    assign(m_rowIDs, {});
    clearMarks();
    assign(m_failureDetail, {});
    assign(m_sameFixesNote, {});
    assign(m_reportAnswer, {});
    setReporter(nullptr);
    assign(m_reportedMissed, false);
    assign(m_tone, {});
    assign(m_toneContext, domainTitle(profile.contextSlug));
    assign(m_isFinished, false);
    setDisplayState(SuggestionsDisplayState::loading());
}

void SuggestionsViewModel::showAnswer(std::vector<Suggestion> suggestions, qint64 leftOutCount,
                                      std::optional<SuggestionReport::Answer> reportAnswer)
{
    const bool proposalsLoading = isLoadingProposals();
    assign(m_leftOutCount, leftOutCount);
    assign(m_reportAnswer, reportAnswer);
    const qint64 count = qint64(suggestions.size());
    assign(m_rowIDs, newRowIDs(suggestions.size()));
    assign(m_suggestions, suggestions);
    clearMarks();
    if (count > 0 && proposalsLoading)
        clearPlaceholders(m_expected - count);
    setDisplayState(count > 0 ? SuggestionsDisplayState::ready() : SuggestionsDisplayState::empty(0));
}

void SuggestionsViewModel::showNoSuggestions(qint64 inputUnitCount, qint64 leftOutCount,
                                             std::optional<SuggestionReport::Answer> reportAnswer)
{
    assign(m_vacant, qint64(0));
    assign(m_leftOutCount, leftOutCount);
    assign(m_reportAnswer, reportAnswer);
    assign(m_suggestions, {});
    assign(m_rowIDs, {});
    clearMarks();
    setDisplayState(SuggestionsDisplayState::empty(inputUnitCount));
}

void SuggestionsViewModel::fail(const QString& message, const std::optional<QString>& detail)
{
    assign(m_vacant, qint64(0));
    assign(m_reportAnswer, {});
    setReporter(nullptr);
    assign(m_suggestions, {});
    assign(m_rowIDs, {});
    clearMarks();
    assign(m_failureDetail, detail);
    if (m_autoCheckOffer == AutoCheckOffer::asking)
        setAutoCheckOffer(std::nullopt);
    setDisplayState(SuggestionsDisplayState::failure(message));
}

void SuggestionsViewModel::receiveTone(std::vector<ToneLabel> labels, bool fits, std::vector<ToneReading::Reason> because)
{
    assign(m_tone, std::optional<ToneReading>(ToneReading{std::move(labels), fits, std::move(because)}));
    assign(m_awaitsTone, false);
    layoutChanged();
}

void SuggestionsViewModel::finish()
{
    assign(m_isFinished, true);
    assign(m_awaitsTone, false);
    if (m_comparisonBase) {
        if (!m_suggestions.empty() && sameFixes(m_suggestions, *m_comparisonBase))
            assign(m_sameFixesNote,
                   std::optional<QString>(
                       reviewText("Same fixes with \u201c%1\u201d. Profiles change tone, not grammar.").arg(m_profileName)));
        assign(m_comparisonBase, {});
    }
}

// ---- Streaming intake ----

void SuggestionsViewModel::receive(const std::vector<Suggestion>& batch)
{
    if (batch.empty())
        return;
    const bool wasArriving = m_isArriving;
    assign(m_isArriving, true);
    assign(m_arrivedCount, m_arrivedCount + qint64(batch.size()));
    // Appended in place: one pass over the batch, each suggestion moved past the accepted fixes.
    for (Suggestion suggestion : batch) {
        m_readEnd = std::max(m_readEnd, suggestion.range.location + suggestion.range.length);
        qint64 location = suggestion.range.location;
        const qint64 length = suggestion.range.length;
        bool stale = false;
        for (const AcceptedEdit& edit : m_acceptedEdits) {
            if (location >= edit.end)
                location += edit.delta;
            else if (edit.location < location + length)
                stale = true;
        }
        suggestion.range.location = location;
        const QUuid id = QUuid::createUuid();
        m_suggestions.push_back(std::move(suggestion));
        m_rowIDs.push_back(id);
        if (stale)
            m_staleRowIDs.insert(id);
    }
    Q_EMIT changed();
    if (wasArriving) {
        layoutChanged();
        return;
    }
    setDisplayState(SuggestionsDisplayState::ready());
    QPointer<SuggestionsViewModel> self(this);
    m_services.announcer->post(reviewText("1 so far. Checking the rest\u2026"), [self] { return self && self->m_isArriving; });
}

void SuggestionsViewModel::streamEnded(qint64 leftOutCount, std::optional<SuggestionReport::Answer> reportAnswer)
{
    assign(m_isArriving, false);
    assign(m_leftOutCount, leftOutCount);
    assign(m_reportAnswer, reportAnswer);
    clearPlaceholders(m_replacementScope == ReplacementScope::wholeSelection ? m_expected - m_arrivedCount : 1);
    if (m_suggestions.empty()) {
        if (m_onEmpty)
            m_onEmpty();
        return;
    }
    layoutChanged();
    QPointer<SuggestionsViewModel> self(this);
    m_services.announcer->post(readyAnnouncement(qsizetype(m_suggestions.size()), m_replacementScope),
                               [self] { return self && !self->m_isArriving; });
}

void SuggestionsViewModel::streamBrokeOff(const QString& message, const std::optional<QString>& detail)
{
    assign(m_isArriving, false);
    if (m_suggestions.empty()) {
        fail(message, detail);
        return;
    }
    if (m_autoCheckOffer == AutoCheckOffer::asking)
        setAutoCheckOffer(std::nullopt);
    assign(m_brokeOff, true);
    if (m_replacementScope == ReplacementScope::wholeSelection)
        clearPlaceholders(m_expected - m_arrivedCount);
    layoutChanged();
    m_services.announcer->post(CheckSources::failedTitle());
}

void SuggestionsViewModel::stopArriving()
{
    assign(m_isArriving, false);
    if (m_onStopArriving)
        m_onStopArriving();
    clearPlaceholders(m_expected - m_arrivedCount);
}

void SuggestionsViewModel::clearPlaceholders(qint64 count)
{
    if (count <= 0)
        return;
    assign(m_vacant, count);
    // Each timer clears whatever is vacant when it fires; a later call does not cancel it.
    const auto wait = std::chrono::milliseconds(160 + 50 * (count - 1));
    m_timers.start([this, wait](std::stop_token token) -> QCoro::Task<> {
        co_await m_services.clock->sleep(wait, token);
        throwIfCancelled(token);
        if (m_vacant >= 1) {
            assign(m_vacant, qint64(0));
            layoutChanged();
        }
    });
}

bool SuggestionsViewModel::isLoadingProposals() const
{
    return m_displayState.isLoading() && m_replacementScope == ReplacementScope::wholeSelection && m_checkedText;
}

std::optional<double> SuggestionsViewModel::readFraction() const
{
    if (!m_isArriving || m_replacementScope != ReplacementScope::sentence || !m_checkedText || m_checkedText->isEmpty())
        return std::nullopt;
    return std::min(1.0, double(m_readEnd) / double(m_checkedText->size()));
}

// ---- Profile answers ----

SuggestionsViewModel::Answer SuggestionsViewModel::saveAnswer() const
{
    return {m_suggestions,  m_rowIDs,      m_displayState, m_sources,        m_failureDetail, m_sameFixesNote, m_replacementScope,
            m_leftOutCount, m_emptyDetail, m_reportAnswer, m_reportedMissed, m_tone,          m_toneContext};
}

void SuggestionsViewModel::restoreAnswer(const Answer& answer, const WritingProfile& profile)
{
    assign(m_profileID, std::optional<QUuid>(profile.id));
    assign(m_profileName, profile.name);
    assign(m_replacementScope, answer.replacementScope);
    assign(m_suggestions, answer.suggestions);
    assign(m_rowIDs, answer.rowIDs);
    clearMarks();
    assign(m_sources, answer.sources);
    assign(m_failureDetail, answer.failureDetail);
    assign(m_sameFixesNote, answer.sameFixesNote);
    assign(m_leftOutCount, answer.leftOutCount);
    assign(m_emptyDetail, answer.emptyDetail);
    assign(m_reportAnswer, answer.reportAnswer);
    assign(m_reportedMissed, answer.reportedMissed);
    assign(m_tone, answer.tone);
    assign(m_toneContext, answer.toneContext);
    setReporter(nullptr);
    assign(m_vacant, qint64(0));
    assign(m_isFinished, true);
    setDisplayState(answer.displayState);
}

// ---- Accepting fixes ----

WriteResult SuggestionsViewModel::copyFixedText(const Suggestion& suggestion)
{
    if (!m_clipboardText)
        return WriteResult::stale();
    const QString& text = *m_clipboardText;
    const qint64 location = suggestion.range.location;
    const qint64 length = suggestion.range.length;
    if (location < 0 || length < 0 || location + length > text.size())
        return WriteResult::stale();
    if (QStringView(text).mid(location, length) != suggestion.original)
        return WriteResult::stale();
    QString fixed = text;
    fixed.replace(location, length, suggestion.replacement);
    const QString copied = m_mixedNote ? suggestion.replacement : fixed;
    // A clipboard that another program kept took nothing: the fix stays to be tried again.
    if (!m_services.pasteboard->write({PasteboardItem{{PasteboardType::plainText, copied.toUtf8()}}}))
        return WriteResult::writeError(AXError::cannotComplete);
    assign(m_clipboardText, std::optional<QString>(fixed));
    if (m_mixedNote)
        assign(m_copiedNote,
               std::optional<QString>(reviewText("Copied \u2014 paste over \u201c%1\u201d").arg(suggestion.original)));
    return WriteResult::success();
}

WriteResult SuggestionsViewModel::write(const Suggestion& fix)
{
    if (m_clipboardText)
        return copyFixedText(fix);
    return m_services.writeFix(fix, m_element, m_selectedTextRange);
}

void SuggestionsViewModel::removeRow(qsizetype index)
{
    const QUuid id = m_rowIDs[std::size_t(index)];
    m_suggestions.erase(m_suggestions.begin() + index);
    m_rowIDs.erase(m_rowIDs.begin() + index);
    m_staleRowIDs.remove(id);
    m_writeErrorRowIDs.remove(id);
    ++m_removals;
    Q_EMIT changed();
}

void SuggestionsViewModel::endUndoWindow()
{
    m_undoExpiry.cancelAll();
    assign(m_acceptedAll, {});
}

void SuggestionsViewModel::callOnEmptyWhenDone()
{
    if (m_suggestions.empty() && !m_isArriving && m_onEmpty)
        m_onEmpty();
}

void SuggestionsViewModel::accept(qsizetype index)
{
    if (index < 0 || index >= qsizetype(m_suggestions.size()) || index >= qsizetype(m_rowIDs.size()))
        return;
    const Suggestion fix = m_suggestions[std::size_t(index)];
    const QUuid id = m_rowIDs[std::size_t(index)];
    const WriteResult result = write(fix);
    switch (result.kind()) {
    case WriteResult::Kind::stale: {
        QSet<QUuid> stale = m_staleRowIDs;
        stale.insert(id);
        assign(m_staleRowIDs, stale);
        m_services.announcer->post(ReviewCardProblem{ReviewCardProblem::Kind::stale, std::nullopt}.message());
        qCInfo(lcSuggestionsViewModel, "Suggestions popup: accept refused stale at offset %lld",
               static_cast<long long>(fix.range.location));
        return;
    }
    case WriteResult::Kind::writeError: {
        QSet<QUuid> failed = m_writeErrorRowIDs;
        failed.insert(id);
        assign(m_writeErrorRowIDs, failed);
        m_services.announcer->post(writeProblem().message());
        if (m_clipboardText)
            qCCritical(lcSuggestionsViewModel, "Suggestions popup: copy failed, the clipboard was not taken");
        else
            qCCritical(lcSuggestionsViewModel, "Suggestions popup: write error AXError %d", int(codeOf(result.error())));
        return;
    }
    case WriteResult::Kind::success: break;
    }
    const qint64 start = fix.range.location;
    const qint64 end = start + fix.range.length;
    const qint64 delta = fix.replacement.size() - fix.original.size();
    removeRow(index);
    if (m_selectedTextRange)
        assign(m_selectedTextRange,
               std::optional<SuggestionRange>({m_selectedTextRange->location, m_selectedTextRange->length + delta}));
    for (std::size_t i = 0; i < m_suggestions.size(); ++i) {
        Suggestion& other = m_suggestions[i];
        if (other.range.location < end) {
            if (other.range.location + other.range.length > start && i < m_rowIDs.size())
                m_staleRowIDs.insert(m_rowIDs[i]);
        } else {
            other.range.location += delta;
        }
    }
    Q_EMIT changed();
    if (m_clipboardText && m_mixedNote && m_selectionStart)
        assign(m_selectedTextRange, std::optional<SuggestionRange>({*m_selectionStart + start, fix.original.size()}));
    m_acceptedEdits.push_back({start, end, delta});
    assign(m_hasAccepted, true);
    assign(m_answers, {});
    if (!m_isAcceptingAll)
        endUndoWindow();
    qCInfo(lcSuggestionsViewModel, "Suggestions popup: accepted suggestion, %lld remaining",
           static_cast<long long>(m_suggestions.size()));
    if (m_isArriving && m_replacementScope == ReplacementScope::wholeSelection)
        stopArriving();
    if (!m_isAcceptingAll)
        callOnEmptyWhenDone();
}

void SuggestionsViewModel::skip(qsizetype index)
{
    if (index < 0 || index >= qsizetype(m_suggestions.size()) || index >= qsizetype(m_rowIDs.size()))
        return;
    endUndoWindow();
    removeRow(index);
    qCInfo(lcSuggestionsViewModel, "Suggestions popup: skipped suggestion, %lld remaining",
           static_cast<long long>(m_suggestions.size()));
    callOnEmptyWhenDone();
}

void SuggestionsViewModel::skipRow(const QUuid& id)
{
    setReporter(nullptr);
    const auto found = std::find(m_rowIDs.begin(), m_rowIDs.end(), id);
    if (found != m_rowIDs.end())
        skip(found - m_rowIDs.begin());
}

bool SuggestionsViewModel::isStale(qsizetype index) const
{
    return index >= 0 && index < qsizetype(m_rowIDs.size()) && m_staleRowIDs.contains(m_rowIDs[std::size_t(index)]);
}

ReviewCardProblem SuggestionsViewModel::writeProblem() const
{
    // Fixes of a selection that could not be written go to the clipboard instead.
    if (m_clipboardText)
        return {ReviewCardProblem::Kind::notCopied, std::nullopt};
    return {ReviewCardProblem::Kind::writeRefused, m_targetAppName};
}

bool SuggestionsViewModel::hadWriteError(qsizetype index) const
{
    return index >= 0 && index < qsizetype(m_rowIDs.size()) && m_writeErrorRowIDs.contains(m_rowIDs[std::size_t(index)]);
}

qsizetype SuggestionsViewModel::acceptableCount() const
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < qsizetype(m_suggestions.size()); ++i)
        if (!isStale(i))
            ++count;
    return count;
}

bool SuggestionsViewModel::offersAcceptAll() const
{
    return m_replacementScope == ReplacementScope::sentence && !m_isArriving && m_displayState.isReady() && !m_reporter
        && !(m_clipboardText && m_mixedNote) && acceptableCount() >= 2;
}

void SuggestionsViewModel::acceptAll()
{
    AcceptedAll::Before before{m_suggestions, m_rowIDs,      m_selectedTextRange, m_clipboardText, m_acceptedEdits,
                               m_hasAccepted, m_staleRowIDs, m_writeErrorRowIDs,  m_answers,       m_comparisonBase};
    m_isAcceptingAll = true;
    std::vector<Suggestion> fixes;
    qsizetype i = 0;
    while (i < qsizetype(m_suggestions.size())) {
        if (i < qsizetype(m_rowIDs.size()) && m_staleRowIDs.contains(m_rowIDs[std::size_t(i)])) {
            ++i;
            continue;
        }
        const std::size_t count = m_suggestions.size();
        const Suggestion fix = m_suggestions[std::size_t(i)];
        accept(i);
        if (m_suggestions.size() == count)
            break;
        fixes.push_back(fix);
    }
    m_isAcceptingAll = false;
    if (fixes.empty())
        return;
    const qsizetype written = qsizetype(fixes.size());
    assign(m_acceptedAll, std::optional<AcceptedAll>(AcceptedAll{std::move(fixes), std::move(before)}));
    m_services.announcer->post(inflectedText(reviewText("^[%1 fix](inflect: true) accepted").arg(written)));
    m_undoExpiry.restart([this](std::stop_token token) -> QCoro::Task<> {
        co_await m_services.clock->sleep(undoTime, token);
        throwIfCancelled(token);
        assign(m_acceptedAll, {});
        callOnEmptyWhenDone();
    });
}

void SuggestionsViewModel::undoAcceptAll()
{
    if (!m_acceptedAll)
        return;
    const AcceptedAll record = *m_acceptedAll;
    endUndoWindow();
    for (auto fix = record.fixes.rbegin(); fix != record.fixes.rend(); ++fix) {
        Suggestion reverse = *fix;
        reverse.range.length = fix->replacement.size();
        reverse.original = fix->replacement;
        reverse.replacement = fix->original;
        if (write(reverse).kind() != WriteResult::Kind::success) {
            qCInfo(lcSuggestionsViewModel, "Suggestions popup: undo stopped, the text changed since Accept all");
            if (m_onEmpty)
                m_onEmpty();
            return;
        }
        if (m_selectedTextRange)
            assign(
                m_selectedTextRange,
                std::optional<SuggestionRange>({m_selectedTextRange->location,
                                                m_selectedTextRange->length + fix->original.size() - fix->replacement.size()}));
    }
    const AcceptedAll::Before& before = record.before;
    assign(m_suggestions, before.suggestions);
    assign(m_rowIDs, before.rowIDs);
    assign(m_selectedTextRange, before.selectedTextRange);
    assign(m_clipboardText, before.clipboardText);
    assign(m_acceptedEdits, before.acceptedEdits);
    assign(m_hasAccepted, before.hasAccepted);
    assign(m_staleRowIDs, before.staleRowIDs);
    assign(m_writeErrorRowIDs, before.writeErrorRowIDs);
    assign(m_answers, before.answers);
    assign(m_comparisonBase, before.comparisonBase);
    if (m_clipboardText)
        m_services.pasteboard->write({PasteboardItem{{PasteboardType::plainText, m_clipboardText->toUtf8()}}});
}

// ---- Status, notes, reports and profiles ----

QString SuggestionsViewModel::statusTitle() const
{
    if (m_displayState.isEmpty())
        return m_leftOutCount <= 0 ? reviewText("No issues found") : reviewText("No fixes to show");
    if (const auto* failure = std::get_if<SuggestionsDisplayState::Failure>(&m_displayState.state))
        return failure->message;
    if (m_displayState.isReady())
        return m_isArriving ? reviewText("Checking the rest\u2026") : reviewText("Suggestions ready");
    if (m_isCheckingAgain)
        return reviewText("Checking again with \u201c%1\u201d").arg(m_profileName);
    if (m_sources.cloud)
        return reviewText("Checking with %1").arg(m_sources.cloud->provider);
    return reviewText("Checking selection\u2026");
}

std::optional<QString> SuggestionsViewModel::statusDetail() const
{
    if (const auto* empty = std::get_if<SuggestionsDisplayState::Empty>(&m_displayState.state)) {
        if (m_leftOutCount > 0)
            return reviewText("%1 suggestions would have changed the layout, so they aren\u2019t shown.")
                .arg(QLocale().toString(m_leftOutCount));
        if (m_emptyDetail)
            return m_emptyDetail;
        return reviewText("%1 characters").arg(QLocale().toString(empty->inputUnitCount));
    }
    if (const auto* failure = std::get_if<SuggestionsDisplayState::Failure>(&m_displayState.state)) {
        if (m_failureDetail)
            return m_failureDetail;
        return CheckSources::failureText(failure->message);
    }
    if (m_displayState.isReady())
        return std::nullopt;
    return takesLongerText(m_sources.cloud, m_takesLonger);
}

std::optional<QString> SuggestionsViewModel::noteLines() const
{
    if (m_leftOutCount == 0)
        return std::nullopt;
    if (m_leftOutCount == 1)
        return reviewText("1 more suggestion would have changed the layout, so it isn\u2019t shown.");
    return reviewText("%1 more suggestions would have changed the layout, so they aren\u2019t shown.")
        .arg(QLocale().toString(m_leftOutCount));
}

bool SuggestionsViewModel::offersMissedReport() const
{
    return m_displayState.isEmpty() && m_reportAnswer && m_leftOutCount == 0 && !m_emptyDetail && !m_reportedMissed;
}

qint64 SuggestionsViewModel::placeholderCount() const
{
    if (isLoadingProposals())
        return m_expected;
    if (m_isArriving)
        return m_replacementScope == ReplacementScope::sentence ? 1 : std::max<qint64>(0, m_expected - m_arrivedCount);
    return m_vacant;
}

bool SuggestionsViewModel::offersToneRewrite() const
{
    if (!m_onWayOut || !m_isFinished || m_hasAccepted || !m_checkedText)
        return false;
    const QStringList languages = m_services.preferredLanguages ? m_services.preferredLanguages() : QStringList();
    const QString language = firstLanguageOtherThan(QString(), languages).value_or(QStringLiteral("en"));
    return !CheckTargets::sizeLimit(*m_checkedText, true, 1, true, language).has_value();
}

std::shared_ptr<SuggestionReporter>
SuggestionsViewModel::newReporter(SuggestionReporter::Kind kind, std::optional<QUuid> rowID,
                                  std::function<SuggestionReport(SuggestionReport::Reason)> draft, bool takesNote,
                                  std::function<void()> onSent)
{
    const bool ownKey = std::holds_alternative<SuggestionReport::OwnKeyAnswer>(*m_reportAnswer);
    auto reporter = std::make_shared<SuggestionReporter>(m_services.reports, m_timers, rowID, kind, ownKey, std::move(draft));
    reporter->setTakesNote(takesNote);
    reporter->setOnSent(std::move(onSent));
    QPointer<SuggestionsViewModel> self(this);
    reporter->setOnChange([self] {
        if (self)
            self->layoutChanged();
    });
    return reporter;
}

void SuggestionsViewModel::reportMissed()
{
    if (!m_reportAnswer)
        return;
    const SuggestionReport::Mode mode =
        m_checkedMode == SuggestionMode::rewrite ? SuggestionReport::Mode::rewrite : SuggestionReport::Mode::check;
    auto draft = [answer = *m_reportAnswer, mode, scope = m_replacementScope](SuggestionReport::Reason reason) {
        return SuggestionReport{answer, std::nullopt, SuggestionReport::Surface::review, mode, scope, std::nullopt,
                                reason, std::nullopt};
    };
    QPointer<SuggestionsViewModel> self(this);
    setReporter(newReporter(SuggestionReporter::Kind::missed, std::nullopt, std::move(draft), false, [self] {
        if (self)
            self->markMissedReported();
    }));
}

void SuggestionsViewModel::makeReporter(qsizetype index)
{
    if (!m_reportAnswer)
        return;
    const std::vector<SuggestionRow> rows = suggestionRows(m_rowIDs, m_suggestions);
    if (index < 0 || index >= qsizetype(rows.size()))
        return;
    const SuggestionRow row = rows[std::size_t(index)];
    const SuggestionReport::Mode mode =
        m_checkedMode == SuggestionMode::rewrite ? SuggestionReport::Mode::rewrite : SuggestionReport::Mode::check;
    auto draft = [answer = *m_reportAnswer, mode, scope = m_replacementScope,
                  fix = row.suggestion](SuggestionReport::Reason reason) {
        return SuggestionReport{answer, fix.item,    SuggestionReport::Surface::review,
                                mode,   scope,       fix.category.value_or(SuggestionCategory::grammar),
                                reason, std::nullopt};
    };
    QPointer<SuggestionsViewModel> self(this);
    setReporter(newReporter(SuggestionReporter::Kind::check, row.id, std::move(draft), true, [self, id = row.id] {
        if (self)
            self->skipRow(id);
    }));
}

void SuggestionsViewModel::markMissedReported()
{
    assign(m_reportedMissed, true);
    setReporter(nullptr);
}

void SuggestionsViewModel::backOutOfReport()
{
    if (m_reporter && m_reporter->phase().kind == SuggestionReporter::Phase::Case::noting)
        m_reporter->setPhase(SuggestionReporter::Phase::of(SuggestionReporter::Phase::Case::choosing));
    else
        setReporter(nullptr);
}

void SuggestionsViewModel::checkWithProfile(const WritingProfile& profile)
{
    if (!m_onCheckProfile || m_hasAccepted)
        return;
    if (m_profileID == profile.id)
        return;
    if (m_isFinished && m_checkedMode == SuggestionMode::check && m_profileID) {
        QHash<QUuid, Answer> answers = m_answers;
        answers.insert(*m_profileID, saveAnswer());
        assign(m_answers, answers);
        assign(m_comparisonBase, std::optional<std::vector<Suggestion>>(m_suggestions));
    } else {
        assign(m_comparisonBase, {});
    }
    if (const auto kept = m_answers.constFind(profile.id); kept != m_answers.constEnd()) {
        restoreAnswer(*kept, profile);
        return;
    }
    m_onCheckProfile(profile);
}

void SuggestionsViewModel::takeWayOut(ToneLabel label)
{
    assign(m_answers, {});
    assign(m_comparisonBase, {});
    if (m_onWayOut)
        m_onWayOut(label);
}

// ---- Free functions ----

std::vector<SuggestionRow> suggestionRows(const std::vector<QUuid>& rowIDs, const std::vector<Suggestion>& suggestions)
{
    std::vector<SuggestionRow> rows;
    const std::size_t count = std::min(rowIDs.size(), suggestions.size());
    rows.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        rows.push_back({rowIDs[i], qsizetype(i), suggestions[i]});
    return rows;
}

std::optional<QString> sourceLabel(const CheckSources::Cloud& cloud)
{
    if (cloud.isHosted)
        return std::nullopt;
    QStringList parts;
    for (const QString& part : {cloud.model, cloud.credential})
        if (!part.isEmpty())
            parts << part;
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(QStringLiteral(", "));
}

std::optional<QString> takesLongerText(const std::optional<CheckSources::Cloud>& cloud, bool takesLonger)
{
    const std::optional<QString> label = cloud ? sourceLabel(*cloud) : std::nullopt;
    if (!takesLonger)
        return label;
    if (label)
        return reviewText("%1 \u00b7 this can take up to a minute").arg(*label);
    return reviewText("This can take up to a minute");
}

std::optional<QString> mixedContentNote(const std::vector<ContentBlocks::Block>& blocks)
{
    if (!ContentBlocks::hasStructuredBlocks(blocks))
        return std::nullopt;
    using Kind = ContentBlocks::Block::Kind;
    const auto any = [&](auto test) { return std::any_of(blocks.begin(), blocks.end(), test); };
    const auto attachments =
        std::count_if(blocks.begin(), blocks.end(), [](const auto& b) { return b.kind == Kind::attachment; });
    QStringList parts;
    if (any([](const auto& b) { return b.kind == Kind::cell || b.kind == Kind::fixed; }))
        parts << reviewText("a table");
    if (attachments == 1)
        parts << reviewText("an image");
    else if (attachments > 1)
        parts << reviewText("images");
    if (any([](const auto& b) { return b.kind == Kind::code; }))
        parts << reviewText("code");
    if (any([](const auto& b) { return b.kind == Kind::listItem; }))
        parts << reviewText("a list");
    // The C locale joins with commas alone; its texts are English, so is its list.
    const QLocale locale = QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
    return reviewText("This has %1, so each part is checked on its own.").arg(locale.createSeparatedList(parts));
}

bool sameFixes(const std::vector<Suggestion>& a, const std::vector<Suggestion>& b)
{
    if (a.size() != b.size())
        return false;
    const auto keys = [](const std::vector<Suggestion>& fixes) {
        QSet<QString> set;
        for (const Suggestion& fix : fixes)
            set.insert(QString::number(fix.range.location) + u':' + QString::number(fix.range.length) + u':' + fix.replacement);
        return set;
    };
    return keys(a) == keys(b);
}

QString checkedSummary(qint64 count, const std::optional<QString>& source)
{
    const QString counted = reviewText("%1 characters").arg(QLocale().toString(count));
    if (!source)
        return counted;
    return reviewText("%1, checked by %2").arg(counted, *source);
}
