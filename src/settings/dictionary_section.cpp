/*
 * Holds the rules of a personal dictionary list as plain functions and, below them, a model that
 * feeds them from the store, the account and the sync engine. The model's own state is the query,
 * the recent removals and the refusal text; the words themselves stay in the store. Its properties
 * are worked out again after changed, which the model emits for its own edits and forwards from
 * the objects it follows. Removing a word takes effect in the store at once, and what lingers is a
 * row with a timer that lets undo add the word back. The sync engine may appear late, so
 * followSync is tried at construction and again at panelShown.
 */
#include "settings/dictionary_section.h"

#include "cloud/account/account_model.h"
#include "common/clock.h"
#include "common/icu_text.h"
#include "common/logging.h"
#include "model/language_names.h"
#include "profiles/dictionary_store.h"
#include "profiles/dictionary_sync_engine.h"
#include "settings/settings_syncs.h"
#include "ui/typography.h"

#include <QCollator>
#include <QCoreApplication>
#include <QLocale>
#include <QSet>

#include <algorithm>

PARLAVENT_LOGGER(lcDictionarySection, "Settings")

namespace dictionary_section {
namespace {

struct DictionarySectionTexts {
    Q_DECLARE_TR_FUNCTIONS(dictionary)
};

QString trimmedQuery(const QString& query)
{
    return icu_text::trimmed(query).toString();
}

}  // namespace

QList<Row> rows(const QStringList& words, const QStringList& removed, const QString& query)
{
    QList<Row> all;
    QSet<QString> seen;
    auto append = [&](const QString& word, bool isRemoved) {
        // Duplicates are judged by dictionary key, not by spelling. The stored words are appended
        // before the removals, so when both hold a key the stored word takes the row.
        const QString key = dictionaryKey(word);
        if (seen.contains(key))
            return;
        seen.insert(key);
        all.append({word, isRemoved});
    };
    for (const QString& word : words)
        append(word, false);
    for (const QString& word : removed)
        append(word, true);
    const QString trimmed = trimmedQuery(query);
    if (!trimmed.isEmpty()) {
        // Query and words are folded the same way, so the containment test compares like with
        // like.
        const QString folded = icu_text::searchFolded(trimmed);
        all.removeIf([&](const Row& row) { return !icu_text::searchFolded(row.word).contains(folded); });
    }
    // The file manager's order: case-insensitive, numbers by value. Each word's sort key is made
    // once: the rows are rebuilt at every change of the field.
    QCollator collator{QLocale(interfaceLocale())};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // With numeric order "item2" comes before "item10", which a character-by-character order would
    // reverse.
    collator.setNumericMode(true);
    std::vector<std::pair<QCollatorSortKey, qsizetype>> keys;
    keys.reserve(std::size_t(all.size()));
    for (qsizetype i = 0; i < all.size(); ++i)
        keys.emplace_back(collator.sortKey(all[i].word), i);
    // Only keys and indexes are sorted, and the rows are copied out afterwards. A stable sort
    // leaves words that compare equal, such as two that differ only in case, in the order they
    // were appended.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    QList<Row> sorted;
    sorted.reserve(all.size());
    for (const auto& key : keys)
        sorted.append(all[key.second]);
    return sorted;
}

// Folds growing spans of the word until one equals the folded query. For "Café" and "fe", the
// spans at 0 and 1 fail on their first letter; at 2, "f" is a prefix of "fe" and the search goes
// on, then "fé" folds to "fe" and the result is start 2, length 2. Positions count UTF-16 units of
// the unfolded word, as styledWord needs them.
std::optional<std::pair<qsizetype, qsizetype>> matchRange(const QString& word, const QString& query)
{
    const QString folded = icu_text::searchFolded(trimmedQuery(query));
    if (folded.isEmpty())
        return std::nullopt;
    // Words hold at most 50 units: trying every span is cheap, and keeps the span on the word's
    // own characters however folding changes their length.
    for (qsizetype start = 0; start < word.size(); ++start) {
        // A span may neither start nor end inside a surrogate pair, or the styled text would cut a
        // character in two.
        if (word.at(start).isLowSurrogate())
            continue;
        for (qsizetype end = start + 1; end <= word.size(); ++end) {
            if (end < word.size() && word.at(end).isLowSurrogate())
                continue;
            const QString piece = icu_text::searchFolded(QStringView(word).mid(start, end - start));
            if (piece == folded)
                return std::pair(start, end - start);
            // Once the folded span is no longer a prefix of the query, making it longer is taken
            // as hopeless and the next start is tried.
            if (!folded.startsWith(piece))
                break;
        }
    }
    return std::nullopt;
}

// Gives the line under the field for one check result. An empty field gets no line, and the
// warning flag marks input that cannot be added as typed, except for a word already stored, which
// is plain information.
std::optional<Hint> hint(const PersonalDictionary::EntryCheck& check)
{
    using Kind = PersonalDictionary::EntryCheck::Kind;
    constexpr int wordLimit = int(PersonalDictionary::wordLimit);
    constexpr int sizeLimit = int(PersonalDictionary::sizeLimit);
    switch (check.kind) {
    case Kind::empty: return std::nullopt;
    case Kind::addable:
        return Hint{check.findsStored ? DictionarySectionTexts::tr("Type to find a word. Add saves what you typed.") : DictionarySectionTexts::tr("No match."), false};
    case Kind::notAWord: return Hint{DictionarySectionTexts::tr("One word, with no spaces."), true};
    // The limit is passed twice: once to choose the plural form of the translation and once to
    // fill in %1.
    case Kind::tooLong: return Hint{DictionarySectionTexts::tr("One word, up to %1 characters.", nullptr, wordLimit).arg(wordLimit), true};
    case Kind::already: return Hint{DictionarySectionTexts::tr("\u201C%1\u201D is already in your dictionary.").arg(check.stored), false};
    case Kind::full:
        return Hint{DictionarySectionTexts::tr("Your dictionary holds %1 words. Remove one to add another.", nullptr, sizeLimit)
                        .arg(QLocale().toString(sizeLimit)),
                    true};
    }
    return std::nullopt;
}

bool canAdd(const PersonalDictionary::EntryCheck& check)
{
    return check.kind == PersonalDictionary::EntryCheck::Kind::addable;
}

bool addIsProminent(const PersonalDictionary::EntryCheck& check)
{
    // When the query also finds stored words the user may just be searching, so Add stays enabled
    // but is not emphasised.
    return canAdd(check) && !check.findsStored;
}

QString syncNote(bool changesQueued, account_sync::ShownStatus status)
{
    if (!changesQueued)
        return {};
    switch (status) {
    case account_sync::ShownStatus::offline: return DictionarySectionTexts::tr("Not in your account yet \u00B7 offline");
    case account_sync::ShownStatus::failed: return DictionarySectionTexts::tr("Not in your account yet \u00B7 trying again soon");
    // The other states add no line, even with changes waiting.
    default: return {};
    }
}

bool isLoading(bool hasAccountCopy, bool hasWords, bool planFailed, account_sync::ShownStatus status)
{
    // Any one of an account copy, a word or a failed plan ends the loading state, and so does a
    // sync status other than idle or syncing. Idle counts because the first sync may not have
    // begun.
    return !hasAccountCopy && !hasWords && !planFailed
        && (status == account_sync::ShownStatus::idle || status == account_sync::ShownStatus::syncing);
}

QString countText(qsizetype count)
{
    return inflectedText(DictionarySectionTexts::tr("^[%L1 word](inflect: true)", nullptr, int(count)).arg(count));
}

// The order of the tests matters. A dictionary with no words that is still loading must show the
// skeleton before the empty state can claim it, and a pending removal rules out both, so its Undo
// row stays reachable. A typed query rules them out too: searching "abc" in an empty dictionary
// gives nothing, not empty.
ListArea listArea(bool loading, bool hasWords, bool hasRemovals, const QString& query, bool hasRows)
{
    const bool noQuery = trimmedQuery(query).isEmpty();
    if (loading && !hasRemovals && noQuery)
        return ListArea::skeleton;
    if (!hasWords && !hasRemovals && noQuery)
        return ListArea::empty;
    return hasRows ? ListArea::list : ListArea::nothing;
}

}  // namespace dictionary_section

using namespace dictionary_section;

namespace {

// The word as rich text, the span set semibold.
QString styledWord(const QString& word, qsizetype start, qsizetype length)
{
    if (length == 0)
        return word.toHtmlEscaped();
    // Each part is escaped on its own, so a "<" in a word shows as text and the bold tags are the
    // only markup. Escaping first would shift the positions that matchRange found.
    return word.left(start).toHtmlEscaped() + QStringLiteral("<b>") + word.mid(start, length).toHtmlEscaped()
        + QStringLiteral("</b>") + word.mid(start + length).toHtmlEscaped();
}

}  // namespace

DictionarySectionModel::DictionarySectionModel(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_expiries(lcDictionarySection), m_refusal(lcDictionarySection)
{
    connect(m_services.store, &DictionaryStore::matcherChanged, this, &DictionarySectionModel::changed);
    connect(m_services.store, &DictionaryStore::copyChanged, this, &DictionarySectionModel::changed);
    // The account is optional; without it shown() is false.
    if (m_services.account) {
        connect(m_services.account, &AccountViewModel::statusChanged, this, &DictionarySectionModel::changed);
        connect(m_services.account, &AccountViewModel::flagsChanged, this, &DictionarySectionModel::changed);
    }
    followSync();
}

void DictionarySectionModel::panelShown()
{
    // The timers are stopped before their rows are cleared, since a fresh visit starts with
    // nothing to undo.
    m_expiries.cancelAll();
    m_removed.clear();
    m_query.clear();
    setUndoRefusal(QString());
    followSync();
    Q_EMIT changed();
}

void DictionarySectionModel::followSync()
{
    DictionarySyncEngine* engine = m_services.syncs ? m_services.syncs->dictionaryEngine() : nullptr;
    // Remembering the engine keeps repeated calls from connecting it again, which would emit
    // changed several times for one status change.
    if (!engine || engine == m_followedSync)
        return;
    m_followedSync = engine;
    connect(engine, &DictionarySyncEngine::statusChanged, this, &DictionarySectionModel::changed);
    Q_EMIT changed();
}

bool DictionarySectionModel::shown() const
{
    return m_services.account && m_services.account->status().isSignedIn();
}

void DictionarySectionModel::setQuery(const QString& query)
{
    if (query == m_query)
        return;
    m_query = query;
    Q_EMIT changed();
}

QString DictionarySectionModel::countText() const
{
    const auto count = m_services.store->matcher().words().size();
    return count > 0 ? dictionary_section::countText(count) : QString();
}

QList<Row> DictionarySectionModel::rowList() const
{
    QStringList removed;
    for (const Removal& removal : m_removed)
        removed << removal.word;
    return dictionary_section::rows(m_services.store->matcher().words(), removed, m_query);
}

QVariantList DictionarySectionModel::rows() const
{
    QVariantList list;
    for (const Row& row : rowList()) {
        // Removed rows get no highlight. Without a range, start is the word's end and length is 0,
        // which styledWord takes as plain text.
        const auto range = row.isRemoved ? std::nullopt : matchRange(row.word, m_query);
        const qsizetype start = range ? range->first : row.word.size();
        const qsizetype length = range ? range->second : 0;
        list.append(QVariantMap{{QStringLiteral("word"), row.word},
                                {QStringLiteral("removed"), row.isRemoved},
                                {QStringLiteral("removedText"), DictionarySectionTexts::tr("Removed \u201C%1\u201D").arg(row.word)},
                                {QStringLiteral("styledWord"), styledWord(row.word, start, length)}});
    }
    return list;
}

int DictionarySectionModel::listArea() const
{
    const DictionaryStore& store = *m_services.store;
    const bool hasWords = !store.matcher().words().isEmpty();
    const bool loading = dictionary_section::isLoading(store.copy().account.has_value(), hasWords,
                                                       m_services.account && m_services.account->planFailed(), syncStatus());
    // The enum crosses to QML as an int, so the order of ListArea's values is part of what the
    // view relies on. The last argument uses the filtered rows, whereas hasWords looks at the
    // whole dictionary.
    return int(dictionary_section::listArea(loading, hasWords, !m_removed.isEmpty(), m_query, !rowList().isEmpty()));
}

PersonalDictionary::EntryCheck DictionarySectionModel::check() const
{
    const DictionaryMatcher& matcher = m_services.store->matcher();
    // Hint, Add button and addQuery all go through this check, so they agree on what the typed
    // text allows.
    return PersonalDictionary::entryCheck(m_query, matcher.words(), matcher.keys());
}

account_sync::ShownStatus DictionarySectionModel::syncStatus() const
{
    DictionarySyncEngine* engine = m_services.syncs ? m_services.syncs->dictionaryEngine() : nullptr;
    return engine ? engine->status() : account_sync::ShownStatus::idle;
}

QString DictionarySectionModel::hintText() const
{
    const auto shown = hint(check());
    return shown ? shown->text : QString();
}

bool DictionarySectionModel::hintIsWarning() const
{
    const auto shown = hint(check());
    return shown && shown->warning;
}

bool DictionarySectionModel::canAdd() const
{
    return dictionary_section::canAdd(check());
}

bool DictionarySectionModel::addIsProminent() const
{
    return dictionary_section::addIsProminent(check());
}

QString DictionarySectionModel::syncNote() const
{
    return dictionary_section::syncNote(!m_services.store->copy().queue.isEmpty(), syncStatus());
}

void DictionarySectionModel::addQuery()
{
    // Return in the field also ends up here while the button is disabled, so the check is
    // repeated; text that cannot be added stays in the field.
    if (!canAdd())
        return;
    add(icu_text::trimmed(m_query).toString());
    setQuery(QString());
}

void DictionarySectionModel::add(const QString& word)
{
    m_services.store->add(word);
    const QString key = dictionaryKey(word);
    // A word added again needs no Undo row, even when typed in another spelling with the same key.
    // The removal's timer keeps running and later finds no matching id in expire, which is
    // harmless.
    m_removed.removeIf([&](const Removal& removal) { return dictionaryKey(removal.word) == key; });
    Q_EMIT changed();
}

void DictionarySectionModel::remove(const QString& word)
{
    // The fresh id ties each timer to its own removal. If a word is removed, brought back and
    // removed again within 4 seconds, the first timer does not end the second row early.
    const Removal removal{QUuid::createUuid(), word};
    const DictionaryMatcher& matcher = m_services.store->matcher();
    // The word passed in is matched to the stored entry, and that entry is what the store is told
    // to drop. If none is found the store is left alone, yet the Undo row still appears.
    if (const auto stored = PersonalDictionary::entry(word, matcher.words(), matcher.keys()))
        m_services.store->change(*stored, false);
    m_removed.append(removal);
    Q_EMIT changed();
    m_expiries.start([this, id = removal.id](std::stop_token token) -> QCoro::Task<> {
        auto waiting = m_services.clock->sleep(undoWindow, token);
        co_await std::move(waiting);
        expire(id);
    });
}

void DictionarySectionModel::undo(const QString& word)
{
    // The store may refuse (the dictionary filled up again meanwhile): the word then stays
    // removed, and its row stays with a line that says why.
    if (m_services.store->add(word) == DictionaryStore::AddOutcome::full) {
        setUndoRefusal(DictionarySectionTexts::tr("Your dictionary is full. Remove a word to bring back \u201C%1\u201D.").arg(word));
        return;
    }
    m_removed.removeIf([&](const Removal& removal) { return removal.word == word; });
    setUndoRefusal(QString());
    Q_EMIT changed();
}

void DictionarySectionModel::expire(const QUuid& id)
{
    // The row may already be gone through undo or add; then nothing changed and no signal is sent.
    if (m_removed.removeIf([&](const Removal& removal) { return removal.id == id; }) > 0)
        Q_EMIT changed();
}

void DictionarySectionModel::setUndoRefusal(const QString& text)
{
    // Cancelling comes before the comparison so that an older timer cannot clear a newer message,
    // and a second refusal with the same text still gets its full window.
    m_refusal.cancelAll();
    if (text != m_undoRefusal) {
        m_undoRefusal = text;
        Q_EMIT changed();
    }
    if (text.isEmpty())
        return;
    m_refusal.start([this](std::stop_token token) -> QCoro::Task<> {
        auto waiting = m_services.clock->sleep(undoWindow, token);
        co_await std::move(waiting);
        // The empty text clears the message and returns before another timer is started, which
        // ends the cycle.
        setUndoRefusal(QString());
    });
}
