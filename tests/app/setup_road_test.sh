#!/usr/bin/env bash
# A new user's first launch opens Setup once, on the desktop: the app (built with the account
# service on 127.0.0.1) starts with a fresh configuration folder and opens the Setup window at its
# hello step by itself (the test desktop has no compositing manager, so the window shows at once,
# without the entry's overlay); the user presses Get Started once it has risen, goes on to the
# demos page, plays the six demos there (pressing the real check shortcut on the check demo), goes
# on to the sign-in page, signs in there in the browser, goes on to the Accessibility step, turns the
# desktop's accessibility switch on with "Grant Access…" (read back from the bus with busctl),
# continues to the done page and finishes with "Try It in Write". A second launch does not open
# Setup again.
#   setup_road_test.sh PATH-TO-parlavent   (the app with the local addresses comes from
#   PARLAVENT_LOCAL_SERVICES_APP, the service from PARLAVENT_FAKE_ACCOUNT_SERVICE)
# PARLAVENT_SHOTS=FOLDER keeps pictures of the Setup window there; failures leave the screen in the
# build folder (setup_road_failure.png).
set -euo pipefail
if [[ -z ${DISPLAY:-} ]]; then
    echo "SKIP: needs the desktop of scripts/with-desktop.sh"
    exit 0
fi
for tool in xdotool curl dbus-send busctl import /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/install-deps.sh)"; exit 1; }
done
: "${PARLAVENT_LOCAL_SERVICES_APP:?set where the test is registered}" "${PARLAVENT_FAKE_ACCOUNT_SERVICE:?}" "${PARLAVENT_LOCAL_SERVICES_PORT:?}"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../support/app/sign_in_road.sh"
accessible() { /usr/bin/python3 -W ignore "$here/../support/app/editor_text.py" "$@"; }

sign_in_road_begin setup_road_failure.png
log="$work/app.log"

accessibility_switch() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties."$1" \
        string:org.a11y.Status string:IsEnabled ${2:+variant:boolean:$2}
}
shot() { [[ -n ${PARLAVENT_SHOTS:-} ]] && mkdir -p "$PARLAVENT_SHOTS" && import -window root "$PARLAVENT_SHOTS/setup-$1.png" || true; }
# Waits until the app shows an element with the accessible name.
named_shows() { accessible extents "$pid" "$1" >/dev/null 2>&1; }
wait_named() { sign_in_road_expect "no '$1' on screen" named_shows "$1"; }
# Clicks the centre of the app's showing element with the accessible name, once it shows.
click_named() {
    local extents x y w h
    wait_named "$1" || return 1
    extents=$(accessible extents "$pid" "$1")
    read -r x y w h <<<"$extents"
    xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
}
start_app() {
    # The app's own views join the accessibility bus while the switch is off too, so that the test
    # finds the buttons; the app itself reads only the switch.
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$PARLAVENT_LOCAL_SERVICES_APP" >"$1" 2>&1 &
    pid=$!
}

accessibility_switch Set false >/dev/null
sign_in_road_start_service "$work"
sign_in_road_use_test_browser "$work"

# --- 1. The first launch opens Setup at hello, once ----------------------------------------------
start_app "$log"
sign_in_road_wait_for "$log" "Setup window shown"
wait_named "Set Up Parlavent" 2>/dev/null || true
shot hello
click_named "Get Started"  # hello → demos, once the button has risen (5.15 s)
wait_named "See what it does"
shot demos
# The six demos, with the mouse and the keyboard; the check demo takes the real check shortcut.
click_named "tommorow"  # the underlined word opens its card
click_named "Accept"
wait_named "tomorrow"
click_named "Next"
wait_named "Their going to send the report tomorrow, i will forward it too you."
xdotool key ctrl+shift+super+d  # taken by Setup while the check demo shows: the card, not a check
wait_named "Accept"
shot demo-check-card
click_named "Accept"
wait_named "They’re going to send the report tomorrow. I will forward it to you."
click_named "Next"
click_named "Rewrite the selection"  # the rewrite pill
click_named "Try another"
click_named "Replace"
wait_named "Can you send me the file before the call? I need it there."
click_named "Next"
click_named "Translate the selection"  # the selection pill
wait_named "Can we move the meeting to Thursday afternoon?"
click_named "Next"
wait_named "Thanks for all your help with the launch, "
xdotool key Tab  # the reply field has the focus: one word
wait_named "Thanks for all your help with the launch, I "
xdotool key shift+Tab  # the rest
wait_named "Thanks for all your help with the launch, I really appreciate it."
click_named "Next"
click_named "Parlavent in Slack"  # the badge in the message box
wait_named "Launch on the 14th without the import step; import moves to the next release."
shot demo-summary
echo "ok: the six demos played, the check demo with the real shortcut"
click_named "Continue"  # demos → sign in
wait_named "Sign In…"
shot sign-in
echo "ok: Setup opened at hello, and went on to the sign-in page"

# --- 2. Signing in from the page -----------------------------------------------------------------
click_named "Sign In…"
sign_in_road_wait_for "$SIGN_IN_ROAD_BROWSER_LOG" "/signed-in?client=" 200
sign_in_road_wait_for "$log" "status: signedIn" 100
wait_named "You’re signed in"
shot signed-in
echo "ok: signed in from the Setup window"

# --- 3. Accessibility: "Grant Access…" turns the desktop's switch on -----------------------------
click_named "Continue"
wait_named "Grant Access…"
shot accessibility
click_named "Grant Access…"
wait_named "Access is on"
enabled=$(busctl --user get-property org.a11y.Bus /org/a11y/bus org.a11y.Status IsEnabled)
[[ $enabled == "b true" ]] || { echo "FAIL: the switch reads '$enabled' after Grant Access"; exit 1; }
shot access-on
echo "ok: Grant Access turned the desktop's accessibility switch on"

# --- 4. Done: Try It in Write closes Setup and opens Write ----------------------------------------
click_named "Continue"
wait_named "You’re all set"
shot done
click_named "Try It in Write"
sign_in_road_wait_for "$log" "Write window shown"
sign_in_road_expect "Setup stayed open" sign_in_road_not named_shows "You’re all set"
echo "ok: Try It in Write closed Setup and opened Write"

# --- 5. Once setup is done, a second launch does not open it -------------------------------------
kill -TERM "$pid"
sign_in_road_expect_ended "$pid" "the app, on SIGTERM,"
log="$work/app2.log"
start_app "$log"
sign_in_road_wait_for "$log" "launch: setup is done" 150
if grep -qF "Setup window shown" "$log"; then echo "FAIL: Setup opened again"; exit 1; fi
echo "PASS"
