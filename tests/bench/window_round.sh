#!/usr/bin/env bash
# Opens and closes the running app's windows once each, on the desktop of scripts/with-desktop.sh,
# for startup_memory.sh, which calls it once a round: the tray panel (a click on the icon, Escape),
# Settings (a second launch, then a close as its close button does), the review popup and the
# Translate card (the check and translate shortcuts on a line selected in mousepad, Escape) and
# Write (the check shortcut with nothing selected, then a close as its close button does). The app
# logs at the info level to WORK/log.
#   window_round.sh PID WORK APP
# Exits non-zero, saying what it waited for, when a window does not come or go: each wait is up to
# ROUND_WAIT_SECONDS (default 30; more for an app slowed down, as under valgrind).
set -euo pipefail
pid="$1" work="$2" app="$3"
log="$work/log"
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"

wait_tenths=$((${ROUND_WAIT_SECONDS:-30} * 10))
count() { grep -c -- "$1" "$log" || true; }
# Waits until the log has more lines with TEXT than BEFORE.
wait_more() {
    for _ in $(seq "$wait_tenths"); do
        [[ $(count "$1") -gt $2 ]] && return 0
        sleep 0.1
    done
    echo "window round: no new '$1' in $((wait_tenths / 10)) s" >&2
    return 1
}
# Closes the window as its close button does (the window manager's close: WM_DELETE_WINDOW).
close_window() {
    local window="$1"
    "$(dirname "$0")/close_window.py" "$window"
    for _ in $(seq "$wait_tenths"); do
        xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -qx "$window" || return 0
        sleep 0.1
    done
    echo "window round: window $window did not close in $((wait_tenths / 10)) s" >&2
    return 1
}
# Runs CMD every 0.1 s until it prints something, and prints that; else says WHAT and fails.
poll_for() {
    local what="$1" out
    shift
    for _ in $(seq "$wait_tenths"); do
        out=$("$@" 2>/dev/null) || true
        [[ -n $out ]] && { echo "$out"; return 0; }
        sleep 0.1
    done
    echo "window round: $what in $((wait_tenths / 10)) s" >&2
    return 1
}
# The app's shown windows whose name matches NAME, one a line (--all: xdotool otherwise takes the
# windows that meet any of the conditions, the tray icon's among them).
windows_named() { poll_for "no window named '$1' showed" xdotool search --all --onlyvisible --pid "$pid" --name "$1"; }
# The app's window that has the keyboard.
app_active() {
    local window
    window=$(xdotool getactivewindow) && [[ $(xdotool getwindowpid "$window") == "$pid" ]] && echo "$window"
}
active_window() { poll_for "no window of the app had the keyboard" app_active; }

# The tray panel, by a click on the icon where the tray holds it now (the tray moves its icons as
# others come and go).
read -r x y w h < <(xwininfo -root -tree | awk '
    /"panel": \("panel" "trayer"\)/ { inPanel = 1; next }
    inPanel && index($0, "(\"parlavent\" ") {
        split($(NF - 1), size, /[x+]/); split($NF, at, /\+/)
        print at[2], at[3], size[1], size[2]; exit
    }') || { echo "window round: the app's icon is not in the tray" >&2; exit 1; }
opened=$(count "openPanel: opened")
before=$(count "closePanel: closed")
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
wait_more "openPanel: opened" "$opened"
sleep 1
xdotool key Escape
wait_more "closePanel: closed" "$before"

# Settings: a second launch of the app opens it.
before=$(count "settings: window open")
"$app" >/dev/null 2>&1
wait_more "settings: window open" "$before"
for window in $(windows_named '^Settings'); do close_window "$window"; done

# The review popup and the Translate card on a selected line.
printf 'Their going to the park tomorow.\n' >"$work/round.txt"
mkdir -p "$work/editor-home"
HOME="$work/editor-home" XDG_CONFIG_HOME="$work/editor-home/config" GTK_MODULES=gail:atk-bridge NO_AT_BRIDGE=0 \
    mousepad --disable-server "$work/round.txt" >/dev/null 2>&1 &
editor=$!
trap 'kill "$editor" 2>/dev/null || true' EXIT
for _ in $(seq "$wait_tenths"); do
    window=$(xdotool search --onlyvisible --pid "$editor" 2>/dev/null | tail -1) || true
    [[ -n $window ]] && xdotool windowactivate --sync "$window" 2>/dev/null && break
    sleep 0.1
done
sleep 1
xdotool key --clearmodifiers ctrl+Home shift+End
sleep 0.3
# Presses SHORTCUT, waits for the log line TEXT, lets the card show a while, and closes it.
press_and_close() {
    local before
    before=$(count "$2")
    xdotool key --clearmodifiers "$1"
    wait_more "$2" "$before"
    sleep 2
    xdotool key Escape
    sleep 1
}
press_and_close ctrl+shift+super+d "Suggestions popup shown"
press_and_close ctrl+shift+super+t "Translation ended"
kill "$editor" 2>/dev/null || true
wait "$editor" 2>/dev/null || true

# Write: the check shortcut with nothing selected.
sleep 1
before=$(count "Write window shown")
xdotool key --clearmodifiers ctrl+shift+super+d
wait_more "Write window shown" "$before"
sleep 1
close_window "$(active_window)"
