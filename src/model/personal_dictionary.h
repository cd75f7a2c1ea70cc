#pragma once
// The personal dictionary's pure rules: judging a typed word, matching the list against words
// found in a text (case, apostrophe and plural tolerant), and applying queued changes.

#include "common/json.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// The dictionary prepared for lookups: at most five set lookups per word.
class DictionaryMatcher {
public:
    explicit DictionaryMatcher(const QStringList& words = {});

    // Whether the dictionary covers a word found in a text.
    bool matches(const QString& word) const;

    const QStringList& words() const { return m_words; }  // first spelling of each key, in order
    const QSet<QString>& keys() const { return m_keys; }
    const QSet<QString>& held() const { return m_held; }

    friend bool operator==(const DictionaryMatcher&, const DictionaryMatcher&) = default;

private:
    QStringList m_words;
    QSet<QString> m_keys;
    QSet<QString> m_held;
};

// NFC, then lower-cased without regard to locale.
QString dictionaryKey(const QString& word);

// A single word: letters and numbers, with apostrophes only after a letter or number, and a
// letter or number at both ends.
bool looksLikeWord(const QString& text);

namespace PersonalDictionary {

// One change queued here and not yet pushed to the account.
struct Change {
    QString word;
    bool adds = true;
    friend bool operator==(const Change&, const Change&) = default;
};

constexpr qsizetype wordLimit = 50;  // UTF-16 units
constexpr qsizetype sizeLimit = 1000;

struct CleanedEntry {
    enum class Kind { ok, empty, notAWord, tooLong };
    Kind kind = Kind::empty;
    QString word;  // with ok: the cleaned word
    friend bool operator==(const CleanedEntry&, const CleanedEntry&) = default;
};

struct EntryCheck {
    enum class Kind { empty, notAWord, tooLong, already, full, addable };
    Kind kind = Kind::empty;
    QString stored;  // with already: the word as stored
    bool findsStored = false;  // with addable: the typed text occurs in a stored word
    friend bool operator==(const EntryCheck&, const EntryCheck&) = default;
};

// The stored word with the same key as `word`, as stored.
std::optional<QString> entry(const QString& word, const QStringList& words, const QSet<QString>& keys);
// The effective list: the synchronised words with the queued changes applied in order.
QStringList applyQueue(const QList<Change>& queue, const QStringList& synchronised);
CleanedEntry cleanEntry(const QString& typed);
// The words that contain the query (ignoring case and diacritics); all words for a blank query.
QStringList search(const QString& query, const QStringList& words);
EntryCheck entryCheck(const QString& typed, const QStringList& words, const QSet<QString>& keys);

void to_json(Json& json, const Change& change);
void from_json(const Json& json, Change& change);

}  // namespace PersonalDictionary
