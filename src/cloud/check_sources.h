#pragma once
// The active AI source as features show it.

#include "model/account_values.h"
#include "model/provider_catalog.h"

#include <QString>
#include <QStringList>

#include <optional>

struct CheckSources {
    struct Cloud {
        QString provider;
        QString model;
        QString credential;
        bool isHosted = false;
        bool needsSignIn = false;
        std::optional<HostedCredits> credits;
        friend bool operator==(const Cloud&, const Cloud&) = default;
    };
    std::optional<Cloud> cloud;
    friend bool operator==(const CheckSources&, const CheckSources&) = default;

    // The kind of action a failure title calls for.
    enum class FailureAction { retry, chooseService, signIn, creditsUsed, notCheckable, update, openInWrite };

    // The source of the first selected provider of the snapshot; none without one.
    static CheckSources make(const CloudProviderCatalogSnapshot& snapshot);
    // "Cloud" without a source, "Engine" for the hosted service, else "<provider> · <credential>".
    QString shortLabel() const;

    // Failure titles are recognised by their exact text: build them only from these.
    static const QString& failedTitle();
    static const QString& signInTitle();
    static const QString& signInDetail();
    static const QString& ownKeySignInTitle();
    static const QString& ownKeySignInDetail();
    static const QString& ownKeySignInEndedTitle();
    static const QString& signInEndedTitle();
    static const QString& signInEndedDetail();
    static const QString& creditsUsedTitle();
    static const QString& busyTitle();
    static const QString& tooLongTitle();
    static const QString& tooLongAtOnceTitle();
    static const QString& declinedTitle();
    static const QString& settingsUnreadableTitle();
    static const QString& settingsUnreadableDetail();
    static const QString& unsafeAddressTitle();
    static const QString& updateTitle();
    static const QString& updateDetail();
    static const QString& updateMenuTitle();
    static const QString& keyRejectedHint();
    static const QString& notConnectedHint();
    static const QString& modelMissingHint();
    static const QString& billingHint();
    static const QString& secureInputPaused();
    static const QString& tagline();
    static const QStringList& highlights();
    static const QString& freeCreditsLine();
    static const QString& creditsExplainer();
    static const QString& freeWithAccount();

    // The provider-problem titles: the provider's name followed by the problem.
    static QString keyRefusedTitle(const QString& provider);
    static QString notConnectedTitle(const QString& provider);
    static QString modelNotOfferedTitle(const QString& provider);

    static FailureAction failureAction(const QString& title);
    static bool isSignInEnded(const std::optional<QString>& title);
    static bool isOwnKeySignIn(const std::optional<QString>& title);
    // The default detail that belongs to a title.
    static std::optional<QString> failureText(const QString& title);
    // The settings hint of a provider-problem title.
    static std::optional<QString> providerProblemText(const QString& title);
    static QString checkTakesUpToDetail(qint64 limit);
    static QString selectUpToDetail(qint64 limit);
    static QString autoCheckPausedDetail(const std::optional<QDateTime>& until);
    static QString creditsUsedDetail(const CreditsSpent& spent);
    static QString signInCardText(bool ended);
};

// The short label of where a provider's credential comes from: "your key", "$VARIABLE",
// "your account" or "no key".
QString credentialSourceLabel(const ConnectionSummary& connection);
