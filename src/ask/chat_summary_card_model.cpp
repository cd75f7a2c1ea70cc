/*
 * Drives a chat summary card from the agreement notice through reading the chat to the summary and
 * its follow-ups. A look-up at creation finds the AI source and the agreement; once agreed, the
 * chat is read a single time and kept, and each change of scope, style or language asks for a new
 * summary from that same read. Two Ask models share the card as their chat, one for the summary
 * and one for follow-ups. Asynchronous steps hold the card weakly and check it after each wait.
 * The texts and menus are worked out on demand from the read and the current choices.
 */
#include "ask/chat_summary_card_model.h"

#include "cloud/cloud_operations.h"
#include "common/clock.h"
#include "common/logging.h"
#include "model/language_names.h"
#include "model/own_key_provider.h"
#include "platform/defaults.h"
#include "platform/settings_keys.h"
#include "profiles/profile_store.h"
#include "review/announcer.h"
#include "translate/language_picker.h"
#include "ui/menu_anchor.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

PARLAVENT_LOGGER(lcChatSummary, "ChatSummary")

namespace {

struct ChatSummaryCardModelTexts {
    Q_DECLARE_TR_FUNCTIONS(ChatSummary)
};

// Zero means the pick has no fixed size, as for the unread and own-message picks. Callers test for
// a limit above zero before they compare a count with it.
qsizetype pickLimit(ChatPick pick)
{
    switch (pick) {
    case ChatPick::last50: return 50;
    case ChatPick::last100: return 100;
    case ChatPick::last200: return 200;
    default: return 0;
    }
}

// True from the moment a question is waiting until its answer has stopped streaming. Scope and
// style changes and their menus are refused meanwhile, so a running summary is not replaced by
// them.
bool isAsking(const AskModel& model)
{
    return model.phase().kind == AskModel::Phase::Case::waiting || model.phase().kind == AskModel::Phase::Case::streaming;
}

}  // namespace

ChatSummaryCardModel::ChatSummaryCardModel(QString appName, QString bundleID, Services services, QObject* parent)
    : ChatSummaryModel(parent), m_appName(std::move(appName)), m_bundleID(std::move(bundleID)), m_services(std::move(services)),
      m_lookUp(lcChatSummary), m_agreeing(lcChatSummary), m_reads(lcChatSummary)
{
    const std::optional<QString> stored =
        m_services.defaults ? m_services.defaults->stored(SettingKeys::summaryStyle) : std::nullopt;
    // A missing style and a stored value that no longer matches a known style both fall back to
    // topics. The current and the default style start equal and part only when the user chooses
    // another style for this card.
    m_style = m_defaultStyle =
        stored ? json::fromRawValue<SummaryStyle>(*stored).value_or(SummaryStyle::topics) : SummaryStyle::topics;
    m_language = m_services.store ? m_services.store->readingLanguage() : QStringLiteral("en");

    m_summary = m_services.backend.makeAsk();
    m_follow = m_services.backend.makeAsk();
    const QPointer<ChatSummaryCardModel> self(this);
    m_summary->setChat(this, true);
    m_follow->setChat(this, false);

    m_lookUp.start([self, backend = &m_services.backend](std::stop_token) -> QCoro::Task<> {
        const LookUp found = co_await backend->lookUp();
        // The card may have been destroyed during the look-up, so nothing of it is touched before
        // this check.
        if (!self)
            co_return;
        self->m_ownKeyName = found.ownKeyName;
        self->m_providerKnown = true;
        Q_EMIT self->changed();
        // An agreement already on record removes the notice, and reading begins at once if the
        // card was started while the look-up ran. start() reports the change itself, hence the
        // early return. Without an agreement the notice stays up.
        if (found.agreed) {
            self->m_noticeWaiting = false;
            if (self->started && !self->m_closed) {
                self->start();
                co_return;
            }
        }
        self->callChange();
    });
}

ChatSummaryCardModel::~ChatSummaryCardModel() = default;

// ---- The AI source and the agreement ----

QCoro::Task<ChatSummaryCardModel::LookUp> ChatSummaryCardModel::lookUpSource(ChatSummarySource& source, Clock* clock,
                                                                             std::chrono::milliseconds limit)
{
    const CloudProviderCatalogSnapshot snapshot = co_await source.catalogSnapshot();
    LookUp found{ownKeyProviderName(snapshot), false};
    // No refresh is needed in two cases: signed out, which counts as not agreed, and an account
    // already known to have agreed to this consent version. Only an account without the agreement
    // is refreshed, since its stored summary may be behind.
    if (!snapshot.account || snapshot.account->hasAgreedToChatCopy(consentVersion)) {
        found.agreed = snapshot.account.has_value();
        co_return found;
    }
    // The refresh and the limit race; the first to end decides and the timer is stopped. A late
    // refresh ends on its own and is not heard.
    struct Race {
        AsyncEvent ended;
        std::optional<AccountSummary> refreshed;
        std::stop_source timer;
        TaskScope tasks{lcChatSummary};
    };
    // Held jointly by this coroutine and both tasks, so a refresh that ends after the limit still
    // finds the race's state alive.
    auto race = std::make_shared<Race>();
    race->tasks.start([race, source = &source](std::stop_token) -> QCoro::Task<> {
        std::optional<AccountSummary> summary = co_await source->refresh();
        // The limit came first and the answer may already have been given, so the late summary is
        // dropped.
        if (race->ended.isSet())
            co_return;
        race->refreshed = std::move(summary);
        race->ended.set();
    });
    // Without a clock the refresh is awaited with no limit. A refresh that ended at once needs no
    // timer.
    if (clock && !race->ended.isSet())
        race->tasks.start([race, clock, limit](std::stop_token) -> QCoro::Task<> {
            co_await clock->sleep(limit, race->timer.get_token());
            if (!race->ended.isSet())
                race->ended.set();
        });
    co_await race->ended.wait();
    race->timer.request_stop();
    // The refreshed summary stays empty when the limit wins or the refresh brings none, and both
    // count as not agreed. With a limit of 2 seconds and a refresh that takes 3, the result is
    // false and the user sees the notice.
    found.agreed = race->refreshed && race->refreshed->hasAgreedToChatCopy(consentVersion);
    co_return found;
}

// For changes that alter what the card shows in its body. Changes to side values alone, such as
// the provider's name or the default style, emit only the first signal.
void ChatSummaryCardModel::callChange()
{
    Q_EMIT changed();
    Q_EMIT contentChanged();
}

void ChatSummaryCardModel::announce(const QString& text)
{
    if (m_services.announcer)
        m_services.announcer->post(text);
}

void ChatSummaryCardModel::setTicked(bool ticked)
{
    if (m_ticked == ticked)
        return;
    m_ticked = ticked;
    callChange();
}

void ChatSummaryCardModel::setPicking(bool picking)
{
    if (m_picking == picking)
        return;
    m_picking = picking;
    callChange();
}

void ChatSummaryCardModel::setChatOpen(bool open)
{
    if (m_chatOpen == open)
        return;
    m_chatOpen = open;
    callChange();
}

// ---- Reading and summarising ----

void ChatSummaryCardModel::start()
{
    m_reading = true;
    callChange();
    if (!m_services.readChat)
        return;
    const QPointer<ChatSummaryCardModel> self(this);
    m_reads.start([self, readChat = m_services.readChat](std::stop_token token) -> QCoro::Task<> {
        std::optional<ChatRead> read = co_await readChat();
        // close() requests a stop through cancelAll(), so a read that ends after closing is
        // dropped and no summary is asked for.
        if (!self || token.stop_requested())
            co_return;
        self->m_reading = false;
        if (!read) {
            self->m_unreadable = true;
            self->callChange();
            co_return;
        }
        self->m_read = std::move(read);
        const auto picks = self->m_read->picks();
        // The first pick on offer becomes the starting scope. With none on offer the last 50 is
        // set, so the card has a valid pick to label.
        self->m_pick = picks.isEmpty() ? ChatPick::last50 : picks.front().first;
        self->summarize();
    });
}

void ChatSummaryCardModel::summarize()
{
    // Follow-ups belong to the summary that is about to be replaced, so they are cleared before
    // the new one is asked for.
    m_follow->reset();
    const std::optional<Conversation> chat = conversation();
    // Both minimums must be met: many very short messages fail on length, and one long message can
    // fail on the count. No conversation at all also counts as too short.
    m_tooShort = !chat || chat->messages.size() < shortestMessages || totalLength(chat->messages) < shortestLength;
    if (m_tooShort)
        m_summary->cancelTask();
    else
        m_summary->ask(std::nullopt, AskPreset::summarizeChat);
    callChange();
}

void ChatSummaryCardModel::choosePick(ChatPick pick)
{
    // Choosing the current scope again does nothing, so a summary is not asked for twice. The
    // check for a running summary is repeated here because a menu opened earlier can still be
    // showing when one starts.
    if (pick == m_pick || isAsking(*m_summary))
        return;
    m_pick = pick;
    summarize();
}

void ChatSummaryCardModel::chooseStyle(SummaryStyle style)
{
    if (style == m_style || isAsking(*m_summary))
        return;
    // Applies to this card only; the stored default changes solely through makeStyleDefault().
    m_style = style;
    summarize();
}

void ChatSummaryCardModel::makeStyleDefault()
{
    m_defaultStyle = m_style;
    if (m_services.defaults)
        m_services.defaults->write(SettingKeys::summaryStyle, json::rawValue(m_style));
    Q_EMIT changed();
    announce(ChatSummaryCardModelTexts::tr("%1 is the default now").arg(styleLabel(m_style)));
}

void ChatSummaryCardModel::pickLanguage(const QString& code)
{
    // The picker closes even when the same language is confirmed; only a different one is stored
    // and may lead to a new summary.
    m_picking = false;
    if (code != m_language) {
        m_language = code;
        if (m_services.defaults)
            m_services.defaults->write(SettingKeys::readingLanguage, code);
        // While the notice waits nothing may be sent, and before the read there is nothing to
        // send. The language is kept in both cases and used by the first summary.
        if (m_read && !m_noticeWaiting) {
            summarize();
            return;
        }
    }
    callChange();
}

void ChatSummaryCardModel::acceptNotice()
{
    // The AI source must be known first, because the notice names where the messages go. The
    // saving flag keeps a second press from recording the agreement twice.
    if (!m_providerKnown || !m_noticeWaiting || !m_ticked || m_saving)
        return;
    m_saving = true;
    m_saveFailed = false;
    callChange();
    const QPointer<ChatSummaryCardModel> self(this);
    m_agreeing.start([self, backend = &m_services.backend](std::stop_token) -> QCoro::Task<> {
        const bool recorded = co_await backend->agree(consentVersion);
        if (!self || self->m_closed)
            co_return;
        self->m_saving = false;
        // Reading starts only after the agreement is recorded. On a failure the notice stays and
        // the saving flag is already cleared, so the user can try again.
        if (recorded) {
            self->m_noticeWaiting = false;
            self->start();
            co_return;
        }
        self->m_saveFailed = true;
        self->announce(ChatSummaryCardModelTexts::tr("Couldn’t save your agreement, so nothing was sent."));
        self->callChange();
    });
}

void ChatSummaryCardModel::escape()
{
    // Each press closes one layer: the picker, then a follow-up's report, then the summary's
    // report, and last the card. The last step only asks for closing; the work is cancelled in
    // close().
    if (m_picking) {
        m_picking = false;
        callChange();
    } else if (m_follow->reporter()) {
        m_follow->dismiss();
    } else if (m_summary->reporter()) {
        // A refused summary's report closes before the card, as the follow-ups' does.
        m_summary->dismiss();
    } else {
        Q_EMIT closeRequested();
    }
}

void ChatSummaryCardModel::close()
{
    if (m_closed)
        return;
    // Set before anything is cancelled, so work that resumes from here on sees a closed card, and
    // a second call returns without emitting the signal again.
    m_closed = true;
    m_reads.cancelAll();
    m_summary->cancelTask();
    m_follow->cancelTask();
    Q_EMIT closeRequested();
}

// ---- The card's menus and picker ----

void ChatSummaryCardModel::openScopeMenu(QObject* anchor)
{
    auto* menuAnchor = qobject_cast<MenuAnchor*>(anchor);
    if (!menuAnchor || isAsking(*m_summary))
        return;
    auto* menu = new QMenu;
    menu->addSection(ChatSummaryCardModelTexts::tr("Read what"));
    // The menu is not owned by the card and may outlast it, so its actions check a weak pointer
    // before they call back.
    const QPointer<ChatSummaryCardModel> self(this);
    for (const ScopeChoice& choice : scopeChoices()) {
        // A choice with a reason cannot be picked. It stays in the menu, disabled, so that the
        // user sees why it is missing.
        if (choice.reason) {
            QAction* entry = menu->addAction(choice.title + QStringLiteral(" \u00B7 ") + *choice.reason);
            entry->setEnabled(false);
            continue;
        }
        QAction* entry = MenuAnchor::menuItem(
            choice.title,
            [self, pick = choice.pick] {
                if (self)
                    self->choosePick(pick);
            },
            menu);
        entry->setCheckable(true);
        entry->setChecked(choice.pick == m_pick);
        menu->addAction(entry);
    }
    menuAnchor->popUpBelow(menu);
}

void ChatSummaryCardModel::openStyleMenu(QObject* anchor)
{
    auto* menuAnchor = qobject_cast<MenuAnchor*>(anchor);
    if (!menuAnchor || isAsking(*m_summary))
        return;
    auto* menu = new QMenu;
    menu->addSection(ChatSummaryCardModelTexts::tr("Sum up as"));
    const QPointer<ChatSummaryCardModel> self(this);
    for (SummaryStyle style : {SummaryStyle::topics, SummaryStyle::gist, SummaryStyle::todos, SummaryStyle::people}) {
        // The title marks the stored default and the check mark below marks the style in use; the
        // two can sit on different entries.
        const QString title =
            style == m_defaultStyle ? ChatSummaryCardModelTexts::tr("%1 (Default)").arg(styleLabel(style)) : styleLabel(style);
        QAction* entry = MenuAnchor::menuItem(
            title,
            [self, style] {
                if (self)
                    self->chooseStyle(style);
            },
            menu);
        entry->setCheckable(true);
        entry->setChecked(style == m_style);
        menu->addAction(entry);
    }
    menu->addSeparator();
    QAction* makeDefault = MenuAnchor::menuItem(
        ChatSummaryCardModelTexts::tr("Set “%1” as Default").arg(styleLabel(m_style)),
        [self] {
            if (self)
                self->makeStyleDefault();
        },
        menu);
    makeDefault->setEnabled(m_style != m_defaultStyle);
    menu->addAction(makeDefault);
    menuAnchor->popUpBelow(menu);
}

QObject* ChatSummaryCardModel::makePicker()
{
    if (!m_picking)
        return nullptr;
    LanguagePicker::Host host;
    host.title = ChatSummaryCardModelTexts::tr("Summarize in");
    host.confirmTitle = ChatSummaryCardModelTexts::tr("Summarize");
    host.languages = m_services.backend.pickableLanguages();
    host.current = m_language;
    // The view that shows the picker owns it (QML's ownership of a returned object).
    auto* picker = new LanguagePicker(std::move(host));
    // Confirming goes through pickLanguage(), which ends picking itself, while cancelling only
    // ends picking. With the card as context, both connections end when the card is destroyed.
    connect(picker, &LanguagePicker::picked, this, &ChatSummaryCardModel::pickLanguage);
    connect(picker, &LanguagePicker::cancelled, this, [this] { setPicking(false); });
    return picker;
}

// ---- Values for the card ----

std::optional<Conversation> ChatSummaryCardModel::conversation() const
{
    if (!m_read)
        return std::nullopt;
    // May hold fewer messages than the pick counts, which is why chatLine() and readNote() compare
    // the two sizes.
    return conversationOf(*m_read, m_pick);
}

QString ChatSummaryCardModel::pickLabel(ChatPick pick)
{
    switch (pick) {
    case ChatPick::unread: return ChatSummaryCardModelTexts::tr("Since unread");
    case ChatPick::mine: return ChatSummaryCardModelTexts::tr("Since your last message");
    default: return ChatSummaryCardModelTexts::tr("Last %1").arg(pickLimit(pick));
    }
}

QString ChatSummaryCardModel::styleLabel(SummaryStyle style)
{
    switch (style) {
    case SummaryStyle::topics: return ChatSummaryCardModelTexts::tr("By topic");
    case SummaryStyle::gist: return ChatSummaryCardModelTexts::tr("Gist");
    case SummaryStyle::todos: return ChatSummaryCardModelTexts::tr("To-dos");
    case SummaryStyle::people: return ChatSummaryCardModelTexts::tr("Who said what");
    }
    return {};
}

QString ChatSummaryCardModel::titleOf(ChatPick pick, qsizetype count) const
{
    // Fewer messages than the limit means that the pick took everything read. With the last 50
    // chosen and 37 read, the title is “On screen · 37”; with 50 read it is “Last 50 · 50”. Picks
    // without a limit keep their own label.
    const bool tookAll = pickLimit(pick) > 0 && count < pickLimit(pick);
    return (tookAll ? ChatSummaryCardModelTexts::tr("On screen") : pickLabel(pick)) + QStringLiteral(" \u00B7 ")
        + QString::number(count);
}

QString ChatSummaryCardModel::scopeTitle() const
{
    return m_read ? titleOf(m_pick, m_read->pickCount(m_pick)) : pickLabel(m_pick);
}

bool ChatSummaryCardModel::canReadMore() const
{
    // True only for a fixed-size pick that came up short: 63 messages under a limit of 100 leave
    // room for more, while 100 do not. The unread and own-message picks have no limit to fall
    // short of.
    return m_read && pickLimit(m_pick) > 0 && m_read->pickCount(m_pick) < pickLimit(m_pick);
}

QList<ChatSummaryCardModel::ScopeChoice> ChatSummaryCardModel::scopeChoices() const
{
    QList<ScopeChoice> choices;
    if (!m_read)
        return choices;
    const auto offered = m_read->picks();
    const auto isOffered = [&](ChatPick pick) {
        return std::any_of(offered.begin(), offered.end(), [pick](const auto& entry) { return entry.first == pick; });
    };
    // This order is the menu's order. The unread and own-message picks are listed even when not
    // offered, with the reason in place of a count, whereas a fixed size that is not offered is
    // left out.
    for (ChatPick pick : {ChatPick::unread, ChatPick::mine, ChatPick::last50, ChatPick::last100, ChatPick::last200}) {
        if (isOffered(pick)) {
            choices.append({pick, titleOf(pick, m_read->pickCount(pick)), std::nullopt});
        } else if (pick == ChatPick::unread) {
            choices.append({pick, pickLabel(pick), ChatSummaryCardModelTexts::tr("No unread line")});
        } else if (pick == ChatPick::mine) {
            QString reason;
            switch (m_read->mineAbsence()) {
            case MineAbsence::nothingAfter: reason = ChatSummaryCardModelTexts::tr("Nothing after it"); break;
            case MineAbsence::noneYet: reason = ChatSummaryCardModelTexts::tr("None here yet"); break;
            case MineAbsence::notOnScreen: reason = ChatSummaryCardModelTexts::tr("Not on screen"); break;
            }
            choices.append({pick, pickLabel(pick), reason});
        }
    }
    return choices;
}

QString ChatSummaryCardModel::chatLine() const
{
    const std::optional<Conversation> chat = conversation();
    const qsizetype sent = chat ? chat->messages.size() : 0;
    // The total is what the pick covers and the other count is what the conversation holds. If 80
    // of 100 fit, the line reads “80 of 100 messages”; if all fit, “100 messages”. Before a read
    // both are zero.
    const qsizetype total = m_read ? m_read->pickCount(m_pick) : sent;
    const QString count = sent < total
        ? ChatSummaryCardModelTexts::tr("%1 of %2 messages", nullptr, int(total)).arg(sent).arg(total)
        : ChatSummaryCardModelTexts::tr("%1 messages", nullptr, int(sent)).arg(sent);
    if (m_read && m_read->title())
        return *m_read->title() + QStringLiteral(" \u00B7 ") + count;
    return count;
}

std::optional<QString> ChatSummaryCardModel::readNote() const
{
    const std::optional<Conversation> chat = conversation();
    if (!m_read || !chat || chat->messages.isEmpty())
        return std::nullopt;
    const qsizetype sent = chat->messages.size();
    const qsizetype total = m_read->pickCount(m_pick);
    // The note is shown only when the pick covers more than the conversation holds, for example
    // 200 picked and 150 kept.
    if (sent >= total)
        return std::nullopt;
    const ChatMessage& oldest = chat->messages.front();
    QString text = oldest.text;
    // Trimming after the cut avoids a space before the ellipsis. A text of 60 characters becomes
    // at most 48 and the ellipsis; one of exactly 48 is kept whole.
    if (text.size() > 48)
        text = text.left(48).trimmed() + QChar(0x2026);
    const QString sender = oldest.from.isEmpty() ? QString(QChar(0x2026)) : oldest.from;
    // The numbers are filled in first, and the sender and the text together in one last call, so a
    // percent sign with a digit in a chat message is not taken for a placeholder.
    return ChatSummaryCardModelTexts::tr("%1 messages is more than one summary reads. Summarized the newest %2, from %3: “%4”",
                                         nullptr, int(total))
        .arg(total)
        .arg(sent)
        .arg(sender, text);
}

QString ChatSummaryCardModel::languageTitle() const
{
    return capitalizedLanguageName(m_language);
}

QVariantList ChatSummaryCardModel::messageRows() const
{
    QVariantList rows;
    // Lists the same conversation that the counts and the note are based on, so the rows follow
    // the current pick; empty before the read.
    if (const std::optional<Conversation> chat = conversation())
        for (const ChatMessage& message : chat->messages)
            rows.append(QVariantMap{{QStringLiteral("from"), message.from}, {QStringLiteral("text"), message.text}});
    return rows;
}

QString ChatSummaryCardModel::noticeText() const
{
    // The name is also absent until the look-up ends, when the text for the hosted service shows.
    // acceptNotice() refuses until the source is known, so nobody agrees to the wrong destination.
    if (m_ownKeyName)
        return ChatSummaryCardModelTexts::tr(
                   "Summarize sends the messages on screen in %1, with their senders’ names, to %2, with your key.")
            .arg(m_appName, *m_ownKeyName);
    return ChatSummaryCardModelTexts::tr(
               "Summarize sends the messages on screen in %1, with their senders’ names, to Parlavent’s AI to write the summary.")
        .arg(m_appName);
}
