/*
 * Keeps at most one inline card open and ties it to the editor session, the keys, the mouse and
 * the settings window. An opening method closes the card before it, records which kind is open in
 * m_issues, m_markID, m_rewrite or m_badgeCard, and calls show(), which makes the panel and starts
 * the key tap. handle() offers a key to an open menu first, then to a problem report, then to the
 * card. Requests from the models start tasks that write text and check afterwards what still
 * exists. refresh() updates or closes the card as the session changes, and close() resets the
 * shared state for the next one.
 */
#include "cards/inline_cards.h"

#include "capture/ax_attributes.h"
#include "cards/dictionary_marks.h"
#include "cards/inline_issue_texts.h"
#include "cloud/check_sources.h"
#include "cloud/cloud_operations_port.h"
#include "common/clock.h"
#include "common/logging.h"
#include "model/language_names.h"
#include "model/language_tags.h"
#include "model/personal_dictionary.h"
#include "platform/mouse_monitor.h"
#include "platform/secure_event_input.h"
#include "profiles/dictionary_store.h"
#include "review/announcer.h"
#include "review/review_view_texts.h"
#include "speech/speaker.h"
#include "ui/owned_menus.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QQuickItem>
#include <QTimer>
#include <QWindow>

#include <algorithm>

PARLAVENT_LOGGER(lcInlineCards, "InlineCards")

using Key = InlineKeyTap::Key;

InlineCards::InlineCards(InlineCardsServices services, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_keys(m_services.makeKeyTap), m_actionKeys(m_services.makeKeyTap),
      m_acceptedTimer(lcInlineCards),
      m_tasks(lcInlineCards)
{
    m_keys.state = &m_keyState;
    // m_announcer is put in front of the given announcer: a message shows in the panel's
    // notification and then goes on to `next`. Without a given announcer the pointer stays null
    // and the cards post nothing.
    m_announcer.next = m_services.announcer;
    if (m_services.announcer != nullptr) {
        // A report's outcome is the card's announcement too.
        if (m_services.reports.announcer == m_services.announcer)
            m_services.reports.announcer = &m_announcer;
        // Replaced only after the comparison above, which needs the original pointer to see that
        // the reports share it.
        m_services.announcer = &m_announcer;
    }
    connect(&m_keys, &InlineKeyTap::keyTaken, this, &InlineCards::handle);
    connect(&m_actionKeys, &InlineKeyTap::keyTaken, this, &InlineCards::handle);
    // Tab has a tap of its own that is started apart from m_keys, so a card without buttons to
    // step through, such as the accepted one, does not take it. Both taps end in handle().
    m_actionKeys.watched = {Qt::Key_Tab};
    m_actionKeys.keys = {Key::nextAction, Key::previousAction};
    OwnedMenus::shared().watchPresses();
    if (m_services.speaker != nullptr)
        connect(m_services.speaker, &Speaker::speakingTextChanged, this, [this] {
            // The view learns which text is being read through this property; an empty string
            // means none.
            if (m_panel && m_panel->view())
                m_panel->view()->setProperty("speakingText", m_services.speaker->speakingText().value_or(QString()));
        });
}

InlineCards::~InlineCards()
{
    close();
}

void InlineCards::PanelAnnouncer::post(const QString& text, std::function<bool()> stillWanted)
{
    // With no panel open only `next` gets the message, as when a report's outcome arrives after
    // its card has closed. stillWanted is asked here and then passed on, so `next` can ask again
    // later.
    if (m_cards.m_panel && (!stillWanted || stillWanted()))
        m_cards.m_panel->announce(text);
    if (next != nullptr)
        next->post(text, std::move(stillWanted));
}

void InlineCards::follow(EditorSession* session)
{
    // Following the same session again changes nothing and leaves its card open.
    if (m_session && m_session->session == session)
        return;
    close();
    if (m_session)
        m_session->session = nullptr;  // every action handed out for it now does nothing
    // A task that has locked the reference keeps it alive past this reset, so the null pointer set
    // above is what tells it that the session was left.
    m_session.reset();
    if (session != nullptr)
        m_session = std::make_shared<SessionRef>(SessionRef{session});
}

// ---- Opening ----

void InlineCards::openIssues(EditorSession& session, const QRectF& anchor)
{
    // follow() returns early for a session already followed and would leave the old card open, so
    // the card is closed here first. close() also resets the keys, which is why they are set after
    // it.
    close();
    follow(&session);
    m_issues = makeIssuesModel(session);
    // refresh() closes the card as soon as the session's count differs from this one.
    m_editsAtOpen = session.userEdits();
    m_keys.keys = {Key::up, Key::down, Key::accept, Key::skip, Key::close, Key::acceptAll, Key::turnOnAutoCheck};
    setComposingTest();
    QPointer<InlineIssuesCardModel> model = m_issues;
    m_keyState.autoCheckAsker = m_issues;
    show(u"InlineIssuesCardView"_qs, {{u"model"_qs, QVariant::fromValue<QObject*>(m_issues)}}, anchor, m_issues->title());
    // The window's name counts the issues as the card does.
    if (m_panel && m_panel->view())
        connect(m_issues, &InlineIssuesCardModel::changed, m_panel->view(), [window = &m_panel->window(), model] {
            // The connection ends with the view, which the panel deletes before its window, so the
            // window pointer holds whenever this runs. The model has to be checked because it has
            // a lifetime of its own.
            if (model)
                window->setTitle(model->title());
        });
    m_services.environment.markSawSuggestion();
    announceFocusedIssue();
    // The main tap does not start while secure input is on, and then Tab is left alone too.
    if (m_keys.isRunning())
        m_actionKeys.start();
    // The answer comes later, so the card opens without the offer and gains it if the answer is
    // yes.
    if (session.checkedNow())
        startAutoCheckOffer();
}

void InlineCards::announceFocusedIssue()
{
    if (!m_issues || m_services.announcer == nullptr)
        return;
    // The label is given the row and the number of issues along with the issue. With no focused
    // issue nothing is said.
    if (const InlineIssue* focused = m_issues->focusedIssue())
        m_services.announcer->post(inline_issue_texts::rowLabel(*focused, m_issues->focusedRow(),
                                                                 qsizetype(m_issues->issues().size())));
}

void InlineCards::announceFocusedAction()
{
    const InlineIssue* issue = m_issues ? m_issues->focusedIssue() : nullptr;
    if (issue == nullptr || m_services.announcer == nullptr)
        return;
    // An empty action means that the focus is on the fix itself and not on one of its buttons;
    // stepping back there reads the issue again.
    const QString action = m_issues->focusedAction();
    const QString name = action == u"speak"  ? inline_issue_texts::readFixLabel(m_issues->focusedRow())
        : action == u"accept"                ? QCoreApplication::translate("InlineIssueCard", "Accept")
        : action == u"skip"                  ? QCoreApplication::translate("InlineIssueCard", "Skip")
        : action == u"report"                ? QCoreApplication::translate("InlineIssueCard", "Report\u2026")
        : action == u"dictionary"            ? dictionary_marks::addLabel(issue->original)
                                             : QString();
    if (!name.isEmpty())
        m_services.announcer->post(name);
    else
        announceFocusedIssue();  // back on the fix itself
}

bool InlineCards::pressFocusedAction()
{
    // The result tells handleCardKey() whether Return was used up. False lets it go on to accept
    // the focused fix.
    const InlineIssue* issue = m_issues ? m_issues->focusedIssue() : nullptr;
    const QString action = m_issues ? m_issues->focusedAction() : QString();
    if (issue == nullptr || action.isEmpty() || action == u"accept")
        return false;  // Return accepts, as it does with no button reached
    const int row = m_issues->focusedRow();
    if (action == u"speak")
        speakRow(row);
    else if (action == u"skip")
        m_issues->skipRow(row);
    else if (action == u"report")
        m_issues->reportRow(row);
    else if (action == u"dictionary")
        m_issues->addRowToDictionary(row);
    return true;
}

void InlineCards::openForMark(const QUuid& id, EditorSession& session, const QRectF& anchor)
{
    close();
    follow(&session);
    InlineIssuesCardModel* model = makeIssuesModel(session);
    const auto& list = model->issues();
    // The issue may have gone between the press and this call. The model has no view yet, so it
    // can be deleted at once and no card opens.
    const auto found = std::ranges::find(list, id, &InlineIssue::id);
    if (found == list.end()) {
        delete model;
        return;
    }
    // `found` points into the model's list, so the text is taken before the model is changed.
    const QString summary = inline_issue_texts::summary(*found);
    model->setFocusedID(id);
    m_issues = model;
    // Marks the card as one for a single issue, although its model holds the whole list.
    // refresh(), updateMarkKeys() and the accept-all key go by it.
    m_markID = id;
    m_editsAtOpen = session.userEdits();
    // A selection that stood before the card opened must not close it; refresh() compares against
    // this one.
    m_selectionAtOpen = session.settledSelection();
    // Plain arrows and Return are left out at first, so they stay with the text. updateMarkKeys()
    // adds them while a report or a button needs them.
    m_keys.keys = {Key::close, Key::markAccept, Key::markUp, Key::markDown};
    setComposingTest();
    // The mark card has no dictionary line.
    model->setStepsToDictionary(false);
    show(u"InlineMarkCardView"_qs, {{u"model"_qs, QVariant::fromValue<QObject*>(m_issues)}}, anchor, summary);
    connect(model, &InlineIssuesCardModel::changed, this, &InlineCards::updateMarkKeys);
    if (m_keys.isRunning())
        m_actionKeys.start();
    m_services.environment.markSawSuggestion();
    if (m_services.announcer != nullptr)
        m_services.announcer->post(summary);
}

void InlineCards::showAccepted(std::vector<EditorSession::AcceptedFix> fixes, qsizetype count, EditorSession& session)
{
    // The confirmation stands where the card it replaces stood.
    const QRectF anchor = m_anchor;
    close();
    follow(&session);
    m_badgeCard = true;
    m_keys.keys = {Key::close};
    // Set after close(), which clears it. From then on any further edit by the user closes the
    // confirmation, and its undo with it.
    m_editsAtAccepted = session.userEdits();
    const QString text = inline_issue_texts::acceptedText(count);
    show(u"InlineAcceptedView"_qs,
         {{u"count"_qs, int(count)}, {u"text"_qs, text}, {u"undoLabel"_qs, inline_issue_texts::undoAcceptedLabel(count)}},
         anchor, text);
    // Kept for undoAccepted(), which takes them when Undo is pressed.
    m_acceptedFixes = std::move(fixes);
    if (m_panel && m_panel->view())
        connect(m_panel->view(), SIGNAL(undo()), this, SLOT(undoAccepted()));
    if (m_services.announcer != nullptr)
        m_services.announcer->post(text);
    QPointer<InlineCards> self(this);
    // close() cancels this timer, so a confirmation that went early cannot have its timer close
    // the card that follows.
    m_acceptedTimer.restart([self, &clock = m_services.clock](std::stop_token token) -> QCoro::Task<> {
        co_await clock.sleep(acceptedHold, token);
        throwIfCancelled(token);
        if (self)
            self->close();
    });
}

void InlineCards::openRewrite(RewriteCard card, const AXElement& element, const QRectF& anchor)
{
    close();
    // A card without a model only closes the one that was open.
    if (!card.model)
        return;
    m_rewrite = std::move(card.model);
    m_rewriteView = card.view;
    connect(card.view, &RewriteCardViewModel::updateCheckRequested, this, &InlineCards::updateCheckRequested);
    InlineRewriteCardModel& model = *m_rewrite;
    // The model and its view speak through the panel's announcer, so their messages appear in the
    // notification too.
    if (m_announcer.next != nullptr) {
        model.setAnnouncer(&m_announcer);
        card.view->setAnnouncer(&m_announcer);
    }
    QPointer<InlineCards> self(this);
    QPointer<InlineRewriteCardModel> weak(&model);
    connect(&model, &InlineRewriteCardModel::acceptRequested, this, [self, weak, element](const InlineRewriteCardModel::Option& option) {
        // A second accept while a write is under way is dropped, so the text is not replaced
        // twice.
        if (!self || !weak || weak->isWriting())
            return;
        weak->setWriting(true);
        // Copied before the write starts, because the model may be gone by the time it ends.
        const SuggestionRange selection = weak->selection();
        const QString original = weak->original();
        const QString app = weak->appName();
        InlineCardsEnvironment& writer = self->m_services.environment;
        self->m_tasks.start([self, weak, &writer, selection, original, option, element, app](std::stop_token) -> QCoro::Task<> {
            const WriteResult result =
                co_await writer.replace(selection.location, selection.length, original, option.suggestion.replacement, element);
            // The card may have been closed during the write, so the model and this object are
            // checked separately. A refused or stale write leaves the card open with the problem
            // on its option; a success closes it.
            if (weak) {
                weak->setWriting(false);
                switch (result.kind()) {
                case WriteResult::Kind::writeError:
                    weak->setProblem(option.id, ReviewCardProblem{ReviewCardProblem::Kind::writeRefused, app});
                    break;
                case WriteResult::Kind::stale:
                    weak->setProblem(option.id, ReviewCardProblem{ReviewCardProblem::Kind::stale, {}});
                    break;
                case WriteResult::Kind::success:
                    if (self)
                        self->close();
                    break;
                }
            }
            if (self)
                self->scheduleRefit();
        });
    });
    connect(&model, &InlineRewriteCardModel::closeRequested, this, [this] { close(); });
    connect(&model, &InlineRewriteCardModel::contentChanged, this, &InlineCards::scheduleRefit);
    connect(&model, &InlineRewriteCardModel::editProfilesRequested, this, [this] {
        close();
        Q_EMIT settingsRequested(SettingsTab::profile);
    });
    connect(&model, &InlineRewriteCardModel::signInRequested, this, [this, weak] {
        // Read before close() lets the model go. The signals follow once the card is closed, so
        // settings do not open under it.
        const bool reauthenticate = weak && weak->signInEnded();
        close();
        Q_EMIT settingsRequested(SettingsTab::account);
        Q_EMIT signInRequested(reauthenticate);
    });
    show(u"InlineRewriteCardView"_qs, {{u"card"_qs, QVariant::fromValue<QObject*>(card.view)}}, anchor,
         card.view->isTranslate() ? QObject::tr("Translate") : QObject::tr("Rewrite"));
    if (m_keys.isRunning())
        m_actionKeys.start();
    // Runs last, so that the signals are connected and the panel is up when the first results and
    // messages come.
    model.run();
}

void InlineCards::showSignInCard(const QRectF& anchor, bool ended, bool ownKey)
{
    close();
    m_badgeCard = true;
    m_signInEnded = ended;
    m_keys.keys = {Key::close};
    show(u"InlineSignInCardView"_qs,
         {{u"ended"_qs, ended}, {u"ownKey"_qs, ownKey}, {u"account"_qs, QVariant::fromValue(m_services.account)}}, anchor,
         signInCardTexts(ended, ownKey).title);
    // The view is a QML type whose signals C++ does not know, so they are connected by name.
    if (QQuickItem* view = m_panel ? m_panel->view() : nullptr) {
        connect(view, SIGNAL(signIn()), this, SLOT(signInFromCard()));
        connect(view, SIGNAL(notNow()), this, SLOT(signInLater()));
        connect(view, SIGNAL(closeRequested()), this, SLOT(closeFromCard()));
    }
    if (m_keys.isRunning())
        m_actionKeys.start();
    if (m_services.announcer != nullptr) {
        // The address is only compared, not followed: once this card has closed or another has
        // replaced it, the message is no longer wanted.
        const CardPanel* shown = m_panel.get();
        m_services.announcer->post(signInCardTexts(ended, ownKey).spoken(),
                                   [self = QPointer(this), shown] { return self && self->m_panel.get() == shown; });
    }
}

void InlineCards::showUpdateCard(const QRectF& anchor)
{
    close();
    m_badgeCard = true;
    m_keys.keys = {Key::close};
    // The message is read once, at opening; a missing one becomes an empty text.
    show(u"InlineUpdateCardView"_qs, {{u"message"_qs, m_services.environment.refusalMessage().value_or(QString())}}, anchor,
         CheckSources::updateTitle());
    if (QQuickItem* view = m_panel ? m_panel->view() : nullptr) {
        connect(view, SIGNAL(update()), this, SLOT(updateFromCard()));
        connect(view, SIGNAL(closeRequested()), this, SLOT(closeFromCard()));
    }
    if (m_keys.isRunning())
        m_actionKeys.start();
    if (m_services.announcer != nullptr) {
        const CardPanel* shown = m_panel.get();
        m_services.announcer->post(updateCardAnnouncement(),
                                   [self = QPointer(this), shown] { return self && self->m_panel.get() == shown; });
    }
}

void InlineCards::signInFromCard()
{
    // close() resets m_signInEnded, so it is read first.
    const bool reauthenticate = m_signInEnded;
    close();
    Q_EMIT settingsRequested(SettingsTab::account);
    Q_EMIT signInRequested(reauthenticate);
}

void InlineCards::signInLater()
{
    close();
    Q_EMIT signInLaterChosen();
}

void InlineCards::updateFromCard()
{
    close();
    Q_EMIT updateCheckRequested();
}

void InlineCards::closeFromCard()
{
    close();
}

// ---- The issues model ----

InlineIssuesCardModel* InlineCards::makeIssuesModel(EditorSession& session)
{
    const std::vector<InlineIssue> issues = session.visibleIssues();
    auto* model = new InlineIssuesCardModel(issues, m_services.environment.appName(),
                                            {m_services.clock, m_services.reports, m_services.speaker}, this);
    // No app has been tested with inline checking yet: every card carries the beta mark.
    model->setBeta(true);

    // The card names the language only when it is not the user's.
    if (!issues.empty() && issues.front().language) {
        const auto base = [](const InlineIssue& issue) {
            return issue.language ? std::optional(baseLanguageCode(*issue.language)) : std::nullopt;
        };
        // An issue without a language gives an empty value here, which differs from the first and
        // rules the name out. With "de-DE" and "de-AT" for a user of "en-US" the card names "de";
        // with "de" and "fr" it names none.
        const std::optional<QString> first = base(issues.front());
        const bool same = std::ranges::all_of(issues, [&](const InlineIssue& issue) { return base(issue) == first; });
        const QString mine = firstLanguage(QString(), m_services.environment.preferredLanguages()).value_or(u"en"_qs);
        if (same && baseLanguageCode(mine) != *first)
            model->setLanguage(*first);
    }
    wireIssuesModel(*model);
    // The catalog is fetched in the background and the model shows its sources once they arrive. A
    // model that has gone by then is skipped.
    if (CloudOperationsPort* cloud = m_services.catalog) {
        QPointer<InlineIssuesCardModel> weak(model);
        m_tasks.start([weak, cloud](std::stop_token token) -> QCoro::Task<> {
            const CloudProviderCatalogSnapshot catalog = co_await cloud->catalogSnapshot();
            throwIfCancelled(token);
            if (weak)
                weak->setSources(CheckSources::make(catalog));
        });
    }
    return model;
}

void InlineCards::wireIssuesModel(InlineIssuesCardModel& model)
{
    QPointer<InlineCards> self(this);
    QPointer<InlineIssuesCardModel> weak(&model);
    const std::weak_ptr<SessionRef> ref = m_session;
    // Looks the session up at the moment of each request. It gives null once the session was left,
    // so a card that is still fading out cannot change the text.
    const auto followed = [ref]() -> EditorSession* {
        const auto held = ref.lock();
        return held ? held->session : nullptr;
    };
    const QString app = model.appName();

    connect(&model, &InlineIssuesCardModel::acceptRequested, this, [self, weak, followed, app](const InlineIssue& issue) {
        EditorSession* session = followed();
        if (session == nullptr || !weak || !self || weak->isWriting())
            return;
        weak->setWriting(true);
        self->m_tasks.start([self, weak, followed, session, issue, app](std::stop_token) -> QCoro::Task<> {
            const WriteResult result = co_await session->accept(issue);
            // Without the model there is nowhere left to show the outcome.
            if (!weak)
                co_return;
            weak->setWriting(false);
            switch (result.kind()) {
            case WriteResult::Kind::writeError:
                weak->setProblem(issue.id, ReviewCardProblem{ReviewCardProblem::Kind::writeRefused, app});
                break;
            case WriteResult::Kind::stale:
                weak->setProblem(issue.id, ReviewCardProblem{ReviewCardProblem::Kind::stale, {}});
                break;
            // Clears a problem left by an earlier try on the same issue. The card stays open here;
            // refresh() takes the issue off when the session's list no longer has it.
            case WriteResult::Kind::success: weak->setProblem(issue.id, std::nullopt); break;
            }
            if (self)
                self->scheduleRefit();
        });
    });
    connect(&model, &InlineIssuesCardModel::acceptAllRequested, this, [self, weak, followed, app] {
        EditorSession* session = followed();
        if (session == nullptr || !weak || !self || !weak->offersAcceptAll())
            return;
        weak->setWriting(true);
        // A copy is written, so changes to the model during the write do not alter what is
        // accepted.
        std::vector<InlineIssue> fixes = weak->acceptAllFixes();
        self->m_tasks.start([self, weak, followed, session, fixes, app](std::stop_token) -> QCoro::Task<> {
            const EditorSession::AcceptAllResult result = co_await session->acceptAll(fixes);
            if (weak)
                weak->setWriting(false);
            if (!result.failed) {
                // The confirmation appears only if something was accepted and this session is
                // still followed; otherwise it would open over another editor.
                if (!result.accepted.empty() && self && followed() == session)
                    self->showAccepted(result.accepted, qsizetype(result.accepted.size()), *session);
                co_return;
            }
            if (!weak)
                co_return;
            // One failure rules out the confirmation, even if fixes before it went in. The focus
            // moves to the failed issue so that its problem is in view.
            weak->setProblem(result.failed->id, ReviewCardProblem{ReviewCardProblem::Kind::writeRefused, app});
            weak->setFocusedID(result.failed->id);
            if (self)
                self->scheduleRefit();
        });
    });
    connect(&model, &InlineIssuesCardModel::skipRequested, this, [followed](const InlineIssue& issue) {
        if (EditorSession* session = followed())
            session->skip(issue);
    });
    DictionaryStore* dictionary = m_services.dictionary;
    connect(&model, &InlineIssuesCardModel::addToDictionaryRequested, this, [self, weak, followed, dictionary](const InlineIssue& issue) {
        if (dictionary == nullptr || !weak)
            return;
        weak->answerDictionaryAdd(dictionary->add(issue.original));
        if (EditorSession* session = followed())
            session->announceChange();  // its issues go through the dictionary again
        if (self)
            self->scheduleRefit();
    });
    connect(&model, &InlineIssuesCardModel::undoAddRequested, this, [self, followed, dictionary](const QString& word) {
        if (dictionary == nullptr)
            return;
        const DictionaryMatcher& words = dictionary->matcher();
        // The stored entry may be spelled differently from the issue's word, so the entry is
        // looked up first and that spelling is removed. If it is already gone, nothing is removed.
        if (const std::optional<QString> stored = PersonalDictionary::entry(word, words.words(), words.keys()))
            dictionary->change(*stored, false);
        if (EditorSession* session = followed())
            session->announceChange();
        if (self)
            self->scheduleRefit();
    });
    connect(&model, &InlineIssuesCardModel::addedEnded, this, [self, weak] {
        // The line of a closed card may end late; without this comparison it could close or refit
        // the card opened since.
        if (!self || !weak || self->m_issues != weak)
            return;
        // refresh() keeps a card without issues open while the added line shows. Once that line
        // ends, nothing is left to hold it.
        if (weak->issues().empty())
            self->close();
        else
            self->scheduleRefit();
    });
    connect(&model, &InlineIssuesCardModel::closeRequested, this, &InlineCards::close);
    connect(&model, &InlineIssuesCardModel::reportChanged, this, &InlineCards::scheduleRefit);
    connect(&model, &InlineIssuesCardModel::signInToReportRequested, this, &InlineCards::signInToReport);
}

void InlineCards::setComposingTest()
{
    m_keyState.composingIn = m_session;
}

bool InlineCards::OpenCardKeys::isComposing() const
{
    // Asks the editor's element at the time of the key whether an input method is composing. A
    // session that was left counts as not composing.
    const auto held = composingIn.lock();
    return held && held->session != nullptr && axMarkedTextInProgress(m_accessibility, held->session->element());
}

bool InlineCards::OpenCardKeys::asksAutoCheck() const
{
    const InlineIssuesCardModel* model = autoCheckAsker;
    if (!model || model->autoCheckOffer() != InlineIssuesCardModel::AutoCheckOffer::asking)
        return false;
    // A refused report counts as over, just as in handle(), so the offer can be answered again.
    return !model->reporter() || model->reporter()->phase().kind == SuggestionReporter::Phase::Case::refused;
}

void InlineCards::startAutoCheckOffer()
{
    QPointer<InlineCards> self(this);
    QPointer<InlineIssuesCardModel> model = m_issues;
    const std::weak_ptr<SessionRef> ref = m_session;
    m_tasks.start([self, model, ref, &environment = m_services.environment](std::stop_token token) -> QCoro::Task<> {
        // The shared reference is held across the wait. follow() can still blank the session
        // inside it, which is checked again below.
        const auto held = ref.lock();
        if (!held || held->session == nullptr)
            co_return;
        const bool offered = co_await environment.offersAutoCheck(*held->session);
        throwIfCancelled(token);
        // The card, the session and its check may all have changed during the wait, so each is
        // tested again before the offer is shown.
        if (!self || !model || self->m_issues != model || held->session == nullptr || !held->session->checkedNow() || !offered)
            co_return;
        // Connected only once the offer is made; a repeated connection is refused, so one press
        // gives one signal.
        connect(model, &InlineIssuesCardModel::autoCheckTurnOnRequested, self, &InlineCards::autoCheckTurnOnRequested,
                Qt::UniqueConnection);
        model->setAutoCheckOffer(InlineIssuesCardModel::AutoCheckOffer::asking);
    });
}

// ---- Keys and refreshes ----

namespace {
// Keys without a counterpart in a menu, such as skip or accept all, become Key_unknown.
Qt::Key menuKey(InlineKeyTap::Key key)
{
    switch (key) {
    case InlineKeyTap::Key::up: return Qt::Key_Up;
    case InlineKeyTap::Key::down: return Qt::Key_Down;
    case InlineKeyTap::Key::accept: return Qt::Key_Return;
    case InlineKeyTap::Key::close: return Qt::Key_Escape;
    case InlineKeyTap::Key::nextAction: return Qt::Key_Tab;
    case InlineKeyTap::Key::previousAction: return Qt::Key_Backtab;
    default: return Qt::Key_unknown;
    }
}
}  // namespace

std::shared_ptr<SuggestionReporter> InlineCards::reporter() const
{
    // A badge card has neither model and so gives null.
    if (m_issues && m_issues->reporter())
        return m_issues->reporter();
    return m_rewrite ? m_rewrite->reporter() : nullptr;
}

void InlineCards::handle(Key key)
{
    // While a menu of the card is open its keys are the menu's, those the card holds too.
    if (m_panel && OwnedMenus::shared().passKey(&m_panel->window(), menuKey(key)))
        return;
    // This copy keeps the reporter alive while handleReportKey() takes it off its model. In the
    // refused phase the report no longer holds the keys and the card gets them back.
    const std::shared_ptr<SuggestionReporter> reporter = this->reporter();
    if (reporter && reporter->phase().kind != SuggestionReporter::Phase::Case::refused) {
        handleReportKey(key, *reporter);
        scheduleRefit();
        return;
    }
    handleCardKey(key);
    // A reporter that was not there before means that this key opened a report, so its question is
    // read out now.
    if (const std::shared_ptr<SuggestionReporter> opened = this->reporter(); opened && opened != reporter)
        announceOpenedReport(*opened);
}

void InlineCards::handleReportKey(Key key, SuggestionReporter& reporter)
{
    using Case = SuggestionReporter::Phase::Case;
    const Case phase = reporter.phase().kind;
    switch (key) {
    case Key::close:
        if (reporter.isOpen()) {
            // The reporter is taken off the card before finish(), so the card no longer shows a
            // report when that runs.
            if (m_issues)
                m_issues->setReporter(nullptr);
            if (m_rewrite)
                m_rewrite->setReporter(nullptr);
        }
        reporter.finish();
        break;
    case Key::up:
    case Key::down:
        if (phase == Case::choosing || phase == Case::failed) {
            const int before = reporter.focusedRow();
            reporter.moveFocus(key == Key::up ? -1 : 1);
            // At either end of the list the focus stays put and nothing is read again.
            if (reporter.focusedRow() != before && m_services.announcer != nullptr)
                m_services.announcer->post(reporter.reasonLabels().value(reporter.focusedRow()));
        }
        break;
    case Key::accept:
        if (phase == Case::signInNeeded)
            signInToReport();
        else
            reporter.confirm();  // the thanks or the failure is announced by the reporter
        break;
    // Other keys are swallowed while a report has the keys: skip, for example, does not skip the
    // issue behind it.
    default: break;
    }
}

void InlineCards::announceOpenedReport(const SuggestionReporter& reporter)
{
    if (m_services.announcer == nullptr)
        return;
    if (reporter.phase().kind == SuggestionReporter::Phase::Case::signInNeeded) {
        m_services.announcer->post(QCoreApplication::translate("SuggestionReporter", "Sign in to send a report"));
        return;
    }
    //: Read when a problem report opens on a card: its question, then the highlighted reason.
    m_services.announcer->post(QCoreApplication::translate("InlineCards", "%1 %2")
                                   .arg(reporter.title(), reporter.reasonLabels().value(reporter.focusedRow())));
}

void InlineCards::signInToReport()
{
    close();
    Q_EMIT settingsRequested(SettingsTab::account);
    Q_EMIT signInRequested(false);
}

void InlineCards::updateMarkKeys()
{
    if (!m_markID || !m_issues)
        return;
    // Worked out anew from the base set on each change of the model. Return is taken only while a
    // report is active or Tab has reached a button; otherwise it still makes a new line in the
    // text.
    std::set<Key> keys = {Key::close, Key::markAccept, Key::markUp, Key::markDown};
    const std::shared_ptr<SuggestionReporter>& reporter = m_issues->reporter();
    if (reporter && reporter->phase().kind != SuggestionReporter::Phase::Case::refused)
        keys.insert({Key::up, Key::down, Key::accept, Key::skip});
    else if (!m_issues->focusedAction().isEmpty())
        keys.insert(Key::accept);
    m_keys.keys = std::move(keys);
}

void InlineCards::handleCardKey(Key key)
{
    InlineIssuesCardModel* model = m_issues;
    // The kinds are tried in turn: rewrite, issues or mark, then badge. close() clears them
    // together, so one card's keys do not reach another's model.
    if (m_rewrite) {
        switch (key) {
        case Key::up:
        case Key::down:
            if (m_rewriteView)
                m_rewriteView->moveFocus(key == Key::up ? -1 : 1);
            else
                m_rewrite->moveFocus(key == Key::up ? -1 : 1);
            break;
        case Key::nextAction:
        case Key::previousAction:
            if (m_rewriteView)
                m_rewriteView->stepAction(key == Key::nextAction ? 1 : -1);
            break;
        case Key::accept:
            // A button reached with Tab gets Return first; otherwise the focused option is
            // accepted.
            if (m_rewriteView && m_rewriteView->pressFocusedAction())
                break;
            if (const auto option = m_rewrite->focusedOption())
                m_rewrite->accept(*option);
            break;
        case Key::close: close(); break;
        default: break;
        }
        scheduleRefit();
        return;
    }
    if (model != nullptr) {
        const InlineIssue* focused = model->focusedIssue();
        switch (key) {
        case Key::up:
        case Key::down:
            model->moveFocus(key == Key::up ? -1 : 1);
            // The pointer changes only when the focus moves to another issue, so the end of the
            // list is not read twice.
            if (model->focusedIssue() != focused)
                announceFocusedIssue();
            break;
        case Key::accept:
            if (pressFocusedAction())
                break;
            // With no button reached, Return does the same as the mark card's own accept key.
            [[fallthrough]];
        case Key::markAccept:
            // Passed as a copy, because accepting may change the list that `focused` points into.
            if (focused != nullptr)
                model->accept(InlineIssue(*focused));
            break;
        case Key::skip:
            if (focused != nullptr)
                model->skip(InlineIssue(*focused));
            break;
        case Key::close: close(); break;
        case Key::markUp:
            // This class knows only the mark whose card is open; whoever receives the signal finds
            // the next one.
            Q_EMIT stepMarkRequested(-1);
            break;
        case Key::markDown:
            Q_EMIT stepMarkRequested(1);
            break;
        case Key::acceptAll:
            // The mark card shows one issue while its model holds them all, so accepting all would
            // change text the user cannot see in the card.
            if (!m_markID)
                model->acceptAll();
            break;
        case Key::turnOnAutoCheck:
            // Outside the asking state the key does nothing, so a late press cannot turn anything
            // on.
            if (model->autoCheckOffer() == InlineIssuesCardModel::AutoCheckOffer::asking)
                model->takeAutoCheckOffer();
            break;
        case Key::nextAction:
        case Key::previousAction:
            model->stepAction(key == Key::nextAction ? 1 : -1);
            announceFocusedAction();
            break;
        }
    } else if (m_badgeCard) {
        switch (key) {
        case Key::close: close(); break;
        case Key::nextAction:
        case Key::previousAction: stepBadgeAction(key == Key::nextAction ? 1 : -1); break;
        case Key::accept:
            // Called by name on the QML view, which knows the button from the reachedAction
            // property that stepBadgeAction() set.
            if (QQuickItem* view = m_panel ? m_panel->view() : nullptr)
                QMetaObject::invokeMethod(view, "pressReached");
            break;
        default: break;
        }
    }
    scheduleRefit();
}

void InlineCards::stepBadgeAction(int step)
{
    QQuickItem* view = m_panel ? m_panel->view() : nullptr;
    const QStringList actions = view ? view->property("actions").toStringList() : QStringList();
    if (actions.isEmpty())
        return;
    // One place more than there are buttons, since place 0 means none is reached. With two buttons
    // there are three places: a step back from 0 gives (-1 % 3 + 3) % 3 = 2, the last button, and
    // a step on from 2 gives 0.
    const int places = int(actions.size()) + 1;
    m_badgeStep = ((m_badgeStep + step) % places + places) % places;
    view->setProperty("reachedAction", m_badgeStep > 0 ? actions[m_badgeStep - 1] : QString());
    // Return is taken from the app only while a button is reached.
    if (m_badgeStep > 0)
        m_keys.keys = {Key::close, Key::accept};
    else
        m_keys.keys = {Key::close};
    // The name is read after reachedAction is set, so it is asked for the new button.
    if (m_badgeStep > 0 && m_services.announcer != nullptr)
        m_services.announcer->post(view->property("reachedName").toString());
}

void InlineCards::refresh(const std::vector<InlineIssue>& issues, EditorSession& session)
{
    // Typing makes the listed issues out of date. This covers the mark card too, as it also uses
    // m_issues.
    if (session.userEdits() != m_editsAtOpen && m_issues) {
        close();
        return;
    }
    if (m_editsAtAccepted && *m_editsAtAccepted != session.userEdits()) {
        close();
        return;
    }
    if (m_markID) {
        const bool present = std::ranges::any_of(issues, [&](const InlineIssue& issue) { return issue.id == *m_markID; });
        const auto& selection = session.settledSelection();
        // A bare caret, of length 0, leaves the mark card open. Only a real selection other than
        // the one at opening closes it, or the loss of its issue.
        if (!present || (selection && selection->length > 0 && selection != m_selectionAtOpen)) {
            if (present)
                qCInfo(lcInlineCards) << "Card closed: the user selected text";
            close();
            return;
        }
    }
    if (InlineIssuesCardModel* model = m_issues) {
        std::vector<InlineIssue> kept;
        for (const InlineIssue& issue : issues) {
            const auto problem = model->problems().constFind(issue.id);
            // An issue whose fix went stale is taken off the card even if the session still lists
            // it. One whose write was refused stays, so its problem can be read.
            if (problem == model->problems().cend() || problem->kind != ReviewCardProblem::Kind::stale)
                kept.push_back(issue);
        }
        // An unchanged list is not set again, so the model is left alone by refreshes that bring
        // nothing new.
        if (kept != model->issues()) {
            model->setIssues(std::move(kept));
            scheduleRefit();
        }
        // The line that confirms an added word may outlast the last issue; the addedEnded handler
        // closes the card afterwards.
        if (model->issues().empty() && !model->added()) {
            close();
            return;
        }
        // A new list can move the focus to another issue, which this mark's card must not show.
        if (m_markID && model->focusedID() != m_markID)
            close();
    }
    if (m_rewrite) {
        // The card follows its selection; its own write moves it.
        const auto& caret = session.caret();
        // Both start and length must match: for a selection at 10 of length 5, a caret at 10 of
        // length 0 closes the card. So does a session without a caret.
        const bool same =
            caret && caret->location == m_rewrite->selection().location && caret->length == m_rewrite->selection().length;
        if (!same && !m_rewrite->isWriting())
            close();
    }
}

// ---- The panel ----

void InlineCards::show(const QString& view, const QVariantMap& properties, const QRectF& anchor, const QString& title)
{
    m_anchor = anchor;
    QPointer<InlineCards> self(this);
    // The layer lets code outside close the card. The function it returns takes the layer off
    // again and is run by close().
    m_layerOut = m_services.registerLayer([self] {
        if (self)
            self->close();
    });
    m_panel = std::make_unique<CardPanel>(view, properties, m_services.loadView, m_services.compositing);
    m_panel->window().setTitle(title);
    if (QQuickItem* item = m_panel->view()) {
        connect(item, &QQuickItem::implicitWidthChanged, this, &InlineCards::scheduleRefit);
        connect(item, &QQuickItem::implicitHeightChanged, this, &InlineCards::scheduleRefit);
        // Not every card view has this signal, and connecting a missing one by name would log a
        // warning.
        if (item->metaObject()->indexOfSignal("speakRow(int)") >= 0)
            connect(item, SIGNAL(speakRow(int)), this, SLOT(speakRow(int)));
    }
    m_panel->fit(m_anchor, m_services.environment.screens());
    m_panel->fadeInFront();
    // With secure input on (a password field), the card works with the mouse only.
    if (!m_services.secureInput.isEnabled())
        m_keys.start();
    // A press of any button in another app closes the card.
    if (m_services.mouse != nullptr) {
        // Both connections are kept so that close() can cut them; otherwise each card would leave
        // one behind.
        m_clickMonitor = connect(m_services.mouse, &MouseMonitor::leftButton, this, [this](const MouseButtonEvent& event) {
            if (event.down)
                mouseDown(event.at);
        });
        m_otherClickMonitor = connect(m_services.mouse, &MouseMonitor::otherButtonDown, this, &InlineCards::mouseDown);
    }
}

void InlineCards::mouseDown(QPointF at)
{
    // The press comes in accessibility coordinates and the anchor and windows use screen points,
    // so it is converted as a rectangle without size.
    const QPointF point = panelPointsFromAccessibility(QRectF(at, QSizeF()), m_services.environment.screens()).topLeft();
    // The press that chose an item of a menu of ours (the card's, or the badge's that opened the
    // card) may be heard only once the menu has gone.
    if (OwnedMenus::shared().tookPress(point))
        return;
    // The press that opened the card (on the pill, the badge or the underline it stands by) may
    // be heard only after the card opened, once the pill has gone: it is not one outside.
    if (m_anchor.contains(point))
        return;
    // A press on a window of ours (the card, the badge) is not one in another app.
    for (const QWindow* window : QGuiApplication::topLevelWindows())
        if (window->isVisible() && !window->flags().testFlag(Qt::WindowTransparentForInput)
            && window->geometry().contains(point.toPoint()))
            return;
    qCInfo(lcInlineCards) << "Card closed: a press in another app";
    close();
}

void InlineCards::scheduleRefit()
{
    // Several changes in one turn of the event loop lead to one fit. It waits for the next turn,
    // when the view has had time to take its new size, and does nothing if the card has closed
    // meanwhile.
    if (m_refitPending)
        return;
    m_refitPending = true;
    QTimer::singleShot(0, this, [this] {
        m_refitPending = false;
        if (m_panel && (m_issues || m_rewrite || m_badgeCard))
            m_panel->fit(m_anchor, m_services.environment.screens());
    });
}

void InlineCards::undoAccepted()
{
    // Moved out, so the fixes cannot be undone a second time from here.
    const std::vector<EditorSession::AcceptedFix> fixes = std::move(m_acceptedFixes);
    const std::weak_ptr<SessionRef> ref = m_session;
    close();
    const auto held = ref.lock();
    if (!held || held->session == nullptr)
        return;
    EditorSession* session = held->session;
    // The write runs to its end even when the session is followed no more.
    m_tasks.start([session, ref, fixes](std::stop_token) -> QCoro::Task<> {
        // Checked again inside the task: the undo starts only if the same session is still
        // followed.
        const auto still = ref.lock();
        if (still && still->session == session)
            co_await session->undoAccepted(fixes);
    });
}

void InlineCards::speakRow(int row)
{
    if (!m_issues)
        return;
    // The card keys reach the speaker without its button: a missing voice is said here.
    const QString missing = m_issues->speakRow(row);
    if (!missing.isEmpty() && m_services.announcer != nullptr)
        m_services.announcer->post(missing);
}

bool InlineCards::close()
{
    // Read before the panel is given away. With no card open the call still resets the state and
    // returns false, which the opening methods rely on.
    const bool wasOpen = m_panel != nullptr;
    if (m_panel)
        OwnedMenus::shared().closeMenus(&m_panel->window());
    // Speech stops only with a card that was open, so opening a first card does not cut off
    // reading started elsewhere.
    if (wasOpen && m_services.speaker != nullptr)
        m_services.speaker->stop();
    // The member is emptied before the call, so a nested close() would not take the layer off
    // twice.
    if (m_layerOut)
        std::exchange(m_layerOut, {})();
    m_keys.stop();
    m_actionKeys.stop();
    // Back to the full set; a card that wants fewer keys sets them after this call. The rewrite
    // card uses the set as it is.
    m_keys.keys = InlineKeyTap::anyCardKeys();
    m_rewriteView = nullptr;
    m_acceptedTimer.cancelAll();
    m_editsAtAccepted.reset();
    if (m_clickMonitor)
        disconnect(std::exchange(m_clickMonitor, {}));
    if (m_otherClickMonitor)
        disconnect(std::exchange(m_otherClickMonitor, {}));
    // The models go once the panel has faded out: its view reads them until then.
    if (m_issues)
        QTimer::singleShot(CardPanel::fadeOut + std::chrono::milliseconds(200), m_issues.data(), &QObject::deleteLater);
    // Cleared at once although the model lives on for 300 ms, past the panel's 200, so handlers
    // that compare against it ignore the leaving card.
    m_issues = nullptr;
    if (m_rewrite) {
        InlineRewriteCardModel* leaving = m_rewrite.release();
        // Accepting is cut off at once, so a press on the fading view cannot start a write.
        disconnect(leaving, &InlineRewriteCardModel::acceptRequested, this, nullptr);
        QTimer::singleShot(CardPanel::fadeOut + std::chrono::milliseconds(200), leaving, &QObject::deleteLater);
    }
    m_markID.reset();
    m_badgeCard = false;
    m_signInEnded = false;
    m_badgeStep = 0;
    // Leaves m_panel null, by which announcements, refits and keys know that no card is open,
    // while the panel itself fades out on its own.
    CardPanel::dismiss(std::move(m_panel));
    return wasOpen;
}
