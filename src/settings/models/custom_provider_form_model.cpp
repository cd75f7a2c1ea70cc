/*
 * Holds what the user types for a custom AI service and turns it into a definition to store. The
 * fields stay raw text, and canSave, the notes and definition() parse them anew on each call, so
 * no parsed value can fall behind the text. save() stores the definition and then has the panel
 * reload its catalog, while remove() leaves both steps to the panel. Either one ends by keeping a
 * refusal text or emitting dismissed, with QPointers guarding against a form or panel that goes
 * away during an await.
 */
#include "settings/models/custom_provider_form_model.h"

#include "cloud/cloud_operations.h"
#include "cloud/net/provider_registry_error.h"
#include "common/icu_text.h"
#include "settings/models/cloud_ai_panel_view_model.h"
#include "settings/models/models_panel_texts.h"

#include <QCoreApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcCustomProviderForm, "com.tessivan.parlavent.CustomProviderForm")

namespace {

// canSave tests the id and the name with the same trimming that definition() stores, so text made
// only of blanks cannot pass as filled in.
QString trimmed(const QString& value)
{
    return icu_text::trimmedHorizontally(value).toString();
}

// The order is shared by formatLabels and setFormatIndex: the label at position 1 and index 1 both
// mean anthropic. Reordering the array keeps the two in step.
constexpr CustomWireFormat formats[] = {CustomWireFormat::openai, CustomWireFormat::anthropic};
// Pairs authLabels with setAuthIndex in the same way; index 2 is xAPIKey.
constexpr CustomAuthStyle authStyles[] = {CustomAuthStyle::bearer, CustomAuthStyle::apiKey, CustomAuthStyle::xAPIKey};

}  // namespace

CustomProviderFormModel::CustomProviderFormModel(CloudAIPanelViewModel& panel, std::optional<CustomProviderDefinition> existing,
                                                 QObject* parent)
    : QObject(parent), m_panel(&panel), m_existing(std::move(existing)), m_tasks(lcCustomProviderForm)
{
    // Whether m_existing is set decides between adding and editing for the life of the form: it
    // picks the title and the save mode, and remove() does nothing without it.
    if (!m_existing) {
        m_baseURL = QStringLiteral("https://");
        return;
    }
    m_id = m_existing->id;
    m_name = m_existing->name;
    // Keeps percent escapes in the text, where a decoded form could read as a different address.
    m_baseURL = m_existing->baseURL.toString(QUrl::FullyEncoded);
    m_models = models_panel::modelsText(m_existing->models);
    m_headers = models_panel::headersText(m_existing->headers);
    m_environment = m_existing->environmentVariable.value_or(QString());
    m_format = m_existing->effectiveWireFormat();
    // Needs m_format from the line before. A stored service without a style uses the default of
    // its format, the counterpart of definition() leaving the default out.
    m_auth = m_existing->authStyle.value_or(models_panel::defaultAuth(m_format));
}

QString CustomProviderFormModel::title() const
{
    return m_existing ? QCoreApplication::translate("ModelsPanel", "Edit AI service")
                      : QCoreApplication::translate("ModelsPanel", "Add an AI service");
}

void CustomProviderFormModel::assign(QString& field, const QString& value)
{
    // Stopping at an equal value keeps a two-way binding between field and view from going round
    // in circles.
    if (field == value)
        return;
    field = value;
    Q_EMIT changed();
}

void CustomProviderFormModel::setFormat(CustomWireFormat format)
{
    if (format == m_format)
        return;
    // Has to run while m_format still holds the old format. A style that equals the old default
    // moves on to the new default; one that differs from it is taken as the user's choice and
    // stays.
    if (m_auth == models_panel::defaultAuth(m_format))
        m_auth = models_panel::defaultAuth(format);
    m_format = format;
    Q_EMIT changed();
}

void CustomProviderFormModel::setAuth(CustomAuthStyle auth)
{
    if (auth == m_auth)
        return;
    m_auth = auth;
    Q_EMIT changed();
}

void CustomProviderFormModel::setFormatIndex(int index)
{
    // An index outside the array is ignored, such as the -1 a combo box reports when nothing is
    // selected.
    if (index >= 0 && index < int(std::size(formats)))
        setFormat(formats[index]);
}

void CustomProviderFormModel::setAuthIndex(int index)
{
    if (index >= 0 && index < int(std::size(authStyles)))
        setAuth(authStyles[index]);
}

QStringList CustomProviderFormModel::formatLabels()
{
    QStringList labels;
    for (const CustomWireFormat format : formats)
        labels.append(models_panel::formatLabel(format));
    return labels;
}

QStringList CustomProviderFormModel::authLabels()
{
    QStringList labels;
    for (const CustomAuthStyle style : authStyles)
        labels.append(models_panel::authLabel(style));
    return labels;
}

void CustomProviderFormModel::setConfirmsRemove(bool value)
{
    if (value == m_confirmsRemove)
        return;
    m_confirmsRemove = value;
    Q_EMIT changed();
}

bool CustomProviderFormModel::canSave() const
{
    // A note alone does not prevent saving, only one that blocks. For the address, models and
    // headers it is the presence of a parsed result that counts, not whether it holds entries.
    const auto note = models_panel::environmentNote(m_environment);
    return !trimmed(m_id).isEmpty() && !trimmed(m_name).isEmpty() && models_panel::parsedAddress(m_baseURL)
        && models_panel::parsedModels(m_models) && models_panel::parsedHeaders(m_headers) && !(note && note->blocks);
}

QString CustomProviderFormModel::privacyLineText() const
{
    return models_panel::privacyLine(m_baseURL).value_or(QString());
}

bool CustomProviderFormModel::addressChangesOrigin() const
{
    return models_panel::addressChangesOrigin(m_existing, m_baseURL);
}

QString CustomProviderFormModel::environmentNoteText() const
{
    const auto note = models_panel::environmentNote(m_environment);
    return note ? note->text : QString();
}

bool CustomProviderFormModel::environmentNoteBlocks() const
{
    const auto note = models_panel::environmentNote(m_environment);
    return note && note->blocks;
}

std::optional<CustomProviderDefinition> CustomProviderFormModel::definition() const
{
    const auto url = models_panel::parsedAddress(m_baseURL);
    if (!url)
        return std::nullopt;
    auto models = models_panel::parsedModels(m_models);
    if (!models)
        return std::nullopt;
    auto headers = models_panel::parsedHeaders(m_headers);
    if (!headers)
        return std::nullopt;
    CustomProviderDefinition made;
    made.id = trimmed(m_id);
    made.name = trimmed(m_name);
    made.baseURL = *url;
    made.models = std::move(*models);
    made.headers = std::move(*headers);
    const QString environment = trimmed(m_environment);
    // A blank variable name is left unset instead of stored as an empty string; the constructor
    // shows an unset one as empty text again.
    if (!environment.isEmpty())
        made.environmentVariable = environment;
    // Only a departure from the format's default style is stored, and below only a format other
    // than openai. A bearer style is thus written out just when defaultAuth gives something else
    // for the chosen format.
    if (m_auth != models_panel::defaultAuth(m_format))
        made.authStyle = m_auth;
    if (m_format != CustomWireFormat::openai)
        made.wireFormat = m_format;
    return made;
}

QCoro::Task<> CustomProviderFormModel::save()
{
    // A second call during a save returns here, so one form never has two saves running.
    if (m_isSaving || !m_panel)
        co_return;
    const auto made = definition();
    if (!made)
        co_return;
    const QPointer<CustomProviderFormModel> alive(this);
    // A copy in the coroutine's frame, because m_panel goes with the form while the panel may
    // still need its reload.
    const QPointer<CloudAIPanelViewModel> panel = m_panel;
    const CloudOperations cloud = panel->cloud();  // outlives the form and the panel
    m_isSaving = true;
    // Clears the message of the last attempt before the views are told, so it does not stand
    // beside a save in progress.
    m_refusal.reset();
    Q_EMIT changed();
    // Adding never replaces a stored service of the same id; editing keeps its id.
    const auto mode =
        m_existing ? ProviderConfigurationStore::SaveMode::addOrReplace : ProviderConfigurationStore::SaveMode::addOnly;
    // Kept local until the form is known to exist; m_refusal may be gone by the time the store
    // answers.
    std::optional<QString> refusal;
    try {
        co_await cloud.saveCustomProvider(*made, mode);
    } catch (const ProviderRegistryError& error) {
        // An id already in use gets its own text, since another id solves it. Other registry
        // errors, and the exceptions caught below, share the text built from the address.
        refusal = error.kind() == ProviderRegistryError::Kind::providerExists ? models_panel::idTakenText()
                                                                              : models_panel::refusalText(made->baseURL);
    } catch (...) {
        refusal = models_panel::refusalText(made->baseURL);
    }
    // Tests the panel and not the form: a form closed during the save must not keep the stored
    // service from appearing in the list.
    if (!refusal && panel)
        co_await panel->load();
    if (!alive)
        co_return;
    // State is settled and changed() sent before dismissed, because a receiver of dismissed may
    // let go of the form. Nothing here touches a member after that signal.
    m_refusal = refusal;
    m_isSaving = false;
    Q_EMIT changed();
    if (!refusal)
        Q_EMIT dismissed();
}

QCoro::Task<> CustomProviderFormModel::remove()
{
    if (!m_existing || !m_panel)
        co_return;
    const QPointer<CustomProviderFormModel> alive(this);
    bool failed = false;
    try {
        // The panel removes, reloads and announces, and lets a failed removal through to this
        // catch. It takes the definition by value, so its copy outlasts the form.
        co_await m_panel->remove(*m_existing);
    } catch (...) {
        failed = true;
    }
    if (!alive)
        co_return;
    // The question is closed after a failure too, so that the refusal shows in its place and a new
    // try has to be confirmed again.
    m_confirmsRemove = false;
    if (failed)
        m_refusal = models_panel::refusalText(std::nullopt);
    Q_EMIT changed();
    if (!failed)
        Q_EMIT dismissed();
}

void CustomProviderFormModel::startSave()
{
    // The stop token is not passed on; save() finds out through its QPointer that the form has
    // gone.
    m_tasks.start([this](std::stop_token) { return save(); });
}

void CustomProviderFormModel::startRemove()
{
    m_tasks.start([this](std::stop_token) { return remove(); });
}
