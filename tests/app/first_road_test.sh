#!/usr/bin/env bash
# A new user's first road, on a desktop whose accessibility switch is off (org.a11y.Status
# IsEnabled false, as a fresh Xfce or openbox session has it), with a sentence selected in mousepad:
#   1. the check shortcut opens Setup at its sign-in step; the user goes to its Accessibility step
#      from the sidebar, and "Grant Access…", clicked with the mouse, turns the switch on and the
#      page turns to "Access is on";
#   2. signed in from the tray, the shortcut checks the selection;
#   3. the tray's Check, Translate and Pronounce tiles, clicked with the mouse, read mousepad's
#      selection (not the tray's own panel) and open the popup, Translate and Pronounce.
#   first_road_test.sh PATH-TO-parlavent   (the app with the local addresses comes from
#   PARLAVENT_LOCAL_SERVICES_APP, the service from PARLAVENT_FAKE_ACCOUNT_SERVICE)
# PARLAVENT_SHOTS=FOLDER keeps a picture of the Accessibility page there; failures leave the screen in the build
# folder (first_road_failure.png).
set -euo pipefail
if [[ -z ${DISPLAY:-} ]]; then
    echo "SKIP: needs the desktop of scripts/with-desktop.sh"
    exit 0
fi
for tool in xdotool curl dbus-send mousepad import convert secret-tool /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/install-deps.sh)"; exit 1; }
done
: "${PARLAVENT_LOCAL_SERVICES_APP:?set where the test is registered}" "${PARLAVENT_FAKE_ACCOUNT_SERVICE:?}" "${PARLAVENT_LOCAL_SERVICES_PORT:?}"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../support/app/sign_in_road.sh"
source "$here/../support/app/editor_road.sh"
source "$here/../support/app/card_road.sh"
accessible() { editor_text "$@"; }

selected="This sentense has one mistake."
sign_in_road_begin first_road_failure.png
log="$work/app.log"

accessibility_is_on() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Get \
        string:org.a11y.Status string:IsEnabled | grep -q "boolean true"
}
count() { grep -cF -- "$1" "$log" || true; }
seen_more() { [[ $(count "$1") -gt $2 ]]; }
# Waits until the log has the line more often than `before`.
wait_more() {
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" seen_more "$1" "$2" && return 0
    echo "FAIL: '$text' not seen again"
    return 1
}
# Clicks the centre of the app's showing element with the accessible name, once it shows.
click_named() {
    local extents
    extents=$(card_road_element "$1") || return 1
    card_road_click "$extents"
}
# mousepad in front, with the sentence selected.
editor_in_front() {
    sign_in_road_activate "$editor_window"
    # The editor has set the selection when the call returns; the shortcut reads it then.
    accessible select "$editor" "$selected"
}
press_check_shortcut() { xdotool key --clearmodifiers ctrl+shift+super+d; }

sign_in_road_accessibility false
SIGN_IN_ROAD_SERVICE_ARGS=(--fix sentense sentence)
sign_in_road_start_service "$work"
sign_in_road_use_test_browser "$work"

printf 'Dear team,\n%s\nThe rest stays as it is.\n' "$selected" >"$work/letter.txt"
mkdir -p "$work/editor-home"
HOME="$work/editor-home" XDG_CONFIG_HOME="$work/editor-home/config" GTK_MODULES=gail:atk-bridge NO_AT_BRIDGE=0 \
    mousepad --disable-server "$work/letter.txt" >"$work/editor.log" 2>&1 &
editor=$!
sign_in_road_wait_for_program "the editor's window" xdotool search --pid "$editor" --onlyvisible
editor_window=$(xdotool search --pid "$editor" --onlyvisible 2>/dev/null | tail -1)
sign_in_road_wait_for_program "the editor to show its text" accessible text "$editor"

# The app's own views join the accessibility bus while the switch is off too, so that the test
# finds the guide's button; the app itself reads only the switch.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$PARLAVENT_LOCAL_SERVICES_APP" >"$log" 2>&1 &
pid=$!
sign_in_road_icon_rect "$log" >/dev/null

# --- 1. The Accessibility page turns the switch on ---------------------------------------------
editor_in_front
# The app takes its shortcuts a moment after its icon shows: press again until one arrives.
guide_opens() { grep -qF "opening the permission guide" "$log"; }
sign_in_road_retry press_check_shortcut guide_opens || { echo "FAIL: the shortcut did not find the switch off"; exit 1; }
card_road_element "Sign In…" >/dev/null
[[ -n ${PARLAVENT_SHOTS:-} ]] && mkdir -p "$PARLAVENT_SHOTS" && import -window root "$PARLAVENT_SHOTS/first-road-guide.png"
[[ $(count "Suggestions popup shown in loading state") -eq 0 ]] || { echo "FAIL: a check ran without access"; exit 1; }
click_named "Accessibility"  # the sidebar's step
click_named "Grant Access…"
sign_in_road_wait_for "$log" "requestAccess: accessibility turned on" >/dev/null
sign_in_road_wait_for "$log" "Accessibility access granted" >/dev/null
accessibility_is_on || { echo "FAIL: the switch is still off"; exit 1; }
sign_in_road_until "$SIGN_IN_ROAD_WAIT" card_road_box "Access is on" || { echo "FAIL: the page does not say Access is on"; exit 1; }
echo "ok: the Accessibility page turned accessibility on"

# --- 2. Signed in, the shortcut checks the selection -------------------------------------------
sign_in_road_sign_in "$log" "$pid"
sign_in_road_close_panel
editor_in_front
shown=$(count "Suggestions popup shown in loading state")
completed=$(count "Detection complete")
press_check_shortcut
wait_more "Suggestions popup shown in loading state" "$shown"
wait_more "Detection complete" "$completed"
grep "Detection complete" "$log" | tail -1 | grep -q "1 suggestion(s) streamed" || { echo "FAIL: the fix was not streamed"; exit 1; }
xdotool key Escape  # the popup
echo "ok: the shortcut checks the selection"

# --- 3. The tray's tiles read mousepad, not the tray -------------------------------------------
use_tile() {
    local tile="$1" reads
    editor_in_front
    reads=$(count "readContext: ${#selected} UTF-16 units selected")
    sign_in_road_open_panel "$log"
    click_named "$tile"
    wait_more "readContext: ${#selected} UTF-16 units selected" "$reads"
}
shown=$(count "Suggestions popup shown in loading state")
use_tile "Check"
wait_more "Suggestions popup shown in loading state" "$shown"
xdotool key Escape
use_tile "Translate"
xdotool key Escape
use_tile "Pronounce"
xdotool key Escape
if grep -qF "Parlavent itself is frontmost" "$log"; then
    echo "FAIL: a tile read the tray itself"
    exit 1
fi
echo "ok: the tray's tiles read the selection"
echo "PASS"
