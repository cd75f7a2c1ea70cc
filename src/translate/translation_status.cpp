/*
 * Works out the status display afresh from the model's state on each call and caches nothing here.
 * face() sorts the state first, and action() offers a way on only for the "failure" face.
 * actionRows() hands that action to QML as a title, and run() takes the title back and matches it
 * against the action of that moment. Work on the translation itself goes through the model, while
 * account matters leave as signals.
 */
#include "translate/translation_status.h"

#include "capture/check_failure_messages.h"
#include "cloud/check_sources.h"
#include "profiles/profile_store.h"
#include "translate/translate_model.h"
#include "translate/translation_account.h"

#include <QVariantMap>

TranslationStatus::TranslationStatus(TranslateModel& model, const ProfileStore& store, const Account* account)
    : m_model(model), m_store(store), m_account(account)
{
    // The properties share this one signal, so a single state change makes QML read them all
    // again.
    connect(&model, &TranslateModel::stateChanged, this, &TranslationStatus::changed);
}

const TranslationState& TranslationStatus::state() const
{
    return m_model.state();
}

QString TranslationStatus::face() const
{
    if (state().kind == State::Case::signedOut)
        return QStringLiteral("signIn");
    if (state().kind != State::Case::failed)
        return {};
    // Relies on a failed state carrying its error, as TranslationState::failed() builds it.
    const TranslateError& error = *state().error;
    // An own-key failure caused by a missing sign-in gets the sign-in cover, not the failure line,
    // so this test comes before the general case.
    if (error.kind() == TranslateError::Case::signInEnded || signInOwnKey())
        return QStringLiteral("signIn");
    if (error.kind() == TranslateError::Case::clientOutdated)
        return QStringLiteral("update");
    return QStringLiteral("failure");
}

bool TranslationStatus::signInOwnKey() const
{
    if (state().kind != State::Case::failed || state().error->kind() != TranslateError::Case::ownKey)
        return false;
    // The cloud error is optional even for an own-key failure; without one this is no sign-in
    // matter.
    const std::optional<CloudCheckError>& cloud = state().error->cloudError();
    return cloud && cloud->kind() == CloudCheckError::Case::ownKeySignedOut;
}

bool TranslationStatus::signInEnded() const
{
    if (state().kind != State::Case::failed)
        return false;
    // With an own key the cloud error tells whether a sign-in ended; otherwise the error's kind
    // does. signInOwnKey() has already established that the cloud error is present.
    if (signInOwnKey())
        return state().error->cloudError()->ended();
    return state().error->kind() == TranslateError::Case::signInEnded;
}

std::optional<TranslationStatus::StatusAction> TranslationStatus::action() const
{
    // Past this check the state is failed and its error may be read; the sign-in and update faces
    // offer no action here.
    if (face() != u"failure")
        return std::nullopt;
    const TranslateError& error = *state().error;
    using Case = TranslateError::Case;
    const StatusAction tryAgain{StatusAction::Kind::tryAgain, TranslateTexts::tr("Try again"), false, std::nullopt};
    switch (error.kind()) {
    case Case::yourLanguageNeeded:
        return StatusAction{StatusAction::Kind::chooseLanguage, TranslateTexts::tr("Choose a Language\u2026"), true, std::nullopt};
    case Case::alreadyInTarget: {
        const ProfileStore& store = m_store;
        // For text already in "en", your language "de" is offered; if your language is "en" too, a
        // default target of "fr" is offered instead. When both are "en" there is no button.
        const std::optional<QString> other = otherTranslateTarget(error.target(), store.translateTarget(), store.yourLanguage());
        if (!other)
            return std::nullopt;
        return StatusAction{StatusAction::Kind::translateInto, TranslateTexts::tr("Translate into %1").arg(plainLanguageName(*other)),
                            true, other};
    }
    case Case::creditsExhausted: {
        // The tier that came with the error wins over the account's. With neither known there is
        // no telling an upgrade from a contact offer, so nothing is offered.
        std::optional<AccountTier> tier = error.creditsSpent().tier;
        if (!tier && m_account)
            tier = m_account->tier();
        if (!tier)
            return std::nullopt;
        if (*tier == AccountTier::free)
            return StatusAction{StatusAction::Kind::upgrade, TranslateTexts::tr("Upgrade to Velto \u2197"), true, std::nullopt};
        return StatusAction{StatusAction::Kind::contact, TranslateTexts::tr("Need more? Contact us"), false, std::nullopt};
    }
    case Case::ownKey: {
        // Only a passing failure is worth another try; a provider problem is fixed in Settings.
        const std::exception_ptr cloud = error.cloudError() ? std::make_exception_ptr(*error.cloudError()) : nullptr;
        const bool providerProblem = CheckSources::failureAction(cloudCheckFailureMessage(cloud, error.provider()))
            == CheckSources::FailureAction::chooseService;
        // failureAction() judges by the message, so this test uses one built without the
        // provider's name, and the test above one built with it. Both must agree before "Try
        // again" appears.
        const bool passing =
            CheckSources::failureAction(cloudCheckFailureMessage(cloud, QString())) == CheckSources::FailureAction::retry;
        return !providerProblem && passing ? std::optional(tryAgain) : std::nullopt;
    }
    case Case::rateLimited:
    case Case::busy:
    case Case::network:
    case Case::failed: return tryAgain;
    default: return std::nullopt;
    }
}

QVariantList TranslationStatus::actionRows() const
{
    const std::optional<StatusAction> action = this->action();
    if (!action)
        return {};
    return {QVariantMap{{QStringLiteral("title"), action->title}, {QStringLiteral("prominent"), action->isProminent}}};
}

bool TranslationStatus::run(const QString& title)
{
    // Computed again at the press: if the state has moved on and the title no longer matches,
    // nothing runs and the window stays open.
    const std::optional<StatusAction> action = this->action();
    if (!action || action->title != title)
        return false;
    switch (action->kind) {
    case StatusAction::Kind::chooseLanguage: m_model.setPicking(TranslateModel::Picking::target); return false;
    case StatusAction::Kind::translateInto:
        // The target and the keep flag are set before translate() starts the run. On a read-only
        // card the flag becomes false.
        m_model.setTarget(action->target);
        // A reading card keeps its reading language: this is a one-off way out.
        m_model.setKeepsTarget(!m_model.context().isReadOnly);
        m_model.translate();
        return false;
    case StatusAction::Kind::upgrade:
        Q_EMIT upgradeRequested();
        return true;
    case StatusAction::Kind::contact:
        Q_EMIT contactRequested();
        return true;
    case StatusAction::Kind::tryAgain: m_model.translate(); return false;
    }
    return false;
}

QString TranslationStatus::updateMessage() const
{
    if (face() != u"update" || !m_account)
        return {};
    // An account that refused nothing gives an empty text, the same as no account.
    return m_account->refusalMessage().value_or(QString());
}

void TranslationStatus::announceSignIn()
{
    // The spoken text is chosen by the same two flags that QML reads as properties.
    Q_EMIT announced(signInCardTexts(signInEnded(), signInOwnKey()).spoken());
}
