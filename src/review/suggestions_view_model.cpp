/*
 * Runs one review from the start of a check to its answer, and the switches between writing
 * profiles. begin resets what the previous check left, then the answer comes in whole, comes as a
 * stream, or fails, and finish closes the check. Rows, status, notes, stream, reports and
 * write-back live in member objects whose change signals are forwarded as this object's own, which
 * also refreshes the card list. An answer finished under one profile can be kept and restored
 * without a new check. The free functions at the end build the texts for sources, mixed content
 * and counts, and compare two sets of fixes.
 */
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
#include "ui/typography.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>

PARLAVENT_LOGGER(lcSuggestionsViewModel, "SuggestionsViewModel")

namespace {

// The settings title of a writing context, as the tone line shows it.
QString domainTitle(const std::optional<QString>& slug)
{
    // A missing slug and one that names no known profile both end at the default profile.
    const DomainProfile profile =
        slug ? json::fromRawValue<DomainProfile>(*slug).value_or(defaultDomainProfile) : defaultDomainProfile;
    if (profile == DomainProfile::businessFinance)
        return SuggestionsViewModel::tr("Business & finance");
    return label(profile);
}

}  // namespace

SuggestionsViewModel::SuggestionsViewModel(Services services, std::vector<Suggestion> suggestions, AXElement element,
                                           std::optional<SuggestionRange> selectedTextRange, ReplacementScope replacementScope,
                                           QString profileName, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_replacementScope(replacementScope), m_profileName(std::move(profileName)),
      m_writeBack(m_services.writeFix, m_services.pasteboard, std::move(element)),
      m_toneContext(domainTitle(std::nullopt)), m_reports(m_services.reports), m_stream(m_services.clock), m_speech(m_services.speaker),
      m_status({m_rows, m_stream, m_reports, m_writeBack},
               suggestions.empty() ? SuggestionsDisplayState::loading() : SuggestionsDisplayState::ready()),
      m_notes(m_status),
      m_accepting({m_rows, m_writeBack, m_profileAnswers, m_stream, m_services.announcer, m_services.clock}, selectedTextRange)
{
    // Rows and context are filled before the signals are connected, so none of this reaches
    // listeners as a change.
    m_rows.show(suggestions);
    updateAcceptContext();
    connect(&m_rows, &ReviewRows::changed, this, &SuggestionsViewModel::changed);
    connect(&m_accepting, &ReviewAccepting::changed, this, &SuggestionsViewModel::changed);
    // Taking a proposal ends the stream: stopArriving clears the arriving flag and the
    // placeholders still missing.
    connect(&m_accepting, &ReviewAccepting::proposalAccepted, this, &SuggestionsViewModel::stopArriving);
    connect(&m_accepting, &ReviewAccepting::emptied, this, &SuggestionsViewModel::emptied);
    connect(&m_accepting, &ReviewAccepting::undoStopped, this, &SuggestionsViewModel::emptied);
    connect(&m_writeBack, &ReviewWriteBack::changed, this, &SuggestionsViewModel::changed);
    connect(&m_profileAnswers, &ProfileAnswers::changed, this, &SuggestionsViewModel::changed);
    connect(&m_stream, &ReviewStream::changed, this, &SuggestionsViewModel::changed);
    connect(&m_stream, &ReviewStream::layoutChanged, this, &SuggestionsViewModel::layoutChanged);
    connect(&m_reports, &ReviewReports::changed, this, &SuggestionsViewModel::changed);
    connect(&m_reports, &ReviewReports::layoutChanged, this, &SuggestionsViewModel::layoutChanged);
    connect(&m_status, &ReviewStatus::changed, this, &SuggestionsViewModel::changed);
    connect(&m_notes, &ReviewNotes::changed, this, &SuggestionsViewModel::changed);
    connect(&m_status, &ReviewStatus::actionChosen, this, &SuggestionsViewModel::runStatusAction);
    m_cardList = new SuggestionCardList(this);
    // Filled by hand once, because the rows were shown before the list existed; later updates come
    // through the connection below.
    m_cardList->setCards(cards());
    // Connected first, so the list is current before any view hears of the change.
    connect(this, &SuggestionsViewModel::changed, m_cardList, [this] { m_cardList->setCards(cards()); });
}

SuggestionsViewModel::~SuggestionsViewModel() = default;

// Asks for a new layout even when the state is equal to the old one, so callers set it last, once
// the data it shows is in place.
void SuggestionsViewModel::setDisplayState(const SuggestionsDisplayState& state)
{
    m_status.setDisplayState(state);
    Q_EMIT layoutChanged();
}

void SuggestionsViewModel::setAutoCheckOffer(const std::optional<AutoCheckOffer>& offer)
{
    assign(m_autoCheckOffer, offer);
    Q_EMIT layoutChanged();
}

void SuggestionsViewModel::setReporter(std::shared_ptr<SuggestionReporter> reporter)
{
    m_reports.setReporter(std::move(reporter));
}

// ---- The check ----

void SuggestionsViewModel::begin(const WritingProfile& profile, const QString& text, bool takesLonger,
                                 const std::vector<ContentBlocks::Block>& blocks, SuggestionMode mode, bool awaitsTone)
{
    assign(m_checkedMode, mode);
    assign(m_awaitsTone, awaitsTone);
    // A profile id is left from an earlier check, so the first check does not count as checking
    // again. This has to be read before the id is assigned further down.
    if (m_profileID)
        assign(m_isCheckingAgain, true);
    assign(m_takesLonger, takesLonger);
    assign(m_checkedText, std::optional<QString>(text));
    const qint64 variations = profile.steeringContext().variationCount();
    // At least one result is expected: 0 or 1 variations give 1, and 3 give 3.
    m_stream.start(variations < 2 ? qint64(1) : variations);
    m_accepting.startCheck();
    assign(m_profileID, std::optional<QUuid>(profile.id));
    assign(m_profileName, profile.name);
    m_notes.setMixed(mixedContentNote(blocks));
    // Depends on the mixed-content note set just above. A rewrite replaces the whole selection
    // only when the text has no structured blocks; a table or list in it makes the review go
    // sentence by sentence.
    assign(m_replacementScope,
           mode == SuggestionMode::rewrite && !m_notes.mixed() ? ReplacementScope::wholeSelection : ReplacementScope::sentence);
    // Needs the profile name, note and scope assigned above, so it cannot move further up.
    updateAcceptContext();
    m_status.setLeftOutCount(0);
    m_writeBack.setCopiedNote({});
    m_status.setEmptyDetail({});
    m_rows.clear();
    m_status.setFailureDetail({});
    m_notes.setSameFixes({});
    m_reports.setReportAnswer({});
    setReporter(nullptr);
    m_reports.setReportedMissed(false);
    assign(m_tone, {});
    assign(m_toneContext, domainTitle(profile.contextSlug));
    assign(m_isFinished, false);
    // Comes last, so the layout it triggers finds the old rows, notes, report and tone already
    // cleared.
    setDisplayState(SuggestionsDisplayState::loading());
}

void SuggestionsViewModel::showAnswer(std::vector<Suggestion> suggestions, qint64 leftOutCount,
                                      std::optional<SuggestionReport::Answer> reportAnswer)
{
    // Asked before the display state changes, since the answer is true only while the review is
    // loading.
    const bool proposalsLoading = isLoadingProposals();
    m_status.setLeftOutCount(leftOutCount);
    m_reports.setReportAnswer(reportAnswer);
    const qint64 count = qint64(suggestions.size());
    m_rows.show(suggestions);
    // Clears the places that no proposal will fill: with 3 expected and 2 received, 1 is cleared.
    if (count > 0 && proposalsLoading)
        m_stream.clearPlaceholders(m_stream.expected() - count);
    // The 0 stands for an unknown text length; showNoSuggestions is the path that passes the real
    // one.
    setDisplayState(count > 0 ? SuggestionsDisplayState::ready() : SuggestionsDisplayState::empty(0));
}

void SuggestionsViewModel::showNoSuggestions(qint64 inputUnitCount, qint64 leftOutCount,
                                             std::optional<SuggestionReport::Answer> reportAnswer)
{
    m_stream.setVacant(qint64(0));
    m_status.setLeftOutCount(leftOutCount);
    m_reports.setReportAnswer(reportAnswer);
    m_rows.clear();
    setDisplayState(SuggestionsDisplayState::empty(inputUnitCount));
}

void SuggestionsViewModel::fail(const QString& message, const std::optional<QString>& detail)
{
    // Placeholders, report and rows all go before the failure shows, so nothing of a partial
    // answer stays beside the message. An automatic-check offer is withdrawn only while it is
    // still asking.
    m_stream.setVacant(qint64(0));
    m_reports.setReportAnswer({});
    setReporter(nullptr);
    m_rows.clear();
    m_status.setFailureDetail(detail);
    if (m_autoCheckOffer == AutoCheckOffer::asking)
        setAutoCheckOffer(std::nullopt);
    setDisplayState(SuggestionsDisplayState::failure(message));
}

// Also ends the wait for a tone that begin may have started; finish ends it too, for a check that
// brings none.
void SuggestionsViewModel::receiveTone(std::vector<ToneLabel> labels, bool fits, std::vector<ToneReading::Reason> because)
{
    assign(m_tone, std::optional<ToneReading>(ToneReading{std::move(labels), fits, std::move(because)}));
    assign(m_awaitsTone, false);
    Q_EMIT layoutChanged();
}

void SuggestionsViewModel::finish()
{
    assign(m_isFinished, true);
    assign(m_awaitsTone, false);
    // The base is a one-time comparison: it is cleared whether or not the fixes match, so a later
    // check is not measured against it. Two empty answers get no note, because the rows must not
    // be empty.
    if (const std::optional<std::vector<Suggestion>>& base = m_profileAnswers.comparisonBase()) {
        if (!m_rows.isEmpty() && sameFixes(m_rows.suggestions(), *base))
            m_notes.setSameFixes(
                SuggestionsViewModel::tr("Same fixes with \u201c%1\u201d. Profiles change tone, not grammar.").arg(m_profileName));
        m_profileAnswers.setComparisonBase({});
    }
}

// ---- Profile answers ----

SuggestionsViewModel::Answer SuggestionsViewModel::saveAnswer() const
{
    // The values are matched by position, so a new one has to go in the same place here as in
    // Answer, and restoreAnswer has to put it back.
    return {m_rows.suggestions(),
            m_rows.rowIDs(),
            m_status.displayState(),
            m_sources,
            m_status.failureDetail(),
            m_notes.sameFixes(),
            m_replacementScope,
            m_status.leftOutCount(),
            m_status.emptyDetail(),
            m_reports.reportAnswer(),
            m_reports.reportedMissed(),
            m_tone,
            m_toneContext};
}

void SuggestionsViewModel::restoreAnswer(const Answer& answer, const WritingProfile& profile)
{
    assign(m_profileID, std::optional<QUuid>(profile.id));
    assign(m_profileName, profile.name);
    assign(m_replacementScope, answer.replacementScope);
    updateAcceptContext();
    // The saved ids come back with the suggestions, so the cards keep the identity they had before
    // the switch.
    m_rows.restore(answer.suggestions, answer.rowIDs);
    assign(m_sources, answer.sources);
    m_status.setFailureDetail(answer.failureDetail);
    m_notes.setSameFixes(answer.sameFixesNote);
    m_status.setLeftOutCount(answer.leftOutCount);
    m_status.setEmptyDetail(answer.emptyDetail);
    m_reports.setReportAnswer(answer.reportAnswer);
    m_reports.setReportedMissed(answer.reportedMissed);
    assign(m_tone, answer.tone);
    assign(m_toneContext, answer.toneContext);
    // Repeated because the context includes the cloud source, which was assigned only after the
    // first call.
    updateAcceptContext();
    setReporter(nullptr);
    m_stream.setVacant(qint64(0));
    // Marks the restored answer as finished, which lets checkWithProfile keep it again at the next
    // switch.
    assign(m_isFinished, true);
    setDisplayState(answer.displayState);
}

// ---- Reports and profiles ----

qint64 SuggestionsViewModel::placeholderCount() const
{
    // Loading proposals show the full expected number. While results arrive, a sentence check
    // shows one placeholder and a whole selection the number still missing, never below zero.
    // After that only the places left vacant count.
    if (isLoadingProposals())
        return m_stream.expected();
    if (m_stream.isArriving())
        return m_replacementScope == ReplacementScope::sentence ? 1 : std::max<qint64>(0, m_stream.missing());
    return m_stream.vacant();
}

bool SuggestionsViewModel::offersToneRewrite() const
{
    // A tone rewrite is offered only after a finished check with nothing accepted yet, and only if
    // the text stays within the size limit for such a rewrite.
    if (!m_offersRechecks || !m_isFinished || hasAccepted() || !m_checkedText)
        return false;
    const QStringList languages = m_services.preferredLanguages ? m_services.preferredLanguages() : QStringList();
    // Falls back to English when the preferred languages are not supplied or yield none.
    const QString language = firstLanguageOtherThan(QString(), languages).value_or(QStringLiteral("en"));
    return !CheckTargets::sizeLimit(*m_checkedText, true, 1, true, language).has_value();
}

SuggestionReport::Mode SuggestionsViewModel::reportMode() const
{
    return m_checkedMode == SuggestionMode::rewrite ? SuggestionReport::Mode::rewrite : SuggestionReport::Mode::check;
}

void SuggestionsViewModel::reportMissed()
{
    m_reports.reportMissed(reportMode(), m_replacementScope);
}

void SuggestionsViewModel::makeReporter(qsizetype index)
{
    // Without a report answer there is nothing to report about, so the request is ignored, as is
    // an index outside the rows.
    if (!m_reports.reportAnswer())
        return;
    const std::vector<SuggestionRow> rows = m_rows.rows();
    if (index < 0 || index >= qsizetype(rows.size()))
        return;
    const SuggestionRow row = rows[std::size_t(index)];
    QPointer<SuggestionsViewModel> self(this);
    // Holds the row's id and not its index, because other rows may have gone by the time this
    // runs. skipRow looks the position up again and skips nothing if the row is gone.
    m_reports.reportRow(row, reportMode(), m_replacementScope, [self, id = row.id] {
        if (self)
            self->skipRow(id);
    });
}

void SuggestionsViewModel::markMissedReported()
{
    m_reports.markMissedReported();
}

void SuggestionsViewModel::checkWithProfile(const WritingProfile& profile)
{
    if (!m_offersRechecks || hasAccepted())
        return;
    if (m_profileID == profile.id)
        return;
    // Only a finished plain check is kept for its profile. After a rewrite or an unfinished check
    // the comparison base is dropped instead, so finish does not compare the next answer with
    // older fixes.
    if (m_isFinished && m_checkedMode == SuggestionMode::check && m_profileID) {
        m_profileAnswers.keep(*m_profileID, saveAnswer());
    } else {
        m_profileAnswers.setComparisonBase({});
    }
    // Looked up after the keep above, so the pointer is not held while the kept answers change. A
    // hit is shown at once; otherwise the owner is asked for a new check.
    if (const Answer* kept = m_profileAnswers.find(profile.id)) {
        restoreAnswer(*kept, profile);
        return;
    }
    Q_EMIT profileCheckRequested(profile);
}

void SuggestionsViewModel::takeWayOut(ToneLabel label)
{
    // Kept answers and the comparison base are dropped before the signal, so whatever it starts
    // cannot meet them.
    m_profileAnswers.setAnswers({});
    m_profileAnswers.setComparisonBase({});
    Q_EMIT wayOutRequested(label);
}

// ---- Free functions ----

std::optional<QString> sourceLabel(const CheckSources::Cloud& cloud)
{
    // A hosted source gets no label. Otherwise model and credential are joined with a comma, an
    // empty one is left out, and two empty ones give no label instead of an empty text.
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
    // The label stands alone when the check is not slow, the time hint stands alone when there is
    // no label, and both are joined when both apply.
    const std::optional<QString> label = cloud ? sourceLabel(*cloud) : std::nullopt;
    if (!takesLonger)
        return label;
    if (label)
        return SuggestionsViewModel::tr("%1 \u00b7 this can take up to a minute").arg(*label);
    return SuggestionsViewModel::tr("This can take up to a minute");
}

std::optional<QString> mixedContentNote(const std::vector<ContentBlocks::Block>& blocks)
{
    // The result is more than a text: begin takes its presence as the sign that the content is
    // mixed and must be checked in parts.
    if (!ContentBlocks::hasStructuredBlocks(blocks))
        return std::nullopt;
    using Kind = ContentBlocks::Block::Kind;
    const auto any = [&](auto test) { return std::any_of(blocks.begin(), blocks.end(), test); };
    const auto attachments =
        std::count_if(blocks.begin(), blocks.end(), [](const auto& b) { return b.kind == Kind::attachment; });
    QStringList parts;
    // Cells and fixed blocks both count as a table, and each kind is named once however many
    // blocks it has. One cell and two attachments read in English as "a table and images".
    if (any([](const auto& b) { return b.kind == Kind::cell || b.kind == Kind::fixed; }))
        parts << SuggestionsViewModel::tr("a table");
    if (attachments == 1)
        parts << SuggestionsViewModel::tr("an image");
    else if (attachments > 1)
        parts << SuggestionsViewModel::tr("images");
    if (any([](const auto& b) { return b.kind == Kind::code; }))
        parts << SuggestionsViewModel::tr("code");
    if (any([](const auto& b) { return b.kind == Kind::listItem; }))
        parts << SuggestionsViewModel::tr("a list");
    // The C locale joins with commas alone; its texts are English, so is its list.
    const QLocale locale = QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
    return SuggestionsViewModel::tr("This has %1, so each part is checked on its own.").arg(locale.createSeparatedList(parts));
}

bool sameFixes(const std::vector<Suggestion>& a, const std::vector<Suggestion>& b)
{
    // Sizes are compared first because the sets below drop duplicates: A, A, B and A, B would
    // otherwise count as equal. The order of the fixes does not matter.
    if (a.size() != b.size())
        return false;
    const auto keys = [](const std::vector<Suggestion>& fixes) {
        QSet<QString> set;
        // A fix at 4 with length 3 and replacement "the" becomes "4:3:the". The numbers come
        // first, so a colon inside the replacement cannot blur the parts.
        for (const Suggestion& fix : fixes)
            set.insert(QString::number(fix.range.location) + u':' + QString::number(fix.range.length) + u':' + fix.replacement);
        return set;
    };
    return keys(a) == keys(b);
}

QString checkedSummary(qint64 count, const std::optional<QString>& source)
{
    // The count goes in twice: as a number to pick the plural form, and as text with the locale's
    // digit grouping, so 1200 reads "1,200" in US English.
    const QString counted = SuggestionsViewModel::tr("%1 characters", nullptr, int(count)).arg(QLocale().toString(count));
    if (!source)
        return counted;
    // Both values are filled in with one call, so a percent sign and digit inside the source name
    // are not taken for a placeholder.
    return SuggestionsViewModel::tr("%1, checked by %2").arg(counted, *source);
}
