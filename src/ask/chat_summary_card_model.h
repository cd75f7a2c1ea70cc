#pragma once
// The state of one chat summary card: the chat as read, the scope, style and language of the
// summary, the one-time consent to send chat messages, and two Ask models in chat mode, one for
// the summary and one for follow-up questions. Draws nothing; main thread only.

#include "ask/ask_card_models.h"
#include "ask/ask_chat.h"
#include "ask/ask_model.h"
#include "ask/chat_summary_backend.h"
#include "ask/chat_summary_source.h"
#include "common/task_scope.h"
#include "model/chat_read.h"
#include "model/provider_catalog.h"

#include <QCoro/QCoroTask>
#include <QVariantList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class Announcer;
class Clock;
class CloudOperations;
class Defaults;
class ProfileStore;

class ChatSummaryCardModel final : public ChatSummaryModel, private AskChat {
    Q_OBJECT
    Q_PROPERTY(QObject* summaryModel READ summaryObject CONSTANT)
    Q_PROPERTY(QObject* followModel READ followObject CONSTANT)
    Q_PROPERTY(QString appName READ appName CONSTANT)
    Q_PROPERTY(bool providerKnown READ providerKnown NOTIFY changed)
    Q_PROPERTY(bool noticeWaiting READ noticeWaiting NOTIFY changed)
    Q_PROPERTY(bool ticked READ ticked WRITE setTicked NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(bool saveFailed READ saveFailed NOTIFY changed)
    Q_PROPERTY(bool tooShort READ tooShort NOTIFY changed)
    Q_PROPERTY(bool unreadable READ unreadable NOTIFY changed)
    Q_PROPERTY(bool reading READ reading NOTIFY changed)
    Q_PROPERTY(QString noticeText READ noticeText NOTIFY changed)
    Q_PROPERTY(QString scopeTitle READ scopeTitle NOTIFY changed)
    Q_PROPERTY(QString chatLine READ chatLine NOTIFY changed)
    Q_PROPERTY(QString readNote READ readNoteText NOTIFY changed)
    Q_PROPERTY(bool hasRead READ hasRead NOTIFY changed)
    Q_PROPERTY(bool hasSenders READ hasSenders NOTIFY changed)
    Q_PROPERTY(bool picking READ picking WRITE setPicking NOTIFY changed)
    Q_PROPERTY(bool chatOpen READ chatOpen WRITE setChatOpen NOTIFY changed)
    Q_PROPERTY(bool canReadMore READ canReadMore NOTIFY changed)
    Q_PROPERTY(QString styleTitle READ styleTitle NOTIFY changed)
    Q_PROPERTY(QString languageTitle READ languageTitle NOTIFY changed)
    // The messages the current scope sends, oldest first: {from, text}.
    Q_PROPERTY(QVariantList messages READ messageRows NOTIFY changed)

public:
    static inline const QString consentVersion = QStringLiteral("2026-12-02");
    static constexpr qsizetype shortestMessages = 3;
    static constexpr qsizetype shortestLength = 200;  // UTF-16 units of senders and texts

    using LookUp = ChatSummaryLookUp;

    struct Services {
        // The Ask models, the look-up and the agreement, the picker's languages.
        ChatSummaryBackend& backend;
        // Reads this card's chat (off the main thread); none when no chat was found.
        std::function<QCoro::Task<std::optional<ChatRead>>()> readChat;
        Defaults* defaults = nullptr;  // the stored summary style
        ProfileStore* store = nullptr;  // the reading language
        Announcer* announcer = nullptr;
    };

    // The own-key provider's name, and whether the account agreed to the consent version: the
    // snapshot's account tells when it has agreed; without an account nothing is refreshed;
    // otherwise the account is read anew, and a read that fails or outlasts the limit on `clock`
    // (none: no limit) counts as not agreed. `source` must outlive the late read.
    static QCoro::Task<LookUp> lookUpSource(ChatSummarySource& source, Clock* clock,
                                            std::chrono::milliseconds limit = std::chrono::milliseconds(3000));

    struct ScopeChoice {
        ChatPick pick = ChatPick::last50;
        QString title;
        std::optional<QString> reason;  // why the pick is not on offer
        friend bool operator==(const ScopeChoice&, const ScopeChoice&) = default;
    };

    ChatSummaryCardModel(QString appName, QString bundleID, Services services, QObject* parent = nullptr);
    ~ChatSummaryCardModel() override;

    // --- ChatSummaryModel ---
    std::optional<QString> bundleID() const override { return m_bundleID; }
    InlineAskModel& summary() override { return *m_summary; }
    InlineAskModel& follow() override { return *m_follow; }
    bool providerKnown() const override { return m_providerKnown; }
    bool noticeWaiting() const override { return m_noticeWaiting; }
    void start() override;
    // The card's close button, "Not Now" and the covers' way out.
    Q_INVOKABLE void close() override;

    // --- Fields ---
    AskModel& summaryAsk() const { return *m_summary; }
    AskModel& followAsk() const { return *m_follow; }
    const QString& appName() const { return m_appName; }
    const std::optional<ChatRead>& read() const { return m_read; }
    ChatPick pick() const { return m_pick; }
    SummaryStyle style() const { return m_style; }
    SummaryStyle defaultStyle() const { return m_defaultStyle; }
    const QString& language() const { return m_language; }
    bool ticked() const { return m_ticked; }
    void setTicked(bool ticked);
    bool saving() const { return m_saving; }
    bool saveFailed() const { return m_saveFailed; }
    const std::optional<QString>& ownKeyName() const { return m_ownKeyName; }
    bool tooShort() const { return m_tooShort; }
    bool unreadable() const { return m_unreadable; }
    bool reading() const { return m_reading; }
    bool picking() const { return m_picking; }
    void setPicking(bool picking);
    bool isClosed() const { return m_closed; }
    bool chatOpen() const { return m_chatOpen; }
    void setChatOpen(bool open);
    bool hasRead() const { return m_read.has_value(); }
    bool hasSenders() const { return !m_read || m_read->hasSenders(); }

    // --- Operations ---
    void choosePick(ChatPick pick);
    void chooseStyle(SummaryStyle style);
    Q_INVOKABLE void makeStyleDefault();
    Q_INVOKABLE void pickLanguage(const QString& code);
    Q_INVOKABLE void acceptNotice();
    // Escape: the language picker, then an open report (the summary's, then the follow-ups'),
    // then the card.
    Q_INVOKABLE void escape();
    // Asks for a summary of the current scope, or marks the chat too short for one.
    void summarize();
    // The Read and Sum-up menus, popped at `anchor` (a MenuAnchor).
    Q_INVOKABLE void openScopeMenu(QObject* anchor);
    Q_INVOKABLE void openStyleMenu(QObject* anchor);
    // The language picker while `picking`; the view that shows it owns it.
    Q_INVOKABLE QObject* makePicker();

    // --- Values for the card ---
    std::optional<Conversation> conversation() const override;
    QString scopeTitle() const;
    bool canReadMore() const;
    QList<ScopeChoice> scopeChoices() const;
    QString chatLine() const;
    std::optional<QString> readNote() const;
    QString readNoteText() const { return readNote().value_or(QString()); }
    QString noticeText() const;
    QString styleTitle() const { return styleLabel(m_style); }
    // The name of the summary's language in the interface's language.
    QString languageTitle() const;
    QVariantList messageRows() const;

    static QString pickLabel(ChatPick pick);
    static QString styleLabel(SummaryStyle style);

Q_SIGNALS:
    void changed();

private:
    // What the two Ask models ask about.
    QString chatLanguage() const override { return m_language; }
    SummaryStyle summaryStyle() const override { return m_style; }
    QObject* summaryObject() const { return m_summary.get(); }
    QObject* followObject() const { return m_follow.get(); }
    void callChange();
    void announce(const QString& text);
    // The title of a scope with its number of messages.
    QString titleOf(ChatPick pick, qsizetype count) const;

    const QString m_appName;
    const QString m_bundleID;
    Services m_services;
    std::optional<ChatRead> m_read;
    ChatPick m_pick = ChatPick::last50;
    SummaryStyle m_style = SummaryStyle::topics;
    SummaryStyle m_defaultStyle = SummaryStyle::topics;
    QString m_language;
    bool m_noticeWaiting = true;
    bool m_ticked = false;
    bool m_saving = false;
    bool m_saveFailed = false;
    std::optional<QString> m_ownKeyName;
    bool m_providerKnown = false;
    bool m_tooShort = false;
    bool m_unreadable = false;
    bool m_reading = false;
    bool m_picking = false;
    bool m_closed = false;
    bool m_chatOpen = false;
    std::unique_ptr<AskModel> m_summary;
    std::unique_ptr<AskModel> m_follow;
    TaskScope m_lookUp;
    TaskScope m_agreeing;
    TaskScope m_reads;  // last: ends first
};
