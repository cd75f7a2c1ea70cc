#pragma once
// Every rule of the AI services panel, as plain functions the views only draw: which services a
// search keeps, the "Checking with" card, a service row's controls, status and notice lines, and
// the custom-service form's parsers, notes, privacy line and refusals. The announcements of the
// panel model are here too, so that each sentence is written once.

#include "model/custom_provider.h"
#include "model/provider_catalog.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>
#include <vector>

namespace models_panel {

// ---- The panel ----

// The search text without the spaces and tabs at either end (line breaks stay).
QString searchQuery(const QString& searchText);
// The indexes of the catalog entries a query keeps, in catalog order: every entry for an empty
// query, else those whose provider name or joined model display names contain it, ignoring case
// and diacritics.
std::vector<qsizetype> visibleProviders(const std::vector<ProviderConnectionView>& providers, const QString& query);
// "Nothing matches “<query>”".
QString noMatchTitle(const QString& query);

// The "Checking with" card of the first selected entry; none when no entry is selected.
struct CheckingWith {
    QString title;
    QString subtitle;
    friend bool operator==(const CheckingWith&, const CheckingWith&) = default;
};
std::optional<CheckingWith> checkingWith(const CloudProviderCatalogSnapshot& catalog);

// ---- A service row ----

bool isHosted(const ProviderConnectionView& entry);
bool acceptsKey(const ProviderConnectionView& entry);
// The variable names of every environment method, in method order.
QStringList environmentNames(const ProviderConnectionView& entry);
// Whether the row shows its set-up pane: it is the expanded one and holds no credential but
// possibly a keyless connection.
bool isExpanded(const ProviderConnectionView& entry, const std::optional<QString>& expandedProviderID);
// The ids of the enabled models, in catalog order.
QStringList enabledModelIDs(const ProviderConnectionView& entry);
// The display name of the first model with that id, else the id.
QString modelName(const ProviderConnectionView& entry, const QString& modelID);
// The model "Activate" selects: the chosen one, else the first enabled one; none without either.
std::optional<QString> activationModelID(const ProviderConnectionView& entry);

// The state controls of a collapsed row, left to right.
struct RowControls {
    enum class Deactivate { none, connected, unconnected };
    enum class SetUp { none, keyless, unconnected };
    bool modelMenu = false;
    bool activate = false;
    bool active = false;
    Deactivate deactivate = Deactivate::none;
    SetUp setUp = SetUp::none;
    bool disconnect = false;
    bool signIn = false;
    friend bool operator==(const RowControls&, const RowControls&) = default;
};
RowControls rowControls(const ProviderConnectionView& entry);

// The models (ids for a custom service, names otherwise) and the "$VARIABLE" credential part.
QString statusLine(const ProviderConnectionView& entry);
// The line under the status: a failed change of this row (danger), or its key stored unverified.
struct RowNotice {
    QString text;
    bool danger = false;
    friend bool operator==(const RowNotice&, const RowNotice&) = default;
};
std::optional<RowNotice> rowNotice(const ProviderConnectionView& entry, const std::optional<QString>& rowFailure,
                                   const std::optional<QString>& unverifiedProviderID);

// ---- The own-key entry form ----

// The documentation page on own keys.
QUrl ownKeyDocsURL();

// ---- Announcements ----

QString activeText(const QString& name);
QString deactivatedText(const QString& name);
QString connectedText(const QString& name);
QString unverifiedKeyText(const QString& name);
QString disconnectedText(const QString& name);
QString removedText(const QString& name);
QString changeFailedText(const QString& name);

// ---- The custom-service form ----

// " | " between a model's id and name.
inline constexpr const char16_t* modelSeparator = u" | ";
// The key header a format takes when none is chosen.
CustomAuthStyle defaultAuth(CustomWireFormat format);
QString formatLabel(CustomWireFormat format);
QString authLabel(CustomAuthStyle style);
// The editable texts of a stored definition.
QString modelsText(const std::vector<CustomModel>& models);
QString headersText(const QMap<QString, QString>& headers);

// One "id | Name" per non-blank line; none when any line fails or none gives a model.
std::optional<std::vector<CustomModel>> parsedModels(const QString& text);
// One "Name: value" per non-blank line, names unique (exactly); none when a line fails.
std::optional<QMap<QString, QString>> parsedHeaders(const QString& text);
// The built-in provider that reads the variable itself.
std::optional<QString> environmentOwnerName(const QString& variable);
struct EnvironmentNote {
    QString text;
    bool blocks = false;
    friend bool operator==(const EnvironmentNote&, const EnvironmentNote&) = default;
};
std::optional<EnvironmentNote> environmentNote(const QString& environment);
// "Your text and key will go to <host>…", for a trimmed address with a host.
std::optional<QString> privacyLine(const QString& address);
// Editing: whether the trimmed address has another origin than the stored one.
bool addressChangesOrigin(const std::optional<CustomProviderDefinition>& existing, const QString& address);
// The sentence a refused save or removal shows.
QString refusalText(const std::optional<QUrl>& baseURL);
// The sentence a refused add shows when the id is taken.
QString idTakenText();
// The parsed address of the form: a URL made from the trimmed text, none when it is not one.
std::optional<QUrl> parsedAddress(const QString& address);

}  // namespace models_panel
