#pragma once
// The state of the custom AI service form: everything as editable text, turned into a
// definition when the user saves. The save runs through cloud operations (which check it, store
// it and clear the saved key when the address moved to another origin), removal through the
// panel model. Adding refuses an id already in use. Main thread only; it keeps nothing once the
// form closes.

#include "common/task_scope.h"
#include "model/custom_provider.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <optional>

class CloudAIPanelViewModel;

class CustomProviderFormModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isEditing READ isEditing CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString existingName READ existingName CONSTANT)
    Q_PROPERTY(QString id READ id WRITE setId NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString baseURL READ baseURL WRITE setBaseURL NOTIFY changed)
    Q_PROPERTY(QString models READ models WRITE setModels NOTIFY changed)
    Q_PROPERTY(QString headers READ headers WRITE setHeaders NOTIFY changed)
    Q_PROPERTY(QString environment READ environment WRITE setEnvironment NOTIFY changed)
    // Indexes into formatLabels and authLabels.
    Q_PROPERTY(int format READ formatIndex WRITE setFormatIndex NOTIFY changed)
    Q_PROPERTY(int auth READ authIndex WRITE setAuthIndex NOTIFY changed)
    Q_PROPERTY(QStringList formatLabels READ formatLabels CONSTANT)
    Q_PROPERTY(QStringList authLabels READ authLabels CONSTANT)
    Q_PROPERTY(QString refusal READ refusalText NOTIFY changed)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY changed)
    Q_PROPERTY(bool confirmsRemove READ confirmsRemove WRITE setConfirmsRemove NOTIFY changed)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
    Q_PROPERTY(QString privacyLine READ privacyLineText NOTIFY changed)
    Q_PROPERTY(bool addressChangesOrigin READ addressChangesOrigin NOTIFY changed)
    Q_PROPERTY(QString environmentNote READ environmentNoteText NOTIFY changed)
    Q_PROPERTY(bool environmentNoteBlocks READ environmentNoteBlocks NOTIFY changed)
public:
    CustomProviderFormModel(CloudAIPanelViewModel& panel, std::optional<CustomProviderDefinition> existing,
                            QObject* parent = nullptr);

    bool isEditing() const { return m_existing.has_value(); }
    QString title() const;
    QString existingName() const { return m_existing ? m_existing->name : QString(); }
    const QString& id() const { return m_id; }
    void setId(const QString& value) { assign(m_id, value); }
    const QString& name() const { return m_name; }
    void setName(const QString& value) { assign(m_name, value); }
    const QString& baseURL() const { return m_baseURL; }
    void setBaseURL(const QString& value) { assign(m_baseURL, value); }
    const QString& models() const { return m_models; }
    void setModels(const QString& value) { assign(m_models, value); }
    const QString& headers() const { return m_headers; }
    void setHeaders(const QString& value) { assign(m_headers, value); }
    const QString& environment() const { return m_environment; }
    void setEnvironment(const QString& value) { assign(m_environment, value); }
    CustomWireFormat format() const { return m_format; }
    // A key header left at the old format's default follows the new format.
    void setFormat(CustomWireFormat format);
    CustomAuthStyle auth() const { return m_auth; }
    void setAuth(CustomAuthStyle auth);
    int formatIndex() const { return int(m_format); }
    void setFormatIndex(int index);
    int authIndex() const { return int(m_auth); }
    void setAuthIndex(int index);
    static QStringList formatLabels();
    static QStringList authLabels();
    const std::optional<QString>& refusal() const { return m_refusal; }
    QString refusalText() const { return m_refusal.value_or(QString()); }
    bool isSaving() const { return m_isSaving; }
    bool confirmsRemove() const { return m_confirmsRemove; }
    void setConfirmsRemove(bool value);

    bool canSave() const;
    QString privacyLineText() const;
    bool addressChangesOrigin() const;
    QString environmentNoteText() const;
    bool environmentNoteBlocks() const;
    // The definition the fields describe; none while they describe none.
    std::optional<CustomProviderDefinition> definition() const;

    QCoro::Task<> save();
    QCoro::Task<> remove();
    Q_INVOKABLE void startSave();
    Q_INVOKABLE void startRemove();

Q_SIGNALS:
    void changed();
    // The form is done: the view closes it.
    void dismissed();

private:
    void assign(QString& field, const QString& value);

    QPointer<CloudAIPanelViewModel> m_panel;
    std::optional<CustomProviderDefinition> m_existing;
    QString m_id;
    QString m_name;
    QString m_baseURL;
    QString m_models;
    QString m_headers;
    QString m_environment;
    CustomWireFormat m_format = CustomWireFormat::openai;
    CustomAuthStyle m_auth = CustomAuthStyle::bearer;
    std::optional<QString> m_refusal;
    bool m_isSaving = false;
    bool m_confirmsRemove = false;
    TaskScope m_tasks;
};
