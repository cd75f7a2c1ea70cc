/*
 * Turns catalog entries and raw form text into the sentences, flags and parsed values that the AI
 * services panel draws. The functions keep no state between calls; an empty optional means that
 * there is nothing to show or that the text does not parse. The row functions read one
 * ProviderConnectionView each, and checkingWith picks its entry from a whole snapshot. Form text
 * goes through the trimming and splitting helpers in the unnamed namespace before parsedModels,
 * parsedHeaders, environmentNote or the address functions judge it. The address functions share
 * parsedAddress, but privacyLine reads the host from the typed text again, so that its sentence
 * shows the host as the user wrote it.
 */
#include "settings/models/models_panel_texts.h"

#include "cloud/check_sources.h"
#include "cloud/net/http_message.h"
#include "cloud/net/provider_destination_validator.h"
#include "cloud/providers/custom_provider_validation.h"
#include "cloud/providers/provider_registry.h"
#include "common/icu_text.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace models_panel {

namespace {

struct ModelsPanelTexts {
    Q_DECLARE_TR_FUNCTIONS(ModelsPanel)
};

// Stands between the parts of a card subtitle or a status line, so both are joined alike.
const QString separator = QStringLiteral(" \u00B7 ");

QString trimmed(const QString& value)
{
    return icu_text::trimmedHorizontally(value).toString();
}

// The non-blank lines, each without the spaces and tabs at its ends.
QStringList trimmedLines(const QString& value)
{
    // Each break character splits on its own, so a carriage return followed by a line feed leaves
    // an empty piece between them, which the emptiness test below drops.
    static const QRegularExpression lineBreak(QStringLiteral("[\\n\\r\\x{0B}\\x{0C}\\x{85}\\x{2028}\\x{2029}]"));
    QStringList lines;
    for (const QString& line : value.split(lineBreak)) {
        const QString piece = trimmed(line);
        if (!piece.isEmpty())
            lines.append(piece);
    }
    return lines;
}

// Splits at the first separator that ends a non-empty piece; empty pieces are passed over and
// further separators stay in the rest.
QStringList splitOnce(const QString& line, QChar separatorChar)
{
    // With ':' the text "::a:b:c" gives "a" and "b:c": the two leading separators end empty pieces
    // and are passed over, the third ends "a", and the loop stops there.
    QStringList pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] != separatorChar)
            continue;
        // Worked out before start moves, because afterwards nothing tells whether this separator
        // ended a piece.
        const bool appended = i > start;
        if (appended)
            pieces.append(line.mid(start, i - start));
        start = i + 1;
        if (appended)
            break;
    }
    // A separator at the very end leaves no rest: "a:" gives the single piece "a", which pairOf
    // then refuses.
    if (start < line.size())
        pieces.append(line.mid(start));
    return pieces;
}

// Two trimmed pieces of a line split once, none when there are not exactly two.
std::optional<std::pair<QString, QString>> pairOf(const QString& line, QChar separatorChar)
{
    const QStringList pieces = splitOnce(line, separatorChar);
    if (pieces.size() != 2)
        return std::nullopt;
    // Trimming comes after the split, so a piece made only of spaces still counts as one of the
    // two. For "| |b" the result is an empty string and "b", so callers must test for emptiness
    // themselves.
    return std::pair{trimmed(pieces[0]), trimmed(pieces[1])};
}

// The host as the address writes it (case and IPv6 brackets kept), from the text's authority.
QString writtenHost(const QString& address, const QUrl& url)
{
    const qsizetype schemeEnd = address.indexOf(QStringLiteral("://"));
    // Without "://" there is no authority to cut out of the text, so the parsed host serves
    // instead.
    if (schemeEnd < 0)
        return url.host(QUrl::FullyEncoded);
    QString authority = address.mid(schemeEnd + 3);
    static const QRegularExpression authorityEnd(QStringLiteral("[/?#]"));
    // The path, query and fragment go first; otherwise an "@" in the path would be taken for the
    // end of the user part. When "me@Host:8443/v1" follows the scheme, the steps leave
    // "me@Host:8443", then "Host:8443", then "Host".
    const qsizetype end = authority.indexOf(authorityEnd);
    if (end >= 0)
        authority.truncate(end);
    const qsizetype at = authority.lastIndexOf(u'@');
    if (at >= 0)
        authority.remove(0, at + 1);
    // Brackets are handled before the search for a port, since an IPv6 literal has colons of its
    // own: "[::1]:8080" gives "[::1]", where cutting at the first colon would leave "[".
    if (authority.startsWith(u'[')) {
        const qsizetype close = authority.indexOf(u']');
        return close < 0 ? authority : authority.left(close + 1);
    }
    const qsizetype colon = authority.indexOf(u':');
    return colon < 0 ? authority : authority.left(colon);
}

// Takes the host by value, so the caller's string keeps its brackets for display.
QString withoutBrackets(QString host)
{
    while (host.startsWith(u'['))
        host.remove(0, 1);
    while (host.endsWith(u']'))
        host.chop(1);
    return host;
}

bool isThisMachine(const QString& host)
{
    // The name matches in any letter case. An IPv6 literal is tested without its brackets, so that
    // "[::1]" is judged as "::1".
    return host.toLower() == u"localhost" || isLoopbackLiteral(withoutBrackets(host));
}

}  // namespace

// ---- The panel ----

QString searchQuery(const QString& searchText)
{
    return trimmed(searchText);
}

// The result holds positions, not copies, so it is valid only for the same list in the same order.
std::vector<qsizetype> visibleProviders(const std::vector<ProviderConnectionView>& providers, const QString& query)
{
    std::vector<qsizetype> kept;
    const QString folded = icu_text::searchFolded(query);
    for (qsizetype index = 0; index < qsizetype(providers.size()); ++index) {
        const ProviderConnectionView& entry = providers[size_t(index)];
        // The provider name is tried first; the model names are joined only when it does not
        // match.
        bool keeps = query.isEmpty() || icu_text::searchFolded(entry.provider.name).contains(folded);
        if (!keeps) {
            QStringList names;
            for (const CloudModelDescriptor& model : entry.models)
                names.append(model.name);
            // One string is searched for all models, disabled ones included. Because a space joins
            // the names, a query may run from one name into the next: "a b" matches the neighbours
            // "Alpha" and "Beta".
            keeps = icu_text::searchFolded(names.join(u' ')).contains(folded);
        }
        if (keeps)
            kept.push_back(index);
    }
    return kept;
}

QString noMatchTitle(const QString& query)
{
    return ModelsPanelTexts::tr("Nothing matches \u201C%1\u201D").arg(query);
}

std::optional<CheckingWith> checkingWith(const CloudProviderCatalogSnapshot& catalog)
{
    const auto selected = std::find_if(catalog.providers.begin(), catalog.providers.end(),
                                       [](const ProviderConnectionView& entry) { return entry.selected; });
    if (selected == catalog.providers.end())
        return std::nullopt;
    const ProviderConnectionView& entry = *selected;
    CheckingWith card;
    // The provider name is the fallback title: it stays when no model is chosen or when the chosen
    // id is not among the entry's models.
    card.title = entry.provider.name;
    if (entry.selectedModelID) {
        const auto model = std::find_if(entry.models.begin(), entry.models.end(),
                                        [&](const CloudModelDescriptor& m) { return m.id == *entry.selectedModelID; });
        if (model != entry.models.end())
            card.title = model->name;
    }
    // The hosted entry returns here, so its subtitle never gets the credential or the sign-in part
    // added below.
    if (isHosted(entry)) {
        card.subtitle = entry.connection ? ModelsPanelTexts::tr("With your Parlavent account") : ModelsPanelTexts::tr("Signed out");
        return card;
    }
    // Without a connection and without an account the finished subtitle reads "Name · not
    // connected · sign in to use".
    card.subtitle =
        entry.provider.name + separator + (entry.connection ? credentialSourceLabel(*entry.connection) : ModelsPanelTexts::tr("not connected"));
    if (!catalog.account)
        card.subtitle += separator + ModelsPanelTexts::tr("sign in to use");
    return card;
}

// ---- A service row ----

bool isHosted(const ProviderConnectionView& entry)
{
    return entry.provider.id == ProviderRegistry::hostedProviderID;
}

bool acceptsKey(const ProviderConnectionView& entry)
{
    return std::any_of(entry.methods.begin(), entry.methods.end(), [](const AuthenticationMethod& method) {
        return std::holds_alternative<AuthenticationMethod::ApiKey>(method.method);
    });
}

QStringList environmentNames(const ProviderConnectionView& entry)
{
    QStringList names;
    for (const AuthenticationMethod& method : entry.methods) {
        if (const auto* environment = std::get_if<AuthenticationMethod::Environment>(&method.method))
            for (const QString& name : environment->variableNames)
                names.append(name);
    }
    return names;
}

bool isExpanded(const ProviderConnectionView& entry, const std::optional<QString>& expandedProviderID)
{
    // An empty optional equals no id, so no row counts as expanded when nothing is. The source
    // test matches rowControls, which offers the set-up pane to keyless connections too.
    return expandedProviderID == entry.provider.id
        && (!entry.connection || entry.connection->source == CloudCredentialSource::keyless);
}

QStringList enabledModelIDs(const ProviderConnectionView& entry)
{
    QStringList ids;
    for (const CloudModelDescriptor& model : entry.models)
        if (model.enabled)
            ids.append(model.id);
    return ids;
}

QString modelName(const ProviderConnectionView& entry, const QString& modelID)
{
    for (const CloudModelDescriptor& model : entry.models)
        if (model.id == modelID)
            return model.name;
    // An id that the entry does not list is returned itself, so the caller still has something to
    // show.
    return modelID;
}

std::optional<QString> activationModelID(const ProviderConnectionView& entry)
{
    // The chosen id is returned as it is, without a look at whether that model is listed or
    // enabled.
    if (entry.selectedModelID)
        return entry.selectedModelID;
    const QStringList enabled = enabledModelIDs(entry);
    if (enabled.isEmpty())
        return std::nullopt;
    return enabled.first();
}

RowControls rowControls(const ProviderConnectionView& entry)
{
    RowControls controls;
    const bool hosted = isHosted(entry);
    if (!entry.connection) {
        if (hosted) {
            controls.signIn = true;
            return controls;
        }
        // A selected service can lose its connection and stay selected, so it must still offer a
        // way to deactivate it.
        if (entry.selected)
            controls.deactivate = RowControls::Deactivate::unconnected;
        controls.setUp = RowControls::SetUp::unconnected;
        return controls;
    }
    // With two or more enabled models the menu takes the place of the plain button. With one or
    // none the button shows, unless the entry is already selected.
    if (enabledModelIDs(entry).size() >= 2)
        controls.modelMenu = true;
    else
        controls.activate = !entry.selected;
    controls.active = entry.selected;
    // The hosted service gets neither a deactivate control here nor a disconnect control below.
    if (entry.selected && !hosted)
        controls.deactivate = RowControls::Deactivate::connected;
    // A keyless connection offers set-up in place of disconnect, so a row shows one or the other.
    if (entry.connection->source == CloudCredentialSource::keyless)
        controls.setUp = RowControls::SetUp::keyless;
    else
        controls.disconnect = !hosted;
    return controls;
}

QString statusLine(const ProviderConnectionView& entry)
{
    if (isHosted(entry))
        return CheckSources::freeWithAccount();
    QStringList models;
    // A custom service lists the ids its user typed in; the others list display names.
    for (const CloudModelDescriptor& model : entry.models)
        models.append(entry.customDefinition ? model.id : model.name);
    QString line = models.join(QStringLiteral(", "));
    std::optional<QString> credential;
    // The live connection's label goes before the variable in the custom definition, so at most
    // one credential part is added. Models "a" and "b" with the variable X_KEY give "a, b ·
    // $X_KEY".
    if (entry.connection && entry.connection->source == CloudCredentialSource::environment)
        credential = u'$' + entry.connection->label;
    else if (entry.customDefinition && entry.customDefinition->environmentVariable)
        credential = u'$' + *entry.customDefinition->environmentVariable;
    if (credential)
        line += separator + *credential;
    return line;
}

std::optional<RowNotice> rowNotice(const ProviderConnectionView& entry, const std::optional<QString>& rowFailure,
                                   const std::optional<QString>& unverifiedProviderID)
{
    // A failed change outranks the unverified key, so a row with both shows the failure.
    if (rowFailure == entry.provider.id)
        return RowNotice{changeFailedText(entry.provider.name), true};
    // The connection is required too, so the notice goes away once the service is disconnected,
    // even if its id is still held as unverified.
    if (unverifiedProviderID == entry.provider.id && entry.connection)
        return RowNotice{unverifiedKeyText(entry.provider.name), false};
    return std::nullopt;
}

// ---- The own-key entry form ----

QUrl ownKeyDocsURL()
{
    return QUrl(QStringLiteral("https://parlavent.com/go/own-key"));
}

// ---- Announcements ----

QString activeText(const QString& name)
{
    // A single arg call fills both places marked %1, so the name is passed once.
    return ModelsPanelTexts::tr("%1 is active. Checks now send the selected text to %1.").arg(name);
}

QString deactivatedText(const QString& name)
{
    return ModelsPanelTexts::tr("%1 is deactivated. Checks no longer send the selected text to %1.").arg(name);
}

QString connectedText(const QString& name)
{
    return ModelsPanelTexts::tr("%1 connected.").arg(name);
}

QString unverifiedKeyText(const QString& name)
{
    return ModelsPanelTexts::tr("Saved. Couldn\u2019t check the key with %1.").arg(name);
}

QString disconnectedText(const QString& name)
{
    return ModelsPanelTexts::tr("%1 disconnected.").arg(name);
}

QString removedText(const QString& name)
{
    return ModelsPanelTexts::tr("%1 removed.").arg(name);
}

QString changeFailedText(const QString& name)
{
    return ModelsPanelTexts::tr("Couldn\u2019t change %1. Try again.").arg(name);
}

// ---- The custom-service form ----

CustomAuthStyle defaultAuth(CustomWireFormat format)
{
    // The apiKey style is the default of no format, so it applies only when it is chosen.
    return format == CustomWireFormat::anthropic ? CustomAuthStyle::xAPIKey : CustomAuthStyle::bearer;
}

QString formatLabel(CustomWireFormat format)
{
    return format == CustomWireFormat::anthropic ? ModelsPanelTexts::tr("Anthropic-compatible") : ModelsPanelTexts::tr("OpenAI-compatible");
}

QString authLabel(CustomAuthStyle style)
{
    switch (style) {
    // These are literal header names, the same in every language, so they do not go through tr.
    case CustomAuthStyle::bearer: return QStringLiteral("Authorization: Bearer");
    case CustomAuthStyle::apiKey: return QStringLiteral("api-key");
    case CustomAuthStyle::xAPIKey: return QStringLiteral("x-api-key");
    }
    return {};
}

QString modelsText(const std::vector<CustomModel>& models)
{
    QStringList lines;
    // The id "m1" with the name "Model One" gives "m1 | Model One". parsedModels splits at the
    // bare bar and trims both sides, so the spaces do not come back as part of either.
    for (const CustomModel& model : models)
        lines.append(model.id + QString::fromUtf16(modelSeparator) + model.name);
    return lines.join(u'\n');
}

QString headersText(const QMap<QString, QString>& headers)
{
    QStringList lines;
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        lines.append(it.key() + QStringLiteral(": ") + it.value());
    // The map is ordered by key, the text by whole line, and the two can differ: key "A" comes
    // before "A-B", but the line "A-B: y" sorts before "A: x" because '-' comes before ':'.
    std::sort(lines.begin(), lines.end());
    return lines.join(u'\n');
}

std::optional<std::vector<CustomModel>> parsedModels(const QString& value)
{
    std::vector<CustomModel> models;
    for (const QString& line : trimmedLines(value)) {
        const auto pair = pairOf(line, u'|');
        // One bad line refuses the whole text, so no model is dropped silently. Only the first bar
        // divides: "a | b | c" gives the id "a" and the name "b | c".
        if (!pair || pair->first.isEmpty() || pair->second.isEmpty())
            return std::nullopt;
        models.push_back({pair->first, pair->second});
    }
    // A service needs at least one model, so blank text is refused, unlike in parsedHeaders.
    if (models.empty())
        return std::nullopt;
    return models;
}

std::optional<QMap<QString, QString>> parsedHeaders(const QString& value)
{
    QMap<QString, QString> headers;
    for (const QString& line : trimmedLines(value)) {
        // Only the first colon divides, so "X-A: b:c" keeps "b:c" as the value, while "X-A:" has
        // no second piece and is refused.
        const auto pair = pairOf(line, u':');
        // The transports' own rule: a field that would break its line is never sent.
        if (!pair || pair->first.isEmpty() || headers.contains(pair->first) || breaksHeaderLine(pair->first)
            || breaksHeaderLine(pair->second))
            return std::nullopt;
        headers.insert(pair->first, pair->second);
    }
    // Headers are optional: blank text gives an empty map, which callers must tell apart from a
    // refusal.
    return headers;
}

std::optional<QString> environmentOwnerName(const QString& variable)
{
    // The table gives a provider id, and the catalog then gives its display name. An owner id that
    // the catalog does not list counts as no owner.
    const auto owner = environmentVariableOwners().constFind(variable);
    if (owner == environmentVariableOwners().cend())
        return std::nullopt;
    for (const CloudProviderDescriptor& descriptor : builtInProviderCatalog())
        if (descriptor.id == *owner)
            return descriptor.name;
    return std::nullopt;
}

std::optional<EnvironmentNote> environmentNote(const QString& environment)
{
    const QString name = trimmed(environment);
    if (name.isEmpty())
        return std::nullopt;
    // Ownership is tested before the ending, since an owned name may well end in _KEY and would
    // otherwise pass without blocking.
    if (const auto owner = environmentOwnerName(name))
        return EnvironmentNote{ModelsPanelTexts::tr("%1 is read only by %2. Use another name.").arg(name, *owner), true};
    if (name.endsWith(QStringLiteral("_KEY")) || name.endsWith(QStringLiteral("_TOKEN"))) {
        // This note only warns; the other two block. The endings are compared with case, so
        // "x_key" falls through to the last note.
        if (foreignServiceVariables().contains(name))
            return EnvironmentNote{ModelsPanelTexts::tr("%1 usually belongs to another service.").arg(name), false};
        return std::nullopt;
    }
    return EnvironmentNote{ModelsPanelTexts::tr("Use a name ending in _KEY or _TOKEN."), true};
}

std::optional<QUrl> parsedAddress(const QString& address)
{
    const QString value = trimmed(address);
    if (value.isEmpty())
        return std::nullopt;
    // Strict mode refuses malformed text instead of repairing it. A valid URL can still lack a
    // host, so callers that need one test for it.
    const QUrl url(value, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

std::optional<QString> privacyLine(const QString& address)
{
    const auto url = parsedAddress(address);
    if (!url || url->host(QUrl::FullyEncoded).isEmpty())
        return std::nullopt;
    const QString host = writtenHost(trimmed(address), *url);
    // Tested before the local network, so a loopback host is described as this computer.
    if (isThisMachine(host))
        return ModelsPanelTexts::tr("Your text and key will go to %1, on this computer.").arg(host);
    if (isPrivateAddressLiteral(host))
        return ModelsPanelTexts::tr("Your text and key will go to %1, on your local network.").arg(host);
    return ModelsPanelTexts::tr("Your text and key will go to %1.").arg(host);
}

bool addressChangesOrigin(const std::optional<CustomProviderDefinition>& existing, const QString& address)
{
    if (!existing)
        return false;
    const auto url = parsedAddress(address);
    // An address that is still half typed counts as unchanged, so it raises no warning before it
    // has a host.
    if (!url || url->host().isEmpty())
        return false;
    return !ProviderDestinationValidator::isSameOrigin(*url, existing->baseURL);
}

QString refusalText(const std::optional<QUrl>& baseURL)
{
    // Only plain HTTP to another machine gets its own sentence; a missing URL and every other case
    // get the general one.
    if (baseURL && baseURL->scheme().toLower() == u"http" && !isThisMachine(baseURL->host()))
        return ModelsPanelTexts::tr("HTTP is only for a service on this computer. Use https://.");
    return CheckSources::unsafeAddressTitle();
}

QString idTakenText()
{
    return ModelsPanelTexts::tr("An AI service with this ID exists already. Choose another ID.");
}

}  // namespace models_panel
