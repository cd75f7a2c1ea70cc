#!/usr/bin/python3
# The text field of another app over AT-SPI, for script tests that check what the app wrote there:
#   editor_text.py text PID             prints the field's whole text
#   editor_text.py select PID TEXT      selects the first occurrence of TEXT in the field
#   editor_text.py editable PID         prints "editable" or "read-only"
#   editor_text.py selected PID         prints the field's selected text (nothing when none)
#   editor_text.py focused PID          exits 0 when a text field of the app has the focus, else 1
#   editor_text.py where PID TEXT       prints "X Y WIDTH HEIGHT" on screen of the first occurrence
#                                       of TEXT in the field
#   editor_text.py extents PID NAME     prints "X Y WIDTH HEIGHT" on screen of the app's first
#                                       showing element named NAME (a button of a panel)
#   editor_text.py shows PID TEXT       exits 0 when a showing element of the app holds TEXT in its
#                                       name or its text (an answer in a card of ours), else 1
#   editor_text.py paragraph-where PID TEXT  prints "X Y WIDTH HEIGHT" on screen of TEXT in the first
#                                       paragraph that holds it (a word processor's document, where
#                                       each paragraph is its own text)
#   editor_text.py time-ends PID WORD   reads the box of the first and of the last character of each
#                                       WORD in the field, one after another (what an underline
#                                       needs of an editor that places no range), and prints
#                                       "COUNT MILLISECONDS"
#   editor_text.py type PID TEXT        types TEXT at the end of the focused text (a line break as
#                                       Return) as a person does: each key once the one before shows
#                                       in the text, read back (an input method may hand an editor
#                                       quick keys out of order); exits 1 when a key shows nothing
#                                       within 60 s
# The field is the app's first element with the text interface and the text role (a GTK text view)
# or a multi-line entry (a page's <textarea> in a browser, whose address bar is a single-line entry);
# exits 1 when the app or its field is not on the accessibility bus.
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def active_window_origin():
    shell = subprocess.run(["xdotool", "getactivewindow", "getwindowgeometry", "--shell"],
                           capture_output=True, text=True, check=True).stdout
    values = dict(line.split("=", 1) for line in shell.split())
    return int(values["X"]), int(values["Y"])


def find_in_app(pid, matches):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is None:
            continue
        try:
            if app.get_process_id() != pid:
                continue
        except gi.repository.GLib.Error:
            continue
        found = first_match(app, matches, 0)
        if found is not None:
            return found
    return None


def first_match(element, matches, depth):
    if depth > 40:
        return None
    try:
        if matches(element):
            return element
        count = element.get_child_count()
    except gi.repository.GLib.Error:
        return None
    for index in range(count):
        child = element.get_child_at_index(index)
        if child is None:
            continue
        found = first_match(child, matches, depth + 1)
        if found is not None:
            return found
    return None


def is_text_field(element):
    if element.get_text_iface() is None:
        return False
    role = element.get_role()
    if role == Atspi.Role.TEXT:
        return True
    return role == Atspi.Role.ENTRY and element.get_state_set().contains(Atspi.StateType.MULTI_LINE)


def named(name):
    def matches(element):
        return element.get_name() == name and element.get_state_set().contains(Atspi.StateType.SHOWING)
    return matches


def paragraph_holding(text):
    def matches(element):
        if element.get_role() != Atspi.Role.PARAGRAPH or element.get_text_iface() is None:
            return False
        return text in Atspi.Text.get_text(element, 0, Atspi.Text.get_character_count(element))
    return matches


def holding(wanted):
    def matches(element):
        if not element.get_state_set().contains(Atspi.StateType.SHOWING):
            return False
        if wanted in (element.get_name() or ""):
            return True
        text = element.get_text_iface()
        return text is not None and wanted in Atspi.Text.get_text(text, 0, Atspi.Text.get_character_count(text))
    return matches


# The deepest showing element of the app with the focused state and text: the field, or the
# paragraph of a word processor's document that has the caret.
def focused_text(pid):
    found = focused_texts(pid)
    return found[-1] if found else find_in_app(pid, is_text_field)


def focused_texts(pid):
    found = []

    def matches(element):
        states = element.get_state_set()
        if not states.contains(Atspi.StateType.SHOWING) and element.get_role() != Atspi.Role.APPLICATION:
            return True  # not searched below
        if states.contains(Atspi.StateType.FOCUSED) and element.get_text_iface() is not None:
            found.append(element)
        return False

    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        try:
            if app is not None and app.get_process_id() == pid:
                walk(app, matches, 0)
        except GLib.Error:
            continue
    return found


def walk(element, stop_at, depth):
    if depth > 40:
        return
    try:
        if stop_at(element):
            return
        count = element.get_child_count()
    except GLib.Error:
        return
    for index in range(count):
        child = element.get_child_at_index(index)
        if child is not None:
            walk(child, stop_at, depth + 1)


# The text of the element and the part of its caret's line before the caret.
def line_before_caret(element):
    whole = Atspi.Text.get_text(element, 0, Atspi.Text.get_character_count(element))
    caret = Atspi.Text.get_caret_offset(element)
    return whole, whole[whole.rfind("\n", 0, caret) + 1:caret]


# Where the caret's line is: the line breaks in the element's text, its place among its siblings
# and how many they are.
def line_position(element):
    parent = element.get_parent()
    return (line_before_caret(element)[0].count("\n"), element.get_index_in_parent(),
            parent.get_child_count() if parent is not None else 0)


def until(holds, what):
    give_up = time.monotonic() + 60
    while time.monotonic() < give_up:
        try:
            if holds():
                return True
        except GLib.Error:
            pass
        time.sleep(0.02)
    print("%s did not show within 60 s" % what, file=sys.stderr)
    return False


def type_read_back(pid, text):
    def key(*names):
        subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)

    element = focused_text(pid)
    if element is None:
        print("no focused text of process %d on the accessibility bus" % pid, file=sys.stderr)
        return 1
    key("ctrl+End")
    state = {"element": element}

    def at_end():
        state["element"] = focused_text(pid) or state["element"]
        return Atspi.Text.get_caret_offset(state["element"]) == Atspi.Text.get_character_count(state["element"])

    if not until(at_end, "Ctrl+End"):
        return 1
    element, typed = state["element"], ""
    for character in text:
        if character == "\n":
            before = line_position(element)
            key("Return")

            # A new line shows as one more line break in the field, or (a word processor's new
            # paragraph, an element of its own) as a paragraph more or further on.
            def new_line():
                state["element"] = focused_text(pid) or state["element"]
                return line_before_caret(state["element"])[1] == "" and line_position(state["element"]) != before

            if not until(new_line, "Return"):
                return 1
            element, typed = state["element"], ""
            continue
        subprocess.run(["xdotool", "type", "--", character], check=True)
        typed += character
        if not until(lambda: line_before_caret(element)[1].endswith(typed), "%r" % typed):
            return 1
    return 0


def main(argv):
    if len(argv) < 3:
        print(__doc__ or "usage: editor_text.py text|select|editable PID [TEXT]", file=sys.stderr)
        return 2
    command, pid = argv[1], int(argv[2])
    if command == "extents" and len(argv) == 4:
        element = find_in_app(pid, named(argv[3]))
        if element is None:
            print("no element named %r of process %d on the accessibility bus" % (argv[3], pid), file=sys.stderr)
            return 1
        box = Atspi.Component.get_extents(element, Atspi.CoordType.SCREEN)
        print(box.x, box.y, box.width, box.height)
        return 0
    if command == "paragraph-where" and len(argv) == 4:
        paragraph = find_in_app(pid, paragraph_holding(argv[3]))
        if paragraph is None:
            print("no paragraph of process %d holds the text" % pid, file=sys.stderr)
            return 1
        start = Atspi.Text.get_text(paragraph, 0, Atspi.Text.get_character_count(paragraph)).find(argv[3])
        box = Atspi.Text.get_range_extents(paragraph, start, start + len(argv[3]), Atspi.CoordType.SCREEN)
        print(box.x, box.y, box.width, box.height)
        return 0
    if command == "focused":
        return 0 if any(is_text_field(element) for element in focused_texts(pid)) else 1
    if command == "type" and len(argv) == 4:
        return type_read_back(pid, argv[3])
    if command == "shows" and len(argv) == 4:
        return 0 if find_in_app(pid, holding(argv[3])) is not None else 1
    field = find_in_app(pid, is_text_field)
    if field is None:
        print("no text field of process %d on the accessibility bus" % pid, file=sys.stderr)
        return 1
    whole = Atspi.Text.get_text(field, 0, Atspi.Text.get_character_count(field))
    if command == "text":
        sys.stdout.write(whole)
        return 0
    if command == "time-ends" and len(argv) == 4:
        starts, at = [], whole.find(argv[3])
        while at >= 0:
            starts.append(at)
            at = whole.find(argv[3], at + len(argv[3]))
        began = time.monotonic()
        for start in starts:
            Atspi.Text.get_character_extents(field, start, Atspi.CoordType.WINDOW)
            Atspi.Text.get_character_extents(field, start + len(argv[3]) - 1, Atspi.CoordType.WINDOW)
        print(len(starts), "%.1f" % ((time.monotonic() - began) * 1000))
        return 0
    if command == "selected":
        if Atspi.Text.get_n_selections(field) > 0:
            chosen = Atspi.Text.get_selection(field, 0)
            sys.stdout.write(whole[chosen.start_offset:chosen.end_offset])
        return 0
    if command == "editable":
        print("editable" if field.get_state_set().contains(Atspi.StateType.EDITABLE) else "read-only")
        return 0
    if command in ("where", "select") and len(argv) == 4:
        start = whole.find(argv[3])
        if start < 0:
            print("the text is not in the field", file=sys.stderr)
            return 1
        end = start + len(argv[3])
        if command == "where":
            try:
                box = Atspi.Text.get_range_extents(field, start, end, Atspi.CoordType.SCREEN)
                print(box.x, box.y, box.width, box.height)
            except GLib.GError:
                # GTK 4 answers only for single characters, in its window's coordinates: the first
                # and the last character make the box, placed by the active window's position.
                first = Atspi.Text.get_character_extents(field, start, Atspi.CoordType.WINDOW)
                last = Atspi.Text.get_character_extents(field, end - 1, Atspi.CoordType.WINDOW)
                left, top = active_window_origin()
                print(left + first.x, top + first.y, last.x + last.width - first.x, max(first.height, last.height))
            return 0
        Atspi.Component.grab_focus(field)
        if Atspi.Text.get_n_selections(field) > 0:
            return 0 if Atspi.Text.set_selection(field, 0, start, end) else 1
        return 0 if Atspi.Text.add_selection(field, start, end) else 1
    print("unknown command", file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
