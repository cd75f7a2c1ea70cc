#!/usr/bin/env bash
# A person's road through the tray on a desktop with a tray: a click on the icon opens the panel
# (loading its views the first time), Escape closes it, the right button opens it too and a
# click on the icon closes it again, and Ctrl+Q from the open panel quits.
#   tray_open_test.sh PATH-TO-parlavent
set -euo pipefail
source "$(dirname "$0")/../support/app/stop_and_clear.sh"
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
wait_count() {
    for _ in $(seq 100); do
        [[ $(count "$1") -ge $2 ]] && return 0
        sleep 0.1
    done
    echo "FAIL: '$1' not seen $2 times:"; cat "$log"; exit 1
}

wait_count "install: icon placed at QRect(" 1
# First use opens Setup, whose window takes the focus as it shows: the road starts once it has, so
# that it takes no key meant for the panel.
wait_count "Setup window shown" 1
for _ in $(seq 100); do
    [[ $(xdotool getactivewindow getwindowpid 2>/dev/null) == "$pid" ]] && break
    sleep 0.1
done
read -r x y w h < <(grep -o "icon placed at QRect([0-9, x]*)" "$log" | head -1 \
    | sed -E 's/.*QRect\(([0-9]+),([0-9]+) ([0-9]+)x([0-9]+)\).*/\1 \2 \3 \4/')
click_icon() {
    xdotool mousemove $((x + w / 2)) $((y + h / 2)) click "$1"
}

click_icon 1
wait_count "openPanel: opened" 1
wait_count "load: loaded" 1
sleep 0.5
xdotool key Escape
wait_count "closePanel: closed" 1

click_icon 3
wait_count "openPanel: opened" 2
sleep 0.5
click_icon 1
wait_count "closePanel: closed" 2
[[ $(count "load: loaded") -eq 1 ]] || { echo "FAIL: the views loaded more than once"; cat "$log"; exit 1; }

# A click right after the panel lost the focus counts as the click that took it away.
sleep 0.5
click_icon 1
wait_count "openPanel: opened" 3
sleep 0.5
xdotool key ctrl+q
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: Ctrl+Q did not quit"; cat "$log"; exit 1
fi
