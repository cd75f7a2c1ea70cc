#!/usr/bin/env bash
# For a user who has finished Setup, what can wait waits until the app is idle: the account read
# and the services after it start about five seconds after launching, or at once when the tray
# opens first.   idle_start_test.sh PATH-TO-parlavent
set -euo pipefail
app="$1"
if [[ -z ${DISPLAY:-} ]]; then
    echo "SKIP: needs the desktop of scripts/with-desktop.sh"
    exit 0
fi
command -v xdotool >/dev/null || { echo "FAIL: xdotool is missing (scripts/install-deps.sh)"; exit 1; }
work="$(mktemp -d)"
pid=""
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
# Access to other apps' text, and Setup's hello seen: Setup has nothing to show at launch.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null

# One launch with fresh folders; the log goes to $log.
launch() {
    rm -rf "$work/run"
    mkdir -p "$work/run/runtime" "$work/run/config/parlavent" && chmod 700 "$work/run/runtime"
    printf '{"onboardingHelloShown":true}' >"$work/run/config/parlavent/defaults.json"
    log="$work/run/app.log"
    XDG_RUNTIME_DIR="$work/run/runtime" XDG_CONFIG_HOME="$work/run/config" XDG_DATA_HOME="$work/run/data" \
        "$app" >"$log" 2>&1 &
    pid=$!
}
# Waits up to $2 tenths of a second for a log line.
wait_for() {
    for _ in $(seq "${2:-100}"); do
        grep -q -- "$1" "$log" && return 0
        sleep 0.1
    done
    echo "FAIL: no '$1' in the log:"; cat "$log"; exit 1
}
quit() {
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null || true
}

# Left alone, the app brings the rest up once idle.
launch
wait_for "install: icon placed at QRect("
sleep 2
if grep -q "start: services up" "$log"; then echo "FAIL: the services did not wait for idle:"; cat "$log"; exit 1; fi
wait_for "start: services up" 80
if grep -q "start: in use before idle" "$log"; then echo "FAIL: nothing used the app:"; cat "$log"; exit 1; fi
quit

# Opening the tray ends the wait at once.
launch
wait_for "install: icon placed at QRect("
read -r x y w h < <(grep -o "icon placed at QRect([0-9, x]*)" "$log" | head -1 \
    | sed -E 's/.*QRect\(([0-9]+),([0-9]+) ([0-9]+)x([0-9]+)\).*/\1 \2 \3 \4/')
xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
wait_for "openPanel: opened"
wait_for "start: in use before idle" 20
wait_for "start: services up" 20
quit
echo "1 passed, 0 failed"
