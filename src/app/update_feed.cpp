/*
 * Provides the separate steps of a self-update: reading the feed entry, checking the signature of
 * the downloaded bytes, finding the file that may be replaced, and swapping it. The steps share no
 * update state and report trouble through an empty optional or false instead of an exception for
 * malformed feeds. The one thing kept between calls is the table of libcrypto functions, filled at
 * the first signature check.
 */
#include "app/update_feed.h"

#include "cloud/net/provider_destination_validator.h"
#include "common/json.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QSaveFile>

#include <openssl/evp.h>
#include <openssl/opensslv.h>
#include <unistd.h>

#include <memory>
#include <type_traits>

namespace {

// libcrypto is loaded at the first signature check, not linked: an app idle in the tray does not
// map it. Its functions, resolved once; none when the library or one of them is missing.
struct Crypto {
    decltype(&EVP_PKEY_new_raw_public_key) newRawPublicKey = nullptr;
    decltype(&EVP_PKEY_free) freeKey = nullptr;
    decltype(&EVP_MD_CTX_new) newContext = nullptr;
    decltype(&EVP_MD_CTX_free) freeContext = nullptr;
    decltype(&EVP_DigestVerifyInit) verifyInit = nullptr;
    decltype(&EVP_DigestVerify) verify = nullptr;
};

const Crypto* crypto()
{
    // Runs once, even with several threads calling. A failed load is remembered too, so signature
    // checks keep failing until the app restarts.
    static const std::optional<Crypto> loaded = []() -> std::optional<Crypto> {
        // The library stays loaded for the life of the process.
        QLibrary library(QStringLiteral("crypto"), QString::number(OPENSSL_VERSION_MAJOR));
        if (!library.load())
            return std::nullopt;
        const auto resolve = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
            return function != nullptr;
        };
        Crypto functions;
        // One missing function rejects the whole table, so callers need only test the pointer from
        // crypto().
        if (resolve(functions.newRawPublicKey, "EVP_PKEY_new_raw_public_key") && resolve(functions.freeKey, "EVP_PKEY_free")
            && resolve(functions.newContext, "EVP_MD_CTX_new") && resolve(functions.freeContext, "EVP_MD_CTX_free")
            && resolve(functions.verifyInit, "EVP_DigestVerifyInit") && resolve(functions.verify, "EVP_DigestVerify"))
            return functions;
        return std::nullopt;
    }();
    return loaded ? &*loaded : nullptr;
}

}  // namespace

bool isUpdateFailure(std::optional<UpdateOutcome> outcome)
{
    if (!outcome)
        return false;
    switch (*outcome) {
    case UpdateOutcome::noUpdateFound:
    case UpdateOutcome::installCancelled:
    case UpdateOutcome::installDeferred: return false;
    // Anything not listed above counts as a failure, including an outcome added to the enum later.
    default: return true;
    }
}

bool isUpdateAddress(const QUrl& url)
{
    return url.isValid() && ProviderDestinationValidator::isAllowedURL(url);
}

std::optional<UpdateFeedItem> UpdateFeedItem::parse(const QByteArray& bytes)
{
    try {
        const Json feed = json::parse(bytes);
        UpdateFeedItem item;
        // Trimmed before the emptiness test below, so a version of only spaces is rejected.
        item.version = json::required<QString>(feed, "version").trimmed();
        item.build = json::optional<QString>(feed, "build");
        item.url = QUrl(json::required<QString>(feed, "url"), QUrl::StrictMode);
        item.size = json::required<qint64>(feed, "size");
        // Aborting on errors matters because the default decoding skips invalid characters and
        // could accept a damaged signature.
        const auto signature = QByteArray::fromBase64Encoding(json::required<QString>(feed, "signature").toLatin1(),
                                                              QByteArray::AbortOnBase64DecodingErrors);
        if (const auto page = json::optional<QString>(feed, "page"))
            item.page = QUrl(*page, QUrl::StrictMode);
        if (const auto notes = json::optional<QString>(feed, "notes"))
            item.notes = QUrl(*notes, QUrl::StrictMode);
        // Looser than isUpdateAddress(): plain http passes for any host, as these are pages and
        // not the download.
        const auto isWebAddress = [](const QUrl& url) {
            return url.isValid() && (url.scheme() == u"https" || url.scheme() == u"http") && !url.host().isEmpty();
        };
        // `signature` is tested before its decoded bytes are read. An Ed25519 signature is 64
        // bytes, which is 88 base64 characters with padding.
        if (item.version.isEmpty() || !isUpdateAddress(item.url) || item.size <= 0 || !signature || signature.decoded.size() != 64
            || (item.page && !isWebAddress(*item.page)) || (item.notes && !isWebAddress(*item.notes)))
            return std::nullopt;
        item.signature = signature.decoded;
        return item;
    } catch (const JsonDecodeError&) {
        return std::nullopt;
    }
}

bool verifyUpdateSignature(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKey)
{
    const Crypto* ssl = crypto();
    // Wrong lengths are refused here, before any bytes reach the library. A missing library also
    // means "not verified", never "accepted".
    if (!ssl || publicKey.size() != 32 || signature.size() != 64)
        return false;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        ssl->newRawPublicKey(EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(publicKey.constData()),
                             std::size_t(publicKey.size())),
        ssl->freeKey);
    if (!key)
        return false;
    // Declared after the key so that it is freed first.
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(ssl->newContext(), ssl->freeContext);
    // No digest is named because Ed25519 does its own hashing, which is also why the data goes
    // through the one-shot call below as a whole.
    if (!context || ssl->verifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // Only 1 means a match; 0 is a mismatch and negative values are errors, so a plain truth test
    // would accept an error.
    return ssl->verify(context.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                       std::size_t(signature.size()), reinterpret_cast<const unsigned char*>(data.constData()),
                       std::size_t(data.size()))
        == 1;
}

std::optional<QString> singleFileInstallTarget(const QString& appImage, const QString& runningBinary)
{
    const QFileInfo file(appImage.isEmpty() ? runningBinary : appImage);
    // Links are resolved first, so the real file is replaced rather than the link, and a link in a
    // home folder to a binary under /usr/ is refused below. The path is empty when the file does
    // not exist.
    const QString path = file.canonicalFilePath();
    if (path.isEmpty() || !file.isFile() || file.ownerId() != ::getuid() || !file.isWritable())
        return std::nullopt;
    // The trailing slash keeps a sibling such as /usrlocal/ from matching.
    for (const char* packaged : {"/usr/", "/opt/", "/snap/", "/nix/", "/var/lib/flatpak/"})
        if (path.startsWith(QLatin1String(packaged)))
            return std::nullopt;
    // Replacement renames a new file over the old one, which needs write access to the folder, not
    // just to the file.
    if (::access(QFile::encodeName(file.canonicalPath()).constData(), W_OK) != 0)
        return std::nullopt;
    return path;
}

bool replaceInstalledFile(const QString& target, const QByteArray& contents)
{
    // Keeps the old mode and adds owner read and execute: 0644 becomes 0744.
    const QFile::Permissions permissions = QFile::permissions(target) | QFile::ExeOwner | QFile::ReadOwner;
    QSaveFile file(target);
    // Without a temporary file beside the target, open() fails instead of overwriting in place,
    // which could leave a half-written app.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        return false;
    // Set on the new file before it takes the old one's place, so the app is never left unrunnable.
    if (!file.setPermissions(permissions))
        return false;
    // The rename happens here; on the earlier returns the temporary file is discarded and the
    // target stays untouched.
    return file.commit();
}
