#pragma once
// The controller of the card that opens over another app during inline checking: the issues card
// (a click on the badge), the card of one underline, and the accepted line after accept all. At
// most one card is open; every opening closes the open one first. It builds the card's model,
// wires its actions to the editor session and the personal dictionary, shows the card in a panel
// that never takes the focus, gives the card its keys through the key tap, and closes the card
// when the text under it changes, on a click in another app, or when another overlay opens.
//
// The followed session is held weakly: when the overlays follow another session (or none), the
// controller closes its card and every action it handed out does nothing more. Main thread only.

#include "cards/card_panel.h"
#include "cards/inline_cards_environment.h"
#include "cards/inline_issues_card_model.h"
#include "cards/inline_key_tap.h"
#include "cards/rewrite_card_factory.h"
#include "common/task_scope.h"
#include "review/announcer.h"
#include "inline/editor_session.h"
#include "model/provider_catalog.h"
#include "navigation/settings_navigator.h"
#include "ui/layers.h"
#include "ui/panel_placement.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

class Accessibility;
class Announcer;
class Clock;
class CloudOperationsPort;
class DictionaryStore;
class MouseMonitor;
class SecureEventInput;
class Speaker;
class WindowCompositing;

struct InlineCardsServices {
    Clock& clock;
    Accessibility& accessibility;
    SecureEventInput& secureInput;
    InlineKeyTap::MakeTap makeKeyTap;
    // Registers the open card as the inline card overlay with its close action (closing every
    // overlay registered before); gives the function that takes the entry out again.
    Layers::Registration registerLayer = Layers::sharedRegistration(Layers::Kind::inlineCard);
    InlineCardsEnvironment& environment;
    // The left button anywhere on the desktop: a press outside our windows closes the card.
    MouseMonitor* mouse = nullptr;
    DictionaryStore* dictionary = nullptr;
    SuggestionReporter::Services reports;
    Announcer* announcer = nullptr;
    // The issues card's source line; none: no source line.
    CloudOperationsPort* catalog = nullptr;
    // Read-aloud of a fix; speech a card started ends with the card.
    Speaker* speaker = nullptr;
    // The account model, whose `isStartingSignIn` holds the sign-in card's button back.
    QObject* account = nullptr;
    // The views; tests may load stand-ins.
    CardPanel::LoadView loadView = CardPanel::loadSharedView;
    const WindowCompositing* compositing = nullptr;
};

class InlineCards : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds acceptedHold{5000};

    explicit InlineCards(InlineCardsServices services, QObject* parent = nullptr);
    ~InlineCards() override;

    // The session the overlays follow; another one (or none) closes the card.
    void follow(EditorSession* session);

    void openIssues(EditorSession& session, const QRectF& anchor);
    // Nothing opens (and the open card closes) when no visible issue has the id.
    void openForMark(const QUuid& id, EditorSession& session, const QRectF& anchor);
    void showAccepted(std::vector<EditorSession::AcceptedFix> fixes, qsizetype count, EditorSession& session);
    // The rewrite or translate card of a selection of `element`, made by the rewrite side's factory.
    void openRewrite(RewriteCard card, const AXElement& element, const QRectF& anchor);
    // The badge's cards: the sign-in card of a check that needs an account (`ended`: the last
    // sign-in ended by itself; `ownKey`: for the user's own key), and the update card of a
    // refused version. A screen reader reads the card when it shows. Tab and Shift+Tab step
    // through their buttons, each read out, and Return presses the one reached.
    void showSignInCard(const QRectF& anchor, bool ended, bool ownKey);
    void showUpdateCard(const QRectF& anchor);
    // After every refresh of the overlays, with the issues they underline.
    void refresh(const std::vector<InlineIssue>& issues, EditorSession& session);
    void handle(InlineKeyTap::Key key);
    // Closes whatever card is open; true when one was.
    bool close();

    bool isOpen() const { return m_panel != nullptr; }
    InlineIssuesCardModel* issues() const { return m_issues; }
    InlineRewriteCardModel* rewrite() const { return m_rewrite.get(); }
    const std::optional<QUuid>& markID() const { return m_markID; }
    bool isBadgeCard() const { return m_badgeCard; }
    CardPanel* panel() const { return m_panel.get(); }
    InlineKeyTap& keys() { return m_keys; }
    const QRectF& anchor() const { return m_anchor; }

Q_SIGNALS:
    // The card's keys ask for the previous (-1) or next (+1) underline's card.
    void stepMarkRequested(int step);
    // The sign-in card's "Not Now": the prompt waits a day.
    void signInLaterChosen();
    // What the cards ask of the features above: Settings at a tab; the sign-in (after Settings at
    // the account; `reauthenticate` when the last one ended by itself); the updater's check the
    // user asked for, its outcome shown where they look; checking as you type turned on from the
    // issues card's offer.
    void settingsRequested(SettingsTab tab);
    void signInRequested(bool reauthenticate);
    void updateCheckRequested();
    void autoCheckTurnOnRequested();

private Q_SLOTS:
    void speakRow(int row);
    void undoAccepted();
    void signInFromCard();
    void signInLater();
    void updateFromCard();
    void closeFromCard();

private:
    struct SessionRef {
        EditorSession* session = nullptr;
    };

    InlineIssuesCardModel* makeIssuesModel(EditorSession& session);
    void wireIssuesModel(InlineIssuesCardModel& model);
    void setComposingTest();
    // The focused row of the issues card, read as the row reads: the card never holds the focus a
    // screen reader follows.
    void announceFocusedIssue();
    // The issues card's button Tab reached: announced as its control reads, pressed by Return
    // (false: none reached, or Accept, which Return does anyway).
    void announceFocusedAction();
    bool pressFocusedAction();
    // The keys of a report open on the card, which takes them before the card: the arrows move
    // between the reasons, each read out; Return sends the highlighted one (or signs in, while
    // reports need an account); Escape closes the report. The card never holds the focus, so
    // nothing of this reaches the user's text.
    void handleReportKey(InlineKeyTap::Key key, SuggestionReporter& reporter);
    // The report open on the card, of the issues card or the rewrite card.
    std::shared_ptr<SuggestionReporter> reporter() const;
    void handleCardKey(InlineKeyTap::Key key);
    void announceOpenedReport(const SuggestionReporter& reporter);
    void signInToReport();
    // A mark card takes Return only while a button is reached or a report is open, and the
    // arrows and Backspace only in a report: otherwise they stay the text's.
    void updateMarkKeys();
    // Tab on the sign-in or update card: the next (+1) or previous (-1) of the view's `actions`,
    // then none again; Return is the card's only while one is reached.
    void stepBadgeAction(int step);
    // `title` names the card's window for screen readers.
    void show(const QString& view, const QVariantMap& properties, const QRectF& anchor, const QString& title);
    void scheduleRefit();
    void startAutoCheckOffer();
    void mouseDown(QPointF at);
    EditorSession* session() const { return m_session ? m_session->session : nullptr; }

    // The cards' announcements go to the screen reader's announcements and show in the open
    // panel's notification, for a screen reader that speaks no announcements.
    class PanelAnnouncer final : public Announcer {
    public:
        explicit PanelAnnouncer(InlineCards& cards) : m_cards(cards) {}
        void post(const QString& text, std::function<bool()> stillWanted = {}) override;
        Announcer* next = nullptr;

    private:
        InlineCards& m_cards;
    };

    // The keys' view of the issues and mark cards: whether the field of the session they opened
    // on is composing, and whether the issues card asks to turn on auto-check.
    class OpenCardKeys final : public CardKeyState {
    public:
        explicit OpenCardKeys(Accessibility& accessibility) : m_accessibility(accessibility) {}
        bool isComposing() const override;
        bool asksAutoCheck() const override;
        std::weak_ptr<SessionRef> composingIn;
        QPointer<InlineIssuesCardModel> autoCheckAsker;

    private:
        Accessibility& m_accessibility;
    };

    InlineCardsServices m_services;
    PanelAnnouncer m_announcer{*this};
    OpenCardKeys m_keyState{m_services.accessibility};
    std::shared_ptr<SessionRef> m_session;
    std::function<void()> m_layerOut;
    std::unique_ptr<CardPanel> m_panel;
    QPointer<InlineIssuesCardModel> m_issues;
    std::unique_ptr<InlineRewriteCardModel> m_rewrite;
    InlineKeyTap m_keys;
    // Tab and Shift+Tab between a rewrite, sign-in or update card's buttons, in a tap of their own: when another tap
    // holds Tab (a prediction's), the card keeps its other keys.
    InlineKeyTap m_actionKeys;
    QPointer<RewriteCardViewModel> m_rewriteView;
    QMetaObject::Connection m_clickMonitor;
    QMetaObject::Connection m_otherClickMonitor;
    bool m_badgeCard = false;
    bool m_signInEnded = false;  // of the open sign-in card
    int m_badgeStep = 0;         // the sign-in or update card's button Tab reached, from 1; 0: none
    std::optional<QUuid> m_markID;
    qint64 m_editsAtOpen = 0;
    // The selection settled when the mark card opened: the click that opened it clears that one
    // in the app, which tells of it only later.
    std::optional<SuggestionRange> m_selectionAtOpen;
    std::optional<qint64> m_editsAtAccepted;
    std::vector<EditorSession::AcceptedFix> m_acceptedFixes;
    QRectF m_anchor;
    bool m_refitPending = false;
    TaskScope m_acceptedTimer;
    TaskScope m_tasks;
};
