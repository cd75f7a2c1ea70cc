#!/usr/bin/env bash
# For a user who has finished Setup, the app idle in the tray is the launcher alone: the icon, the
# shortcuts and the socket for later processes. The rest of the app (its own library, with Qt Quick)
# loads about five seconds after launching, or at once at the first use: a click on the icon, a
# shortcut, another process's request, or Settings reopening after a relaunch for a new language.
# The icon stays the same window throughout.
#   idle_start_test.sh PATH-TO-parlavent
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
pid=""
trap 'stop_and_clear "$work" "$pid"' EXIT
# Access to other apps' text, and Setup's hello seen: Setup has nothing to show at launch.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null

# One launch with fresh folders and the preferences given (Setup's hello seen when none are); the log
# goes to $log.
launch() {
    rm -rf "$work/run"
    mkdir -p "$work/run/runtime" "$work/run/config/parlavent" && chmod 700 "$work/run/runtime"
    local hello_seen='{"onboardingHelloShown":true}'
    printf '%s' "${1:-$hello_seen}" >"$work/run/config/parlavent/defaults.json"
    log="$work/run/app.log"
    XDG_RUNTIME_DIR="$work/run/runtime" XDG_CONFIG_HOME="$work/run/config" XDG_DATA_HOME="$work/run/data" \
        "$app" >"$log" 2>&1 &
    pid=$!
    launched=$EPOCHSECONDS
}
fail() { echo "FAIL: $1:"; cat "$log"; exit 1; }
logged() { grep -q -- "$1" "$log"; }
# Waits for a log line.
wait_for() {
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" logged "$1" && return 0
    fail "no '$1' in the log"
}
quit() {
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null || true
}
# The icon's window in the tray (trayer's panel): "ID X Y W H", or nothing while the tray has not yet
# placed it (a negative or missing position, a size of one pixel).
tray_icon() {
    xwininfo -root -tree 2>/dev/null | awk '
        /"panel": \("panel" "trayer"\)/ { inPanel = 1; next }
        inPanel && !found && /\("parlavent" / {
            size = ""; abs = ""
            for (i = 2; i <= NF; i++) {
                if ($i ~ /^[0-9]+x[0-9]+[-+]/) size = $i
                else if ($i ~ /^\+[0-9]+\+[0-9]+$/) abs = $i
            }
            split(size, s, /[-x+]/); split(substr(abs, 2), p, "+")
            if (abs == "" || s[1] < 2 || s[2] < 2) next
            print $1, p[1], p[2], s[1], s[2]; found = 1
        }'
}
icon_shows() { [[ -n $(tray_icon) ]]; }
wait_for_icon() {
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" icon_shows || fail "the icon never showed in the tray"
    icon=$(tray_icon)
}
mapped() { grep -q "$1" "/proc/$pid/maps"; }
# Until the app loads, the launcher is alone: neither the app's library nor Qt Quick is mapped. The
# launcher logs the load before it maps anything, so a mapping seen before the line is a fault.
launcher_alone_until_loaded() {
    if mapped libparlavent_shell || mapped libQt6Quick; then
        logged "start: loading the app" || fail "the app's library or Qt Quick is mapped before its first use"
    fi
    logged "start: loading the app"
}

# Left alone, the app loads the rest of itself once idle, under the same icon.
launch
wait_for_icon
first_icon="$icon"
sign_in_road_until "$SIGN_IN_ROAD_WAIT" launcher_alone_until_loaded || fail "the app never loaded"
# The idle wait is 5 s from launch; a slow machine only makes it longer (whole seconds here).
((EPOCHSECONDS - launched >= 4)) || fail "the app loaded before it was idle or used"
wait_for "start: loading the app, first use: idle" 80
wait_for "start: services up" 50
wait_for "install: icon placed at QRect(" 30
[[ $(tray_icon | cut -d' ' -f1) == "${first_icon%% *}" ]] || fail "the icon's window changed: $first_icon, then $(tray_icon)"
grep -q "start: in use before idle" "$log" && fail "the app waited for idle once more"
quit

# A click on the icon loads the app at once and opens the tray.
launch
wait_for_icon
read -r _ x y w h <<<"$icon"
# The tray may still be embedding the icon when it first lists it: a click then goes nowhere, and
# the user clicks again.
click_icon() { xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1; }
sign_in_road_retry click_icon logged "start: loading the app" || true
wait_for "start: loading the app, first use: tray clicked" 20
wait_for "openPanel: opened" 50
quit

# A shortcut released before the load is acted on once the app has loaded.
launch
wait_for_icon
# The shortcuts are grabbed right after the icon shows.
press_check_shortcut() { xdotool key ctrl+shift+super+d; }
sign_in_road_retry press_check_shortcut logged "start: loading the app" || true
wait_for "start: loading the app, first use: shortcut" 20
wait_for "start: a shortcut pressed while loading" 50
quit

# A later process's request loads the app, which answers it.
launch
wait_for_icon
XDG_RUNTIME_DIR="$work/run/runtime" XDG_CONFIG_HOME="$work/run/config" XDG_DATA_HOME="$work/run/data" \
    "$app" >"$work/second.log" 2>&1 || { cat "$work/second.log"; fail "the second process failed"; }
grep -q "handed the request over" "$work/second.log" || { cat "$work/second.log"; fail "the request was not handed over"; }
wait_for "start: loading the app, first use: request of a later process" 20
wait_for "request: reopen" 50
quit

# After a relaunch for a new language, Settings reopens without the idle wait.
launch '{"onboardingHelloShown":true,"appLanguageReopenSettings":true}'
wait_for "start: loading the app, first use: Settings reopens" 30
wait_for "reopening Settings after a language change" 50
quit
echo "1 passed, 0 failed"
