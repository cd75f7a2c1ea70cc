/*
 * Keeps the agreed words and the queue of unsent changes as one JSON record in the preferences,
 * together with a matcher built from both. Local edits and the sync engine's answers take the same
 * path: copy the record, alter the copy, hand it to setCopy, which stores it, rebuilds the matcher
 * and signals. A sync takes pendingBatch, sends it, and then calls acknowledgePush or
 * discardQueued with that same batch, so the queue shrinks only after the account has answered.
 */
#include "profiles/dictionary_store.h"

#include "common/icu_text.h"
#include "platform/settings_keys.h"

#include <algorithm>

using PersonalDictionary::Change;

namespace {

// A word the dictionary can hold: 1 to 50 UTF-16 units, no white space, no control character.
bool isDictionaryWord(const QString& composed)
{
    if (composed.isEmpty() || composed.size() > PersonalDictionary::wordLimit)
        return false;
    bool clean = true;
    icu_text::forEachScalar(composed, [&clean](char32_t scalar) {
        if (icu_text::isWhiteSpace(scalar) || icu_text::isControl(scalar))
            clean = false;
    });
    return clean;
}

// Direction counts as well as spelling: adding and removing one word are different changes. A
// removal queued while the addition is being sent therefore stays in the queue when that addition
// is acknowledged.
bool sameChange(const Change& a, const Change& b)
{
    return a.adds == b.adds && icu_text::canonicallyEqual(a.word, b.word);
}

bool pushedAmong(const Change& change, const QList<Change>& changes)
{
    return std::any_of(changes.begin(), changes.end(), [&change](const Change& other) { return sameChange(change, other); });
}

}  // namespace

std::optional<DictionaryStore::Decoded> DictionaryStore::decode(const QByteArray& bytes)
{
    const Json json = json::parseOrDiscarded(bytes);
    if (!json.is_object())
        return std::nullopt;
    Decoded result;
    // Each key on its own: what decodes is kept, anything else marks the record incomplete.
    if (const auto account = json.find("account"); account != json.end() && !account->is_null()) {
        if (account->is_string())
            result.copy.account = account->get<QString>();
        else
            result.complete = false;
    }
    if (const auto rev = json.find("rev"); rev != json.end() && !rev->is_null()) {
        // An unsigned value above INT64_MAX, such as 9223372036854775808, would turn negative when
        // read as qint64, so it counts as undecodable. A fraction is refused too.
        if (rev->is_number_integer() && !(rev->is_number_unsigned() && rev->get<std::uint64_t>() > std::uint64_t(INT64_MAX)))
            result.copy.rev = rev->get<qint64>();
        else
            result.complete = false;
    }
    // Unlike the account and the revision, the two lists must be present: encode writes them even
    // when empty, so a missing one means the record is damaged.
    const auto words = json.find("words");
    if (words == json.end() || !words->is_array()) {
        result.complete = false;
    } else {
        for (const Json& word : *words) {
            if (word.is_string())
                result.copy.words.append(word.get<QString>());
            else
                result.complete = false;
        }
    }
    const auto queue = json.find("queue");
    if (queue == json.end() || !queue->is_array()) {
        result.complete = false;
    } else {
        for (const Json& element : *queue) {
            try {
                result.copy.queue.append(element.get<Change>());
            } catch (const std::exception&) {
                result.complete = false;
            }
        }
    }
    return result;
}

// An absent account or revision is left out rather than written as null. The decoder accepts that
// as a complete record with the field unset.
QByteArray DictionaryStore::encode(const Copy& copy)
{
    Json json = Json::object();
    if (copy.account)
        json["account"] = *copy.account;
    if (copy.rev)
        json["rev"] = *copy.rev;
    Json words = Json::array();
    for (const QString& word : copy.words)
        words.push_back(word);
    json["words"] = std::move(words);
    Json queue = Json::array();
    for (const Change& change : copy.queue)
        queue.push_back(change);
    json["queue"] = std::move(queue);
    return QByteArray::fromStdString(json.dump());
}

DictionaryStore::DictionaryStore(Defaults& defaults, QObject* parent) : QObject(parent), m_defaults(defaults)
{
    // With no stored record the copy stays empty. It also stays empty when the bytes are not a
    // JSON object; in that case only the bytes set aside still hold the content.
    if (const auto stored = m_defaults.stored(SettingKeys::personalDictionary)) {
        const auto decoded = decode(*stored);
        if (!decoded || !decoded->complete) {
            // Keep the record as it was, and drop the revision so the next pull brings the whole list.
            m_defaults.write(SettingKeys::personalDictionaryUnreadable, *stored);
            if (decoded) {
                m_copy = decoded->copy;
                m_copy.rev.reset();
            }
        } else {
            m_copy = decoded->copy;
        }
    }
    m_matcher = DictionaryMatcher(PersonalDictionary::applyQueue(m_copy.queue, m_copy.words));
}

// Both comparisons are made before the members are replaced, and both members are replaced before
// the first signal, so a slot finds a copy and a matcher that belong together. An acknowledged
// addition can change the copy without changing the matcher, because the word moves from the queue
// to the agreed list.
void DictionaryStore::setCopy(const Copy& copy)
{
    m_defaults.write(SettingKeys::personalDictionary, encode(copy));
    DictionaryMatcher matcher(PersonalDictionary::applyQueue(copy.queue, copy.words));
    const bool copyChanged = copy != m_copy;
    const bool matcherChanged = !(matcher == m_matcher);
    m_copy = copy;
    m_matcher = std::move(matcher);
    if (copyChanged)
        Q_EMIT this->copyChanged();
    if (matcherChanged)
        Q_EMIT this->matcherChanged();
}

DictionaryStore::AddOutcome DictionaryStore::add(const QString& word)
{
    // Composing comes first so that the length is counted on the composed form: an e followed by a
    // combining acute accent becomes one unit. Membership is tested before the size limit, so a
    // word already held answers already even when the dictionary is full.
    const QString composed = icu_text::nfc(word);
    if (!isDictionaryWord(composed))
        return AddOutcome::notAWord;
    if (m_matcher.keys().contains(icu_text::lowercasedRoot(composed)))
        return AddOutcome::already;
    if (m_matcher.words().size() >= PersonalDictionary::sizeLimit)
        return AddOutcome::full;
    change(composed, true);
    return AddOutcome::added;
}

// At most one change per word key stays queued, the latest one, and it moves to the end. Adding a
// word and then removing it leaves only the removal, which is still sent. The key comparison lets
// a new change replace one queued under another spelling with the same key.
void DictionaryStore::change(const QString& word, bool adds)
{
    const QString key = dictionaryKey(word);
    Copy next = m_copy;
    next.queue.removeIf([&key](const Change& queued) { return dictionaryKey(queued.word) == key; });
    next.queue.append(Change{.word = word, .adds = adds});
    setCopy(next);
    Q_EMIT changeQueued();
}

QList<Change> DictionaryStore::pendingBatch() const
{
    // New changes are appended, so the front is the oldest: a queue of 250 goes out as 100, 100
    // and 50.
    return m_copy.queue.mid(0, pushLimit);
}

void DictionaryStore::acknowledgePush(const QList<Change>& pushed, const QStringList& words, qint64 rev,
                                      const std::optional<QString>& account)
{
    // Starts from the queue as it is now, not as it was when the push was sent, so changes made
    // during the request are kept.
    Copy next{.account = account, .rev = rev, .words = words, .queue = m_copy.queue};
    next.queue.removeIf([&pushed](const Change& queued) { return pushedAmong(queued, pushed); });
    setCopy(next);
}

void DictionaryStore::discardQueued(const QList<Change>& changes, bool addsOnly)
{
    Copy next = m_copy;
    // With addsOnly, a refused batch that adds a and removes b loses only the addition; the
    // removal remains for a later batch.
    next.queue.removeIf([&](const Change& queued) { return (queued.adds || !addsOnly) && pushedAmong(queued, changes); });
    setCopy(next);
}
