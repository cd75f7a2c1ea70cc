/*
 * Listens to the X server's recorded input and turns it into signals about clicks, wheel steps and
 * key presses. start() opens two connections: one creates the recording context, the other carries
 * its stream. A socket notifier wakes on the stream, XRecordProcessReplies hands the records to
 * the intercept, and that passes device events to deviceEvent(), which counts clicks and emits.
 * pointerShape() works without start(), over a connection of its own.
 */
#include "platform/linux/x11_mouse_monitor.h"

#include "common/logging.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QStyleHints>

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/extensions/Xfixes.h>
#include <X11/extensions/record.h>

PARLAVENT_LOGGER(lcMouseMonitor, "MouseMonitor")

struct X11MouseMonitor::Recording {
    Display* control = nullptr;
    Display* data = nullptr;
    XRecordContext context = 0;
    std::unique_ptr<QSocketNotifier> notifier;

    // The notifier goes first, as its slot reads from data. The context is disabled through
    // control because data is taken up by the recording while the context is enabled. Either
    // display may be null when start() gave up halfway.
    ~Recording()
    {
        notifier.reset();
        if (control != nullptr && context != 0) {
            XRecordDisableContext(control, context);
            XRecordFreeContext(control, context);
            XFlush(control);
        }
        if (data != nullptr)
            XCloseDisplay(data);
        if (control != nullptr)
            XCloseDisplay(control);
    }
};

struct X11MouseMonitor::CursorReader {
    Display* display = nullptr;
    bool hasFixes = false;

    CursorReader() : display(XOpenDisplay(nullptr))
    {
        int eventBase = 0, errorBase = 0;
        hasFixes = display != nullptr && XFixesQueryExtension(display, &eventBase, &errorBase);
    }
    ~CursorReader()
    {
        if (display != nullptr)
            XCloseDisplay(display);
    }
};

namespace {

Qt::KeyboardModifiers modifiersOf(unsigned state)
{
    Qt::KeyboardModifiers modifiers;
    if (state & ShiftMask)
        modifiers |= Qt::ShiftModifier;
    if (state & ControlMask)
        modifiers |= Qt::ControlModifier;
    if (state & Mod1Mask)
        modifiers |= Qt::AltModifier;
    if (state & Mod4Mask)
        modifiers |= Qt::MetaModifier;
    return modifiers;
}

}  // namespace

X11MouseMonitor::X11MouseMonitor(QObject* parent)
    : MouseMonitor(parent), m_clicks(std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval()))
{
}

X11MouseMonitor::~X11MouseMonitor() = default;

std::optional<PointerShape> X11MouseMonitor::pointerShape()
{
    // A reader that failed to connect is kept as well: later calls then return nothing without
    // trying again.
    if (!m_cursor)
        m_cursor = std::make_unique<CursorReader>();
    if (!m_cursor->hasFixes)
        return std::nullopt;
    XFixesCursorImage* image = XFixesGetCursorImage(m_cursor->display);
    if (image == nullptr)
        return std::nullopt;
    PointerShape shape{
        .name = image->name != nullptr ? QString::fromLatin1(image->name) : QString(),
        .size = QSize(image->width, image->height),
        .hotSpot = QPointF(image->xhot, image->yhot),
    };
    XFree(image);
    return shape;
}

bool X11MouseMonitor::start()
{
    if (m_recording)
        return true;
    // Kept local until everything works: an early return closes what was opened and leaves
    // m_recording empty, so a later start() tries afresh.
    auto recording = std::make_unique<Recording>();
    recording->control = XOpenDisplay(nullptr);
    recording->data = XOpenDisplay(nullptr);
    int major = 0;
    int minor = 0;
    if (recording->control == nullptr || recording->data == nullptr || !XRecordQueryVersion(recording->control, &major, &minor)) {
        qCWarning(lcMouseMonitor) << "The X server offers no RECORD extension: clicks on underlines are not seen";
        return false;
    }
    XRecordRange* range = XRecordAllocRange();
    // Core event codes 2 to 5. KeyRelease (3) lies inside the range and comes too; deviceEvent()
    // drops it.
    range->device_events.first = KeyPress;
    range->device_events.last = ButtonRelease;
    XRecordClientSpec clients = XRecordAllClients;
    recording->context = XRecordCreateContext(recording->control, 0, &clients, 1, &range, 1);
    XFree(range);
    // The context must exist in the server before the other connection names it, and requests on
    // two connections have no order between them.
    XSync(recording->control, False);
    const auto intercept = [](XPointer closure, XRecordInterceptData* data) {
        auto* monitor = reinterpret_cast<X11MouseMonitor*>(closure);
        // data_len counts units of four bytes: an xEvent of 32 bytes needs at least 8. Records of
        // other categories, such as the start of the stream, hold no device event.
        if (data->category == XRecordFromServer && data->data_len * 4 >= sizeof(xEvent)) {
            const auto* event = reinterpret_cast<const xEvent*>(data->data);
            monitor->deviceEvent(event->u.u.type & 0x7f, event->u.u.detail,
                                 QPointF(event->u.keyButtonPointer.rootX, event->u.keyButtonPointer.rootY),
                                 event->u.keyButtonPointer.state, event->u.keyButtonPointer.time);
        }
        XRecordFreeData(data);
    };
    if (recording->context == 0
        || !XRecordEnableContextAsync(recording->data, recording->context, intercept, reinterpret_cast<XPointer>(this))) {
        qCWarning(lcMouseMonitor) << "The X server refused to record the mouse: clicks on underlines are not seen";
        return false;
    }
    Display* data = recording->data;
    recording->notifier = std::make_unique<QSocketNotifier>(ConnectionNumber(data), QSocketNotifier::Read);
    connect(recording->notifier.get(), &QSocketNotifier::activated, this, [data] { XRecordProcessReplies(data); });
    m_recording = std::move(recording);
    // Replies that Xlib has already read into its buffer would not make the socket readable again,
    // so they are handled now.
    XRecordProcessReplies(data);
    return true;
}

void X11MouseMonitor::deviceEvent(int type, int button, QPointF at, unsigned state, unsigned long time)
{
    // Button 3 going down emits otherButtonDown and then otherInput; wheel button 4 emits
    // otherInput alone.
    if (type == KeyPress || (type == ButtonPress && button != Button1)) {
        // Buttons 4 to 7 are the wheel's steps.
        if (type == ButtonPress && (button < 4 || button > 7))
            Q_EMIT otherButtonDown(at);
        Q_EMIT otherInput(at, type == KeyPress);
        return;
    }
    if (button != Button1 || (type != ButtonPress && type != ButtonRelease))
        return;
    MouseButtonEvent event{.down = type == ButtonPress, .at = at, .modifiers = modifiersOf(state)};
    // Only a press is counted, and the release repeats its number: if press() returns 2, the
    // release that follows reports 2 as well.
    if (event.down)
        m_lastCount = m_clicks.press(at, std::chrono::milliseconds(time));
    event.clickCount = m_lastCount;
    Q_EMIT leftButton(event);
}
