/*
 * Keeps the state behind the issues card and turns user actions into signals for the card's owner.
 * The owner feeds lists in through setIssues, which decides where the focus goes; the setters
 * store a value and emit `changed`, from which the views read again. A dictionary add shows its
 * line first, asks the owner through a signal, and keeps or takes back the line by the answer
 * given during that signal. A report lives in a reporter object whose signals are passed on until
 * it finishes or is replaced. Issues are tracked by id, because positions shift with each new
 * list.
 */
#include "cards/inline_issues_card_model.h"

#include "cards/dictionary_marks.h"
#include "common/clock.h"
#include "common/logging.h"
#include "speech/speaker.h"

#include <QPointer>

#include <utility>

PARLAVENT_LOGGER(lcIssuesCard, "InlineIssuesCard")

InlineIssuesCardModel::InlineIssuesCardModel(std::vector<InlineIssue> issues, QString appName, Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_speaker(m_services.speaker), m_issues(std::move(issues)),
      m_appName(std::move(appName)),
      m_sends(lcIssuesCard), m_addedTimer(lcIssuesCard)
{
    if (!m_issues.empty())
        m_focusedID = m_issues.front().id;
}

InlineIssuesCardModel::~InlineIssuesCardModel() = default;

void InlineIssuesCardModel::setSpeaker(Speaker* speaker)
{
    if (m_speaker == speaker)
        return;
    m_speaker = speaker;
    // The rows' missing-voice notes depend on the speaker, so the views have to read them again.
    Q_EMIT changed();
}

// Gives -1 both for no id and for an id that is no longer in the list; callers treat the two
// alike.
qsizetype InlineIssuesCardModel::indexOf(const std::optional<QUuid>& id) const
{
    if (!id)
        return -1;
    for (std::size_t i = 0; i < m_issues.size(); ++i)
        if (m_issues[i].id == *id)
            return qsizetype(i);
    return -1;
}

void InlineIssuesCardModel::setIssues(std::vector<InlineIssue> issues)
{
    // Taken before the list is replaced, as the old position can't be found afterwards. With no
    // focus it is 0, so a first non-empty list puts the focus on its first issue.
    const qsizetype oldPosition = std::max<qsizetype>(indexOf(m_focusedID), 0);
    const bool listChanged = issues != m_issues;
    m_issues = std::move(issues);
    std::optional<QUuid> focus = m_focusedID;
    // The word of an undone add is used up by the next set, found or not, so it can't pull the
    // focus back at some later refresh.
    const std::optional<QString> word = std::exchange(m_refocusing, std::nullopt);
    const InlineIssue* comeBack = nullptr;
    if (word)
        for (const InlineIssue& issue : m_issues)
            if (canAddToDictionary(issue) && issue.original == *word) {
                // After an undo the word's issue may return under a new id, so it is matched by
                // its text; the first match wins.
                comeBack = &issue;
                break;
            }
    if (comeBack != nullptr)
        focus = comeBack->id;
    else if (focus && indexOf(focus) >= 0)
        ;  // the focused issue is still there
    else if (m_issues.empty())
        focus.reset();
    else  // the issue that moved into the place of a fixed or skipped one
        focus = m_issues[std::size_t(std::min(oldPosition, qsizetype(m_issues.size()) - 1))].id;
    // With three issues and the last one focused, fixing it leaves oldPosition 2 and two issues:
    // min(2, 1) focuses the new last one. A changed focus also drops the button reached by Tab,
    // which belonged to the other issue.
    const bool focusChanged = focus != m_focusedID;
    m_focusedID = focus;
    if (focusChanged)
        m_actionStep = 0;
    if (listChanged || focusChanged)
        Q_EMIT changed();
}

void InlineIssuesCardModel::setFocusedID(const std::optional<QUuid>& id)
{
    if (id == m_focusedID)
        return;
    m_focusedID = id;
    m_actionStep = 0;
    Q_EMIT changed();
}

QStringList InlineIssuesCardModel::focusedActions() const
{
    const InlineIssue* issue = focusedIssue();
    // While a report is open on the focused issue its buttons can't be stepped to, and
    // focusedAction is empty as well.
    if (issue == nullptr || (m_reporter && m_reporter->rowID() == issue->id))
        return {};
    QStringList actions{u"speak"_qs, u"accept"_qs, u"skip"_qs};
    if (issue->answer)
        actions << u"report"_qs;
    if (m_stepsToDictionary && canAddToDictionary(*issue))
        actions << u"dictionary"_qs;
    return actions;
}

void InlineIssuesCardModel::stepAction(int step)
{
    // The extra place is "no button", at step 0. A count of 1 therefore means there is nothing to
    // step through.
    const auto places = int(focusedActions().size()) + 1;
    if (places == 1)
        return;
    // The remainder of a negative number is negative in C++, so the count is added and the
    // remainder taken again. With three buttons, Shift+Tab from 0 gives (-1 + 4) % 4 = 3, which is
    // "skip".
    m_actionStep = ((m_actionStep + step) % places + places) % places;
    Q_EMIT changed();
}

QString InlineIssuesCardModel::focusedAction() const
{
    const QStringList actions = focusedActions();
    // The list can shrink while the step stays, for instance when the dictionary button goes; a
    // step past the end then names no button.
    return m_actionStep > 0 && m_actionStep <= actions.size() ? actions[m_actionStep - 1] : QString();
}

void InlineIssuesCardModel::setBeta(bool isBeta)
{
    if (isBeta == m_isBeta)
        return;
    m_isBeta = isBeta;
    Q_EMIT changed();
}

void InlineIssuesCardModel::setSurface(SuggestionReport::Surface surface)
{
    if (surface == m_surface)
        return;
    m_surface = surface;
    Q_EMIT changed();
}

void InlineIssuesCardModel::setLanguage(const std::optional<QString>& language)
{
    if (language == m_language)
        return;
    m_language = language;
    Q_EMIT changed();
}

void InlineIssuesCardModel::setSources(const CheckSources& sources)
{
    if (sources == m_sources)
        return;
    m_sources = sources;
    Q_EMIT changed();
}

void InlineIssuesCardModel::setProblem(const QUuid& id, const std::optional<ReviewCardProblem>& problem)
{
    const auto found = m_problems.constFind(id);
    const std::optional<ReviewCardProblem> current = found != m_problems.cend() ? std::optional(*found) : std::nullopt;
    if (current == problem)
        return;
    if (problem)
        m_problems.insert(id, *problem);
    else
        m_problems.remove(id);
    Q_EMIT changed();
}

void InlineIssuesCardModel::setWriting(bool isWriting)
{
    if (isWriting == m_isWriting)
        return;
    m_isWriting = isWriting;
    Q_EMIT changed();
}

void InlineIssuesCardModel::setReporter(std::shared_ptr<SuggestionReporter> reporter)
{
    // Cuts all connections from the old reporter to this model, including those made in report(),
    // so that a replaced report can neither resize the card nor skip its issue.
    if (m_reporter)
        m_reporter->disconnect(this);
    m_reporter = std::move(reporter);
    if (m_reporter)
        connect(m_reporter.get(), &SuggestionReporter::changed, this, &InlineIssuesCardModel::changed);
    Q_EMIT changed();
    Q_EMIT reportChanged();
}

void InlineIssuesCardModel::setAutoCheckOffer(const std::optional<AutoCheckOffer>& offer)
{
    const bool differs = offer != m_autoCheckOffer;
    m_autoCheckOffer = offer;
    if (differs)
        Q_EMIT changed();
    Q_EMIT reportChanged();
}

void InlineIssuesCardModel::setAdded(const std::optional<Added>& added)
{
    if (added == m_added)
        return;
    m_added = added;
    Q_EMIT changed();
}

void InlineIssuesCardModel::setDictionaryFull(const std::optional<QUuid>& id)
{
    if (id == m_dictionaryFull)
        return;
    m_dictionaryFull = id;
    Q_EMIT changed();
}

const InlineIssue* InlineIssuesCardModel::focusedIssue() const
{
    const qsizetype index = indexOf(m_focusedID);
    return index < 0 ? nullptr : &m_issues[std::size_t(index)];
}

std::vector<InlineIssue> InlineIssuesCardModel::acceptAllFixes() const
{
    return InlineIssue::removingOverlaps(m_issues);
}

bool InlineIssuesCardModel::offersAcceptAll() const
{
    // Two issues that overlap leave one fix, which isn't enough for the offer.
    return acceptAllFixes().size() > 1 && !m_reporter && !m_isWriting;
}

void InlineIssuesCardModel::moveFocus(int step)
{
    const qsizetype index = indexOf(m_focusedID);
    // Also covers a focused id that is no longer in the list. Past this point the list has at
    // least one issue, so the upper bound of the clamp is never below 0.
    if (index < 0) {
        setFocusedID(m_issues.empty() ? std::nullopt : std::optional(m_issues.front().id));
        return;
    }
    const qsizetype target = std::clamp<qsizetype>(index + step, 0, qsizetype(m_issues.size()) - 1);
    setFocusedID(m_issues[std::size_t(target)].id);
}

// The issue is read again after the signal, whose slot may replace the list, so callers should
// pass a copy and not an element of m_issues.
void InlineIssuesCardModel::addToDictionary(const InlineIssue& issue)
{
    if (!canAddToDictionary(issue))
        return;
    const qsizetype index = std::max<qsizetype>(indexOf(issue.id), 0);
    const std::optional<Added> before = m_added;
    // Set before the signal so that a refresh during it finds the line in place; `before` is kept
    // to go back to if the add fails.
    setAdded(Added{issue.original, index, true});
    m_addAnswer.reset();
    Q_EMIT addToDictionaryRequested(issue);
    // The answer must arrive while the signal is being emitted, so the slot has to run directly
    // and not queued. No answer counts as notAWord and restores the earlier line.
    switch (std::exchange(m_addAnswer, std::nullopt).value_or(DictionaryStore::AddOutcome::notAWord)) {
    case DictionaryStore::AddOutcome::added:
        setDictionaryFull(std::nullopt);
        startUndoWindow();
        break;
    case DictionaryStore::AddOutcome::already:
        // The word was there before this add, so an undo must not remove it: canUndo is false and
        // undoAdd does nothing.
        setAdded(Added{issue.original, index, false});
        startUndoWindow();
        break;
    case DictionaryStore::AddOutcome::full:
        // The undo timer wasn't touched, so an earlier word's line comes back with its own
        // countdown still running.
        setAdded(before);
        setDictionaryFull(issue.id);
        break;
    case DictionaryStore::AddOutcome::notAWord: setAdded(before); break;
    }
}

void InlineIssuesCardModel::startUndoWindow()
{
    const std::chrono::milliseconds wait = m_undoTime;
    // The model may be gone when the wait ends, so the task holds a guarded pointer and tests it
    // after the sleep. The clock is held by reference and has to outlive the task.
    QPointer<InlineIssuesCardModel> self(this);
    m_addedTimer.restart([self, wait, &clock = m_services.clock](std::stop_token token) -> QCoro::Task<> {
        co_await clock.sleep(wait, token);
        // A cancelled wait must stop here, or it would clear the line of a newer add.
        throwIfCancelled(token);
        if (!self)
            co_return;
        self->setAdded(std::nullopt);
        Q_EMIT self->addedEnded();
    });
}

void InlineIssuesCardModel::undoAdd()
{
    if (!m_added || !m_added->canUndo)
        return;
    m_addedTimer.cancelAll();
    // Copied out first, because setAdded clears the value it comes from.
    const QString word = m_added->word;
    setAdded(std::nullopt);
    // Set before the signal, since the owner may call setIssues from its slot and the word must be
    // waiting by then.
    m_refocusing = word;
    Q_EMIT undoAddRequested(word);
}

void InlineIssuesCardModel::report(const InlineIssue& issue)
{
    if (!issue.answer)
        return;
    setFocusedID(issue.id);
    const SuggestionReport::Answer answer = *issue.answer;
    const bool ownKey = std::holds_alternative<SuggestionReport::OwnKeyAnswer>(answer);
    QPointer<InlineIssuesCardModel> self(this);
    // Runs when a reason is given, so the surface is the one set at that time, while the answer
    // and the issue are the copies taken when the report was opened.
    auto draft = [self, answer, issue](SuggestionReport::Reason reason) {
        const SuggestionReport::Surface surface = self ? self->m_surface : SuggestionReport::Surface::inline_;
        return SuggestionReport{
            answer,         issue.item, surface,     SuggestionReport::Mode::check, ReplacementScope::sentence,
            issue.category, reason,     std::nullopt};
    };
    auto reporter = std::make_shared<SuggestionReporter>(m_services.reports, m_sends, issue.id, SuggestionReporter::Kind::check,
                                                         ownKey, std::move(draft));
    // Signed out, the reporter starts at its sign-in phase by itself.
    connect(reporter.get(), &SuggestionReporter::finished, this, [this, issue] {
        // The report is closed before the skip is asked for, so the owner's slot sees a model
        // without a reporter.
        setReporter(nullptr);
        Q_EMIT skipRequested(issue);
    });
    connect(reporter.get(), &SuggestionReporter::phaseAssigned, this, &InlineIssuesCardModel::reportChanged);
    setReporter(std::move(reporter));
}

void InlineIssuesCardModel::takeAutoCheckOffer()
{
    Q_EMIT autoCheckTurnOnRequested();
    // Comes after the signal, so the offer ends as turnedOn whatever the slot set it to.
    setAutoCheckOffer(AutoCheckOffer::turnedOn);
}
