#pragma once
// The status face of a translation with nothing to list: which face it is (sign-in cover, update
// card or failure line), the one action a failure offers and what that action does, and the
// account's routes the faces take. Reads the card's state from its TranslateModel and acts
// through it; the status view reads it as the model's `status`. Main thread only.

#include "model/account_values.h"
#include "translate/translation_state.h"

#include <QObject>
#include <QString>
#include <QVariantList>

#include <optional>

class ProfileStore;
class TranslateModel;
class TranslationAccount;

class TranslationStatus final : public QObject {
    Q_OBJECT
    // "signIn", "update", "failure", or empty while there is a result or one loads.
    Q_PROPERTY(QString face READ face NOTIFY changed)
    Q_PROPERTY(bool signInEnded READ signInEnded NOTIFY changed)
    Q_PROPERTY(bool signInOwnKey READ signInOwnKey NOTIFY changed)
    Q_PROPERTY(QVariantList actions READ actionRows NOTIFY changed)
    Q_PROPERTY(QString updateMessage READ updateMessage NOTIFY changed)
public:
    // The account behind the status card's offers (none: signed out, nothing refused); what the
    // offers ask for goes out as signals.
    using Account = TranslationAccount;

    // The one way on that a failure offers.
    struct StatusAction {
        enum class Kind { chooseLanguage, translateInto, upgrade, contact, tryAgain };
        Kind kind = Kind::tryAgain;
        QString title;
        bool isProminent = false;
        std::optional<QString> target;  // translateInto
        friend bool operator==(const StatusAction&, const StatusAction&) = default;
    };

    // Reads the model's state as it changes.
    TranslationStatus(TranslateModel& model, const ProfileStore& store, const Account* account);

    QString face() const;
    bool signInEnded() const;
    bool signInOwnKey() const;
    std::optional<StatusAction> action() const;
    // The action as the status line's buttons read it: {title, prominent}; empty for none.
    QVariantList actionRows() const;
    QString updateMessage() const;
    // Runs the action of that title; true when the window should close after it.
    Q_INVOKABLE bool run(const QString& title);
    Q_INVOKABLE void signIn(bool reauthenticate) { Q_EMIT signInRequested(reauthenticate); }
    Q_INVOKABLE void checkForUpdates() { Q_EMIT updateCheckRequested(); }
    // The sign-in cover's title and detail, read out as it shows.
    Q_INVOKABLE void announceSignIn();

Q_SIGNALS:
    void changed();
    // Requests to the account and the updater.
    void signInRequested(bool reauthenticate);
    void upgradeRequested();
    void contactRequested();
    void updateCheckRequested();
    // A text for assistive technologies.
    void announced(const QString& text);

private:
    using State = TranslationState;

    // The card's translation state, as its model tells it.
    const State& state() const;

    TranslateModel& m_model;
    const ProfileStore& m_store;
    const Account* m_account;
};
