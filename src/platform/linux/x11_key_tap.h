#pragma once
// The key tap on an X11 desktop: synchronous passive grabs of the watched keys on the window that
// holds the keyboard focus (taken again on the next one when the focus moves), so that a grab
// that becomes active moves no focus and the app hears nothing of a key it never gets. The server then freezes the keyboard at each of their presses and hands the event to
// us first; the handler's verdict either replays it to the focused window (pass) or lets the
// keyboard go on without it (swallow). Each key is grabbed with any modifiers; when another
// client holds some of its combinations (the window manager keeps Alt+Tab), every other
// combination is grabbed one by one and those stay with their holder. Runs its own connection
// to the X server, read on the main thread; the keymap is read at each start.

#include "platform/key_tap.h"

#include <QObject>

#include <memory>

class PostedKeyRegistry;

class X11KeyTap final : public QObject, public KeyTap {
    Q_OBJECT
public:
    explicit X11KeyTap(PostedKeyRegistry& postedKeys, QObject* parent = nullptr);
    ~X11KeyTap() override;

    bool start(const std::vector<Qt::Key>& watched, Handler handler) override;
    void stop() override;
    bool isRunning() const override;

private:
    void readEvents();
    void followFocus();

    struct Private;
    std::unique_ptr<Private> d;
};
