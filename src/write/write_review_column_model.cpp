/*
 * Feeds a review column with cards, status texts and keyboard handling for one draft, in either of
 * two modes. While the draft has typing marks and no check has been run on it, the cards are the
 * issues held by the marks' AutoCheckCards; otherwise they are the draft's own suggestions.
 * autoCheck() decides between the two, and getters and key handlers branch on it. Texts and lists
 * are read from the draft on every call, so the views depend on the changed signal, which passes
 * on the draft's. The draft may be missing, in which case getters answer with empty values and
 * actions do nothing.
 */
#include "write/write_review_column_model.h"

#include "cards/inline_issues_card_model.h"
#include "review/review_view_texts.h"
#include "speech/speaker.h"
#include "ui/key_names.h"
#include "write/auto_check.h"

#include <QLocale>

namespace {
bool isSkipKey(int key)
{
    // Backspace is the key a Mac calls Delete; forward Delete skips too.
    return key == Qt::Key_Backspace || key == Qt::Key_Delete;
}

bool isReturnKey(int key)
{
    // Qt reports the keypad's key as Key_Enter and the main one as Key_Return.
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

int clampedIndex(int index, qsizetype count)
{
    // With no rows the upper bound would be -1, below the lower one, which std::clamp does not
    // allow. Otherwise, for 3 rows, -1 becomes 0 and 3 becomes 2.
    if (count == 0)
        return 0;
    return std::clamp(index, 0, int(count) - 1);
}
}  // namespace

WriteReviewColumnModel::WriteReviewColumnModel(ManualInputViewModel& draft, ProfileStore* profiles, QObject* parent)
    : QObject(parent), m_draft(&draft), m_profiles(profiles)
{
    connect(&draft, &ManualInputViewModel::changed, this, &WriteReviewColumnModel::changed);
    // The engine may come after the column.
    connect(&draft, &ManualInputViewModel::changed, this, &WriteReviewColumnModel::followTypingCards);
    // Marks that exist already are picked up here, without waiting for the draft's next change.
    followTypingCards();
}

// Called once, by followTypingCards(), when the draft first has typing marks. The model is a child
// of this object and is kept from then on, even if the draft's cards object is replaced.
void WriteReviewColumnModel::makeIssueCards(DraftTypingMarks& marks)
{
    m_issueCards = new InlineIssuesCardModel({}, QString(), {marks.clock(), m_draft->reportServices(), m_speaker}, this);
    m_issueCards->setSurface(SuggestionReport::Surface::write);
    // Turns an AutoCheckCards method into a slot. The marks are looked up again at each request
    // instead of being captured, so a request reaches the current cards, or nothing if the marks
    // are gone.
    const auto forward = [this](void (AutoCheckCards::*action)(const InlineIssue&)) {
        return [this, action](const InlineIssue& issue) {
            if (m_draft && m_draft->typingMarks())
                (m_draft->typingMarks()->cards().*action)(issue);
        };
    };
    connect(m_issueCards, &InlineIssuesCardModel::acceptRequested, this, forward(&AutoCheckCards::accept));
    connect(m_issueCards, &InlineIssuesCardModel::skipRequested, this, forward(&AutoCheckCards::skip));
    // The word's line with its Undo is Auto-check's own, under the cards.
    connect(m_issueCards, &InlineIssuesCardModel::addToDictionaryRequested, this, forward(&AutoCheckCards::addToDictionary));
    connect(m_issueCards, &InlineIssuesCardModel::reportChanged, this, &WriteReviewColumnModel::changed);
    connect(m_issueCards, &InlineIssuesCardModel::signInToReportRequested, this, &WriteReviewColumnModel::signInToReport);
    connect(m_issueCards, &InlineIssuesCardModel::changed, this, [this] {
        // A click on a card focuses it: the column's focus follows.
        const int row = m_issueCards->focusedRow();
        // The comparison with the current index ends the round trip: setFocusedCardIndex() hands
        // the ID to the cards, and the focus may come back from there to this model as another
        // change.
        if (autoCheck() && row >= 0 && row != m_focusedCardIndex)
            setFocusedCardIndex(row);
    });
}

// Null until the draft has had typing marks.
QObject* WriteReviewColumnModel::issueCards() const
{
    return m_issueCards;
}

// Brings the card model in line with the typing cards. Runs on each change of the draft and on
// each change of the cards themselves, so it has to be cheap and harmless to repeat.
void WriteReviewColumnModel::followTypingCards()
{
    if (!m_draft || !m_draft->typingMarks())
        return;
    if (!m_issueCards)
        makeIssueCards(*m_draft->typingMarks());
    AutoCheckCards& cards = m_draft->typingMarks()->cards();
    // Connects once per cards object. Without this test each change of the draft would add one
    // more connection, and the slot would run more and more often for a single change.
    if (m_followedCards != &cards) {
        m_followedCards = &cards;
        connect(&cards, &AutoCheckCards::changed, this, &WriteReviewColumnModel::followTypingCards);
    }
    // Asked after every change of the draft: only what differs is set.
    if (!(m_issueCards->sources() == cards.sources()))
        m_issueCards->setSources(cards.sources());
    if (m_issueCards->issues() != cards.issues())
        m_issueCards->setIssues(cards.issues());
    // The focus goes last, after the issues that the ID refers to.
    if (m_issueCards->focusedID() != cards.focusedID())
        m_issueCards->setFocusedID(cards.focusedID());
}

// True means that both the draft and its typing marks exist, so code behind this test uses
// typingMarks() without checking again. A finished or running manual check that sets hasChecked()
// ends the mode even if the marks remain.
bool WriteReviewColumnModel::autoCheck() const
{
    return m_draft && !m_draft->hasChecked() && m_draft->typingMarks();
}

QString WriteReviewColumnModel::profileName() const
{
    return m_draft ? m_draft->profile().name : QString();
}

QString WriteReviewColumnModel::sourceText() const
{
    if (!m_draft)
        return {};
    if (autoCheck()) {
        const AutoCheckCards& cards = m_draft->typingMarks()->cards();
        if (!cards.sources().cloud)
            return tr("Nothing to check with yet");
        return tr("%1 from %2").arg(QLocale().toString(qint64(cards.issues().size())), cards.sources().cloud->provider);
    }
    // Manual mode from here on. The order matters: loading and failure are answered before the
    // count, so a count appears only when neither holds.
    const auto& cloud = m_draft->sources().cloud;
    const SuggestionsDisplayState& state = m_draft->displayState();
    if (!cloud)
        return state.isLoading() ? tr("%1 checking").arg(QStringLiteral("Parlavent")) : tr("Nothing to check with yet");
    if (state.isLoading())
        return tr("%1 checking").arg(cloud->provider);
    if (state.isFailure())
        return tr("%1 didn’t answer").arg(cloud->provider);
    return tr("%1 from %2").arg(QLocale().toString(qint64(m_draft->suggestions().size())), cloud->provider);
}

// True in just the case where sourceText() has to use its fixed name: a check is loading and no
// cloud source is known yet.
bool WriteReviewColumnModel::sourcePulses() const
{
    return m_draft && !autoCheck() && m_draft->displayState().isLoading() && !m_draft->sources().cloud;
}

QString WriteReviewColumnModel::elapsedText() const
{
    if (!m_draft || autoCheck() || !m_draft->elapsed())
        return {};
    // The count is divided by 1000 and shown with one decimal in the user's locale: 1234 gives
    // 1.2.
    return tr("%1 s").arg(QLocale().toString(double(m_draft->elapsed()->count()) / 1000.0, 'f', 1));
}

QString WriteReviewColumnModel::elapsedLabel() const
{
    if (!m_draft || autoCheck() || !m_draft->elapsed())
        return {};
    return tr("Checked in %1 sec").arg(QLocale().toString(double(m_draft->elapsed()->count()) / 1000.0, 'f', 1));
}

// Names the one state the column's body shows; the first match wins. Empty in typing mode, where
// the cards come from issueCards().
QString WriteReviewColumnModel::content() const
{
    if (!m_draft || autoCheck())
        return {};
    const SuggestionsDisplayState& state = m_draft->displayState();
    if (state.isLoading())
        return m_draft->replacementScope() == ReplacementScope::wholeSelection ? QStringLiteral("placeholders")
                                                                               : QStringLiteral("loading");
    if (state.isReady())
        return QStringLiteral("ready");
    if (state.isFailure())
        return QStringLiteral("failure");
    // Reached only when nothing is loading, ready or failed: an ongoing report still needs its
    // place without any cards. A refused report does not count and falls through to the empty
    // state.
    const auto& reporter = m_draft->reporter();
    if (reporter && reporter->phase().kind != SuggestionReporter::Phase::Case::refused)
        return QStringLiteral("report");
    return QStringLiteral("empty");
}

QString WriteReviewColumnModel::statusTitle() const
{
    return m_draft ? m_draft->statusText() : QString();
}

QString WriteReviewColumnModel::statusDetail() const
{
    return m_draft ? m_draft->detailText().value_or(QString()) : QString();
}

QVariantList WriteReviewColumnModel::statusActions() const
{
    QVariantList actions;
    if (!m_draft || !m_draft->displayState().isFailure())
        return actions;
    // The kind of failure is worked out from the status text itself, so that text and what
    // CheckSources recognises must stay in step.
    const auto code = CheckSources::failureAction(statusTitle());
    for (const ReviewStatusAction& action : failureActions(code, false, false))
        actions << QVariantMap{{"title", action.title}, {"prominent", action.isProminent}};
    return actions;
}

// Empty unless the check failed. Failures other than sign-in and update share one general kind.
QString WriteReviewColumnModel::failureKind() const
{
    if (!m_draft || !m_draft->displayState().isFailure())
        return {};
    switch (CheckSources::failureAction(statusTitle())) {
    case CheckSources::FailureAction::signIn: return QStringLiteral("signIn");
    case CheckSources::FailureAction::update: return QStringLiteral("update");
    default: return QStringLiteral("status");
    }
}

bool WriteReviewColumnModel::signInEnded() const
{
    return failureKind() == QStringLiteral("signIn") && CheckSources::isSignInEnded(statusTitle());
}

bool WriteReviewColumnModel::signInOwnKey() const
{
    return failureKind() == QStringLiteral("signIn") && CheckSources::isOwnKeySignIn(statusTitle());
}

// The flag tells the receiver whether an earlier sign-in has ended, as opposed to there having
// been none that the status text speaks of.
void WriteReviewColumnModel::signIn()
{
    Q_EMIT signInRequested(signInEnded());
}

void WriteReviewColumnModel::signInToReport()
{
    Q_EMIT signInRequested(false);
}

void WriteReviewColumnModel::setSpeaker(Speaker* speaker)
{
    if (m_speaker == speaker)
        return;
    // Done before the pointer is replaced; otherwise the old speaker would go on triggering
    // speakingChanged.
    if (m_speaker)
        disconnect(m_speaker, nullptr, this, nullptr);
    m_speaker = speaker;
    if (speaker)
        connect(speaker, &Speaker::speakingTextChanged, this, &WriteReviewColumnModel::speakingChanged);
    // Only an existing card model needs telling: one made later takes m_speaker in
    // makeIssueCards().
    if (m_issueCards)
        m_issueCards->setSpeaker(speaker);
    // Both signals are needed: canSpeak() and the missing-voice notes on the cards depend on the
    // speaker, and so does the text being spoken.
    Q_EMIT changed();
    Q_EMIT speakingChanged();
}

bool WriteReviewColumnModel::canSpeak() const
{
    return !m_speaker.isNull();
}

QString WriteReviewColumnModel::speakingText() const
{
    return m_speaker ? m_speaker->speakingText().value_or(QString()) : QString();
}

void WriteReviewColumnModel::speak(const QString& text)
{
    if (m_speaker)
        m_speaker->speak(text);
}

void WriteReviewColumnModel::update()
{
    Q_EMIT updateRequested();
}

QString WriteReviewColumnModel::leftOutText() const
{
    return m_draft ? m_draft->leftOutText().value_or(QString()) : QString();
}

// Builds the cards of a manual check only; in typing mode the list is empty and issueCards()
// supplies them.
QVariantList WriteReviewColumnModel::cards() const
{
    QVariantList cards;
    if (!m_draft || autoCheck())
        return cards;
    const bool proposals = m_draft->replacementScope() == ReplacementScope::wholeSelection;
    const auto rows = suggestionRows(m_draft->rowIDs(), m_draft->suggestions());
    // The voices are listed once for all the cards.
    const std::optional<VoiceChoice> voices = m_speaker ? std::optional(m_speaker->voiceChoice()) : std::nullopt;
    for (const SuggestionRow& row : rows) {
        std::optional<ReviewCardProblem> problem;
        if (m_draft->isStale(row.index))
            problem = ReviewCardProblem{ReviewCardProblem::Kind::stale, std::nullopt};
        // Without a speaker there is no voice list to judge by, so no note is given.
        const QString missing =
            voices ? missingVoiceNote(row.suggestion.replacement, std::nullopt, *voices).value_or(QString()) : QString();
        cards << suggestionCardMap(row, proposals, qsizetype(rows.size()), problem, QString(), missing);
    }
    return cards;
}

QString WriteReviewColumnModel::addedWord() const
{
    if (!m_draft || !autoCheck() || !m_draft->typingMarks()->cards().added())
        return {};
    return m_draft->typingMarks()->cards().added()->word;
}

// -1 stands for no added word; addedWord() is empty under the same conditions.
int WriteReviewColumnModel::addedIndex() const
{
    if (!m_draft || !autoCheck() || !m_draft->typingMarks()->cards().added())
        return -1;
    return int(m_draft->typingMarks()->cards().added()->index);
}

void WriteReviewColumnModel::addToDictionary(int index)
{
    const std::vector<InlineIssue> issues = m_draft ? m_draft->typingIssues() : std::vector<InlineIssue>();
    // With no draft the list is empty, so this range test also keeps the null draft from being
    // used.
    if (index >= 0 && index < int(issues.size()))
        m_draft->typingMarks()->cards().addToDictionary(issues[std::size_t(index)]);
}

void WriteReviewColumnModel::undoAdd()
{
    if (m_draft && m_draft->typingMarks())
        m_draft->typingMarks()->cards().undoAdd();
}

qsizetype WriteReviewColumnModel::cardCount() const
{
    if (!m_draft)
        return 0;
    return autoCheck() ? qsizetype(m_draft->typingIssues().size()) : qsizetype(m_draft->suggestions().size());
}

// Stores the index as given, without clamping; the key handlers clamp before calling. An index
// outside the list moves the column's focus but is not passed to the typing cards.
void WriteReviewColumnModel::setFocusedCardIndex(int index)
{
    if (index == m_focusedCardIndex)
        return;
    // Set before anything else is told, so that a call coming back with the same index stops at
    // the test above.
    m_focusedCardIndex = index;
    if (m_draft && autoCheck()) {
        const std::vector<InlineIssue> issues = m_draft->typingIssues();
        if (index >= 0 && index < int(issues.size()))
            m_draft->typingMarks()->cards().setFocusedID(issues[std::size_t(index)].id);
    } else if (m_draft) {
        // Moving the focus off the card with an open report leaves the report.
        const auto& reporter = m_draft->reporter();
        if (reporter && reporter->isOpen()) {
            const auto& ids = m_draft->rowIDs();
            // Compared by row ID, not by position. With a report on the row at index 1, moving to
            // index 2 or to -1 cancels it.
            const bool onReported = index >= 0 && index < int(ids.size()) && reporter->rowID() == ids[std::size_t(index)];
            if (!onReported)
                m_draft->cancelReport();
        }
    }
    Q_EMIT changed();
}

// Not offered again once a report was refused, whatever the draft itself would allow.
bool WriteReviewColumnModel::offersMissedReport() const
{
    if (!m_draft || autoCheck())
        return false;
    const auto& reporter = m_draft->reporter();
    return !(reporter && reporter->phase().kind == SuggestionReporter::Phase::Case::refused) && m_draft->canReportMissed();
}

QObject* WriteReviewColumnModel::reporterObject() const
{
    return m_draft ? m_draft->reporter().get() : nullptr;
}

QString WriteReviewColumnModel::reporterRowID() const
{
    if (!m_draft || !m_draft->reporter() || !m_draft->reporter()->rowID())
        return {};
    return m_draft->reporter()->rowID()->toString(QUuid::WithoutBraces);
}

QString WriteReviewColumnModel::footer()
{
    // Built from a key sequence because Qt::CTRL means the Command key on macOS.
    return tr("Accept changes only this draft. %1 undoes it.").arg(shortcutText(QKeySequence(Qt::CTRL | Qt::Key_Z)));
}

void WriteReviewColumnModel::accept(int index)
{
    if (m_draft)
        m_draft->accept(index);
}

void WriteReviewColumnModel::skip(int index)
{
    if (m_draft)
        m_draft->skip(index);
}

void WriteReviewColumnModel::recheck()
{
    if (m_draft)
        m_draft->runCheck();
}

void WriteReviewColumnModel::close()
{
    if (m_draft)
        m_draft->clearCheck();
}

void WriteReviewColumnModel::reportMissed()
{
    if (m_draft)
        m_draft->reportMissed();
}

void WriteReviewColumnModel::startReport(int index)
{
    if (m_draft)
        m_draft->startReport(index);
}

void WriteReviewColumnModel::cancelReport()
{
    if (m_draft)
        m_draft->cancelReport();
}

// Acts on the retry title alone, matched against the same texts that statusActions() hands out.
// Other titles do nothing here; signing in and updating go through signIn() and update().
void WriteReviewColumnModel::runStatusAction(const QString& title)
{
    const auto actions = failureActions(CheckSources::FailureAction::retry, false, false);
    if (m_draft && !actions.empty() && title == actions.front().title)
        m_draft->runCheck();
}

void WriteReviewColumnModel::checkWithProfile(const QString& id)
{
    if (!m_draft)
        return;
    // The profile is set first, so that the check started next runs with it.
    m_draft->setProfile(QUuid::fromString(id));
    m_draft->runCheck();
}

void WriteReviewColumnModel::openProfileMenu(QObject* anchor, const QString& menuTitle)
{
    if (!m_draft)
        return;
    const QVariantList choices = m_profiles ? profileMenuChoices(*m_profiles, m_draft->profile().id) : QVariantList();
    // The menu's callbacks may run after this object is gone; the guarded pointer is then null and
    // they do nothing.
    QPointer<WriteReviewColumnModel> self(this);
    popUpProfileMenu(
        anchor, menuTitle, choices,
        [self](const QString& id) {
            // The same profile again checks again too.
            if (self)
                self->checkWithProfile(id);
        },
        [self] {
            if (self)
                self->editProfiles();
        });
}

void WriteReviewColumnModel::editProfiles()
{
    if (m_draft)
        Q_EMIT editProfilesRequested(m_draft->profile().id);
}

// Needs a draft: handleKey() checks for one before this is reached. A refused report counts as
// closed, which gives the keys back to the card.
bool WriteReviewColumnModel::reportOpenOn(qsizetype index) const
{
    const auto& reporter = m_draft->reporter();
    const auto& ids = m_draft->rowIDs();
    return reporter && index >= 0 && index < qsizetype(ids.size()) && reporter->rowID() == ids[std::size_t(index)]
        && reporter->phase().kind != SuggestionReporter::Phase::Case::refused;
}

// Returns whether the key was used; false leaves it to the caller.
bool WriteReviewColumnModel::handleKey(int key, int index)
{
    if (!m_draft)
        return false;
    return autoCheck() ? handleTypingKey(key, index) : handleManualKey(key, index);
}

// The keys mean different things with and without a report open on the card. While a note is being
// written in the report, arrows, Space and the skip keys are refused so the caller can use them,
// but Return still confirms and Escape still cancels.
bool WriteReviewColumnModel::handleManualKey(int key, qsizetype index)
{
    const bool reportOpen = reportOpenOn(index);
    SuggestionReporter* reporter = reportOpen ? m_draft->reporter().get() : nullptr;
    const bool noting = reporter && reporter->phase().kind == SuggestionReporter::Phase::Case::noting;
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        const int step = key == Qt::Key_Up ? -1 : 1;
        if (noting)
            return false;
        if (reporter) {
            reporter->moveFocus(step);
            return true;
        }
        // Steps from the stored focus, not from the index passed in. With nothing focused it
        // counts from 0, so among 3 cards Down goes to 1 and Up to 0.
        const int from = m_focusedCardIndex < 0 ? 0 : m_focusedCardIndex;
        setFocusedCardIndex(clampedIndex(from + step, cardCount()));
        return true;
    }
    if (isReturnKey(key)) {
        // An open report takes Return first. A stale card is checked again instead of accepted,
        // since its suggestion no longer fits the draft.
        if (reporter)
            reporter->confirm();
        else if (m_draft->isStale(index))
            m_draft->runCheck();
        else
            m_draft->accept(index);
        return true;
    }
    if (key == Qt::Key_Space) {
        if (!reporter || noting)
            return false;
        reporter->confirm();
        return true;
    }
    if (key == Qt::Key_Escape) {
        if (!reporter || !reporter->isOpen())
            return false;
        m_draft->cancelReport();
        return true;
    }
    if (isSkipKey(key)) {
        if (noting)
            return false;
        // With a report open the key is still used up, but the card stays, so the row being
        // reported is not skipped from under it.
        if (!reporter)
            m_draft->skip(index);
        return true;
    }
    return false;
}

bool WriteReviewColumnModel::handleTypingKey(int key, qsizetype index)
{
    const std::vector<InlineIssue> issues = m_draft->typingIssues();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        // Handled before the range test below, so arrows work from an index of -1 too: Down gives
        // 0. At the last of 3 cards, Down stays at 2.
        setFocusedCardIndex(clampedIndex(int(index) + (key == Qt::Key_Up ? -1 : 1), qsizetype(issues.size())));
        return true;
    }
    if (index < 0 || index >= qsizetype(issues.size()))
        return false;
    AutoCheckCards& cards = m_draft->typingMarks()->cards();
    // A copy, so the issue stays intact while the cards act on it and may change their list.
    const InlineIssue issue = issues[std::size_t(index)];
    if (isReturnKey(key)) {
        cards.accept(issue);
        return true;
    }
    if (isSkipKey(key)) {
        cards.skip(issue);
        return true;
    }
    return false;
}
