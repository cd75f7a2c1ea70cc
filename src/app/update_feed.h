#pragma once
// The pieces of the self-updater that hold no state: the feed's one entry, the Ed25519 check of
// a download, and the replacement of a single-file install.
//
// The feed is a JSON object naming the newest release:
//   {"version": "2.4.0", "build": "500", "url": "https://…/Parlavent-x86_64.AppImage",
//    "size": 48213504, "signature": "<base64 Ed25519 signature of the file>",
//    "page": "https://parlavent.com/download", "notes": "https://parlavent.com/changelog/2.4.0"}
// "build", "page" and "notes" may be left out; the other keys are required.

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

// How an update cycle ended; stands in for an update framework's error codes.
enum class UpdateOutcome {
    noUpdateFound,          // the feed names no newer version
    installCancelled,       // the user turned the update down
    installDeferred,        // the install was left to the download page (not a single-file install)
    feedUnreachable,        // the feed could not be fetched
    feedUnreadable,         // the feed is not the object above
    downloadFailed,         // the file could not be fetched
    truncatedDownload,      // fewer (or more) bytes than the feed names
    badSignature,           // the file is not signed by the maker's key
    installFailed,          // the file could not be put in place
};

// Whether the feed or a download may be fetched from `url`: https, or plain http to this machine
// only (a test's server). Redirects are held to the same rule.
bool isUpdateAddress(const QUrl& url);

// Whether a cycle's outcome is shown as a failed check: a missing outcome, no update found, a
// cancelled or deferred install are not.
bool isUpdateFailure(std::optional<UpdateOutcome> outcome);

struct UpdateFeedItem {
    QString version;
    std::optional<QString> build;
    QUrl url;
    qint64 size = 0;
    QByteArray signature;
    std::optional<QUrl> page;
    // What changed in the release.
    std::optional<QUrl> notes;

    // None when the bytes are not such an object (bad JSON, a missing key, a non-positive size,
    // a signature that is not 64 bytes of base64, a download URL that is no update address, a
    // page that is not http(s)).
    static std::optional<UpdateFeedItem> parse(const QByteArray& bytes);
};

// A found release, as the user is asked about it before anything is downloaded.
struct UpdateOffer {
    QString version;
    QString installedVersion;
    std::optional<QUrl> notes;
    // True: the file is replaced and the app relaunched; false: the download page opens.
    bool installs = false;

    friend bool operator==(const UpdateOffer&, const UpdateOffer&) = default;
};

// Whether `signature` is an Ed25519 signature of `data` by `publicKey` (32 raw bytes).
bool verifyUpdateSignature(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKey);

// The file the running app was started from, when the updater may replace it: a regular file
// owned by this user, writable, in a folder this user may write to, not under /usr, /opt or
// another package's tree. `appImage` is the AppImage runtime's "APPIMAGE" value, when set; the
// running binary otherwise.
std::optional<QString> singleFileInstallTarget(const QString& appImage, const QString& runningBinary);

// Replaces `target` with `contents` atomically (a file beside it, renamed over it), keeping it
// executable. Returns false and leaves `target` as it was on any failure.
bool replaceInstalledFile(const QString& target, const QByteArray& contents);
