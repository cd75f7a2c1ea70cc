#pragma once
// The credits card at the foot of the Settings sidebar, as its view reads it: drawn only while the
// hosted service is the selected AI source, the summary of the account model's status (plan,
// today's credits, their reset), and "Sign In…", which selects the Account tab and then starts the
// browser sign-in. The texts follow the shared rules of checks_widget_texts.h.

#include "cloud/account/account_model.h"
#include "cloud/account/checks_widget_texts.h"
#include "common/task_scope.h"
#include "model/provider_catalog.h"

#include <QObject>
#include <QVariant>

class Clock;

class ChecksWidgetCard : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString headline READ headline NOTIFY changed)
    Q_PROPERTY(QString detail READ detail NOTIFY changed)
    Q_PROPERTY(bool isSignedOut READ isSignedOut NOTIFY changed)
    // The used share from 0 to 1; undefined when there is none.
    Q_PROPERTY(QVariant share READ share NOTIFY changed)
    Q_PROPERTY(bool isReadingPlan READ isReadingPlan NOTIFY changed)
    Q_PROPERTY(bool isStartingSignIn READ isStartingSignIn NOTIFY changed)
    Q_PROPERTY(QString accessibilityText READ accessibilityText NOTIFY changed)
    Q_PROPERTY(QString signInHint READ signInHint CONSTANT)
public:
    ChecksWidgetCard(AccountViewModel& account, const Clock& clock, QObject* parent = nullptr);

    void setCatalog(const CloudProviderCatalogSnapshot& catalog);
    // Whether the first selected provider of the catalog is the hosted service.
    static bool showsFor(const CloudProviderCatalogSnapshot& catalog);

    bool shown() const { return m_shown; }
    // Computed at every read, with the time of the read.
    ChecksWidget::Summary summary() const;
    QString title() const { return summary().title; }
    QString headline() const { return summary().lines.value(0); }
    QString detail() const { return summary().lines.value(1); }
    bool isSignedOut() const { return summary().isSignedOut; }
    QVariant share() const;
    bool isReadingPlan() const { return m_account.isReadingPlan(); }
    bool isStartingSignIn() const { return m_account.isStartingSignIn(); }
    QString accessibilityText() const { return ChecksWidget::accessibilityText(summary()); }
    // "Opens <the account service's host> in your browser."
    static QString signInHint();

    // The Account tab first; the sign-in runs on without the card waiting for it.
    Q_INVOKABLE void signIn();

Q_SIGNALS:
    void changed();
    // Sign In asks the Settings window for its Account tab, before the sign-in starts.
    void accountTabRequested();

private:
    AccountViewModel& m_account;
    const Clock& m_clock;
    bool m_shown = false;
    TaskScope m_tasks;
};
