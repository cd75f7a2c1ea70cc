#include "ui/hidden_window_release.h"

#include "ui/qml_engine.h"
#include "ui/release_hold.h"

#include "common/logging.h"

#include <QCoreApplication>
#include <QPixmapCache>
#include <QQmlEngine>

#include <malloc.h>

PARLAVENT_LOGGER(lcMemory, "Memory")

HiddenWindowRelease::HiddenWindowRelease(std::function<void()> release, std::chrono::milliseconds after, QObject* parent)
    : QObject(parent), m_release(std::move(release))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(after);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        ReleaseHold::runWhenFree(this, [this] {
            if (!m_window || m_window->isVisible())
                return;
            m_window = nullptr;
            m_release();
            // The window's objects go at the next turn of the event loop (deleteLater); the memory
            // they held is given back once they have.
            returnFreedMemorySoon();
        });
    });
}

void HiddenWindowRelease::watch(QWindow* window)
{
    if (m_window == window)
        return;
    if (m_window)
        disconnect(m_window, &QWindow::visibleChanged, this, &HiddenWindowRelease::follow);
    m_window = window;
    if (window)
        connect(window, &QWindow::visibleChanged, this, &HiddenWindowRelease::follow);
    follow();
}

void HiddenWindowRelease::follow()
{
    if (m_window && !m_window->isVisible())
        m_timer.start();
    else
        m_timer.stop();
}

void HiddenWindowRelease::returnFreedMemorySoon()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        QTimer::singleShot(std::chrono::seconds(1), app, [app] { ReleaseHold::runWhenFree(app, &HiddenWindowRelease::returnFreedMemory); });
}

void HiddenWindowRelease::returnFreedMemory()
{
    // The compiled types of views no longer shown go with the objects that used them; a later
    // opening loads them again from the library's compiled units.
    QQmlEngine& engine = sharedQmlEngine();
    engine.collectGarbage();
    engine.trimComponentCache();
    QPixmapCache::clear();
    trimHeap();
}

void HiddenWindowRelease::trimHeap()
{
    malloc_trim(0);
    const struct mallinfo2 heap = mallinfo2();
    qCInfo(lcMemory).nospace() << "trim: the heap holds " << heap.uordblks / 1024 << " KiB in use, " << heap.fordblks / 1024
                               << " KiB free between, " << heap.hblkhd / 1024 << " KiB in blocks of their own";
}
