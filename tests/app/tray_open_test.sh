#!/usr/bin/env bash
# A person's road through the tray on a desktop with a tray: a click on the icon opens the panel
# (loading its views the first time), Escape closes it, the right button opens it too and a
# click on the icon closes it again, and Ctrl+Q from the open panel quits.
#   tray_open_test.sh PATH-TO-parlavent
set -euo pipefail
source "$(dirname "$0")/../support/app/stop_and_clear.sh"
source "$(dirname "$0")/../support/app/sign_in_road.sh"
app="$1"
if [[ -z ${DISPLAY:-} ]]; then
    echo "SKIP: needs the desktop of scripts/with-desktop.sh"
    exit 0
fi
command -v xdotool >/dev/null || { echo "FAIL: xdotool is missing (scripts/install-deps.sh)"; exit 1; }
work="$(mktemp -d)"
trap 'stop_and_clear "$work" "$pid"' EXIT
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
log="$work/app.log"

"$app" >"$log" 2>&1 &
pid=$!

count() { grep -c -- "$1" "$log" || true; }
seen() { [[ $(count "$1") -ge $2 ]]; }
wait_count() {
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" seen "$1" "$2" && return 0
    echo "FAIL: '$1' not seen $2 times:"; cat "$log"; exit 1
}

wait_count "install: icon placed at QRect(" 1
# First use opens Setup, whose window takes the focus as it shows: the road starts once it has, so
# that it takes no key meant for the panel.
wait_count "Setup window shown" 1
sign_in_road_expect_active "$pid" "Setup"
read -r x y w h < <(grep -o "icon placed at QRect([0-9, x]*)" "$log" | head -1 \
    | sed -E 's/.*QRect\(([0-9]+),([0-9]+) ([0-9]+)x([0-9]+)\).*/\1 \2 \3 \4/')
has_keys() {
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" sign_in_road_panel_has_keys \
        || { echo "FAIL: the tray panel never took the keyboard"; cat "$log"; exit 1; }
}
click_icon() {
    xdotool mousemove $((x + w / 2)) $((y + h / 2)) click "$1"
}

click_icon 1
wait_count "openPanel: opened" 1
wait_count "load: loaded" 1
has_keys
xdotool key Escape
wait_count "closePanel: closed" 1

click_icon 3
wait_count "openPanel: opened" 2
has_keys
click_icon 1
wait_count "closePanel: closed" 2
[[ $(count "load: loaded") -eq 1 ]] || { echo "FAIL: the views loaded more than once"; cat "$log"; exit 1; }

# A click right after the panel lost the focus (300 ms) counts as the click that took it away:
# this one waits out that moment, which no window or log line marks.
sleep 0.5
click_icon 1
wait_count "openPanel: opened" 3
has_keys
xdotool key ctrl+q
sign_in_road_expect_ended "$pid" "Ctrl+Q" || { cat "$log"; exit 1; }
