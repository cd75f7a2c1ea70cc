#include "platform/linux/x11_pasteboard.h"

#include "common/logging.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>

#include <X11/Xatom.h>
#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>

PARLAVENT_LOGGER(lcPasteboard, "Pasteboard")

namespace {

// Our content on the selection. X11 clients fetch data when they paste, through this object;
// each fetch of a data type (not the list of types) is noted.
class FetchNotingMimeData final : public QMimeData {
public:
    explicit FetchNotingMimeData(std::shared_ptr<bool> fetched) : m_fetched(std::move(fetched)) {}

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override
    {
        *m_fetched = true;
        return QMimeData::retrieveData(mimeType, type);
    }

private:
    std::shared_ptr<bool> m_fetched;
};

// Targets that ask the owner to do something or to describe its selection (ICCCM, and the
// clipboard managers' SAVE_TARGETS); Qt lists them beside the data types. They hold no content:
// saved and put back they would be served as data in place of the owner's answers.
bool isSelectionPseudoTarget(const QString& type)
{
    static const QStringList pseudoTargets{QStringLiteral("TARGETS"),        QStringLiteral("MULTIPLE"),
                                           QStringLiteral("TIMESTAMP"),      QStringLiteral("SAVE_TARGETS"),
                                           QStringLiteral("DELETE"),         QStringLiteral("INSERT_SELECTION"),
                                           QStringLiteral("INSERT_PROPERTY")};
    return pseudoTargets.contains(type);
}

Display* qtDisplay()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

// The bits of a resource id that name the client it belongs to: the server hands each client one
// range of ids.
quint64 clientBits(Display* display)
{
    return ~quint64(xcb_get_setup(XGetXCBConnection(display))->resource_id_mask);
}

// Whether the server names a window of this process as the clipboard's owner. Qt's own answer is
// only what it asked for.
bool clipboardOwnedHere(Display* display)
{
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    const Window owner = XGetSelectionOwner(display, clipboard);
    const quint64 ours = xcb_get_setup(XGetXCBConnection(display))->resource_id_base;
    return owner != None && (quint64(owner) & clientBits(display)) == (ours & clientBits(display));
}

// Qt dates its selection requests with the time of the last X event it handled, and the server
// ignores a request dated before the selection's last change: after another app's copy that Qt
// has not heard of yet, taking the clipboard fails. A property change on the root window (which Qt
// watches) brings a notice with the server's time, and Qt takes its time from it.
void catchUpWithServerTime(Display* display)
{
    const Atom marker = XInternAtom(display, "_PARLAVENT_TIME", False);
    XChangeProperty(display, DefaultRootWindow(display), marker, XA_INTEGER, 32, PropModeAppend, nullptr, 0);
    XSync(display, False);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

X11Pasteboard::X11Pasteboard(QObject* parent) : Pasteboard(parent), m_clipboard(QGuiApplication::clipboard())
{
    connect(m_clipboard, &QClipboard::changed, this, [this](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard)
            ++m_changeCount;
    });
}

QList<QStringList> X11Pasteboard::itemTypes()
{
    const QMimeData* mime = m_clipboard->mimeData(QClipboard::Clipboard);
    if (!mime)
        return {};
    QStringList formats = mime->formats();
    formats.removeIf(isSelectionPseudoTarget);
    return formats.isEmpty() ? QList<QStringList>{} : QList<QStringList>{formats};
}

std::optional<QByteArray> X11Pasteboard::data(qsizetype item, const QString& type)
{
    const QMimeData* mime = m_clipboard->mimeData(QClipboard::Clipboard);
    if (item != 0 || !mime || isSelectionPseudoTarget(type) || !mime->hasFormat(type))
        return std::nullopt;
    QByteArray bytes = mime->data(type);
    // A failed conversion and empty data look alike here; the marker types are empty by design.
    if (bytes.isEmpty() && type != PasteboardType::transient && type != PasteboardType::concealed)
        return std::nullopt;
    return bytes;
}

bool X11Pasteboard::write(const QList<PasteboardItem>& items, PasteboardWriteOptions)
{
    // No clipboard sharing between machines exists here, so currentHostOnly needs nothing.
    if (items.isEmpty()) {
        m_clipboard->clear(QClipboard::Clipboard);
        return !m_clipboard->ownsClipboard();
    }
    m_fetched = std::make_shared<bool>(false);
    Display* display = qtDisplay();
    // Twice at most: the second time after catching up with the server's time.
    for (int attempt = 0;; ++attempt) {
        m_clipboard->setMimeData(mimeData(items), QClipboard::Clipboard);
        const bool owned = m_clipboard->ownsClipboard() && (!display || clipboardOwnedHere(display));
        if (owned || attempt == 1 || !display) {
            if (!owned)
                qCWarning(lcPasteboard) << "write: the clipboard was not taken";
            return owned;
        }
        catchUpWithServerTime(display);
    }
}

QMimeData* X11Pasteboard::mimeData(const QList<PasteboardItem>& items) const
{
    auto* mime = new FetchNotingMimeData(m_fetched);
    bool concealed = false;
    // One selection holds one item: later items add only the types the first lacks.
    for (const auto& item : items) {
        for (const auto& entry : item) {
            if (isSelectionPseudoTarget(entry.type) || mime->hasFormat(entry.type))
                continue;
            mime->setData(entry.type, entry.data);
            concealed = concealed || entry.type == PasteboardType::concealed;
        }
    }
    if (items.size() > 1)
        qCInfo(lcPasteboard) << "write:" << items.size() << "items merged into the one the clipboard holds";
    if (concealed && !mime->hasFormat(PasteboardType::passwordManagerHint))
        mime->setData(PasteboardType::passwordManagerHint, QByteArrayLiteral("secret"));
    return mime;
}

bool X11Pasteboard::isOwnedByClientOf(quint64 window)
{
    Display* display = qtDisplay();
    if (!display || window == 0)
        return false;
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    const Window owner = clipboard != None ? XGetSelectionOwner(display, clipboard) : None;
    if (owner == None)
        return false;
    // An app's clipboard owner is often a hidden window of its own, not the window the user sees.
    return (quint64(owner) & clientBits(display)) == (window & clientBits(display));
}
