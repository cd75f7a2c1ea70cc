#!/usr/bin/env bash
# Signing in from the tray, on the desktop: the app (built with the account service on 127.0.0.1)
# opens the sign-in page in the default browser, the browser follows it to the app's loopback
# listener, the app exchanges the code with the fake account service, keeps the session in the
# Secret Service and the tray shows the account; a second launch finds the session again. A screen
# reader hears the accessibility switch turned on while the app runs, and the finished sign-in.
#   account_sign_in_test.sh PATH-TO-parlavent   (the app with the local addresses comes from
#   PARLAVENT_LOCAL_SERVICES_APP, the service from PARLAVENT_FAKE_ACCOUNT_SERVICE)
set -euo pipefail
source "$(dirname "$0")/../support/app/stop_and_clear.sh"
if [[ -z ${DISPLAY:-} ]]; then
    echo "SKIP: needs the desktop of scripts/with-desktop.sh"
    exit 0
fi
for tool in xdotool curl gdbus; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/install-deps.sh)"; exit 1; }
done
: "${PARLAVENT_LOCAL_SERVICES_APP:?set where the test is registered}" "${PARLAVENT_FAKE_ACCOUNT_SERVICE:?}" "${PARLAVENT_LOCAL_SERVICES_PORT:?}"
source "$(dirname "$0")/../support/app/sign_in_road.sh"

work="$(mktemp -d)"
pid="" listener=""
trap 'stop_and_clear "$work" "$listener" "$pid" "${SIGN_IN_ROAD_SERVICE_PID:-}"' EXIT
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

sign_in_road_start_service "$work"
sign_in_road_use_test_browser "$work"

log="$work/app.log"
"$PARLAVENT_LOCAL_SERVICES_APP" >"$log" 2>&1 &
pid=$!
# The switch is off, as a fresh session has it; the user turns it on while the app runs.
/usr/bin/python3 "$(dirname "$0")/../support/app/own_accessible.py" announcements "$pid" >"$work/heard" 2>"$work/listener.log" &
listener=$!
sign_in_road_wait_for "$work/heard" "listening" 100 >/dev/null || { echo "FAIL: no announcement listener"; cat "$work/listener.log"; exit 1; }
# Setup shows once launching has finished, when the app already follows the switch.
sign_in_road_wait_for "$log" "Setup window shown" 300 >/dev/null || exit 1
sign_in_road_accessibility true
sign_in_road_wait_for "$log" "Accessibility access granted" 100 >/dev/null || { echo "FAIL: the grant was not seen"; tail -40 "$log"; exit 1; }
sign_in_road_wait_for "$work/heard" \
    $'assertive\tAccessibility access granted. Parlavent can now read the text you select in other apps.' 50 >/dev/null \
    || { echo "FAIL: the screen reader did not hear the grant: $(cat "$work/heard")"; exit 1; }
echo "ok: the grant is announced"
sign_in_road_sign_in "$log" "$pid"
sign_in_road_wait_for "$work/heard" $'assertive\tSigned in to Parlavent.' 50 >/dev/null \
    || { echo "FAIL: the screen reader did not hear the sign-in: $(cat "$work/heard")"; exit 1; }
echo "ok: the sign-in is announced"
sign_in_road_session_stored
# The account is read with the stored session once signed in.
sign_in_road_wait_for "$SIGN_IN_ROAD_SERVICE_LOG" "request: GET /v1/me"
# The tray now shows the account: the panel no longer offers Sign In.
sign_in_road_open_panel "$log"
sleep 0.5  # a button that is not there has no sign: the panel, in front, has drawn by now
if sign_in_road_sign_in_button "$pid" >/dev/null; then echo "FAIL: the tray still offers Sign In"; exit 1; fi
if [[ -n ${PARLAVENT_SHOT:-} ]]; then import -window root "$PARLAVENT_SHOT"; fi
xdotool key Escape

# Quit, and start again: the stored session signs the app in without a browser.
kill -TERM "$pid"
sign_in_road_expect_ended "$pid" "the app, on SIGTERM," || { cat "$log"; exit 1; }
log2="$work/app2.log"
"$PARLAVENT_LOCAL_SERVICES_APP" >"$log2" 2>&1 &
pid=$!
sign_in_road_wait_for "$log2" "status: signedIn"
visits=$(wc -l <"$SIGN_IN_ROAD_BROWSER_LOG")
[[ $visits -eq 1 ]] || { echo "FAIL: the browser was opened $visits times"; cat "$SIGN_IN_ROAD_BROWSER_LOG"; exit 1; }
echo "PASS"
