#pragma once
// What the Setup window's sign-in page and its attempt card show, read from the account model:
// the page's phase (signed out, signing in, signed in), the account card's lines, the credits
// row, the attempt's look and its code error. Main thread only.

#include "common/task_scope.h"
#include "model/account_values.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

class AccountViewModel;
class SetupModel;

namespace setup_sign_in {

enum class Phase { signedOut = 0, signingIn = 1, signedIn = 2 };
Phase phase(const AccountStatus& status);

enum class AttemptLook { waitingForBrowser, codeEntry, timedOut, failed };
AttemptLook attemptLook(const AccountSignInAttempt& attempt);
QString attemptLookName(AttemptLook look);
// The title of the timed-out and failed looks.
QString endedTitle(AccountSignInAttempt::Status status);
// The error line under the code field; empty without an error.
QString codeErrorText(std::optional<AccountSignInError::Kind> error);
// "Sign In" takes a code that holds more than white space, one submission at a time.
bool canSubmitCode(const QString& code, bool isSubmitting);

// The account card's first line: the e-mail ("Signed in" until the summary arrives).
QString accountLine(const AccountSummary& summary);
// The free plan's daily credits ("1,000 credits a day, shared by all your devices").
QString creditsLine(const std::optional<Plans>& plans);
// The Sign In… button's hint: "Opens <host of the account pages> in your browser."
QString signInHint(const QUrl& accountService);

}  // namespace setup_sign_in

class SetupSignInModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(int phase READ phase NOTIFY changed)
    Q_PROPERTY(QString attemptLook READ attemptLook NOTIFY changed)
    Q_PROPERTY(QString endedTitle READ endedTitle NOTIFY changed)
    Q_PROPERTY(QString codeErrorText READ codeErrorText NOTIFY changed)
    Q_PROPERTY(bool hasCodeError READ hasCodeError NOTIFY changed)
    Q_PROPERTY(bool canSubmitCode READ canSubmitCode NOTIFY changed)
    Q_PROPERTY(QString accountLine READ accountLine NOTIFY changed)
    Q_PROPERTY(QString email READ email NOTIFY changed)
    Q_PROPERTY(QString planName READ planName NOTIFY changed)
    Q_PROPERTY(bool showsCredits READ showsCredits NOTIFY changed)
    Q_PROPERTY(QString creditsLine READ creditsLine NOTIFY changed)
    Q_PROPERTY(bool activationFailed READ activationFailed NOTIFY changed)
    Q_PROPERTY(QString signInHint READ signInHint CONSTANT)
public:
    // The setup model tells whether the hosted service's activation failed.
    SetupSignInModel(AccountViewModel& account, const SetupModel& setup, QObject* parent = nullptr);

    int phase() const;
    QString attemptLook() const;
    QString endedTitle() const;
    QString codeErrorText() const;
    bool hasCodeError() const;
    bool canSubmitCode() const;
    QString accountLine() const;
    QString email() const;
    QString planName() const;
    bool showsCredits() const;
    QString creditsLine() const;
    bool activationFailed() const;
    QString signInHint() const;

    // The card's and the page's buttons: each starts its task and returns at once.
    Q_INVOKABLE void startSignIn();
    Q_INVOKABLE void startCodeSignIn();
    Q_INVOKABLE void cancelSignIn();
    Q_INVOKABLE void copySignInLink();
    Q_INVOKABLE void submitCode();

Q_SIGNALS:
    void changed();

private:
    AccountViewModel& m_account;
    const SetupModel& m_setup;
    TaskScope m_tasks;
};
