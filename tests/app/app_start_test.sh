#!/usr/bin/env bash
# The app starts under a desktop with a tray, shows its icon, refuses a second instance (which
# hands its sign-in link, service or reopen request to the running one), answers its D-Bus
# services, and quits cleanly on SIGTERM.   app_start_test.sh PATH-TO-parlavent
set -euo pipefail
source "$(dirname "$0")/../support/app/stop_and_clear.sh"
source "$(dirname "$0")/../support/app/sign_in_road.sh"
app="$1"
if [[ -z ${DISPLAY:-} ]]; then
    echo "SKIP: needs the desktop of scripts/with-desktop.sh"
    exit 0
fi
work="$(mktemp -d)"
trap 'stop_and_clear "$work" "$pid"' EXIT
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
log="$work/app.log"

"$app" >"$log" 2>&1 &
pid=$!

logged() { grep -q -- "$1" "$log"; }
wait_for() {
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" logged "$1" && return 0
    echo "FAIL: no '$1' in the log:"; cat "$log"; exit 1
}
wait_for "start: version"
wait_for "install: tray available: true"
wait_for "install: icon placed at QRect("
if grep -q -e "No Icon set" -e "Cannot open file" "$log"; then
    echo "FAIL: the tray icon has no image:"; cat "$log"; exit 1
fi

# A second instance ends at once, leaving the first running.
second_log="$work/second.log"
timeout 10 "$app" >"$second_log" 2>&1 || { echo "FAIL: the second instance did not end by itself"; exit 1; }
grep -q "another instance is running" "$second_log" || { echo "FAIL: second instance:"; cat "$second_log"; exit 1; }
kill -0 "$pid" || { echo "FAIL: the first instance ended"; exit 1; }
wait_for "request: reopen"

# The sign-in link is handed to the running instance; only the exact link is acted on.
timeout 10 "$app" "parlavent://signed-in" >"$second_log" 2>&1
grep -q "handed the request over" "$second_log" || { echo "FAIL: link hand-over:"; cat "$second_log"; exit 1; }
wait_for "openURLs: signed-in link"
wait_for "signed-in link: Settings"
timeout 10 "$app" "parlavent://signed-in?next=elsewhere" >/dev/null 2>&1
wait_for "openURLs: ignored a link"
[[ $(grep -c "openURLs: signed-in link" "$log") -eq 1 ]] || { echo "FAIL: a near-miss link was acted on"; exit 1; }

# The services: the desktop entry's action and the D-Bus interface.
timeout 10 "$app" --pronounce-selection >/dev/null 2>&1
wait_for "request: service pronounce"
dbus-send --session --print-reply --dest=com.tessivan.parlavent /com/tessivan/parlavent \
    com.tessivan.parlavent.Services.TranslateSelection string:"hello" >/dev/null
wait_for "service: translate selection"
refusal=$(dbus-send --session --print-reply --dest=com.tessivan.parlavent /com/tessivan/parlavent \
    com.tessivan.parlavent.Services.PronounceSelection string:"  " 2>&1 || true)
[[ $refusal == *"Nothing was selected."* ]] || { echo "FAIL: blank text was not refused: $refusal"; exit 1; }

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[[ $status -eq 0 ]] || { echo "FAIL: exit status $status after SIGTERM"; cat "$log"; exit 1; }
grep -q "quit: done" "$log" || { echo "FAIL: no clean quit"; cat "$log"; exit 1; }
echo "1 passed, 0 failed"
