// The issues card model as its views read it: one map per row, the header's texts, the key
// hints, and the row operations the views call by position.

#include "cards/dictionary_marks.h"
#include "cards/inline_issue_texts.h"
#include "cards/inline_issues_card_model.h"
#include "speech/speaker.h"

namespace {

// An unknown name falls back to the card's keys.
inline_issue_texts::Keys keysNamed(const QString& name)
{
    if (name == u"mark")
        return inline_issue_texts::Keys::mark;
    if (name == u"draft")
        return inline_issue_texts::Keys::draft;
    return inline_issue_texts::Keys::card;
}

// Only a stale problem has its own name; any other kind is reported as "writeRefused". Empty means
// no problem.
QString problemName(const std::optional<ReviewCardProblem>& problem)
{
    if (!problem)
        return {};
    return problem->kind == ReviewCardProblem::Kind::stale ? u"stale"_qs : u"writeRefused"_qs;
}

// Provider and model are named only for a cloud source that isn't hosted; with no cloud source, or
// a hosted one, the sources' own short label is used.
QString provenanceLabel(const CheckSources& sources)
{
    if (!sources.cloud || sources.cloud->isHosted)
        return sources.shortLabel();
    return sources.cloud->provider + u" · "_qs + sources.cloud->model;
}

// No runs and an empty set of runs both give an empty list, which is why the rows carry "hasRuns"
// beside it.
QVariantList runList(const std::optional<std::vector<EditRun>>& runs)
{
    QVariantList list;
    for (const EditRun& run : runs.value_or(std::vector<EditRun>{})) {
        const QString kind = run.kind == EditRun::Kind::takenOut ? u"takenOut"_qs
            : run.kind == EditRun::Kind::putIn                   ? u"putIn"_qs
                                                                 : u"kept"_qs;
        list.push_back(QVariantMap{{u"kind"_qs, kind}, {u"text"_qs, run.text}});
    }
    return list;
}

}  // namespace

// Builds the whole list anew at each read. The maps hold copies, so a view sees a change in the
// model only by reading again after `changed`.
QVariantList InlineIssuesCardModel::rows() const
{
    QVariantList rows;
    const qsizetype total = qsizetype(m_issues.size());
    // The sources belong to the whole check and not to one issue, so the label is made once and
    // shared by the rows.
    const QString provenance = provenanceLabel(m_sources);
    // The voices are listed once for all the rows.
    const std::optional<VoiceChoice> voices = m_speaker ? std::optional(m_speaker->voiceChoice()) : std::nullopt;
    for (qsizetype i = 0; i < total; ++i) {
        const InlineIssue& issue = m_issues[std::size_t(i)];
        // Problems are looked up by issue id and not by row, so a problem stays with its issue
        // when the list moves.
        const auto found = m_problems.constFind(issue.id);
        const std::optional<ReviewCardProblem> problem = found != m_problems.cend() ? std::optional(*found) : std::nullopt;
        const std::optional<std::vector<EditRun>> runs = inline_issue_texts::sentenceRuns(issue);
        // True only when a reporter exists, so the report fields below can use m_reporter behind
        // this test. At most one report is open, and rows that don't own it get false and empty
        // texts.
        const bool ownsReport = m_reporter && m_reporter->rowID() == issue.id;
        // "index" and "identifier" count from 0, while the spoken "label" and "readLabel" count
        // from 1: the first of five rows has index 0 and says "1 of 5". Missing values are given
        // as empty strings, so each row has the same keys.
        QVariantMap row{
            {u"index"_qs, int(i)},
            {u"total"_qs, int(total)},
            {u"category"_qs, issue.category == SuggestionCategory::tone ? u"tone"_qs : u"grammar"_qs},
            {u"spelling"_qs, issue.spelling},
            {u"provenance"_qs, provenance},
            {u"focused"_qs, m_focusedID == issue.id},
            {u"problem"_qs, problemName(problem)},
            {u"problemText"_qs,
             !problem                                              ? QString()
                 : problem->kind == ReviewCardProblem::Kind::stale ? inline_issue_texts::staleText()
                                                                   : problem->message()},
            {u"hasRuns"_qs, runs.has_value()},
            {u"runs"_qs, runList(runs)},
            {u"before"_qs, issue.before},
            {u"replacement"_qs, issue.replacement},
            {u"after"_qs, issue.after},
            {u"oldSentence"_qs, inline_issue_texts::oldSentence(issue)},
            {u"newSentence"_qs, inline_issue_texts::newSentence(issue)},
            {u"language"_qs, issue.language.value_or(QString())},
            {u"label"_qs, inline_issue_texts::rowLabel(issue, i, total)},
            {u"identifier"_qs, u"inline.issue."_qs + QString::number(i)},
            {u"readLabel"_qs, inline_issue_texts::readFixLabel(i)},
            {u"missingVoice"_qs,
             voices ? missingVoiceNote(inline_issue_texts::newSentence(issue), issue.language, *voices).value_or(QString())
                    : QString()},
            {u"canReport"_qs, issue.answer.has_value()},
            {u"canAdd"_qs, canAddToDictionary(issue)},
            {u"dictionaryFull"_qs, m_dictionaryFull == issue.id},
            {u"addLabel"_qs, dictionary_marks::addLabel(issue.original)},
            {u"fullMessage"_qs, dictionary_marks::fullMessage()},
            {u"reportOpen"_qs, ownsReport && m_reporter->isOpen()},
            {u"reportThanks"_qs,
             ownsReport && m_reporter->phase().kind == SuggestionReporter::Phase::Case::sent ? m_reporter->phase().message
                                                                                             : QString()},
            {u"reportRefusal"_qs,
             ownsReport && m_reporter->phase().kind == SuggestionReporter::Phase::Case::refused ? m_reporter->phase().message
                                                                                                : QString()},
        };
        rows.push_back(row);
    }
    return rows;
}

QString InlineIssuesCardModel::title() const
{
    // Counts all issues, overlapping ones included, so it can be higher than the number in
    // acceptAllTitle: five issues of which one is dropped for overlap give 5 here and 4 there.
    return inline_issue_texts::title(qsizetype(m_issues.size()));
}

QString InlineIssuesCardModel::detail() const
{
    return inline_issue_texts::detail(m_language, m_appName);
}

QString InlineIssuesCardModel::acceptAllTitle() const
{
    // Counts the list that offersAcceptAll tests, so the number shown and the offer agree.
    return inline_issue_texts::acceptAllTitle(qsizetype(acceptAllFixes().size()));
}

QString InlineIssuesCardModel::autoCheckOfferName() const
{
    // An empty name stands for no offer.
    if (!m_autoCheckOffer)
        return {};
    return *m_autoCheckOffer == AutoCheckOffer::asking ? u"asking"_qs : u"turnedOn"_qs;
}

QVariantMap InlineIssuesCardModel::addedLine() const
{
    // An empty map stands for no line. Otherwise "index" is the place the issue had when its word
    // was added, which later lists don't update.
    if (!m_added)
        return {};
    return {
        {u"word"_qs, m_added->word},
        {u"index"_qs, int(m_added->index)},
        {u"canUndo"_qs, m_added->canUndo},
        {u"label"_qs, dictionary_marks::addedLabel(m_added->word)},
        {u"undoLabel"_qs, dictionary_marks::undoLabel(m_added->word)},
    };
}

QString InlineIssuesCardModel::acceptKey(const QString& keys) const
{
    // The view's string becomes a key set and then the text; "draft" gives an empty hint.
    return inline_issue_texts::acceptKey(keysNamed(keys));
}

QString InlineIssuesCardModel::skipKey(const QString& keys) const
{
    return inline_issue_texts::skipKey(keysNamed(keys));
}

QString InlineIssuesCardModel::underlineStepKeys(const QString& keys) const
{
    // Only "mark" gives a text here; the other names, unknown ones included, give an empty one.
    return inline_issue_texts::underlineStepKeys(keysNamed(keys));
}

QString InlineIssuesCardModel::acceptAllKey() const
{
    return inline_issue_texts::acceptAllKey();
}

QString InlineIssuesCardModel::turnOnAutoCheckKey() const
{
    return inline_issue_texts::turnOnAutoCheckKey();
}

void InlineIssuesCardModel::acceptRow(int row)
{
    // A view may still hold a row from an older list, so a position out of range is ignored.
    if (row >= 0 && row < int(m_issues.size()))
        Q_EMIT acceptRequested(InlineIssue(m_issues[std::size_t(row)]));
}

void InlineIssuesCardModel::skipRow(int row)
{
    if (row >= 0 && row < int(m_issues.size()))
        Q_EMIT skipRequested(InlineIssue(m_issues[std::size_t(row)]));
}

void InlineIssuesCardModel::focusRow(int row)
{
    // No copy is needed here: only the id is used, and it is stored before `changed` goes out.
    if (row >= 0 && row < int(m_issues.size()))
        focusOn(m_issues[std::size_t(row)]);
}

void InlineIssuesCardModel::reportRow(int row)
{
    // The report gets a copy, because moving the focus emits `changed` before the issue is
    // captured for the draft.
    if (row >= 0 && row < int(m_issues.size()))
        report(InlineIssue(m_issues[std::size_t(row)]));
}

void InlineIssuesCardModel::addRowToDictionary(int row)
{
    // The copy matters: addToDictionary reads the issue after its signal, and a slot that calls
    // setIssues would have destroyed the element.
    if (row >= 0 && row < int(m_issues.size()))
        addToDictionary(InlineIssue(m_issues[std::size_t(row)]));
}

QString InlineIssuesCardModel::speakRow(int row)
{
    // The speaker pointer turns null when the speaker is destroyed, so it is tested at each call.
    if (!m_speaker || row < 0 || row >= int(m_issues.size()))
        return {};
    const InlineIssue& issue = m_issues[std::size_t(row)];
    const QString sentence = inline_issue_texts::newSentence(issue);
    // Checks the same sentence and language as the row's "missingVoice", but with the voices as
    // they are now, so a voice that has gone since the rows were read is noticed. The note is
    // returned and nothing is spoken.
    if (const auto missing = missingVoiceNote(sentence, issue.language, m_speaker->voiceChoice()))
        return *missing;
    // An empty result tells the view that the sentence was handed to the speaker.
    m_speaker->speak(sentence, issue.language);
    return {};
}
