/*
 * Keeps the images of drafts on disk and in memory, and turns them into pictures for the editor
 * and into rich text for the pasteboard. saveImage() writes a new image with its unsent marker;
 * image() answers at once from the cache and starts load(), which downloads a file that is not on
 * disk, decodes it on a worker thread and then calls whoever waits. The cache, the failures, the
 * running loads and the waiting callbacks share one key made of image and draft. A failure stays
 * until clearFailure(), and no load starts for that image before then.
 */
#include "write/draft_images.h"

#include "common/logging.h"
#include "drafts/draft.h"
#include "drafts/draft_files.h"
#include "platform/pasteboard.h"

#include <QBuffer>
#include <QCoro/QCoroFuture>
#include <QImageReader>
#include <QImageWriter>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

PARLAVENT_LOGGER(lcDraftImages, "DraftImages")

DraftImagesModel::DraftImagesModel(Parts parts, QObject* parent) : QObject(parent), m_parts(std::move(parts))
{
    // The sync engine records its outcomes in the shared table: the markers changed with them.
    connect(m_parts.uploads, &DraftImageUploads::changed, this, [this](const QUuid& draft) {
        // Dropped before the signal, so that a listener calling isUnsent() reads the markers anew.
        m_unsent.remove(draft);
        Q_EMIT imagesChanged(draft);
    });
}

// load() and copyHTML() hold their own reference to this flag, so they can still read it when they
// resume after the model is gone.
DraftImagesModel::~DraftImagesModel()
{
    *m_alive = false;
}

std::optional<DraftImageUploads::Upload> DraftImagesModel::upload(const QString& imageID, const QUuid& draft) const
{
    return m_parts.uploads->upload(imageID, draft);
}

void DraftImagesModel::markUpload(const QString& imageID, const QUuid& draft, const DraftImageUploads::Upload& state)
{
    m_parts.uploads->markUpload(imageID, draft, state);
}

void DraftImagesModel::clearUpload(const QString& imageID, const QUuid& draft)
{
    m_parts.uploads->clearUpload(imageID, draft);
}

// The old outcome is cleared first, so whoever answers the signal no longer finds it in the table.
void DraftImagesModel::retryUpload(const QString& imageID, const QUuid& draft)
{
    clearUpload(imageID, draft);
    Q_EMIT uploadRetried();
}

// Reads the store's markers once per draft and answers from that set afterwards. A draft with no
// markers is remembered as well, as an empty set. The set goes stale when markers change, so it
// has to be dropped then: here on the table's changes and in saveImage(), elsewhere through
// forgetUnsent().
bool DraftImagesModel::isUnsent(const QString& imageID, const QUuid& draft)
{
    auto found = m_unsent.find(draft);
    if (found == m_unsent.end()) {
        QSet<QString> names;
        const auto markers = m_parts.store->unsentImages(draft);
        for (auto it = markers.cbegin(); it != markers.cend(); ++it)
            names.insert(it.key());
        found = m_unsent.insert(draft, names);
    }
    return found->contains(imageID.toLower());
}

void DraftImagesModel::forgetUnsent(const QUuid& draft)
{
    m_unsent.remove(draft);
}

// A plain set, not a count: a single off ends the state however often it was turned on.
void DraftImagesModel::setPreparing(const QString& imageID, const QUuid& draft, bool on)
{
    if (on)
        m_preparing.insert(key(imageID, draft));
    else
        m_preparing.remove(key(imageID, draft));
}

bool DraftImagesModel::isPreparing(const QString& imageID, const QUuid& draft) const
{
    return m_preparing.contains(key(imageID, draft));
}

// Stores an image that the account does not have yet. Unlike in keep(), a DraftFileError is not
// caught here: it reaches the caller, and no marker is set. An id for which the store gives no
// path is ignored.
void DraftImagesModel::saveImage(const QByteArray& bytes, const QString& imageID, const QUuid& draft)
{
    const std::optional<QString> file = m_parts.store->imageFile(imageID, draft);
    if (!file)
        return;
    draft_files::makeFolder(m_parts.store->imagesFolder(draft));
    draft_files::write(*file, bytes);
    // The file first: a marker never names a file that is not there.
    m_parts.store->markUnsent(imageID, draft, std::nullopt);
    m_unsent.remove(draft);
    Q_EMIT imagesChanged(draft);
}

// Errors of the remote reach the awaiting caller, unlike those of a download, which downloaded()
// turns into an empty result.
QCoro::Task<QByteArray> DraftImagesModel::fetchLink(QString link) const
{
    return m_parts.remote->fetchLink(std::move(link));
}

// The upright size of an image already on disk, asked of the reader without decoding the picture;
// it never downloads. A file of 4000 by 3000 with a quarter turn gives 3000 by 4000. The flag
// tested is also part of the 270-degree and the mirrored quarter turns, so those swap as well.
std::optional<QSize> DraftImagesModel::storedSize(const QString& imageID, const QUuid& draft) const
{
    const std::optional<QString> file = m_parts.store->imageFile(imageID, draft);
    if (!file || !draft_files::exists(*file))
        return std::nullopt;
    QImageReader reader(*file);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return std::nullopt;
    // The orientation is applied on reading: a quarter turn swaps the sides.
    return reader.transformation().testFlag(QImageIOHandler::TransformationRotate90) ? size.transposed() : size;
}

// Returns what can be shown now and calls onReady once when the load ends, whether it succeeded or
// not; the caller then asks again. While a larger picture loads, the smaller cached one is
// returned.
DraftImagesModel::Display DraftImagesModel::image(const QString& imageID, const QUuid& draft, qint64 width, qint64 height,
                                                  qint64 pixels, std::function<void()> onReady)
{
    const QString imageKey = key(imageID, draft);
    const auto cached = m_shown.constFind(imageKey);
    const bool hasCached = cached != m_shown.cend();
    // After a failure a cached picture is still shown; only without one is the failure reported.
    if (m_failed.contains(imageKey))
        return hasCached ? Display{cached->image, false} : Display{std::nullopt, true};
    // An image smaller than the wanted size is never loaded again once it is cached that large.
    if (hasCached && cached->pixels >= std::min(std::max(width, height), pixels))
        return {cached->image, false};
    // Queued before the load starts: load() runs at once up to its first wait and, when the store
    // gives no path, to its end. A callback added later would then be left waiting, and for the
    // same reason onReady can run before this method returns.
    if (onReady)
        m_waiting[imageKey].push_back(std::move(onReady));
    if (!m_loading.contains(imageKey)) {
        // A running load keeps its size: its callers ask again when it ends. The task runs on
        // by itself (and stops at its next step once the model is gone).
        m_loading.insert(imageKey);
        [[maybe_unused]] QCoro::Task<> started = load(imageID, draft, pixels, imageKey);
    }
    return hasCached ? Display{cached->image, false} : Display{};
}

bool DraftImagesModel::hasFailed(const QString& imageID, const QUuid& draft) const
{
    return m_failed.contains(key(imageID, draft));
}

// Lets the next image() call try again; the load itself is not started here.
void DraftImagesModel::clearFailure(const QString& imageID, const QUuid& draft)
{
    m_failed.remove(key(imageID, draft));
}

// Decodes a file with its longer side at most maxPixels, never enlarged. At a limit of 1000, 4000
// by 3000 becomes 1000 by 750, and 5000 by 2 becomes 1000 by 1, as a side is kept from rounding to
// 0. It runs on a worker thread and must not use the model's members. When the reader cannot tell
// the size, the image is read unscaled.
std::optional<QImage> DraftImagesModel::thumbnail(const QString& path, qint64 maxPixels)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    const qint64 limit = std::max<qint64>(maxPixels, 1);
    const qint64 longer = std::max(size.width(), size.height());
    if (size.isValid() && longer > limit) {
        const double scale = double(limit) / double(longer);
        reader.setScaledSize(
            QSize(std::max(1, int(std::lround(size.width() * scale))), std::max(1, int(std::lround(size.height() * scale)))));
    }
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image;
}

// Turns any failure into an empty result. The model may be gone when the download ends, so nothing
// after the wait uses a member.
QCoro::Task<std::optional<QByteArray>> DraftImagesModel::downloaded(QString imageID, QUuid draft) const
{
    std::optional<QByteArray> bytes;
    try {
        bytes = co_await m_parts.remote->download(imageID, lowerID(draft));
    } catch (...) {
        qCInfo(lcDraftImages) << "download: image could not be downloaded";
    }
    co_return bytes;
}

// Stores a copy that came from the account, hence no unsent marker. False means that the file
// could not be written.
bool DraftImagesModel::keep(const QString& file, const QUuid& draft, const QByteArray& bytes) const
{
    try {
        draft_files::makeFolder(m_parts.store->imagesFolder(draft));
        draft_files::write(file, bytes);
        return true;
    } catch (const DraftFileError&) {
        return false;
    }
}

// Takes its arguments by value, since the caller's may be gone after the first wait. Every path
// that still has a model ends in finishLoad(); otherwise the key would stay in m_loading and block
// later loads.
QCoro::Task<> DraftImagesModel::load(QString imageID, QUuid draft, qint64 pixels, QString imageKey)
{
    // Copied before the first wait, because m_alive itself cannot be read once the model is gone.
    const std::shared_ptr<bool> alive = m_alive;
    const std::optional<QString> file = m_parts.store->imageFile(imageID, draft);
    bool present = file && draft_files::exists(*file);
    if (file && !present) {
        const std::optional<QByteArray> bytes = co_await downloaded(imageID, draft);
        if (!*alive)
            co_return;
        // The decoding reads the file, so a download that could not be written counts as a
        // failure.
        present = bytes && keep(*file, draft, *bytes);
    }
    std::optional<QImage> decoded;
    if (present) {
        // Made before it is awaited: a temporary with captures in the awaited expression is
        // destroyed twice by GCC 12.
        QFuture<std::optional<QImage>> decoding = QtConcurrent::run([path = *file, pixels] { return thumbnail(path, pixels); });
        decoded = co_await decoding;
        if (!*alive)
            co_return;
        // Only a copy the account already holds may go: an unsent image is the only copy there is.
        if (!decoded && !m_parts.store->unsentImages(draft).contains(imageID.toLower())) {
            // With the undecodable file gone, a load after clearFailure() downloads it again. If
            // it cannot be removed, the failure recorded below still stands.
            try {
                draft_files::remove(*file);
            } catch (const DraftFileError&) {
            }
        }
    }
    // Kept with the limit asked for, not the size decoded; image() compares this number with later
    // requests. A failure leaves an older cached picture in place.
    if (decoded)
        m_shown.insert(imageKey, Shown{*decoded, pixels});
    else
        m_failed.insert(imageKey);
    finishLoad(imageKey);
}

// The key and its callbacks are taken out before any callback runs, so a callback can call image()
// again, for a larger size say, and start a new load with a new list while this one is still being
// walked.
void DraftImagesModel::finishLoad(const QString& imageKey)
{
    m_loading.remove(imageKey);
    const std::vector<std::function<void()>> callbacks = m_waiting.take(imageKey);
    for (const auto& callback : callbacks)
        callback();
}

// Makes pasted or chosen bytes ready to store: upright, scaled down to maxSide and written anew.
// Bytes that cannot be decoded or encoded give an empty result.
std::optional<DraftImagesModel::Prepared> DraftImagesModel::prepare(const QByteArray& bytes)
{
    QBuffer source;
    source.setData(bytes);
    source.open(QIODevice::ReadOnly);
    QImageReader reader(&source);
    reader.setAutoTransform(true);
    const QByteArray format = reader.format();
    const QSize size = reader.size();
    // An unknown size counts as 0, which skips the scaling.
    const qint64 longer = size.isValid() ? std::max(size.width(), size.height()) : 0;
    if (longer > maxSide) {
        const double scale = double(maxSide) / double(longer);
        reader.setScaledSize(
            QSize(std::max(1, int(std::lround(size.width() * scale))), std::max(1, int(std::lround(size.height() * scale)))));
    }
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    // Only a JPEG without transparency stays JPEG; every other format becomes PNG, which loses
    // nothing and keeps the alpha channel.
    const bool jpeg = format == "jpeg" && !image.hasAlphaChannel();
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, jpeg ? "jpeg" : "png");
    if (jpeg)
        writer.setQuality(85);
    if (!writer.write(image))
        return std::nullopt;
    // The sides come from the decoded image, after turning and scaling, so they match the bytes
    // returned.
    return Prepared{out.data(), image.width(), image.height()};
}

// The stored bytes as they are, else the account's copy, which is also written to disk for the
// next time.
QCoro::Task<std::optional<QByteArray>> DraftImagesModel::imageData(QString imageID, QUuid draft)
{
    const std::optional<QString> file = m_parts.store->imageFile(imageID, draft);
    if (!file)
        co_return std::nullopt;
    if (std::optional<QByteArray> stored = draft_files::read(*file, draft_files::imageLimit))
        co_return stored;
    const std::optional<QByteArray> bytes = co_await downloaded(imageID, draft);
    // Copied even when it cannot be kept on this computer.
    if (bytes)
        keep(*file, draft, *bytes);
    co_return bytes;
}

namespace {

QString escapedHTML(QString text)
{
    // The ampersand goes first, or the ones in the entities added below would be escaped again.
    text.replace(u'&', QLatin1String("&amp;"));
    text.replace(u'<', QLatin1String("&lt;"));
    text.replace(u'>', QLatin1String("&gt;"));
    text.replace(u'"', QLatin1String("&quot;"));
    return text;
}

// RTF text: the three special characters escaped, everything past ASCII as \uN with no fallback
// character (\uc0), lines as paragraphs.
QByteArray rtfText(const QString& text)
{
    QByteArray out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += char(u);
        } else if (u == u'\t') {
            out += "\\tab ";
        } else if (u >= 0x20 && u < 0x80) {
            // Other control characters below 0x20 match no branch and are dropped.
            out += char(u);
        } else if (u >= 0x80) {
            // RTF wants a signed 16-bit number: U+FF01 is 65281 and is written as -255. A
            // character beyond 16 bits goes out as its two surrogates, one after the other. The
            // space ends the number and is not shown.
            out += "\\u" + QByteArray::number(qint16(u)) + ' ';
        }
    }
    return out;
}

// A picture group: PNG or JPEG as they are, any other image converted to PNG.
QByteArray rtfPicture(QByteArray bytes, qint64 width, qint64 height)
{
    QByteArray kind = "\\pngblip";
    const QString type = DraftImageUploads::mimeType(bytes);
    if (type == u"image/jpeg") {
        kind = "\\jpegblip";
    } else if (!bytes.startsWith("\x89PNG")) {
        QImage image;
        // An empty result leaves the picture out of the RTF only; the HTML still carries it.
        if (!image.loadFromData(bytes))
            return {};
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        if (!image.save(&png, "PNG"))
            return {};
        bytes = png.data();
    }
    // Twips: 20 a point.
    return "{\\pict" + kind + "\\picwgoal" + QByteArray::number(width * 20) + "\\pichgoal" + QByteArray::number(height * 20)
        + '\n' + bytes.toHex() + "}";
}

}  // namespace

// Builds HTML and RTF side by side, line by line, and writes them with the plain text as one
// pasteboard item at the end. The pasteboard may be destroyed while images are awaited, so it is
// held by a pointer that turns null.
QCoro::Task<> DraftImagesModel::copyHTML(QString text, std::vector<std::optional<DraftImage>> images, QUuid draft,
                                         Pasteboard& pasteboard)
{
    const QPointer<Pasteboard> target(&pasteboard);
    const std::shared_ptr<bool> alive = m_alive;
    QString html;
    // 13-point text, as the copy's plain runs.
    QByteArray rich = "{\\rtf1\\ansi\\ansicpg1252\\uc0\\deff0{\\fonttbl{\\f0\\fswiss Helvetica;}}\\f0\\fs26\n";
    // Counts every image character in the text, as images holds one entry for each in the same
    // order.
    size_t index = 0;
    for (const QString& line : text.split(u'\n')) {
        if (line == QString(QChar(Draft::imageCharacter))) {
            const size_t at = index++;
            // An unusable entry is left out but has been counted. The width is a divisor below, so
            // 0 must not get through.
            if (at >= images.size() || !images[at] || images[at]->width <= 0)
                continue;
            const DraftImage entry = *images[at];
            const std::optional<QByteArray> bytes = co_await imageData(entry.id, draft);
            if (!*alive)
                co_return;
            if (!bytes)
                continue;
            // Shown at most 640 wide in proportion: 1600 by 900 becomes 640 by 360. Only the
            // stated size shrinks; the bytes go in whole.
            const qint64 w = std::min<qint64>(entry.width, 640);
            const qint64 h = qint64(std::round(double(w * entry.height) / double(entry.width)));
            html += QStringLiteral("<div><img src=\"data:%1;base64,%2\" width=\"%3\" height=\"%4\" alt=\"\"></div>")
                        .arg(mimeType(*bytes), QString::fromLatin1(bytes->toBase64()))
                        .arg(w)
                        .arg(h);
            const QByteArray picture = rtfPicture(*bytes, w, h);
            if (!picture.isEmpty())
                rich += picture + "\\par\n";
            continue;
        }
        // Images inside a text line are skipped, and so are their entries.
        index += size_t(line.count(QChar(Draft::imageCharacter)));
        QString content = line;
        content.remove(QChar(Draft::imageCharacter));
        // An empty div would have no height, so a blank line needs the break to survive pasting.
        html += content.isEmpty() ? QStringLiteral("<div><br></div>") : QStringLiteral("<div>%1</div>").arg(escapedHTML(content));
        rich += rtfText(content) + "\\par\n";
    }
    rich += "}";
    if (!target)
        co_return;
    target->write({PasteboardItem{{PasteboardType::plainText, Draft::removingImageLines(text).toUtf8()},
                                  {QStringLiteral("text/html"), html.toUtf8()},
                                  {QStringLiteral("text/rtf"), rich}}});
}
