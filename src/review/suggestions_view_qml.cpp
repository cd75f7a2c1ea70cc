// The review model as the popup's views read it: the shapes of the QML properties, the actions
// the views call and the announcements the popup speaks. The QML type registrations of the review
// live here too, so linking the model is enough to load its views.
#include "cloud/providers/provider_registry.h"
#include "common/json.h"
#include "mascot/animated_mark_item.h"
#include "model/domain_profile.h"
#include "profiles/profile_store.h"
#include "review/account_site.h"
#include "review/announcer.h"
#include "review/review_view_texts.h"
#include "review/suggestion_card_list.h"
#include "review/suggestion_diff.h"
#include "review/suggestions_view_model.h"
#include "ui/menu_anchor.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QtQml/qqml.h>

namespace {

// Turns the review's state into the maps, lists and strings the popup's QML binds to, and the
// popup's calls into signals or calls on the model's parts. The getters work out their values from
// those parts and store nothing, so a view sees a new value only after `changed()` makes it read
// again. Card and profile maps are built by free functions that take all their input as
// parameters. Actions that leave the review emit `leaveRequested()` before their own request. Menu
// choices and announcements can run later, so they hold the model through a QPointer and check it
// first.
struct SuggestionsViewQmlTexts {
    Q_DECLARE_TR_FUNCTIONS(ReviewViews)
};

QVariantMap runOf(const QString& text, const char* kind)
{
    return {{"text", text}, {"kind", QString::fromLatin1(kind)}};
}

// The replacement in runs of plain text and changed words.
QVariantList changedWordRuns(const QString& original, const QString& replacement)
{
    QVariantList runs;
    qsizetype at = 0;
    for (const icu_text::Span& span : SuggestionDiff::cardChangedRanges(original, replacement)) {
        if (span.location > at)
            runs << runOf(replacement.mid(at, span.location - at), "kept");
        runs << runOf(replacement.mid(span.location, span.length), "putIn");
        at = span.end();
    }
    // The text after the last range; with no ranges at all this is the whole replacement as one
    // kept run.
    if (at < replacement.size())
        runs << runOf(replacement.mid(at), "kept");
    return runs;
}

// The names are the ones `changedWordRuns` also uses, so a view can draw both forms of runs alike.
// A value outside the cases falls through to "kept", which shows the text as unchanged.
const char* editRunKind(EditRun::Kind kind)
{
    switch (kind) {
    case EditRun::Kind::takenOut: return "takenOut";
    case EditRun::Kind::putIn: return "putIn";
    case EditRun::Kind::kept: break;
    }
    return "kept";
}

void registerReviewQmlTypes()
{
    registerMascotQmlTypes();
    // Uncreatable: QML can name the type and use its enums and properties, but trying to
    // instantiate it fails with the given message. The instances come from C++, where the model
    // owns its parts as members.
    qmlRegisterUncreatableType<SuggestionsViewModel>("Parlavent", 1, 0, "SuggestionsViewModel",
                                                     QStringLiteral("made by the review window"));
    qmlRegisterUncreatableType<SuggestionReporter>("Parlavent", 1, 0, "SuggestionReporter",
                                                   QStringLiteral("made by the review model"));
    qmlRegisterUncreatableType<ReviewRows>("Parlavent", 1, 0, "ReviewRows", QStringLiteral("a part of the review model"));
    qmlRegisterUncreatableType<ReviewAccepting>("Parlavent", 1, 0, "ReviewAccepting",
                                                QStringLiteral("a part of the review model"));
    qmlRegisterUncreatableType<ReviewSpeech>("Parlavent", 1, 0, "ReviewSpeech", QStringLiteral("a part of the review model"));
    qmlRegisterUncreatableType<ReviewStream>("Parlavent", 1, 0, "ReviewStream", QStringLiteral("a part of the review model"));
    qmlRegisterUncreatableType<ReviewReports>("Parlavent", 1, 0, "ReviewReports", QStringLiteral("a part of the review model"));
    qmlRegisterUncreatableType<ReviewNotes>("Parlavent", 1, 0, "ReviewNotes", QStringLiteral("a part of the review model"));
    qmlRegisterUncreatableType<ReviewStatus>("Parlavent", 1, 0, "ReviewStatus", QStringLiteral("a part of the review model"));
    qmlRegisterUncreatableType<ReviewWriteBack>("Parlavent", 1, 0, "ReviewWriteBack",
                                                QStringLiteral("a part of the review model"));
    // The factory runs once per QML engine that uses the singleton, and that engine owns the
    // object it returns.
    qmlRegisterSingletonType<QmlAccountSite>("Parlavent", 1, 0, "AccountSite",
                                             [](QQmlEngine*, QJSEngine*) -> QObject* { return new QmlAccountSite; });
}

}  // namespace

// Runs the registration while the QCoreApplication is being constructed, so the types exist before
// any QML that the application loads afterwards.
Q_COREAPP_STARTUP_FUNCTION(registerReviewQmlTypes)

bool SuggestionsViewModel::showsCards() const
{
    // Ready with no rows left still counts as showing cards while fixes are arriving or while an
    // accept-all can be undone; otherwise the undo would vanish together with the last card.
    if (m_status.displayState().isReady())
        return !m_rows.isEmpty() || m_stream.isArriving() || m_accepting.acceptedAll().has_value();
    return isLoadingProposals();
}

QString SuggestionsViewModel::headerTitle() const
{
    if (isLoadingProposals())
        return SuggestionsViewQmlTexts::tr("%1 \u00B7").arg(SuggestionsViewQmlTexts::tr("Rewriting"));
    // The count is not final while fixes arrive, so no title is given; `headerReserve` supplies
    // text for that time instead.
    if (m_stream.isArriving())
        return {};
    return SuggestionsViewQmlTexts::tr("%1 \u00B7").arg(suggestionCountLabel(qint64(m_rows.suggestions().size()), wholeSelection()));
}

QString SuggestionsViewModel::headerReserve() const
{
    if (!isLoadingProposals() && !m_stream.isArriving())
        return {};
    // Counts the cards already there plus the placeholders still open: 2 rows and 3 placeholders
    // give the label for 5. It is empty once nothing is loading or arriving, when `headerTitle`
    // has the real count.
    const qint64 count = qint64(m_rows.rows().size()) + placeholderCount();
    return SuggestionsViewQmlTexts::tr("%1 \u00B7").arg(suggestionCountLabel(count, wholeSelection()));
}

double SuggestionsViewModel::readLine() const
{
    return readFraction().value_or(-1);
}

QVariantMap SuggestionsViewModel::sourceBar() const
{
    if (m_sources.cloud) {
        // Stays unset while proposals load or fixes arrive, so the tail is not given a number that
        // would still change.
        std::optional<qint64> count;
        if (!isLoadingProposals() && !m_stream.isArriving())
            count = qint64(m_rows.suggestions().size());
        return {{"shown", true},
                {"skeleton", false},
                {"model", m_sources.cloud->model},
                {"tail", sourceBarTail(*m_sources.cloud, count)}};
    }
    // Without a cloud source yet, loading proposals show a skeleton bar; in any other state the
    // bar is hidden. Each branch returns the same four keys, so the view's bindings do not read
    // undefined.
    if (isLoadingProposals())
        return {{"shown", true}, {"skeleton", true}, {"model", QStringLiteral("Parlavent")}, {"tail", QString()}};
    return {{"shown", false}, {"skeleton", false}, {"model", QString()}, {"tail", QString()}};
}

QVariantMap SuggestionsViewModel::toneLine() const
{
    // A reading that has arrived wins over the waiting flag, so the placeholder shows only while
    // there is nothing real to show.
    const bool placeholder = !m_tone && m_awaitsTone;
    if (!m_tone && !placeholder)
        return {};
    // The placeholder's labels are made up to fill the line and say nothing about the text; the
    // view must go by `placeholder` before it treats them as a reading.
    const ToneReading tone = placeholder ? ToneReading{{ToneLabel::friendly, ToneLabel::confident}, true, {}} : *m_tone;
    QVariantList labels;
    for (const ToneLabel label : tone.labels) {
        labels << QVariantMap{{"title", ToneLine::labelTitle(label)},
                              {"emoji", ToneLine::emoji(label)},
                              {"flagged", ToneLine::isFlagged(tone, label)},
                              {"harsh", ToneLine::isHarsh(label)}};
    }
    // The way-out keys start as empty strings and are filled in below only if the reading has one,
    // so an empty `wayOut` means there is none to offer.
    QVariantMap line{{"placeholder", placeholder}, {"labels", labels},         {"fits", tone.fits},  {"context", m_toneContext},
                     {"wayOut", QString()},        {"wayOutTitle", QString()}, {"quote", QString()}, {"quoteLabel", QString()}};
    if (const auto label = ToneLine::wayOutLabel(tone)) {
        // The raw value goes out to QML and comes back through `wayOut()`, which parses it into a
        // ToneLabel again; the translated title could not make that round trip.
        line["wayOut"] = json::rawValue(*label);
        line["wayOutTitle"] = ToneLine::wayOutTitle(*label);
        if (const auto reason = ToneLine::wayOutReason(tone)) {
            const QString quoted = QStringLiteral("\u201C%1\u201D").arg(reason->quote);
            line["quote"] = ToneLine::emoji(*label) + QLatin1Char(' ') + quoted;
            line["quoteLabel"] = ToneLine::labelTitle(*label) + QStringLiteral(": ") + quoted;
        }
    }
    return line;
}

QString SuggestionsViewModel::yourText() const
{
    // Uses the first row's original while there are rows, and the checked text before any arrive
    // or after the last one goes.
    if (!m_rows.isEmpty())
        return m_rows.suggestions().front().original;
    return m_checkedText.value_or(QString());
}

QVariantMap suggestionCardMap(const SuggestionRow& row, bool proposals, std::optional<qsizetype> total,
                              const std::optional<ReviewCardProblem>& problem, const QString& acceptTitle,
                              const QString& speakMissing)
{
    const Suggestion& fix = row.suggestion;
    QVariantList runs;
    // Whole-selection proposals skip the diff. They, and fixes for which no diff is returned, get
    // the replacement's own runs, which hold no taken-out words; `isDiff` tells the view which
    // form it has.
    const auto diff = proposals ? std::nullopt : SuggestionDiff::suggestionDiffRuns(fix.original, fix.replacement);
    if (diff) {
        for (const EditRun& run : *diff)
            runs << runOf(run.text, editRunKind(run.kind));
    } else {
        runs = changedWordRuns(fix.original, fix.replacement);
    }

    // The label's own stop ends the replacement; one it already has would be read twice.
    QString replacement = fix.replacement;
    if (replacement.endsWith(QLatin1Char('.')))
        replacement.chop(1);
    QString position =
        proposals ? StreamingCopy::wholeSelectionProposalWord(row.index, total) : StreamingCopy::sentenceWord(row.index, total);
    // The call below fills all four places with one multi-argument `arg`, which replaces them in a
    // single pass. Chained calls would also replace a "%2" that stands in the user's own text.
    const QString labelFormat = SuggestionsViewQmlTexts::tr("%1: replace %2 with %3. Source: %4.");
    QString value;
    if (problem)
        value = problem->kind == ReviewCardProblem::Kind::stale   ? SuggestionsViewQmlTexts::tr("Text changed")
            : problem->kind == ReviewCardProblem::Kind::notCopied ? SuggestionsViewQmlTexts::tr("Not copied")
                                                                  : SuggestionsViewQmlTexts::tr("Not written");
    // `problem` knows two looks only: a failed copy shares "writeRefused" with a refused write,
    // and `problemText` and `accessibleValue` tell them apart. `index` stays zero-based for calls
    // back into the model, while the spoken label adds one, so row 0 is read as 1.
    return QVariantMap{
        {"id", row.id.toString(QUuid::WithoutBraces)},
        {"index", int(row.index)},
        {"original", fix.original},
        {"replacement", fix.replacement},
        {"label", fix.label.value_or(QString())},
        {"problem",
         !problem                                              ? QString()
             : problem->kind == ReviewCardProblem::Kind::stale ? QStringLiteral("stale")
                                                               : QStringLiteral("writeRefused")},
        {"problemText", problem ? problem->message() : QString()},
        {"runs", runs},
        {"isDiff", diff.has_value()},
        {"countLabel", suggestionCountLabel(1, proposals)},
        {"accessibleLabel", labelFormat.arg(position, fix.original, replacement, modelDisplayName(fix.sourceModel))},
        {"accessibleValue", value},
        {"acceptTitle", acceptTitle},
        {"speakLabel", (proposals ? SuggestionsViewQmlTexts::tr("Read proposal %1 aloud") : SuggestionsViewQmlTexts::tr("Read sentence %1 aloud"))
                           .arg(row.index + 1)},
        {"speakMissing", speakMissing},
    };
}

QVariantList SuggestionsViewModel::cards() const
{
    QVariantList cards;
    const bool proposals = wholeSelection();
    // No total while fixes arrive, since the number of suggestions so far would be spoken as if it
    // were the final one.
    const std::optional<qsizetype> total = m_stream.isArriving() ? std::nullopt : std::optional<qsizetype>(m_rows.suggestions().size());
    for (const SuggestionRow& row : m_rows.rows()) {
        std::optional<ReviewCardProblem> problem;
        // Stale is tested first, so a row that is both stale and failed to write shows that its
        // text changed.
        if (isStale(row.index))
            problem = ReviewCardProblem{ReviewCardProblem::Kind::stale, std::nullopt};
        else if (hadWriteError(row.index))
            problem = writeProblem();
        // Empty: the card's own title for its style.
        const QString acceptTitle = m_writeBack.clipboardText() ? SuggestionsViewQmlTexts::tr("Copy") : QString();
        cards << suggestionCardMap(row, proposals, total, problem, acceptTitle, m_speech.missingVoice(row.suggestion.replacement));
    }
    return cards;
}

QObject* SuggestionsViewModel::cardListObject() const
{
    return m_cardList;
}

QString SuggestionsViewModel::footerNote() const
{
    // The waiting note comes before the copy note, so a long rewrite of text that can only be
    // copied shows the copy note once loading ends.
    if (isLoadingProposals() && m_takesLonger)
        return SuggestionsViewQmlTexts::tr("This can take up to a minute");
    if (m_writeBack.clipboardText()) {
        if (m_targetAppName)
            return SuggestionsViewQmlTexts::tr("%1 doesn\u2019t let Parlavent write here. Copy puts it on the clipboard.")
                .arg(*m_targetAppName);
        return SuggestionsViewQmlTexts::tr("This app doesn\u2019t let Parlavent write here. Copy puts it on the clipboard.");
    }
    return {};
}

QString SuggestionsViewModel::autoCheckFace() const
{
    // The offer shows only for the plain check mode; after another mode it stays stored but has no
    // face.
    if (!m_autoCheckOffer || m_checkedMode != SuggestionMode::check)
        return {};
    return *m_autoCheckOffer == AutoCheckOffer::asking ? QStringLiteral("asking") : QStringLiteral("turnedOn");
}

void SuggestionsViewModel::recheck()
{
    Q_EMIT recheckRequested();
}

void SuggestionsViewModel::leave()
{
    Q_EMIT leaveRequested();
}

void SuggestionsViewModel::editProfiles()
{
    Q_EMIT editProfilesRequested();
}

void SuggestionsViewModel::turnOnAutoCheck()
{
    // Emitted before the offer changes, so a directly connected slot still sees the old offer. The
    // second step switches the face to its turned-on form.
    Q_EMIT autoCheckTurnedOn();
    setAutoCheckOffer(AutoCheckOffer::turnedOn);
}

void SuggestionsViewModel::wayOut(const QString& label)
{
    // A string that names no ToneLabel is ignored.
    if (const auto tone = json::fromRawValue<ToneLabel>(label))
        takeWayOut(*tone);
}

void SuggestionsViewModel::runStatusAction(ReviewStatus::Action action)
{
    // Trying again keeps the review open, while the other actions leave it; `signIn` does its own
    // leaving.
    switch (action) {
    case ReviewStatus::Action::tryAgain: recheck(); break;
    case ReviewStatus::Action::signIn: signIn(false); break;
    case ReviewStatus::Action::upgrade:
        leave();
        Q_EMIT upgradeRequested();
        break;
    case ReviewStatus::Action::openInWrite:
        if (m_checkedText) {
            // Copied before `leave()`, because slots of `leaveRequested()` run inside that call
            // and may change the checked text. With no checked text the action does nothing and
            // the review stays open.
            const QString text = *m_checkedText;
            leave();
            Q_EMIT openInWriteRequested(text);
        }
        break;
    }
}

// The popup's panel goes on the event loop after a leave: the review is still here to ask.
void SuggestionsViewModel::signIn(bool reauthenticate)
{
    leave();
    Q_EMIT signInRequested(reauthenticate);
}

void SuggestionsViewModel::update()
{
    leave();
    Q_EMIT updateRequested();
}

QVariantList profileMenuChoices(const ProfileStore& profiles, const std::optional<QUuid>& current)
{
    QVariantList choices;
    for (const WritingProfile& profile : profiles.profiles()) {
        QString subtitle;
        if (profile.contextSlug) {
            // A slug that matches no known DomainProfile is shown as businessFinance, whereas a
            // profile without a slug gets an empty subtitle.
            const DomainProfile context =
                json::fromRawValue<DomainProfile>(*profile.contextSlug).value_or(DomainProfile::businessFinance);
            subtitle = label(context);
        }
        // With no current profile the comparison is false for each entry, so nothing is checked.
        // The brace-free id is what `chooseProfile` parses back into a QUuid.
        choices << QVariantMap{{"title", profile.name},
                               {"checked", current == std::optional<QUuid>(profile.id)},
                               {"badge", profile.id == profiles.defaultProfileID() ? SuggestionsViewQmlTexts::tr("Default") : QString()},
                               {"subtitle", subtitle},
                               {"id", profile.id.toString(QUuid::WithoutBraces)}};
    }
    return choices;
}

QVariantList SuggestionsViewModel::profileChoices() const
{
    return m_services.profiles ? profileMenuChoices(*m_services.profiles, m_profileID) : QVariantList();
}

void SuggestionsViewModel::chooseProfile(const QString& id)
{
    if (!m_services.profiles)
        return;
    const QUuid wanted(id);
    // Looks the id up in the store again, because the menu holds only strings and the profile may
    // have gone since it was built; then nothing happens.
    for (const WritingProfile& profile : m_services.profiles->profiles())
        if (profile.id == wanted) {
            checkWithProfile(profile);
            return;
        }
}

void popUpProfileMenu(QObject* anchor, const QString& menuTitle, const QVariantList& choices,
                      const std::function<void(const QString&)>& choose, const std::function<void()>& editProfiles)
{
    auto* menuAnchor = qobject_cast<MenuAnchor*>(anchor);
    // A null or foreign anchor ends here, before the menu is allocated.
    if (!menuAnchor)
        return;
    auto* menu = new QMenu;
    menu->addSection(menuTitle);
    for (const QVariant& entry : choices) {
        const QVariantMap choice = entry.toMap();
        QString title = choice["title"].toString();
        if (const QString badge = choice["badge"].toString(); !badge.isEmpty())
            title += QStringLiteral(" \u00B7 ") + badge;
        // QMenu treats the text after a tab as the shortcut column, which sets the subtitle apart
        // from the name. A default profile "Work" with the subtitle "Law" becomes "Work ·
        // Default", a tab, then "Law".
        if (const QString subtitle = choice["subtitle"].toString(); !subtitle.isEmpty())
            title += QLatin1Char('\t') + subtitle;
        // The callback and the id are captured by value: the choice map ends with this loop pass,
        // but the item can be triggered later.
        QAction* item = MenuAnchor::menuItem(
            title, [choose, id = choice["id"].toString()] { choose(id); }, menu);
        item->setCheckable(true);
        item->setChecked(choice["checked"].toBool());
        menu->addAction(item);
    }
    menu->addSeparator();
    menu->addAction(MenuAnchor::menuItem(SuggestionsViewQmlTexts::tr("Edit Profiles\u2026"), editProfiles, menu));
    menuAnchor->popUpBelow(menu);
}

void SuggestionsViewModel::openProfileMenu(QObject* anchor, const QString& menuTitle)
{
    // The menu's callbacks may fire after the review is gone; the QPointer is null by then and
    // they do nothing.
    QPointer<SuggestionsViewModel> self(this);
    popUpProfileMenu(
        anchor, menuTitle, profileChoices(),
        [self](const QString& id) {
            if (self)
                self->chooseProfile(id);
        },
        [self] {
            if (self)
                self->editProfiles();
        });
}

void SuggestionsViewModel::announceState()
{
    if (!m_services.announcer)
        return;
    const SuggestionsDisplayState& state = m_status.displayState();
    std::optional<QString> text;
    if (state.isLoading() || state.isEmpty()) {
        text = m_status.title();
    } else if (state.isReady()) {
        // Silent while fixes arrive, as the number to announce is not settled yet.
        if (!m_stream.isArriving())
            text = suggestionsReadyAnnouncement(qint64(m_rows.suggestions().size()), wholeSelection());
    } else {
        // What remains here is a failure. One that needs a sign-in speaks the sign-in card's
        // texts, one that needs an update speaks nothing, and the others speak the status title.
        const auto code = CheckSources::FailureAction(m_status.failureCode());
        if (code == CheckSources::FailureAction::signIn)
            text = signInCardTexts(m_status.signInEnded(), m_status.signInOwnKey()).spoken();
        else if (code != CheckSources::FailureAction::update)
            text = m_status.title();
    }
    if (!text)
        return;
    QPointer<SuggestionsViewModel> self(this);
    // The announcer gets a test along with the text, which fails once the model is gone or shows
    // another state. `state` is a reference, but the capture copies the object, so the test
    // compares against the state as it was when posted.
    m_services.announcer->post(*text, [self, state] { return self && self->m_status.displayState() == state; });
}

void SuggestionsViewModel::announceCountChange(int before, int after)
{
    if (!m_services.announcer || !m_status.displayState().isReady())
        return;
    // Cards streaming in raise the count without a word; a drop in the same phase, as when the
    // user skips a card, can still be announced.
    if (after > before && m_stream.isArriving())
        return;
    const auto text = suggestionsLeftAnnouncement(before, after, wholeSelection());
    if (!text)
        return;
    QPointer<SuggestionsViewModel> self(this);
    // Ties the message to its count: after a change from 5 to 4 and then to 3, the test for 4
    // fails, so an outdated number can be dropped.
    m_services.announcer->post(*text, [self, after] { return self && self->m_rows.count() == after; });
}
