/*
 * Holds upload outcomes in memory and emits changed() after each mark or clear, once the hash is
 * up to date. Lookups and changes go through the same key function, so the letter case of an image
 * name does not matter.
 */
#include "drafts/draft_image_uploads.h"

#include "drafts/draft.h"

QString DraftImageUploads::key(const QString& imageName, const QUuid& draft)
{
    return upperID(draft) + u'/' + imageName.toLower();
}

QString DraftImageUploads::mimeType(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return QStringLiteral("image/jpeg");
    if (bytes.startsWith("GIF"))
        return QStringLiteral("image/gif");
    // A WebP file starts with RIFF and a four-byte size, so its own mark sits at bytes 8 to 11,
    // hence the length of 12.
    if (bytes.size() >= 12 && bytes.mid(8, 4) == "WEBP")
        return QStringLiteral("image/webp");
    return QStringLiteral("image/png");
}

std::optional<DraftImageUploads::Upload> DraftImageUploads::upload(const QString& imageName, const QUuid& draft) const
{
    const auto found = m_uploads.constFind(key(imageName, draft));
    if (found == m_uploads.cend())
        return std::nullopt;
    return *found;
}

void DraftImageUploads::markUpload(const QString& imageName, const QUuid& draft, const Upload& state)
{
    m_uploads.insert(key(imageName, draft), state);
    Q_EMIT changed(draft);
}

void DraftImageUploads::clearUpload(const QString& imageName, const QUuid& draft)
{
    // Also after an upload that had no state: its unsent marker is gone.
    m_uploads.remove(key(imageName, draft));
    Q_EMIT changed(draft);
}
