#!/usr/bin/env bash
# The Settings window on the desktop: the app (built with the account service on 127.0.0.1) signs
# in from the tray, then Ctrl+comma in the tray opens Settings; the window shows the account's
# plan, and the arrow keys walk the sidebar to the Apps tab. Screenshots of the panels go to
# PARLAVENT_SHOT_DIR when it is set.
#   settings_road_test.sh   (the app with the local addresses comes from
#   PARLAVENT_LOCAL_SERVICES_APP, the service from PARLAVENT_FAKE_ACCOUNT_SERVICE)
set -euo pipefail
if [[ -z ${DISPLAY:-} ]]; then
    echo "SKIP: needs the desktop of scripts/with-desktop.sh"
    exit 0
fi
for tool in xdotool curl gdbus import; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/install-deps.sh)"; exit 1; }
done
: "${PARLAVENT_LOCAL_SERVICES_APP:?set where the test is registered}" "${PARLAVENT_FAKE_ACCOUNT_SERVICE:?}" "${PARLAVENT_LOCAL_SERVICES_PORT:?}"
source "$(dirname "$0")/../support/app/sign_in_road.sh"

sign_in_road_begin settings_road_failure.png
sign_in_road_start_service "$work"
sign_in_road_use_test_browser "$work"

log="$work/app.log"
"$PARLAVENT_LOCAL_SERVICES_APP" >"$log" 2>&1 &
pid=$!
sign_in_road_sign_in "$log" "$pid"
sign_in_road_wait_for "$SIGN_IN_ROAD_SERVICE_LOG" "request: GET /v1/me"

# Nothing tells when a panel has been drawn: a screenshot waits a moment first.
shot() { [[ -z ${PARLAVENT_SHOT_DIR:-} ]] || { sleep 1; import -window root "$PARLAVENT_SHOT_DIR/$1.png"; } || true; }

# Ctrl+comma in the tray opens Settings.
sign_in_road_open_panel "$log"
xdotool key ctrl+comma
sign_in_road_wait_for "$log" "settings: window open at"
settings_window=$(sign_in_road_wait_window --all --pid "$pid" --onlyvisible --name '^Settings$') \
    || { echo "FAIL: no Settings window"; exit 1; }
first_windows="$settings_window"
xdotool windowactivate --sync "$settings_window" 2>/dev/null || true

# The Account tab, signed in: the plan is read again when the window comes on screen.
xdotool key Up Up Up Up Up Up
sign_in_road_wait_for "$log" "settings: tab account"
shot settings-account

# Down four times: General, Profile, Shortcuts, Apps.
xdotool key Down Down Down Down
sign_in_road_wait_for "$log" "settings: tab apps"
shot settings-apps
xdotool key Down
sign_in_road_wait_for "$log" "settings: tab about"
shot settings-about

settings_in_front() { [[ $(xdotool getactivewindow 2>/dev/null) == "$settings_window" ]]; }

# Opening Settings again brings the same window forward.
sign_in_road_open_panel "$log"
xdotool key ctrl+comma
sign_in_road_wait_for "$log" "settings: window open at about"
# A second window would show before the one there comes to the front.
sign_in_road_until "$SIGN_IN_ROAD_WAIT" settings_in_front || { echo "FAIL: Settings did not come to the front"; exit 1; }
# Settings windows on screen.
windows=""
for w in $(xdotool search --all --pid "$pid" --onlyvisible --name '^Settings$' 2>/dev/null); do
    width=$(xdotool getwindowgeometry --shell "$w" | sed -n 's/^WIDTH=//p')
    [[ ${width:-0} -gt 100 ]] && windows="$windows $w"
done
[[ $(wc -w <<<"$windows") -eq 1 ]] || { echo "FAIL: not one Settings window:$windows (first: $first_windows)"; exit 1; }
echo "PASS"
