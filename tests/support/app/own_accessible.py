#!/usr/bin/python3
# Our app's own windows over AT-SPI, as a screen reader meets them, for script tests:
#   own_accessible.py focused PID          prints the focused element: "ROLE<TAB>NAME<TAB>checked"
#                                          (or "unchecked"); exits 1 when none shows focus
#   own_accessible.py window PID TITLE     exits 0 when a showing window of the app is titled TITLE
#   own_accessible.py announcements PID    prints every announcement the app makes on the
#                                          accessibility bus, "POLITENESS<TAB>TEXT" a line, until
#                                          it is ended; "listening" first, once it listens
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

POLITENESS = {1: "polite", 2: "assertive"}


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


# The deepest showing element with the focused state: Qt marks the window that holds the focus too.
def deepest_focused(element, depth):
    if depth > 40:
        return None
    try:
        states = element.get_state_set()
        if depth > 0 and not states.contains(Atspi.StateType.SHOWING):
            return None
        count = element.get_child_count()
    except GLib.Error:
        return None
    for index in range(count):
        child = element.get_child_at_index(index)
        if child is None:
            continue
        found = deepest_focused(child, depth + 1)
        if found is not None:
            return found
    return element if states.contains(Atspi.StateType.FOCUSED) else None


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
    app = app_of(pid)
    if app is None:
        print("process %d is not on the accessibility bus" % pid, file=sys.stderr)
        return 1
    if command == "focused":
        element = deepest_focused(app, 0)
        if element is None:
            return 1
        checked = element.get_state_set().contains(Atspi.StateType.CHECKED)
        print("%s\t%s\t%s" % (element.get_role_name(), element.get_name(), "checked" if checked else "unchecked"))
        return 0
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
