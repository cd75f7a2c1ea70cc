#include "translate/pronouncing_dictionary.h"

#include "common/logging.h"

#include <QFile>
#include <QStringDecoder>

#include <zstd.h>

#include <memory>

PARLAVENT_LOGGER(lcPronouncingDictionary, "PronouncingDictionary")

namespace {

// Room for the whole CMU dictionary, so the table does not grow while it is parsed.
constexpr qsizetype dictionaryCapacity = 135000;

// Limits what a damaged frame header can make us allocate.
constexpr unsigned long long largestDictionaryText = 1ull << 30;

std::optional<QByteArray> zstdStreamDecompressed(const QByteArray& compressed)
{
    std::unique_ptr<ZSTD_DCtx, size_t (*)(ZSTD_DCtx*)> context(ZSTD_createDCtx(), ZSTD_freeDCtx);
    QByteArray bytes;
    QByteArray chunk(qsizetype(ZSTD_DStreamOutSize()), Qt::Uninitialized);
    ZSTD_inBuffer input{compressed.constData(), size_t(compressed.size()), 0};
    size_t pending = 1;
    while (input.pos < input.size || pending != 0) {
        ZSTD_outBuffer output{chunk.data(), size_t(chunk.size()), 0};
        pending = ZSTD_decompressStream(context.get(), &output, &input);
        if (ZSTD_isError(pending) || (output.pos == 0 && input.pos == input.size && pending != 0))
            return std::nullopt;
        bytes.append(chunk.constData(), qsizetype(output.pos));
        if (quint64(bytes.size()) > largestDictionaryText)
            return std::nullopt;
    }
    return bytes;
}

std::optional<QByteArray> zstdDecompressed(const QByteArray& compressed)
{
    const unsigned long long size = ZSTD_getFrameContentSize(compressed.constData(), size_t(compressed.size()));
    // A frame written from a stream does not record its size.
    if (size == ZSTD_CONTENTSIZE_UNKNOWN)
        return zstdStreamDecompressed(compressed);
    if (size == ZSTD_CONTENTSIZE_ERROR || size > largestDictionaryText)
        return std::nullopt;
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    const size_t written = ZSTD_decompress(bytes.data(), size_t(bytes.size()), compressed.constData(), size_t(compressed.size()));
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

std::span<const QStringView> PronouncingDictionary::phones(QStringView word) const
{
    const auto found = m_entries.constFind(word);
    if (found == m_entries.cend())
        return {};
    return {found->constData(), size_t(found->size())};
}

PronouncingDictionary parsePronouncingDictionary(QString text)
{
    PronouncingDictionary dictionary;
    dictionary.m_text = std::move(text);
    dictionary.m_entries.reserve(dictionaryCapacity);
    const QStringView all = dictionary.m_text;
    const qsizetype size = all.size();
    qsizetype start = 0;
    while (start < size) {
        qsizetype end = all.indexOf(u'\n', start);
        if (end < 0)
            end = size;
        const QStringView line = all.sliced(start, end - start);
        start = end + 1;
        const qsizetype space = line.indexOf(u' ');
        if (space < 0)
            continue;
        QStringView word = line.first(space);
        if (const qsizetype paren = word.indexOf(u'('); paren >= 0)
            word = word.first(paren);
        // "(x) …" would file its phones under the empty word, which every punctuation-only
        // token trims to.
        if (word.isEmpty())
            continue;
        dictionary.m_entries[word].append(line.sliced(space + 1));
    }
    return dictionary;
}

PronouncingDictionary pronouncingDictionaryFromCompressed(const QByteArray& compressed)
{
    if (const auto bytes = zstdDecompressed(compressed)) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = decoder.decode(*bytes);
        if (!decoder.hasError())
            return parsePronouncingDictionary(std::move(text));
    }
    qCCritical(lcPronouncingDictionary) << "The pronouncing dictionary didn't load";
    return parsePronouncingDictionary(QString());
}

std::optional<QByteArray> pronouncingDictionaryResource()
{
    initPronouncingDictionaryResource();
    QFile file(QStringLiteral(":/dictionary/cmudict.zst"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

const PronouncingDictionary& loadPronouncingDictionary()
{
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
