/*
 * Unpacks a zstd resource, decodes it as UTF-8 and indexes its lines in a hash table for word
 * lookup. Slots hold offsets into the one text the dictionary keeps, and variant lists hold views
 * of it, so that text must stay unchanged once parsing has begun. Parsing sends each word through
 * slotFor(), which adds or finds its slot and grows the table when needed; lookups go through
 * find() with the same hash and probing. Failures to read, unpack or decode are logged and end in
 * an empty dictionary, so callers need no error path.
 */
#include "translate/pronouncing_dictionary.h"

#include "common/logging.h"

#include <QFile>
#include <QStringDecoder>

#include <zstd.h>

#include <bit>
#include <memory>
#include <utility>

PARLAVENT_LOGGER(lcPronouncingDictionary, "PronouncingDictionary")

namespace {

// Room for the whole CMU dictionary, so the table does not grow while it is parsed.
constexpr qsizetype dictionaryCapacity = 135000;

// Limits what a damaged frame header can make us allocate.
constexpr unsigned long long largestDictionaryText = 1ull << 30;

// Unpacks chunk by chunk for frames that do not state their size. The unique_ptr frees the context
// on every return path.
std::optional<QByteArray> zstdStreamDecompressed(const QByteArray& compressed)
{
    std::unique_ptr<ZSTD_DCtx, size_t (*)(ZSTD_DCtx*)> context(ZSTD_createDCtx(), ZSTD_freeDCtx);
    QByteArray bytes;
    QByteArray chunk(qsizetype(ZSTD_DStreamOutSize()), Qt::Uninitialized);
    ZSTD_inBuffer input{compressed.constData(), size_t(compressed.size()), 0};
    // Starts above zero so the loop runs at least once; afterwards it holds zstd's return value,
    // which is 0 when a frame is complete and fully flushed.
    size_t pending = 1;
    while (input.pos < input.size || pending != 0) {
        ZSTD_outBuffer output{chunk.data(), size_t(chunk.size()), 0};
        pending = ZSTD_decompressStream(context.get(), &output, &input);
        // With the input used up, no output produced and the frame still open, the data is cut
        // short. Without this test the loop would never end.
        if (ZSTD_isError(pending) || (output.pos == 0 && input.pos == input.size && pending != 0))
            return std::nullopt;
        bytes.append(chunk.constData(), qsizetype(output.pos));
        // Tested after each chunk, so the buffer can pass the limit by no more than one chunk
        // before the data is refused.
        if (quint64(bytes.size()) > largestDictionaryText)
            return std::nullopt;
    }
    return bytes;
}

std::optional<QByteArray> zstdDecompressed(const QByteArray& compressed)
{
    // Unknown size and error are reported as huge values, so the unknown case has to be sorted out
    // before the comparison with the limit, which would refuse it.
    const unsigned long long size = ZSTD_getFrameContentSize(compressed.constData(), size_t(compressed.size()));
    // A frame written from a stream does not record its size.
    if (size == ZSTD_CONTENTSIZE_UNKNOWN)
        return zstdStreamDecompressed(compressed);
    if (size == ZSTD_CONTENTSIZE_ERROR || size > largestDictionaryText)
        return std::nullopt;
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    const size_t written = ZSTD_decompress(bytes.data(), size_t(bytes.size()), compressed.constData(), size_t(compressed.size()));
    // The buffer is not initialised, so a result shorter than the stated size is refused rather
    // than returned with undefined bytes at its end.
    if (ZSTD_isError(written) || written != size)
        return std::nullopt;
    return bytes;
}

}  // namespace

// A static library's resources are registered by hand (outside any namespace).
static void initPronouncingDictionaryResource()
{
    Q_INIT_RESOURCE(pronouncing_dictionary);
}

// Probes from the hashed position to the next slots until the word or a free slot turns up. It
// ends for unknown words because slotFor() keeps part of the table free.
const PronouncingDictionary::Slot* PronouncingDictionary::find(QStringView word) const
{
    if (m_slots.empty() || word.isEmpty())
        return nullptr;
    // The mask replaces a modulo and works only because the table's size is a power of two, in
    // parsing as well as in grow().
    const size_t mask = m_slots.size() - 1;
    for (size_t i = qHash(word, 0) & mask;; i = (i + 1) & mask) {
        const Slot& slot = m_slots[i];
        if (slot.wordLength == 0)
            return nullptr;
        if (QStringView(m_text).sliced(slot.word, slot.wordLength) == word)
            return &slot;
    }
}

// `word` must be a non-empty view into m_text, because its offset is taken by pointer subtraction
// and length 0 means a free slot. The returned reference holds only until the next call, which may
// grow the table.
std::pair<PronouncingDictionary::Slot&, bool> PronouncingDictionary::slotFor(QStringView word)
{
    // Keeps the table under three quarters full: with 16 slots and 11 words, 48 <= 48 holds and
    // the table doubles before a twelfth. An empty table grows here as well.
    if (qsizetype(m_slots.size()) * 3 <= (m_size + 1) * 4)
        grow();
    const size_t mask = m_slots.size() - 1;
    for (size_t i = qHash(word, 0) & mask;; i = (i + 1) & mask) {
        Slot& slot = m_slots[i];
        if (slot.wordLength == 0) {
            slot.word = quint32(word.data() - m_text.constData());
            slot.wordLength = quint32(word.size());
            ++m_size;
            return {slot, true};
        }
        if (QStringView(m_text).sliced(slot.word, slot.wordLength) == word)
            return {slot, false};
    }
}

// Doubles the table, from at least 16 slots, and places the used slots anew because the mask has
// changed. Words are already distinct, so a free position is enough and no text is compared.
// Offsets and variant indexes stay valid.
void PronouncingDictionary::grow()
{
    std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(std::max<size_t>(m_slots.size() * 2, 16)));
    const size_t mask = m_slots.size() - 1;
    for (const Slot& slot : old) {
        if (slot.wordLength == 0)
            continue;
        size_t i = qHash(QStringView(m_text).sliced(slot.word, slot.wordLength), 0) & mask;
        while (m_slots[i].wordLength != 0)
            i = (i + 1) & mask;
        m_slots[i] = slot;
    }
}

QVarLengthArray<QStringView, 4> PronouncingDictionary::phones(QStringView word) const
{
    QVarLengthArray<QStringView, 4> phones;
    const Slot* slot = find(word);
    if (!slot)
        return phones;
    // The variant list also holds the main pronunciation, at its front, so the slot's own phones
    // are not added again.
    if (slot->variants >= 0) {
        for (const QStringView variant : m_variants[size_t(slot->variants)])
            phones.append(variant);
    } else {
        phones.append(QStringView(m_text).sliced(slot->phones, slot->phonesLength));
    }
    return phones;
}

// The text is moved in before any view is taken, because offsets and views refer to the stored
// buffer. The starting table is 135000 * 4 / 3 + 1 = 180001 slots, rounded up to 262144 for the
// mask.
PronouncingDictionary parsePronouncingDictionary(QString text)
{
    PronouncingDictionary dictionary;
    dictionary.m_text = std::move(text);
    // Room for the whole CMU dictionary at under three quarters full, so the table does not
    // grow while it is parsed.
    dictionary.m_slots.resize(std::bit_ceil(size_t(dictionaryCapacity) * 4 / 3 + 1));
    const QStringView all = dictionary.m_text;
    const qsizetype size = all.size();
    qsizetype start = 0;
    while (start < size) {
        // The last line may lack a line feed; it then runs to the end of the text.
        qsizetype end = all.indexOf(u'\n', start);
        if (end < 0)
            end = size;
        const QStringView line = all.sliced(start, end - start);
        start = end + 1;
        const qsizetype space = line.indexOf(u' ');
        if (space < 0)
            continue;
        // For "record(2) R EH1 K ER0 D" the word is cut to "record", so the variant meets the slot
        // of the main entry.
        QStringView word = line.first(space);
        if (const qsizetype paren = word.indexOf(u'('); paren >= 0)
            word = word.first(paren);
        // "(x) …" would file its phones under the empty word, which every punctuation-only
        // token trims to.
        if (word.isEmpty())
            continue;
        const QStringView phones = line.sliced(space + 1);
        const auto [slot, added] = dictionary.slotFor(word);
        if (added) {
            slot.phones = quint32(phones.data() - dictionary.m_text.constData());
            slot.phonesLength = quint32(phones.size());
        } else if (slot.variants < 0) {
            // The second pronunciation moves the word to a list that starts with the one in the
            // slot; third and later ones are appended. File order is kept this way.
            slot.variants = qint32(dictionary.m_variants.size());
            dictionary.m_variants.push_back({all.sliced(slot.phones, slot.phonesLength), phones});
        } else {
            dictionary.m_variants[size_t(slot.variants)].push_back(phones);
        }
    }
    return dictionary;
}

PronouncingDictionary pronouncingDictionaryFromCompressed(const QByteArray& compressed)
{
    if (const auto bytes = zstdDecompressed(compressed)) {
        // Stateless makes an incomplete sequence at the end count as an error instead of being
        // held back for a further call.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // The QString type matters: decode() returns a lazy object, and the conversion does the
        // decoding, so hasError() means something only after this line.
        QString text = decoder.decode(*bytes);
        if (!decoder.hasError())
            return parsePronouncingDictionary(std::move(text));
    }
    qCCritical(lcPronouncingDictionary) << "The pronouncing dictionary didn't load";
    return parsePronouncingDictionary(QString());
}

std::optional<QByteArray> pronouncingDictionaryResource()
{
    // Has to come before the file is opened, or the resource path would not exist yet.
    initPronouncingDictionaryResource();
    QFile file(QStringLiteral(":/dictionary/cmudict.zst"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

const PronouncingDictionary& loadPronouncingDictionary()
{
    // Built once and kept at one address until the process ends, which is what lets models hold a
    // pointer to it. A failed read is stored the same way and not tried again.
    static const PronouncingDictionary dictionary = [] {
        const auto compressed = pronouncingDictionaryResource();
        if (!compressed) {
            qCCritical(lcPronouncingDictionary) << "The pronouncing dictionary didn't load";
            return parsePronouncingDictionary(QString());
        }
        return pronouncingDictionaryFromCompressed(*compressed);
    }();
    return dictionary;
}
