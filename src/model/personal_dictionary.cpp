#include "model/personal_dictionary.h"

#include "common/icu_text.h"
#include "common/json_record.h"

namespace {

// Apostrophes folded: ’ reads as '.
QString matchForm(const QString& key)
{
    QString form = key;
    form.replace(QChar(0x2019), QLatin1Char('\''));
    return form;
}

// When the text ends in the characters of `suffix`, the text without them.
std::optional<QString> withoutSuffix(const QString& text, const QString& suffix)
{
    if (!text.endsWith(suffix))
        return std::nullopt;
    // Compare by characters: a suffix whose first unit only begins a longer character is no suffix.
    const auto boundaries = icu_text::graphemeBoundaries(text);
    const qsizetype cut = text.size() - suffix.size();
    if (std::find(boundaries.begin(), boundaries.end(), cut) == boundaries.end())
        return std::nullopt;
    return text.left(cut);
}

bool isApostrophe(char32_t codePoint)
{
    return codePoint == U'\'' || codePoint == 0x2019;
}

}  // namespace

QString dictionaryKey(const QString& word)
{
    return icu_text::lowercasedRoot(icu_text::nfc(word));
}

DictionaryMatcher::DictionaryMatcher(const QStringList& words)
{
    for (const QString& word : words) {
        const QString key = dictionaryKey(word);
        if (m_keys.contains(key))
            continue;
        m_keys.insert(key);
        m_words.append(word);
        const QString form = matchForm(key);
        m_held.insert(form);
        if (form.size() > 2)
            if (const auto stem = withoutSuffix(form, QStringLiteral("'s")))
                m_held.insert(*stem);
    }
}

bool DictionaryMatcher::matches(const QString& word) const
{
    if (m_held.isEmpty() || word.isEmpty())
        return false;
    QString k = matchForm(dictionaryKey(word));
    if (m_held.contains(k))
        return true;
    if (const auto stem = withoutSuffix(k, QStringLiteral("'s"))) {
        k = *stem;
        if (m_held.contains(k))
            return true;
    }
    if (const auto stem = withoutSuffix(k, QStringLiteral("s")); stem && m_held.contains(*stem))
        return true;
    if (const auto stem = withoutSuffix(k, QStringLiteral("es")); stem && m_held.contains(*stem))
        return true;
    if (const auto stem = withoutSuffix(k, QStringLiteral("ies")))
        return m_held.contains(*stem + QLatin1Char('y'));
    return false;
}

bool looksLikeWord(const QString& text)
{
    if (text.isEmpty())
        return false;
    const auto boundaries = icu_text::graphemeBoundaries(text);
    const auto characterAt = [&](std::size_t index) { return icu_text::codePointAt(text, boundaries[index]); };
    const std::size_t count = boundaries.size() - 1;
    if (!icu_text::isLetterOrNumber(characterAt(0)) || !icu_text::isLetterOrNumber(characterAt(count - 1)))
        return false;
    bool previousIsLetterOrNumber = false;
    for (std::size_t i = 0; i < count; ++i) {
        const char32_t character = characterAt(i);
        if (icu_text::isLetterOrNumber(character)) {
            previousIsLetterOrNumber = true;
        } else if (isApostrophe(character) && previousIsLetterOrNumber) {
            previousIsLetterOrNumber = false;
        } else {
            return false;
        }
    }
    return true;
}

namespace PersonalDictionary {

std::optional<QString> entry(const QString& word, const QStringList& words, const QSet<QString>& keys)
{
    const QString key = dictionaryKey(word);
    if (!keys.contains(key))
        return std::nullopt;
    for (const QString& stored : words)
        if (dictionaryKey(stored) == key)
            return stored;
    return std::nullopt;
}

QStringList applyQueue(const QList<Change>& queue, const QStringList& synchronised)
{
    QStringList words = synchronised;
    QSet<QString> keys;
    for (const QString& word : words)
        keys.insert(dictionaryKey(word));
    for (const Change& change : queue) {
        const QString key = dictionaryKey(change.word);
        if (change.adds) {
            if (!keys.contains(key)) {
                keys.insert(key);
                words.append(change.word);
            }
        } else if (keys.remove(key)) {
            words.removeIf([&](const QString& word) { return dictionaryKey(word) == key; });
        }
    }
    return words;
}

CleanedEntry cleanEntry(const QString& typed)
{
    const QString trimmed = icu_text::trimmed(typed).toString();
    if (trimmed.isEmpty())
        return {CleanedEntry::Kind::empty, {}};
    const QString word = icu_text::nfc(trimmed);
    for (qsizetype i = 0; i < word.size();) {
        const char32_t codePoint = icu_text::codePointAt(word, i);
        if (icu_text::isWhiteSpace(codePoint) || icu_text::isControl(codePoint))
            return {CleanedEntry::Kind::notAWord, {}};
        i += codePoint > 0xFFFF ? 2 : 1;
    }
    if (word.size() > wordLimit)
        return {CleanedEntry::Kind::tooLong, {}};
    return {CleanedEntry::Kind::ok, word};
}

QStringList search(const QString& query, const QStringList& words)
{
    const QString trimmed = icu_text::trimmed(query).toString();
    if (trimmed.isEmpty())
        return words;
    const QString folded = icu_text::searchFolded(trimmed);
    QStringList found;
    for (const QString& word : words)
        if (icu_text::searchFolded(word).contains(folded))
            found.append(word);
    return found;
}

EntryCheck entryCheck(const QString& typed, const QStringList& words, const QSet<QString>& keys)
{
    const CleanedEntry cleaned = cleanEntry(typed);
    switch (cleaned.kind) {
    case CleanedEntry::Kind::empty: return {EntryCheck::Kind::empty, {}, false};
    case CleanedEntry::Kind::notAWord: return {EntryCheck::Kind::notAWord, {}, false};
    case CleanedEntry::Kind::tooLong: return {EntryCheck::Kind::tooLong, {}, false};
    case CleanedEntry::Kind::ok: break;
    }
    if (const auto stored = entry(cleaned.word, words, keys))
        return {EntryCheck::Kind::already, *stored, false};
    if (words.size() >= sizeLimit)
        return {EntryCheck::Kind::full, {}, false};
    return {EntryCheck::Kind::addable, {}, !search(cleaned.word, words).isEmpty()};
}

constexpr auto changeJson = json::record<Change>(json::field("word", &Change::word), json::field("adds", &Change::adds));

void to_json(Json& json, const Change& change)
{
    changeJson.encode(json, change);
}
void from_json(const Json& json, Change& change)
{
    changeJson.decode(json, change);
}

}  // namespace PersonalDictionary
