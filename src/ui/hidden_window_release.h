#pragma once
// Lets a window that stays hidden go: once it has been hidden for `after`, `release` destroys it
// with what it shows (its scene, its render thread, its view's items), and the memory this frees
// goes back to the system. Its host makes it again at the next opening, which then costs what a
// first opening does; an opening within `after` finds it as it was.
//   m_release.watch(window.get());   // the release callback resets the host's window

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <functional>

class HiddenWindowRelease final : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds defaultAfter{30};

    explicit HiddenWindowRelease(std::function<void()> release, std::chrono::milliseconds after = defaultAfter,
                                 QObject* parent = nullptr);

    // Follows this window (the one made last) from now on.
    void watch(QWindow* window);
    bool isPending() const { return m_timer.isActive(); }

    // Gives the heap's free pages back to the system, after the QML engine's garbage, its compiled
    // types no view uses and the pixmap cache have gone.
    static void returnFreedMemory();
    // The same a second from now, once what a closed window deletes later has gone.
    static void returnFreedMemorySoon();
    // Gives the heap's free pages back and logs what it still holds: the bytes in use against the
    // free ones between them, which stay resident where they share a page with a live piece (what
    // a window leaves is told apart from what the allocator keeps).
    static void trimHeap();

private:
    void follow();

    std::function<void()> m_release;
    QPointer<QWindow> m_window;
    QTimer m_timer;
};
