#!/usr/bin/python3
# Our app's own windows over AT-SPI, as a screen reader meets them, for script tests:
#   own_accessible.py focused PID          prints the focused element: "ROLE<TAB>NAME<TAB>checked"
#                                          (or "unchecked"); exits 1 when none shows focus
#   own_accessible.py all-focused PID      prints every showing element with the focused state but
#                                          the windows, "ROLE<TAB>NAME" a line: a screen reader
#                                          meets one
#   own_accessible.py window PID TITLE     exits 0 when a showing window of the app is titled TITLE
#   own_accessible.py states PID NAME      prints the states of the app's first showing element
#                                          named NAME, one a line ("enabled", "sensitive", ...)
#   own_accessible.py extents PID NAME     prints "X Y WIDTH HEIGHT", on the screen, of the app's
#                                          first showing element named NAME (a window by its title)
#   own_accessible.py actions PID NAME     prints the actions of the app's first showing element
#                                          named NAME, on one line
#   own_accessible.py unnamed PID TITLE    prints the role of each showing element without a name
#                                          in the app's window titled TITLE, one a line, that a
#                                          screen reader would read as a bare role (panels, boxes,
#                                          buttons, labels; not scroll bars or fillers)
#   own_accessible.py at PID X Y           prints "ROLE<TAB>NAME" of the deepest element of the
#                                          app's showing windows at the screen's point X,Y, as a
#                                          screen reader's pointer review finds it
#   own_accessible.py announcements PID    prints every announcement the app makes on the
#                                          accessibility bus, "POLITENESS<TAB>TEXT" a line, until
#                                          it is ended; "listening" first, once it listens
#   own_accessible.py answers PID STOPFILE prints how long the app takes to answer one question
#                                          over the accessibility bus, asked every 20 ms until
#                                          STOPFILE exists: "asking" once it asks, then
#                                          "MILLISECONDS<TAB>SECONDS SINCE EPOCH"
#                                          a line for the answers slower than 50 ms, then
#                                          "slowest MILLISECONDS". Qt answers on the app's main
#                                          thread: a slow answer is a main thread that was busy.
import os
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

POLITENESS = {1: "polite", 2: "assertive"}
# Qt marks the window that holds the focus as focused too.
WINDOW_ROLES = (Atspi.Role.FRAME, Atspi.Role.WINDOW, Atspi.Role.DIALOG)


def app_of(pid):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except GLib.Error:
            continue
    return None


def showing(element):
    return element.get_state_set().contains(Atspi.StateType.SHOWING)


# The app's showing elements, each before its children.
def showing_elements(element, depth=0):
    if depth > 40:
        return
    try:
        if depth > 0 and not showing(element):
            return
        count = element.get_child_count()
    except GLib.Error:
        return
    if depth > 0:
        yield element
    for index in range(count):
        child = element.get_child_at_index(index)
        if child is not None:
            yield from showing_elements(child, depth + 1)


# The app's first showing element named NAME; None, said on stderr, when there is none.
def showing_named(app, name):
    element = next((e for e in showing_elements(app) if e.get_name() == name), None)
    if element is None:
        print("no showing element named %r" % name, file=sys.stderr)
    return element


# The deepest element with the focused state: Qt marks the window that holds the focus too.
def deepest_focused(app):
    focused = None
    for element in showing_elements(app):
        if element.get_state_set().contains(Atspi.StateType.FOCUSED):
            focused = element
    return focused


# A property of the app's root asked straight over the bus (libatspi keeps what it read before).
def time_answers(pid, stop_file):
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)

    def ask(name, path, interface, method, arguments):
        return bus.call_sync(name, path, interface, method, arguments, None, Gio.DBusCallFlags.NONE, 10000,
                             None).unpack()

    def own_names():
        apps = ask("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root", "org.a11y.atspi.Accessible",
                   "GetChildren", None)[0]
        return [name for name, _ in apps
                if ask("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                       "GetConnectionUnixProcessID", GLib.Variant("(s)", (name,)))[0] == pid]

    names = own_names()
    if not names:
        print("process %d is not on the accessibility bus" % pid, file=sys.stderr)
        return 1
    slowest = 0.0
    print("asking", flush=True)
    while not os.path.exists(stop_file):
        started = time.monotonic()
        try:
            ask(names[0], "/org/a11y/atspi/accessible/root", "org.freedesktop.DBus.Properties", "Get",
                GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "ChildCount")))
        except GLib.Error:
            # The app's objects moved to another name of the bus (its bridge came up anew): an
            # answer that never came from it is no measure; ask its new name.
            names = own_names() or names
            time.sleep(0.02)
            continue
        took = (time.monotonic() - started) * 1000
        slowest = max(slowest, took)
        if took > 50:
            print("%.0f\t%.3f" % (took, time.time()), flush=True)
        time.sleep(0.02)
    print("slowest %.0f" % slowest, flush=True)
    return 0


def main(argv):
    if len(argv) < 3:
        print("usage: own_accessible.py focused|window|announcements PID [TITLE]", file=sys.stderr)
        return 2
    command, pid = argv[1], int(argv[2])
    if command == "announcements":
        def heard(event):
            try:
                if event.source.get_process_id() != pid:
                    return
            except GLib.Error:
                return
            print("%s\t%s" % (POLITENESS.get(event.detail1, str(event.detail1)), event.any_data), flush=True)
        listener = Atspi.EventListener.new(heard)
        listener.register("object:announcement")
        print("listening", flush=True)
        Atspi.event_main()
        return 0
    if command == "answers" and len(argv) == 4:
        return time_answers(pid, argv[3])
    app = app_of(pid)
    if app is None:
        print("process %d is not on the accessibility bus" % pid, file=sys.stderr)
        return 1
    if command == "focused":
        element = deepest_focused(app)
        if element is None:
            return 1
        checked = element.get_state_set().contains(Atspi.StateType.CHECKED)
        print("%s\t%s\t%s" % (element.get_role_name(), element.get_name(), "checked" if checked else "unchecked"))
        return 0
    if command == "all-focused":
        for element in showing_elements(app):
            if element.get_role() in WINDOW_ROLES:
                continue
            if element.get_state_set().contains(Atspi.StateType.FOCUSED):
                print("%s\t%s" % (element.get_role_name(), element.get_name()))
        return 0
    if command == "states" and len(argv) == 4:
        element = showing_named(app, argv[3])
        if element is None:
            return 1
        for state in element.get_state_set().get_states():
            print(state.value_nick)
        return 0
    if command == "extents" and len(argv) == 4:
        element = showing_named(app, argv[3])
        if element is None:
            return 1
        box = Atspi.Component.get_extents(element, Atspi.CoordType.SCREEN)
        print("%d %d %d %d" % (box.x, box.y, box.width, box.height))
        return 0
    if command == "actions" and len(argv) == 4:
        element = showing_named(app, argv[3])
        if element is None:
            return 1
        count = Atspi.Action.get_n_actions(element)
        # The only call that names an action by its index in this version of the bindings.
        warnings.filterwarnings("ignore", category=DeprecationWarning)
        print(" ".join(Atspi.Action.get_action_name(element, index) for index in range(count)))
        return 0
    if command == "unnamed" and len(argv) == 4:
        bare = {"scroll bar", "filler", "unknown"}
        for index in range(app.get_child_count()):
            window = app.get_child_at_index(index)
            if window is None or window.get_name() != argv[3] or not showing(window):
                continue
            for element in showing_elements(window):
                if not (element.get_name() or "").strip() and element.get_role_name() not in bare:
                    print(element.get_role_name())
        return 0
    if command == "at" and len(argv) == 5:
        x, y = int(argv[3]), int(argv[4])
        for index in range(app.get_child_count()):
            element = app.get_child_at_index(index)
            if element is None or not showing(element):
                continue
            for _ in range(40):
                deeper = Atspi.Component.get_accessible_at_point(element, x, y, Atspi.CoordType.SCREEN)
                if deeper is None or deeper == element:
                    break
                element = deeper
            if element != app.get_child_at_index(index):
                print("%s\t%s" % (element.get_role_name(), element.get_name()))
                return 0
        return 1
    if command == "window" and len(argv) == 4:
        for index in range(app.get_child_count()):
            window = app.get_child_at_index(index)
            if window is not None and window.get_name() == argv[3] and showing(window):
                return 0
        return 1
    print("unknown command", file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
