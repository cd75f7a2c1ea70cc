#pragma once
// The Profile tab: the writing-profile editor (which profile is open, the name being typed, new,
// duplicate, delete and default, the writing context, rewrite variations and instructions) and
// the two switches new drafts start with. Every change goes to the profile store at once; only a
// name that cannot be stored is held back, until it becomes valid or is given up.

#include "model/writing_profile.h"

#include <QObject>
#include <QStringList>
#include <QUuid>
#include <QVariantList>

#include <optional>

class ProfileStore;
class SettingsNavigator;

namespace profile_panel {

inline constexpr qsizetype instructionsLimit = 200;

// The name as the store will keep it: trimmed, then cut to 40 UTF-16 units at a character boundary.
QString storedName(const QString& draft);
// The draft judged as it would be stored, against the other profiles.
ProfileNameCheck nameStatus(const QString& draft, const std::optional<QUuid>& openID, const QList<WritingProfile>& profiles);
// A draft of more than 40 characters cut to its first 40; others unchanged.
QString cutDraft(const QString& draft);
// The line under the name field; empty for a fine name.
QString nameMessage(ProfileNameCheck status, const QString& draft);
// The profile menu's item: the default profile's name carries " — default".
QString menuTitle(const QString& name, bool isDefault);
// The line under the profile bar.
QString caption(bool openIsDefault, const QString& defaultName);
// The delete confirmation's title and message.
QString deleteTitle(const QString& name);
QString deleteMessage(const QList<WritingProfile>& profiles, const QUuid& openID, bool openIsDefault);
// Up or Down in the variation field: a step, kept within 1 to 10.
qint64 steppedVariation(qint64 value, int step);
// The note under instructions longer than the 200 units a check uses; empty otherwise.
QString instructionsNote(const QString& instructions);
// The run of an edit of the instructions that the field refuses, as [start, end) of `edited`:
// what was typed or pasted, ending at the caret, beyond the limit (200 units, or, for a stored
// text already longer, anything that does not shorten it), never splitting a surrogate pair.
// None when it all fits.
std::optional<std::pair<qsizetype, qsizetype>> refusedTyping(const QString& stored, const QString& edited, qsizetype caret);
// The tooltips of New…/Duplicate and Delete… for a store of `count` profiles.
QString addTooltip(qsizetype count, bool duplicate);
QString deleteTooltip(qsizetype count);

}  // namespace profile_panel

class ProfilePanelModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList profiles READ profiles NOTIFY profilesChanged)
    Q_PROPERTY(int openIndex READ openIndex NOTIFY profilesChanged)
    Q_PROPERTY(QString openName READ openName NOTIFY profilesChanged)
    Q_PROPERTY(bool isOpenProfileDefault READ isOpenProfileDefault NOTIFY profilesChanged)
    Q_PROPERTY(QString caption READ caption NOTIFY profilesChanged)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY profilesChanged)
    Q_PROPERTY(QString newTooltip READ newTooltip NOTIFY profilesChanged)
    Q_PROPERTY(QString duplicateTooltip READ duplicateTooltip NOTIFY profilesChanged)
    Q_PROPERTY(bool canDelete READ canDelete NOTIFY profilesChanged)
    Q_PROPERTY(QString deleteTooltip READ deleteTooltip NOTIFY profilesChanged)
    Q_PROPERTY(QString deleteTitle READ deleteTitle NOTIFY profilesChanged)
    Q_PROPERTY(QString deleteMessage READ deleteMessage NOTIFY profilesChanged)
    Q_PROPERTY(QString nameDraft READ nameDraft WRITE setNameDraft NOTIFY nameDraftChanged)
    Q_PROPERTY(QString nameMessage READ nameMessage NOTIFY nameDraftChanged)
    Q_PROPERTY(QStringList contextTitles READ contextTitles CONSTANT)
    Q_PROPERTY(int contextIndex READ contextIndex NOTIFY profilesChanged)
    Q_PROPERTY(QString contextQuote READ contextQuote NOTIFY profilesChanged)
    Q_PROPERTY(int variationCount READ variationCount WRITE setVariationCount NOTIFY profilesChanged)
    Q_PROPERTY(QString customInstructions READ customInstructions WRITE setCustomInstructions NOTIFY profilesChanged)
    Q_PROPERTY(QString instructionsNote READ instructionsNote NOTIFY profilesChanged)
    Q_PROPERTY(bool draftsUnderline READ draftsUnderline WRITE setDraftsUnderline NOTIFY newDraftsChanged)
    Q_PROPERTY(bool draftsPredict READ draftsPredict WRITE setDraftsPredict NOTIFY newDraftsChanged)
public:
    ProfilePanelModel(ProfileStore& store, SettingsNavigator& navigator, QObject* parent = nullptr);

    WritingProfile openProfile() const;
    // Each profile: id, name and the menu item's title.
    QVariantList profiles() const;
    int openIndex() const;
    QString openName() const { return openProfile().name; }
    bool isOpenProfileDefault() const;
    QString caption() const;
    bool canAdd() const;
    QString newTooltip() const;
    QString duplicateTooltip() const;
    bool canDelete() const;
    QString deleteTooltip() const;
    QString deleteTitle() const;
    QString deleteMessage() const;
    QString nameDraft() const { return m_nameDraft; }
    // Saves the name while it is valid; a draft over 40 characters is cut first.
    void setNameDraft(const QString& draft);
    QString nameMessage() const;
    static QStringList contextTitles();
    // -1 for a profile without a writing context.
    int contextIndex() const;
    QString contextQuote() const;
    int variationCount() const { return int(openProfile().variationCount); }
    void setVariationCount(int count);
    QString customInstructions() const { return openProfile().customInstructions; }
    void setCustomInstructions(const QString& text);
    QString instructionsNote() const;
    // The field's edit that goes past the limit: [start, end) to take out of `edited` again, or
    // an empty list when the edit fits.
    Q_INVOKABLE QVariantList refusedInstructions(const QString& edited, int caret) const;
    bool draftsUnderline() const;
    void setDraftsUnderline(bool on);
    bool draftsPredict() const;
    void setDraftsPredict(bool on);

    // The tab came on screen: its view state starts afresh (the default profile, unless another
    // window asked for one).
    Q_INVOKABLE void panelShown();
    Q_INVOKABLE void panelHidden();
    Q_INVOKABLE void open(int index);
    Q_INVOKABLE void addProfile(bool duplicate);
    Q_INVOKABLE void makeDefault();
    Q_INVOKABLE void deleteOpenProfile();
    Q_INVOKABLE void setContext(int index);
    Q_INVOKABLE void stepVariation(int step);
    // The name field lost focus or took Return: an invalid draft goes back to the stored name.
    Q_INVOKABLE void nameEditingEnded();

Q_SIGNALS:
    void profilesChanged();
    void nameDraftChanged();
    void newDraftsChanged();
    // A new profile was made: the name field takes the focus to name it.
    void nameFocusRequested();

private:
    void takeProfileToOpen();
    void openChanged();

    ProfileStore& m_store;
    SettingsNavigator& m_navigator;
    bool m_shown = false;
    std::optional<QUuid> m_openID;
    QUuid m_shownID;  // the open profile's id when the name draft was last loaded
    QString m_nameDraft;
};
