/*
 * Supplies the translated texts shown around checks, describes the selected provider, and maps a
 * failure's title back to an action and a second line. Titles double as keys: failureAction and
 * failureText compare a title with the same functions that produce it, so rewording one in a
 * single place keeps both ends in step, while a copy typed elsewhere would stop matching. Titles
 * that contain a provider's name are recognised by the text around the name. Separately, make()
 * reduces a catalogue snapshot to the value that shortLabel() reads.
 */
#include "cloud/check_sources.h"

#include "cloud/providers/provider_registry.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// Gives code outside a QObject a tr() bound to the "CheckSources" context. The QT_TRANSLATE_NOOP
// entries name the same context; if the two differed, lookups would miss and the English source
// text would show.
struct CheckSourcesTexts {
    Q_DECLARE_TR_FUNCTIONS(CheckSources)
};

// The three provider-problem formats, with %1 for the provider's name.
constexpr const char* keyRefusedFormat = QT_TRANSLATE_NOOP("CheckSources", "%1 didn\u2019t accept your key.");
constexpr const char* notConnectedFormat = QT_TRANSLATE_NOOP("CheckSources", "%1 isn\u2019t connected.");
constexpr const char* modelNotOfferedFormat = QT_TRANSLATE_NOOP("CheckSources", "%1 doesn\u2019t offer this model.");

// Whether a title is the format filled with a non-empty name: the localised format split at its
// one placeholder gives the text before and after the name.
bool matchesProviderFormat(const QString& title, const char* format)
{
    // U+FFFC stands in for the name and marks where to split. "%1 isn’t connected." gives an empty
    // first part and " isn’t connected." as the second; a translation may put text on both sides.
    const QStringList parts = CheckSourcesTexts::tr(format).arg(QChar(0xFFFC)).split(QChar(0xFFFC));
    // A translation that lost its placeholder gives one part, and one that repeats it gives three;
    // neither can be matched.
    if (parts.size() != 2)
        return false;
    // The strict length test requires at least one character of name, and also keeps the prefix
    // and suffix from matching overlapping characters of a short title.
    return title.size() > parts[0].size() + parts[1].size() && title.startsWith(parts[0]) && title.endsWith(parts[1]);
}

}  // namespace

// Defines one static member function per text. The translation is made on the first call and kept,
// so the translator must be installed before then, and a later language change does not reach
// these texts. The returned reference stays valid until the program's statics are destroyed.
#define PARLAVENT_CHECK_SOURCES_TEXT(name, text)                                                                                 \
    const QString& CheckSources::name()                                                                                          \
    {                                                                                                                            \
        static const QString localised = CheckSourcesTexts::tr(text);                                                                       \
        return localised;                                                                                                        \
    }

// The literal is marked here and not inside the macro, because Qt's extraction tool reads the
// source as written and would find only the parameter there.
PARLAVENT_CHECK_SOURCES_TEXT(failedTitle, QT_TRANSLATE_NOOP("CheckSources", "Couldn\u2019t finish this check"))
PARLAVENT_CHECK_SOURCES_TEXT(signInTitle, QT_TRANSLATE_NOOP("CheckSources", "Sign in to check with Parlavent"))
PARLAVENT_CHECK_SOURCES_TEXT(signInDetail, QT_TRANSLATE_NOOP("CheckSources", "It\u2019s free, with 1,000 credits a day."))
PARLAVENT_CHECK_SOURCES_TEXT(ownKeySignInTitle, QT_TRANSLATE_NOOP("CheckSources", "Sign in to use your own key"))
PARLAVENT_CHECK_SOURCES_TEXT(ownKeySignInDetail, QT_TRANSLATE_NOOP("CheckSources", "Your key stays on this computer. You can use it again once you sign in, for free."))
PARLAVENT_CHECK_SOURCES_TEXT(ownKeySignInEndedTitle, QT_TRANSLATE_NOOP("CheckSources", "Your sign-in ended. Sign in again to use your own key."))
PARLAVENT_CHECK_SOURCES_TEXT(signInEndedTitle, QT_TRANSLATE_NOOP("CheckSources", "Your sign-in on this computer ended"))
PARLAVENT_CHECK_SOURCES_TEXT(signInEndedDetail, QT_TRANSLATE_NOOP("CheckSources", "This check wasn\u2019t sent. Sign in again to keep checking with Parlavent."))
PARLAVENT_CHECK_SOURCES_TEXT(creditsUsedTitle, QT_TRANSLATE_NOOP("CheckSources", "Today\u2019s credits are used up"))
PARLAVENT_CHECK_SOURCES_TEXT(busyTitle, QT_TRANSLATE_NOOP("CheckSources", "Parlavent is busy with your other requests. Try again in a moment."))
PARLAVENT_CHECK_SOURCES_TEXT(tooLongTitle, QT_TRANSLATE_NOOP("CheckSources", "Too long to check"))
PARLAVENT_CHECK_SOURCES_TEXT(tooLongAtOnceTitle, QT_TRANSLATE_NOOP("CheckSources", "Too long to check at once"))
PARLAVENT_CHECK_SOURCES_TEXT(declinedTitle, QT_TRANSLATE_NOOP("CheckSources", "This text wasn\u2019t checked"))
PARLAVENT_CHECK_SOURCES_TEXT(settingsUnreadableTitle, QT_TRANSLATE_NOOP("CheckSources", "Couldn\u2019t read your AI service settings"))
PARLAVENT_CHECK_SOURCES_TEXT(settingsUnreadableDetail, QT_TRANSLATE_NOOP("CheckSources", "Nothing was sent. Try again in a moment."))
PARLAVENT_CHECK_SOURCES_TEXT(unsafeAddressTitle,
                             QT_TRANSLATE_NOOP("CheckSources", "Check the AI service\u2019s details and its address: HTTPS, or HTTP on this computer."))
PARLAVENT_CHECK_SOURCES_TEXT(updateTitle, QT_TRANSLATE_NOOP("CheckSources", "Update Parlavent"))
PARLAVENT_CHECK_SOURCES_TEXT(updateDetail,
                             QT_TRANSLATE_NOOP("CheckSources", "This version no longer checks, rewrites or translates. Your drafts and settings are safe."))
PARLAVENT_CHECK_SOURCES_TEXT(updateMenuTitle, QT_TRANSLATE_NOOP("CheckSources", "Update Parlavent\u2026"))
PARLAVENT_CHECK_SOURCES_TEXT(keyRejectedHint, QT_TRANSLATE_NOOP("CheckSources", "Add it again in Settings \u203a Models."))
PARLAVENT_CHECK_SOURCES_TEXT(notConnectedHint, QT_TRANSLATE_NOOP("CheckSources", "Set it up in Settings \u203a Models."))
PARLAVENT_CHECK_SOURCES_TEXT(modelMissingHint, QT_TRANSLATE_NOOP("CheckSources", "Pick another in Settings \u203a Models."))
PARLAVENT_CHECK_SOURCES_TEXT(billingHint, QT_TRANSLATE_NOOP("CheckSources", "Add credit, then try again."))
PARLAVENT_CHECK_SOURCES_TEXT(secureInputPaused, QT_TRANSLATE_NOOP("CheckSources", "Paused while secure input is on."))
PARLAVENT_CHECK_SOURCES_TEXT(tagline, QT_TRANSLATE_NOOP("CheckSources", "Your AI writing companion"))
PARLAVENT_CHECK_SOURCES_TEXT(freeCreditsLine, QT_TRANSLATE_NOOP("CheckSources", "Free: 1,000 credits a day."))
PARLAVENT_CHECK_SOURCES_TEXT(creditsExplainer,
                             QT_TRANSLATE_NOOP("CheckSources", "Credits follow how much Parlavent\u2019s AI reads and writes for you: a "
                                                               "check of a sentence takes a few, a long translation many."))
PARLAVENT_CHECK_SOURCES_TEXT(freeWithAccount, QT_TRANSLATE_NOOP("CheckSources", "Free with an account."))

#undef PARLAVENT_CHECK_SOURCES_TEXT

const QStringList& CheckSources::highlights()
{
    // Translated once as well, so the list keeps the language of its first use.
    static const QStringList lines{CheckSourcesTexts::tr("Auto-check catches mistakes live, in any app"),
                                   CheckSourcesTexts::tr("Rewrite or translate what you select"),
                                   CheckSourcesTexts::tr("Works in the languages you write in")};
    return lines;
}

// Takes the first provider marked as selected and copies what the labels need, so the result does
// not depend on the snapshot's lifetime. With none selected, the cloud part stays empty and
// shortLabel() falls back to "Cloud".
CheckSources CheckSources::make(const CloudProviderCatalogSnapshot& snapshot)
{
    const auto selected = std::find_if(snapshot.providers.begin(), snapshot.providers.end(),
                                       [](const ProviderConnectionView& view) { return view.selected; });
    if (selected == snapshot.providers.end())
        return {};
    Cloud cloud;
    cloud.provider = selected->provider.name;
    if (selected->selectedModelID) {
        const auto model = std::find_if(selected->models.begin(), selected->models.end(),
                                        [&](const CloudModelDescriptor& m) { return m.id == *selected->selectedModelID; });
        // A selected model can be absent from the provider's list; its raw ID is then shown in
        // place of a name.
        cloud.model = model != selected->models.end() ? model->name : *selected->selectedModelID;
    }
    cloud.isHosted = selected->provider.id == ProviderRegistry::hostedProviderID;
    // The hosted provider gets no credential text, as shortLabel() returns before using it.
    if (!cloud.isHosted && selected->connection)
        cloud.credential = credentialSourceLabel(*selected->connection);
    // Set for any selected provider, hosted or not, since using one's own key also requires an
    // account.
    cloud.needsSignIn = !snapshot.account.has_value();
    // Credits belong to the hosted service, so with another provider they stay unset even when an
    // account is signed in.
    if (cloud.isHosted && snapshot.account)
        cloud.credits = snapshot.account->credits;
    return {cloud};
}

QString CheckSources::shortLabel() const
{
    if (!cloud)
        return CheckSourcesTexts::tr("Cloud");
    if (cloud->isHosted) {
        static const QString engine = CheckSourcesTexts::tr("Engine");
        return engine;
    }
    // With a stored key this reads as the provider's name, a middle dot and "your key".
    return cloud->provider + QStringLiteral(" \u00b7 ") + cloud->credential;
}

QString CheckSources::keyRefusedTitle(const QString& provider)
{
    return CheckSourcesTexts::tr(keyRefusedFormat).arg(provider);
}

QString CheckSources::notConnectedTitle(const QString& provider)
{
    return CheckSourcesTexts::tr(notConnectedFormat).arg(provider);
}

QString CheckSources::modelNotOfferedTitle(const QString& provider)
{
    return CheckSourcesTexts::tr(modelNotOfferedFormat).arg(provider);
}

// Whole titles are compared, so "Too long to check at once" is not mistaken for "Too long to
// check", which it begins with. A new title needs a branch here unless retrying is the right
// response to it.
CheckSources::FailureAction CheckSources::failureAction(const QString& title)
{
    if (title == updateTitle())
        return FailureAction::update;
    if (title == signInTitle() || title == signInEndedTitle() || title == ownKeySignInTitle()
        || title == ownKeySignInEndedTitle())
        return FailureAction::signIn;
    if (title == creditsUsedTitle())
        return FailureAction::creditsUsed;
    if (title == tooLongAtOnceTitle())
        return FailureAction::openInWrite;
    if (title == tooLongTitle() || title == declinedTitle())
        return FailureAction::notCheckable;
    // Any title that has a provider hint leads to the service choice, so a new provider format
    // added to providerProblemText() is covered here too.
    if (providerProblemText(title) || title == unsafeAddressTitle())
        return FailureAction::chooseService;
    // Reached by titles such as busyTitle(), failedTitle() and settingsUnreadableTitle(), and by
    // any unknown text.
    return FailureAction::retry;
}

// Covers both the hosted and the own-key wording; no title counts as not ended.
bool CheckSources::isSignInEnded(const std::optional<QString>& title)
{
    return title && (*title == signInEndedTitle() || *title == ownKeySignInEndedTitle());
}

// ownKeySignInEndedTitle() satisfies this test and isSignInEnded() alike, so callers cannot treat
// the two as exclusive.
bool CheckSources::isOwnKeySignIn(const std::optional<QString>& title)
{
    return title && (*title == ownKeySignInTitle() || *title == ownKeySignInEndedTitle());
}

std::optional<QString> CheckSources::failureText(const QString& title)
{
    if (title == signInTitle())
        return signInDetail();
    // The title carries neither limit nor reset time, so the general wording is used: "You’ve used
    // today’s credits. They come back tomorrow."
    if (title == creditsUsedTitle())
        return creditsUsedDetail({});
    if (title == signInEndedTitle())
        return signInEndedDetail();
    if (title == ownKeySignInTitle())
        return ownKeySignInDetail();
    if (title == settingsUnreadableTitle())
        return settingsUnreadableDetail();
    // Titles that already say everything, such as busyTitle() or ownKeySignInEndedTitle(), match
    // no format and end with no second line.
    return providerProblemText(title);
}

// Tries the formats in turn and returns the first match's hint: a name followed by " isn’t
// connected." gives notConnectedHint(). Translations must keep the three formats distinguishable,
// or the earlier one wins.
std::optional<QString> CheckSources::providerProblemText(const QString& title)
{
    if (matchesProviderFormat(title, keyRefusedFormat))
        return keyRejectedHint();
    if (matchesProviderFormat(title, notConnectedFormat))
        return notConnectedHint();
    if (matchesProviderFormat(title, modelNotOfferedFormat))
        return modelMissingHint();
    return std::nullopt;
}

QString CheckSources::checkTakesUpToDetail(qint64 limit)
{
    // The number is formatted before it is inserted, which gives it the locale's digit grouping:
    // 5000 becomes "5,000" in US English.
    return CheckSourcesTexts::tr("Check takes up to about %1 characters. Open it in Write to check all of it.")
        .arg(QLocale().toString(limit));
}

QString CheckSources::selectUpToDetail(qint64 limit)
{
    return CheckSourcesTexts::tr("Select up to about %1 characters.").arg(QLocale().toString(limit));
}

// check_sources::autoCheckPausedDetail builds the same sentences in the same translation context,
// so a change of wording has to be made in both.
QString CheckSources::autoCheckPausedDetail(const std::optional<QDateTime>& until)
{
    if (!until)
        return CheckSourcesTexts::tr("Auto-check is paused until tomorrow, when your credits come back.");
    return CheckSourcesTexts::tr("Auto-check is paused until %1, when your credits come back.")
        .arg(QLocale().toString(until->toLocalTime().time(), QLocale::ShortFormat));
}

// Also has a twin in check_sources. Both halves are complete sentences, so translators can order
// the words of each freely, and the space between them is added here.
QString CheckSources::creditsUsedDetail(const CreditsSpent& spent)
{
    const QString used = spent.limit
        ? CheckSourcesTexts::tr("You\u2019ve used today\u2019s %1 credits.").arg(QLocale().toString(*spent.limit))
        : CheckSourcesTexts::tr("You\u2019ve used today\u2019s credits.");
    const QString back = spent.resetsAt
        ? CheckSourcesTexts::tr("They come back at %1.").arg(QLocale().toString(spent.resetsAt->toLocalTime().time(), QLocale::ShortFormat))
        : CheckSourcesTexts::tr("They come back tomorrow.");
    return used + u' ' + back;
}

QString CheckSources::signInCardText(bool ended)
{
    return ended ? CheckSourcesTexts::tr("Your sign-in ended. Sign in again, and Parlavent starts here, in this card.")
                 : CheckSourcesTexts::tr("Sign in and Parlavent starts here.");
}

QString credentialSourceLabel(const ConnectionSummary& connection)
{
    switch (connection.source) {
    case CloudCredentialSource::key: return CheckSourcesTexts::tr("your key");
    // Shown as a shell variable and left untranslated: the label "MY_KEY" reads "$MY_KEY".
    case CloudCredentialSource::environment: return u'$' + connection.label;
    case CloudCredentialSource::hosted: return CheckSourcesTexts::tr("your account");
    case CloudCredentialSource::keyless: return CheckSourcesTexts::tr("no key");
    }
    // The switch has no default, so compilers can warn when a new source is added without a case;
    // a value outside the enumerators gives an empty label.
    return {};
}
