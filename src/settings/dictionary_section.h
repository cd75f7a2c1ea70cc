#pragma once
// The personal dictionary in the Profile tab: its rules as functions (the rows, the hint under the
// field, the sync line, the loading state) and `DictionarySectionModel`, the section's view state
// over the shared dictionary store. A removal shows an Undo row for 4 seconds; the store has
// already applied and queued it.

#include "common/task_scope.h"
#include "model/personal_dictionary.h"
#include "profiles/account_sync_passes.h"

#include <QList>
#include <QObject>
#include <QUuid>
#include <QVariantList>

#include <chrono>
#include <optional>

class AccountViewModel;
class Clock;
class DictionaryStore;
class DictionarySyncEngine;
class SettingsSyncs;

namespace dictionary_section {

inline constexpr std::chrono::milliseconds undoWindow{4000};

struct Row {
    QString word;
    bool isRemoved = false;
    friend bool operator==(const Row&, const Row&) = default;
};
// The stored words, then the recent removals, one row per word (a stored word hides its removal),
// those containing the trimmed query (ignoring case and diacritics), in the Finder's order.
QList<Row> rows(const QStringList& words, const QStringList& removed, const QString& query);
// Where the trimmed query first occurs in the word, ignoring case and diacritics: start and length.
std::optional<std::pair<qsizetype, qsizetype>> matchRange(const QString& word, const QString& query);

struct Hint {
    QString text;
    bool warning = false;
    friend bool operator==(const Hint&, const Hint&) = default;
};
std::optional<Hint> hint(const PersonalDictionary::EntryCheck& check);
// Whether Add is enabled, and whether it is the prominent button (a new word that finds nothing).
bool canAdd(const PersonalDictionary::EntryCheck& check);
bool addIsProminent(const PersonalDictionary::EntryCheck& check);
// The line under the list while changes wait to reach the account; empty otherwise.
QString syncNote(bool changesQueued, account_sync::ShownStatus status);
// A dictionary never synchronised, without words, while its first sync may still bring some.
bool isLoading(bool hasAccountCopy, bool hasWords, bool planFailed, account_sync::ShownStatus status);
// "1 word", "2 words".
QString countText(qsizetype count);
// What the list area shows.
enum class ListArea { skeleton, empty, list, nothing };
ListArea listArea(bool loading, bool hasWords, bool hasRemovals, const QString& query, bool hasRows);

}  // namespace dictionary_section

class DictionarySectionModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed)
    Q_PROPERTY(QString countText READ countText NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(int listArea READ listArea NOTIFY changed)
    Q_PROPERTY(QString hintText READ hintText NOTIFY changed)
    Q_PROPERTY(bool hintIsWarning READ hintIsWarning NOTIFY changed)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY changed)
    Q_PROPERTY(bool addIsProminent READ addIsProminent NOTIFY changed)
    Q_PROPERTY(QString syncNote READ syncNote NOTIFY changed)
    Q_PROPERTY(QString undoRefusal READ undoRefusal NOTIFY changed)
public:
    struct Services {
        DictionaryStore* store = nullptr;
        AccountViewModel* account = nullptr;
        // The dictionary sync engine, once it exists; none: nothing syncs.
        SettingsSyncs* syncs = nullptr;
        Clock* clock = nullptr;  // the undo window
    };

    explicit DictionarySectionModel(Services services, QObject* parent = nullptr);

    bool shown() const;
    QString query() const { return m_query; }
    void setQuery(const QString& query);
    QString countText() const;
    QList<dictionary_section::Row> rowList() const;
    // Each row: word, removed, removedText and styledWord (rich text, the query's match semibold).
    QVariantList rows() const;
    int listArea() const;
    QString hintText() const;
    bool hintIsWarning() const;
    bool canAdd() const;
    bool addIsProminent() const;
    QString syncNote() const;
    // Why the last Undo could not bring a word back; empty otherwise.
    QString undoRefusal() const { return m_undoRefusal; }

    // Add, or Return in the field: adds the typed word when it can be added, then clears the field.
    Q_INVOKABLE void addQuery();
    Q_INVOKABLE void remove(const QString& word);
    Q_INVOKABLE void undo(const QString& word);
    // The section came on screen: no search, no removals to undo, and the sync engine followed
    // once it exists.
    Q_INVOKABLE void panelShown();

Q_SIGNALS:
    void changed();

private:
    struct Removal {
        QUuid id;
        QString word;
    };
    PersonalDictionary::EntryCheck check() const;
    account_sync::ShownStatus syncStatus() const;
    void add(const QString& word);
    void expire(const QUuid& id);
    void setUndoRefusal(const QString& text);
    void followSync();

    Services m_services;
    QString m_query;
    QList<Removal> m_removed;
    QString m_undoRefusal;
    QObject* m_followedSync = nullptr;
    TaskScope m_expiries;
    TaskScope m_refusal;  // the undo refusal's own window
};
