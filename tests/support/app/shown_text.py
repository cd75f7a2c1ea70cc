#!/usr/bin/python3
# Whether an app shows a text, over AT-SPI, for script tests that check what a card of ours drew:
#   shown_text.py PID TEXT    exits 0 when a showing element of the app's tree holds TEXT in its
#                             text or its name, else 1
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def holds(element, wanted):
    if not element.get_state_set().contains(Atspi.StateType.SHOWING):
        return False
    if wanted in (element.get_name() or ""):
        return True
    text = element.get_text_iface()
    if text is None:
        return False
    return wanted in Atspi.Text.get_text(text, 0, Atspi.Text.get_character_count(text))


def found_below(element, wanted, depth):
    if depth > 40:
        return False
    try:
        if holds(element, wanted):
            return True
        count = element.get_child_count()
    except gi.repository.GLib.Error:
        return False
    for index in range(count):
        child = element.get_child_at_index(index)
        if child is not None and found_below(child, wanted, depth + 1):
            return True
    return False


def main(argv):
    if len(argv) != 3:
        print("usage: shown_text.py PID TEXT", file=sys.stderr)
        return 2
    pid, wanted = int(argv[1]), argv[2]
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        try:
            if app is not None and app.get_process_id() == pid and found_below(app, wanted, 0):
                return 0
        except gi.repository.GLib.Error:
            continue
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
