/*
 * Derives what the popup shows from the display state, the check's context and the other parts,
 * working out each text and offer when asked. Setters other than setAccount go through assign,
 * which recomputes m_derived and emits changed when the value differs. A signal from the rows,
 * stream, reports or write-back runs partChanged, which emits only if the title or one of the two
 * offers came out different. Failure actions go out as titles through actions and come back
 * through runAction, which turns them into actionChosen.
 */
#include "review/review_status.h"

#include "cloud/account/account_model.h"
#include "review/review_reports.h"
#include "review/review_rows.h"
#include "review/review_stream.h"
#include "review/review_view_texts.h"
#include "review/review_write_back.h"
#include "review/suggestions_view_model.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// The texts keep the contexts they were translated in.
struct StatusTexts {
    Q_DECLARE_TR_FUNCTIONS(SuggestionsViewModel)
};
struct ActionTexts {
    Q_DECLARE_TR_FUNCTIONS(ReviewViews)
};

}  // namespace

ReviewStatus::ReviewStatus(Parts parts, SuggestionsDisplayState state, QObject* parent)
    : QObject(parent), m_parts(parts), m_displayState(std::move(state))
{
    // The baseline that partChanged compares with, taken before the connections so that the first
    // signal is measured against the state as constructed.
    m_derived = derived();
    connect(&m_parts.rows, &ReviewRows::changed, this, &ReviewStatus::partChanged);
    connect(&m_parts.stream, &ReviewStream::changed, this, &ReviewStatus::partChanged);
    connect(&m_parts.reports, &ReviewReports::changed, this, &ReviewStatus::partChanged);
    connect(&m_parts.writeBack, &ReviewWriteBack::changed, this, &ReviewStatus::partChanged);
}

ReviewStatus::~ReviewStatus() = default;

void ReviewStatus::setContext(const Context& context)
{
    assign(m_context, context);
}

ReviewStatus::Derived ReviewStatus::derived() const
{
    return {title(), offersAcceptAll(), offersMissedReport()};
}

void ReviewStatus::partChanged()
{
    // Going from 3 acceptable rows to 4 leaves the title and both offers as they were, so nothing
    // is emitted.
    if (assignChanged(m_derived, derived()))
        Q_EMIT changed();
}

QString ReviewStatus::displayCase() const
{
    if (m_displayState.isLoading())
        return QStringLiteral("loading");
    if (m_displayState.isReady())
        return QStringLiteral("ready");
    if (m_displayState.isEmpty())
        return QStringLiteral("empty");
    return QStringLiteral("failure");
}

int ReviewStatus::failureCode() const
{
    if (const auto* failure = std::get_if<SuggestionsDisplayState::Failure>(&m_displayState.state))
        return int(CheckSources::failureAction(failure->message));
    return -1;
}

QString ReviewStatus::title() const
{
    if (m_displayState.isEmpty())
        return m_leftOutCount <= 0 ? StatusTexts::tr("No issues found") : StatusTexts::tr("No fixes to show");
    if (const auto* failure = std::get_if<SuggestionsDisplayState::Failure>(&m_displayState.state))
        return failure->message;
    // Fixes can be on show while more arrive, so the ready state has two titles.
    if (m_displayState.isReady())
        return m_parts.stream.isArriving() ? StatusTexts::tr("Checking the rest\u2026") : StatusTexts::tr("Suggestions ready");
    // Only loading is left from here on. A repeated check names its profile even when a cloud
    // provider is set.
    if (m_context.checkingAgain)
        return StatusTexts::tr("Checking again with \u201c%1\u201d").arg(m_context.profileName);
    if (m_context.cloud)
        return StatusTexts::tr("Checking with %1").arg(m_context.cloud->provider);
    return StatusTexts::tr("Checking selection\u2026");
}

std::optional<QString> ReviewStatus::detail() const
{
    if (const auto* empty = std::get_if<SuggestionsDisplayState::Empty>(&m_displayState.state)) {
        // Left-out fixes take precedence over m_emptyDetail. The count goes in twice: as an int it
        // picks the plural form, as locale text it fills %1, so 1234 reads 1,234 in US English.
        if (m_leftOutCount > 0)
            return StatusTexts::tr("%1 suggestions would have changed the layout, so they aren\u2019t shown.", nullptr,
                                   int(m_leftOutCount))
                .arg(QLocale().toString(m_leftOutCount));
        if (m_emptyDetail)
            return m_emptyDetail;
        return StatusTexts::tr("%1 characters", nullptr, int(empty->inputUnitCount)).arg(QLocale().toString(empty->inputUnitCount));
    }
    if (const auto* failure = std::get_if<SuggestionsDisplayState::Failure>(&m_displayState.state)) {
        // A detail that was set replaces the text derived from the failure's message.
        if (m_failureDetail)
            return m_failureDetail;
        return CheckSources::failureText(failure->message);
    }
    if (m_displayState.isReady())
        return std::nullopt;
    return takesLongerText(m_context.cloud, m_context.takesLonger);
}

QVariantList ReviewStatus::actions() const
{
    QVariantList actions;
    // Without a failure there is nothing to offer, and -1 must not reach the cast to FailureAction
    // below.
    if (failureCode() < 0)
        return actions;
    // Stays false without an account and also when its status has no summary, so both count as not
    // paying.
    bool paid = false;
    if (m_account) {
        // The summary points into the status: keep the status alive while reading it.
        const AccountStatus status = m_account->status();
        const AccountSummary* summary = status.summary();
        paid = summary && summary->tier != AccountTier::free;
    }
    for (const ReviewStatusAction& action : failureActions(CheckSources::FailureAction(failureCode()), m_context.hasCheckedText, paid))
        actions << QVariantMap{{"title", action.title}, {"prominent", action.isProminent}};
    return actions;
}

bool ReviewStatus::signInEnded() const
{
    // In the failure state title returns the failure's message, so that message is what gets
    // tested.
    return CheckSources::isSignInEnded(title());
}

bool ReviewStatus::signInOwnKey() const
{
    return CheckSources::isOwnKeySignIn(title());
}

bool ReviewStatus::offersAcceptAll() const
{
    // Stale rows do not count: three rows with one stale keep the offer, with two stale they lose
    // it. An open report form withholds it too, while clipboard text does so only for a mixed
    // selection.
    return m_context.sentences && !m_parts.stream.isArriving() && m_displayState.isReady() && !m_parts.reports.reporter()
        && !(m_parts.writeBack.clipboardText() && m_context.mixed) && m_parts.rows.acceptableCount() >= 2;
}

bool ReviewStatus::offersMissedReport() const
{
    // Only a plain empty result gives the offer: left-out fixes or an empty detail withhold it,
    // and so does a report already made.
    return m_displayState.isEmpty() && m_parts.reports.reportAnswer() && m_leftOutCount == 0 && !m_emptyDetail
        && !m_parts.reports.reportedMissed();
}

void ReviewStatus::runAction(const QString& title)
{
    // Titles are compared in the current language, so the caller has to pass one as actions
    // returned it. A title that matches no branch emits nothing.
    if (title == ActionTexts::tr("Try again"))
        Q_EMIT actionChosen(Action::tryAgain);
    else if (title == ActionTexts::tr("Sign In\u2026"))
        Q_EMIT actionChosen(Action::signIn);
    else if (title == ActionTexts::tr("Upgrade to Velto \u2197"))
        Q_EMIT actionChosen(Action::upgrade);
    else if (title == ActionTexts::tr("Open in Write") && m_context.hasCheckedText)
        Q_EMIT actionChosen(Action::openInWrite);
}
