#pragma once
// The Account panel as its view reads it: which card shows (the phase), the texts of each state,
// the plan and today's credits, and the account actions, each a call on the account model that
// the panel starts and does not wait for. Signing out first asks what would be lost, then the
// confirmation, then signs out (the account model relaunches the app on success).

#include "cloud/account/account_model.h"
#include "common/task_scope.h"

#include <QObject>
#include <QUrl>
#include <QVariant>

#include <functional>

class Clock;
class LinkOpener;
class SignOutConfirmation;

class AccountPanelModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(int phase READ phase NOTIFY statusChanged)
    Q_PROPERTY(QString title READ title NOTIFY statusChanged)
    Q_PROPERTY(QString detail READ detail NOTIFY statusChanged)
    Q_PROPERTY(QString email READ email NOTIFY statusChanged)
    Q_PROPERTY(QString emailLine READ emailLine NOTIFY statusChanged)
    Q_PROPERTY(QString planName READ planName NOTIFY statusChanged)
    Q_PROPERTY(bool isPaid READ isPaid NOTIFY statusChanged)
    Q_PROPERTY(QString creditsDetail READ creditsDetail NOTIFY statusChanged)
    Q_PROPERTY(QVariant usedShare READ usedShare NOTIFY statusChanged)
    Q_PROPERTY(QString creditsNote READ creditsNote CONSTANT)
    Q_PROPERTY(bool isReadingPlan READ isReadingPlan NOTIFY statusChanged)
    Q_PROPERTY(bool showsPlanFailure READ showsPlanFailure NOTIFY flagsChanged)
    Q_PROPERTY(QString codeInput READ codeInput WRITE setCodeInput NOTIFY codeChanged)
    Q_PROPERTY(QString codeError READ codeError NOTIFY codeChanged)
    Q_PROPERTY(bool canSubmitCode READ canSubmitCode NOTIFY codeChanged)
    Q_PROPERTY(bool actionFailed READ actionFailed NOTIFY flagsChanged)
    Q_PROPERTY(bool browserFailed READ browserFailed NOTIFY flagsChanged)
    Q_PROPERTY(bool isStartingSignIn READ isStartingSignIn NOTIFY flagsChanged)
    Q_PROPERTY(bool isSubmittingCode READ isSubmittingCode NOTIFY flagsChanged)
    Q_PROPERTY(bool isSigningOut READ isSigningOut NOTIFY flagsChanged)
    Q_PROPERTY(bool isPreparingSignOut READ isPreparingSignOut NOTIFY flagsChanged)
public:
    struct Services {
        const Clock* clock = nullptr;
        LinkOpener* links = nullptr;
        QUrl upgradeLink;
        // Shows the confirmation; none signs nobody out.
        SignOutConfirmation* confirmation = nullptr;
    };

    AccountPanelModel(AccountViewModel& account, Services services, QObject* parent = nullptr);

    int phase() const;
    QString title() const;
    QString detail() const;
    QString email() const;
    QString emailLine() const;
    QString planName() const;
    bool isPaid() const;
    QString creditsDetail() const;
    QVariant usedShare() const;
    static QString creditsNote();
    bool isReadingPlan() const { return m_account.isReadingPlan(); }
    bool showsPlanFailure() const;
    QString codeInput() const { return m_account.codeInput(); }
    void setCodeInput(const QString& text) { m_account.setCodeInput(text); }
    QString codeError() const;
    bool canSubmitCode() const;
    bool actionFailed() const { return m_account.actionFailed(); }
    bool browserFailed() const { return m_account.browserFailed(); }
    bool isStartingSignIn() const { return m_account.isStartingSignIn(); }
    bool isSubmittingCode() const { return m_account.isSubmittingCode(); }
    bool isSigningOut() const { return m_account.isSigningOut(); }
    bool isPreparingSignOut() const { return m_isPreparingSignOut; }

    Q_INVOKABLE void startSignIn();
    Q_INVOKABLE void cancelSignIn();
    Q_INVOKABLE void copySignInLink() { m_account.copySignInLink(); }
    Q_INVOKABLE void startCodeSignIn();
    Q_INVOKABLE void submitCode();
    Q_INVOKABLE void openPlan();
    Q_INVOKABLE void retryPlanRead() { m_account.retryPlanRead(); }
    // Asks what would be lost, shows the confirmation and signs out when confirmed.
    Q_INVOKABLE void signOut();

Q_SIGNALS:
    void statusChanged();
    void flagsChanged();
    void codeChanged();

private:
    QCoro::Task<> prepareSignOut();
    void start(std::function<QCoro::Task<>()> call);

    AccountViewModel& m_account;
    Services m_services;
    bool m_isPreparingSignOut = false;
    TaskScope m_tasks;
};
