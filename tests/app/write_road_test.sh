#!/usr/bin/env bash
# Checking in Write, on the desktop: the app (built with the account service and the hosted API on
# 127.0.0.1) is signed in from the tray; the check shortcut with nothing selected opens Write with
# its note. A sentence typed with a mistake is checked with the Check draft button, reached by
# keys, and Return accepts the fix from the review column, which has the keyboard; a second
# sentence is checked with Ctrl+Return, which leaves the keyboard in the text (what is typed next
# goes on into the draft), and its fix accepted with the mouse on the card's Accept button. The draft's text, read back over AT-SPI, holds the
# fixes, and the text view has the keyboard again: one Ctrl+Z takes the last fix back whole. A
# paragraph with two mistakes, typed right after Ctrl+N, gets one fix accepted and the other
# skipped from its card. In a
# new draft Auto-check is turned on from the toolbar; a sentence typed with the mistake is
# underlined and offered on a card, which a click focuses and Return accepts; Ctrl+Z takes it back.
# The app quits right away and is launched again: the drafts are in Write's sidebar, with the two
# the account holds. One of those is deleted: it stays deleted through a sync and a relaunch, and
# Recently Deleted restores it. The other is edited here while the account's copy changes: the
# conflict sheet shows, and a click on its Use Saved Copy makes the draft the account's text.
#   write_road_test.sh PATH-TO-parlavent   (the app with the local addresses comes from
#   PARLAVENT_LOCAL_SERVICES_APP, the service from PARLAVENT_FAKE_ACCOUNT_SERVICE)
# Failures leave the screen in the build folder (write_road_failure.png).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../support/app/sign_in_road.sh"
source "$here/../support/app/editor_road.sh"
source "$here/../support/app/card_road.sh"

# The draft over AT-SPI: `draft_probe text PID` prints the text of the app's element named
# "Draft"; `draft_probe word PID WORD` the screen box "X Y WIDTH HEIGHT" of WORD's first
# occurrence in it; `draft_probe ending PID END` the box of the first showing element of the Write
# window whose name ends with END (an Auto-check card); `draft_probe press PID END` presses that
# element through its accessible action (a toolbar switch, a button of a panel); `draft_probe row
# PID TITLE` the box of the showing list row named TITLE (a draft in the sidebar or in Recently
# Deleted).
draft_probe() {
    /usr/bin/python3 -W ignore - "$@" <<'PY'
import sys
import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi

def find(element, matches, depth=0):
    if depth > 40:
        return None
    try:
        if matches(element):
            return element
        # What does not show holds nothing to find (and walking it is slow).
        if depth > 0 and not element.get_state_set().contains(Atspi.StateType.SHOWING):
            return None
        count = element.get_child_count()
    except gi.repository.GLib.Error:
        return None
    for index in range(count):
        child = element.get_child_at_index(index)
        found = find(child, matches, depth + 1) if child is not None else None
        if found is not None:
            return found
    return None

def is_draft(element):
    return element.get_name() == "Draft" and element.get_text_iface() is not None

command, pid = sys.argv[1], int(sys.argv[2])
desktop = Atspi.get_desktop(0)
for index in range(desktop.get_child_count()):
    app = desktop.get_child_at_index(index)
    try:
        if app is None or app.get_process_id() != pid:
            continue
    except gi.repository.GLib.Error:
        continue
    draft = find(app, is_draft)
    if draft is None:
        continue
    if command in ("ending", "press", "row"):
        # Within the Write window: Settings may be open beside it.
        end = sys.argv[3]
        window = draft
        while window.get_parent() is not None and window.get_parent().get_role() != Atspi.Role.APPLICATION:
            window = window.get_parent()
        if command == "row":
            wanted = lambda e: e.get_role() == Atspi.Role.LIST_ITEM and e.get_name() == end
        elif command == "press":
            # What a press reaches: a control with an action, not a heading of the same name.
            wanted = lambda e: e.get_name().endswith(end) and e.get_action_iface() is not None \
                and Atspi.Action.get_n_actions(e) > 0
        else:
            wanted = lambda e: e.get_name().endswith(end)
        found = find(window, lambda e: wanted(e) and e.get_state_set().contains(Atspi.StateType.SHOWING))
        if found is None:
            sys.exit(1)
        if command == "press":
            Atspi.Action.do_action(found, 0)
            sys.exit(0)
        box = Atspi.Component.get_extents(found, Atspi.CoordType.SCREEN)
        print(box.x, box.y, box.width, box.height)
        sys.exit(0)
    text = Atspi.Text.get_text(draft, 0, Atspi.Text.get_character_count(draft))
    if command == "text":
        print(text)
        sys.exit(0)
    start = text.find(sys.argv[3])
    if start < 0:
        sys.exit(1)
    box = Atspi.Text.get_range_extents(draft, start, start + len(sys.argv[3]), Atspi.CoordType.SCREEN)
    print(box.x, box.y, box.width, box.height)
    sys.exit(0)
sys.exit(1)
PY
}
draft_text() { draft_probe text "$1"; }
# Waits until the draft holds the expected text.
expect_text() { editor_road_expect_text "$1" draft_text "$pid"; }
# Whether the name of the app's focused element ends with END.
focused_ends() { [[ $(/usr/bin/python3 -W ignore "$here/../support/app/own_accessible.py" focused "$pid" 2>/dev/null | cut -f2) == *"$1" ]]; }
app_in_front() { [[ $(sign_in_road_active_pid) == "$pid" ]]; }

# Whether the lower part of a screen box holds the issue underline's reddish ink.
underlined() {
    local x="$1" y="$2" w="$3" h="$4" shot="$work/underline.png"
    import -window root "$shot"
    convert "$shot" -crop "${w}x$((h / 2 + 3))+${x}+$((y + h / 2))" +repage -depth 8 txt:- \
        | awk -F'[(),]' 'NR > 1 && $3 > $4 + 50 && $3 > $5 + 50 { found = 1 } END { exit !found }'
}

wrong="sentense" right="sentence"
first="The first $wrong is here."
second=" A second $wrong follows."

# Checks the draft, with Ctrl+Return or (`check_draft button`) the Check draft button reached by
# Ctrl+Tab out of the text and pressed with Space; the fake service finds COUNT mistakes (1 when
# not given).
check_draft() {
    local checks way="$1" count="${2:-1}"
    checks=$(sign_in_road_log_count "Manual input detection complete")
    if [[ $way == button ]]; then
        xdotool key --clearmodifiers ctrl+Tab
        sign_in_road_until "$SIGN_IN_ROAD_WAIT" focused_ends "Check draft" || { echo "FAIL: Ctrl+Tab did not reach Check draft"; return 1; }
        xdotool key space
    else
        xdotool key --clearmodifiers ctrl+Return
    fi
    sign_in_road_wait_for_more "Manual input detection complete" "$checks" 150
    grep "Manual input detection complete" "$work/app.log" | tail -1 | grep -q " $count suggestion(s)" \
        || { echo "FAIL: the check did not find $count mistake(s)"; return 1; }
    card_road_settled "Accept" >/dev/null  # the column settles
}

SIGN_IN_ROAD_SERVICE_ARGS=(--fix "$wrong" "$right" --drafts)
# Checking only: the inline features, which follow any field on their own, stay off.
SIGN_IN_ROAD_DEFAULTS='{"inlineOn": false, "autoCheckDefaultSettled": true, "predictOn": false}'
sign_in_road_require write_road_failure.png

# The check shortcut, pressed until Write shows: an app that has just started may not have taken
# its shortcuts yet. Each press is given 10 s, so that a second one never closes what the first opened.
open_write() {
    local shown
    shown=$(sign_in_road_log_count "Write window shown")
    for _ in $(seq 6); do
        xdotool key --clearmodifiers ctrl+shift+super+d
        sign_in_road_wait_for_more "Write window shown" "$shown" 100 >/dev/null 2>&1 && return 0
    done
    echo "FAIL: the check shortcut did not open Write"
    return 1
}

# Nothing is selected anywhere: the check shortcut opens Write, which has the keyboard.
open_write
sign_in_road_until "$SIGN_IN_ROAD_WAIT" app_in_front || { echo "FAIL: Write is not in front"; exit 1; }
expect_text ""
echo "ok: Write opened"

# The keyboard: Return on the focused card writes the fix.
xdotool type --delay 30 "$first"
expect_text "$first"
check_draft button
accepted=$(sign_in_road_log_count "Manual input: accepted suggestion")
xdotool key Return
sign_in_road_wait_for_more "Manual input: accepted suggestion" "$accepted"
expect_text "${first//$wrong/$right}"
echo "ok: accepted with Return"

# The text view has the keyboard again; the mouse accepts the next fix.
xdotool key --clearmodifiers ctrl+End
xdotool type --delay 30 "$second"
expect_text "${first//$wrong/$right}$second"
check_draft keys
# Checked without leaving the text: the next keys go on into the draft.
xdotool type --delay 30 "!"
expect_text "${first//$wrong/$right}$second!"
xdotool key BackSpace
expect_text "${first//$wrong/$right}$second"
echo "ok: the keys stay in the text after Ctrl+Return"
read -r x y w h < <(editor_text extents "$pid" "Accept") || { echo "FAIL: no Accept button on screen"; exit 1; }
accepted=$(sign_in_road_log_count "Manual input: accepted suggestion")
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
sign_in_road_wait_for_more "Manual input: accepted suggestion" "$accepted"
fixed="${first//$wrong/$right}${second//$wrong/$right}"
expect_text "$fixed"
echo "ok: accepted with the mouse"

# The last fix is one step of the draft's undo.
xdotool key --clearmodifiers ctrl+z
expect_text "${first//$wrong/$right}$second"
echo "ok: one undo"

# Two mistakes in one paragraph: Return accepts the first fix, the second card's Skip leaves its
# sentence as it is.
kept="The third $wrong stays." skipped=" The fourth $wrong is skipped."
xdotool key --clearmodifiers ctrl+n
expect_text ""
xdotool type --delay 30 "$kept$skipped"
expect_text "$kept$skipped"
check_draft button 2
accepted=$(sign_in_road_log_count "Manual input: accepted suggestion")
xdotool key Return
sign_in_road_wait_for_more "Manual input: accepted suggestion" "$accepted"
expect_text "${kept//$wrong/$right}$skipped"
skips=$(sign_in_road_log_count "Manual input: skipped suggestion, 0 remaining")
# The card after an accepted one reaches the accessibility bus late on a busy machine.
read -r x y w h < <(card_road_settled "Skip") || { echo "FAIL: no Skip button on screen"; exit 1; }
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
sign_in_road_wait_for_more "Manual input: skipped suggestion, 0 remaining" "$skips"
expect_text "${kept//$wrong/$right}$skipped"
echo "ok: one fix accepted, the other skipped"

# Auto-check in a new draft: turned on from the toolbar, it underlines the mistake soon after the
# typing pauses and offers it on a card; a click gives the card the keyboard and Return writes the
# fix, which one Ctrl+Z takes back.
typed="Auto-check finds this $wrong too."
xdotool key --clearmodifiers ctrl+n
expect_text ""
draft_probe press "$pid" "Auto-check" || { echo "FAIL: no Auto-check switch"; exit 1; }
sign_in_road_until "$SIGN_IN_ROAD_WAIT" draft_probe press "$pid" "Turn On" || { echo "FAIL: Auto-check did not ask to turn on"; exit 1; }
answered=$(sign_in_road_log_count "Inline request answered")
xdotool type --delay 30 "$typed"
paused=$(date +%s%3N)
expect_text "$typed"
sign_in_road_wait_for_more "Inline request answered" "$answered" 100
sign_in_road_until "$SIGN_IN_ROAD_WAIT" draft_probe ending "$pid" "replace $wrong with $right" >/dev/null 2>&1 \
    || { echo "FAIL: no Auto-check card for the mistake"; exit 1; }
card="$(draft_probe ending "$pid" "replace $wrong with $right")"
read -r x y w h < <(draft_probe word "$pid" "$wrong") || { echo "FAIL: the mistake is not in the draft"; exit 1; }
sign_in_road_until "$SIGN_IN_ROAD_WAIT" underlined "$x" "$y" "$w" "$h" || { echo "FAIL: the mistake is not underlined"; exit 1; }
# The app's answer, by its log's clock: the marks follow it at once (the probes above are slow).
# Printed, not limited (the machine decides it): about 2 s after the pause for a person.
answered_at="$(grep "Inline request answered" "$work/app.log" | tail -1 | cut -c1-23)"
waited=$(($(date -d "$answered_at" +%s%3N) - paused))
echo "ok: Auto-check underlined the mistake ${waited} ms after the pause and shows its card"

read -r x y w h <<<"$card"
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
sleep 0.3  # a person's pace from the click to the key: nothing on the bus tells that the card has the keys
xdotool key Return
expect_text "${typed//$wrong/$right}"
echo "ok: accepted from the card with Return"
xdotool key --clearmodifiers ctrl+z
expect_text "$typed"
echo "ok: one undo"

# Quits the app and launches it again with Write shown; waits for the draft pass that showing
# Write runs to list the account's drafts.
relaunch() {
    local listed
    kill -TERM "$pid"
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" app_ended || { echo "FAIL: the app did not quit"; exit 1; }
    listed=$(service_count "request: GET /v1/drafts$")
    "$PARLAVENT_LOCAL_SERVICES_APP" >"$work/app.log" 2>&1 &
    pid=$!
    sign_in_road_wait_for "$work/app.log" "start: services up" 300
    open_write
    wait_service_more "request: GET /v1/drafts$" "$listed"
}
app_ended() { ! kill -0 "$pid" 2>/dev/null; }
service_count() { grep -c -- "$1" "$SIGN_IN_ROAD_SERVICE_LOG" || true; }
service_saw_more() { [[ $(service_count "$1") -gt $2 ]]; }
wait_service_more() {
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" service_saw_more "$1" "$2" && return 0
    echo "FAIL: the service saw no new '$1':"; cat "$SIGN_IN_ROAD_SERVICE_LOG"
    return 1
}
row_shown() { draft_probe row "$pid" "$1" >/dev/null 2>&1; }
row_gone() { ! row_shown "$1"; }
# Waits until the Write window shows a row named TITLE, or with `gone` until it shows none.
wait_for_row() {
    local title="$1" want="${2:-shown}"
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" "row_$want" "$title" && return 0
    echo "FAIL: no row \"$title\" is $want in Write"
    return 1
}
draft_opened() { [[ $(draft_text "$pid" 2>/dev/null | head -1) == "$1" ]]; }
click_row() {
    local x y w h
    read -r x y w h < <(draft_probe row "$pid" "$1") || { echo "FAIL: no row \"$1\" on screen"; return 1; }
    xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
}

# Quit at once: the drafts are saved on the way out and are in Write's sidebar after a relaunch,
# with the account's two.
relaunch
for title in "${first//$wrong/$right}$second" "$typed" "Trip plan" "Shopping"; do
    wait_for_row "$title" || { echo "FAIL: no draft \"$title\" after the relaunch"; exit 1; }
done
echo "ok: the drafts survived a relaunch"

# A draft deleted here goes to the account's trash and stays deleted through the next passes;
# Recently Deleted brings it back.
trip=3f2504e0-4f89-41d3-9a0c-0305e82c3301 shopping=7c9e6679-7425-40de-944b-e07fc1f90ae7
click_row "Trip plan"
sign_in_road_until "$SIGN_IN_ROAD_WAIT" draft_opened "Trip plan" || { echo "FAIL: a click on its row did not open Trip plan"; exit 1; }
deletions=$(service_count "request: DELETE /v1/drafts/$trip")
xdotool key Delete
wait_service_more "request: DELETE /v1/drafts/$trip" "$deletions"
wait_for_row "Trip plan" gone
relaunch
wait_for_row "Shopping"
wait_for_row "Trip plan" gone
echo "ok: the deleted draft stayed deleted after a sync and a relaunch"
draft_probe press "$pid" "Recently Deleted" || { echo "FAIL: no Recently Deleted"; exit 1; }
wait_for_row "Trip plan"
sign_in_road_until "$SIGN_IN_ROAD_WAIT" draft_probe press "$pid" "Restore “Trip plan”"
draft_probe press "$pid" "Back to Drafts" || { echo "FAIL: no way back to the drafts"; exit 1; }
wait_for_row "Trip plan"
echo "ok: restored from Recently Deleted"

# Changed in two places: this computer edits a draft and the account's copy changes before the
# edit is sent (as another computer would save it); the sheet compares them and Use Saved Copy takes the
# account's.
click_row "Shopping"
expect_text $'Shopping\nMilk'
read -r x y w h < <(draft_probe word "$pid" "Milk") || { echo "FAIL: no Milk in the draft"; exit 1; }
xdotool mousemove $((x + w + 2)) $((y + h / 2)) click 1
xdotool key --clearmodifiers End
xdotool type --delay 30 " and eggs"
# At once, before the edit's push (3 s after the last key); the read back comes after.
curl --silent --fail -X POST --data-binary $'Shopping\nMilk\nBread' \
    "http://127.0.0.1:$PARLAVENT_LOCAL_SERVICES_PORT/fake/drafts/$shopping/edit" >/dev/null
expect_text $'Shopping\nMilk and eggs'
# The sheet's button, clicked where the sheet says it is once the window manager has placed it.
read -r x y w h < <(card_road_settled "Use Saved Copy") || { echo "FAIL: no conflict sheet"; exit 1; }
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
expect_text $'Shopping\nMilk\nBread'

echo "ok: a conflict with the account resolved with the saved copy"
echo "PASS"
