#pragma once
// The system clipboard: items of typed data (MIME types), a count of changes, and the marker types
// that tell clipboard managers and history tools to skip content.

#include <QObject>

// One clipboard item: the types it declares, in order, each with its data.
struct PasteboardEntry {
    QString type;
    QByteArray data;
    friend bool operator==(const PasteboardEntry&, const PasteboardEntry&) = default;
};
using PasteboardItem = QList<PasteboardEntry>;

namespace PasteboardType {
inline const QString plainText = QStringLiteral("text/plain");
inline const QString fileUrls = QStringLiteral("text/uri-list");
// Published conventions by which clipboard managers leave content out of their history.
inline const QString transient = QStringLiteral("org.nspasteboard.TransientType");
inline const QString concealed = QStringLiteral("org.nspasteboard.ConcealedType");
// KDE's form of the concealed marker, with the data "secret".
inline const QString passwordManagerHint = QStringLiteral("x-kde-passwordManagerHint");
}  // namespace PasteboardType

// Options of a write that replaces the clipboard's content.
struct PasteboardWriteOptions {
    // Keep the content off the user's other devices (no clipboard sharing).
    bool currentHostOnly = false;
};

class Pasteboard : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The items on the clipboard, each with the types it declares, in order.
    virtual QList<QStringList> itemTypes() = 0;
    // The data of one type of one item; none when the owner gives no data for it.
    virtual std::optional<QByteArray> data(qsizetype item, const QString& type) = 0;
    // Grows by at least one with every change of the clipboard's content, ours or another app's.
    virtual qint64 changeCount() = 0;
    // Replaces the clipboard's content with `items` (none empties it). False when the write was
    // refused; the content is then unknown.
    virtual bool write(const QList<PasteboardItem>& items, PasteboardWriteOptions options = {}) = 0;
    // Whether the clipboard's content is held by the client that made `window` (X11: the same
    // connection to the X server), as after that app's copy. False when another client or nobody
    // holds it, or when the port cannot tell.
    virtual bool isOwnedByClientOf(quint64 window)
    {
        Q_UNUSED(window);
        return false;
    }
    // Whether another app has fetched the content of our last write. A clipboard that hands its
    // content over when it is written answers true; X11 apps fetch it only when they paste.
    virtual bool contentFetched() { return true; }

    // The plain text of the first item that has one.
    std::optional<QString> string();
    // Whether an item offers a type.
    bool offers(const QString& type);
};
