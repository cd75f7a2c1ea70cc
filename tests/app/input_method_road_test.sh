#!/usr/bin/env bash
# A prediction and an input method's composition in mousepad, on the desktop: the app (built with
# the account service and the hosted API on 127.0.0.1) is signed in from the tray; mousepad types
# through IBus with its Hangul engine. While a prediction shows after "Thanks for the ", the user
# switches to Hangul and composes a syllable: the composition ends as the user ends it (a space),
# the prediction is never written into it, and a Tab pressed while composing writes nothing of
# the prediction.
#   input_method_road_test.sh PATH-TO-parlavent   (the app with the local addresses comes from
#   PARLAVENT_LOCAL_SERVICES_APP, the service from PARLAVENT_FAKE_ACCOUNT_SERVICE)
# Failures leave the screen in the build folder (input_method_road_failure.png).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../support/app/sign_in_road.sh"
source "$here/../support/app/editor_road.sh"
source "$here/../support/app/inline_road.sh"
[[ -z ${DISPLAY:-} ]] || { command -v ibus-daemon >/dev/null && [[ -e /usr/share/ibus/component/hangul.xml ]]; } \
    || { echo "SKIP: IBus with its Hangul engine is not installed (scripts/test-apps.txt has them)"; exit 0; }

SIGN_IN_ROAD_SERVICE_ARGS=(--predict "quick reply. Then more")
SIGN_IN_ROAD_DEFAULTS='{"inlineOn": true}'
sign_in_road_require input_method_road_failure.png mousepad
inline_road_close_settings

# IBus on this desktop's session bus, without its panel, on the Hangul engine (which starts in
# its Latin mode: the Hangul key switches).
ibus-daemon --daemonize --replace --panel=disable >"$work/ibus.log" 2>&1
sign_in_road_wait_for_program "IBus to start" ibus list-engine >/dev/null || exit 1
sign_in_road_wait_for_program "IBus to take its Hangul engine" ibus engine hangul || exit 1
# The editor has a home of its own, where IBus's address file is not: it is told the address.
export GTK_IM_MODULE=ibus IBUS_ADDRESS
IBUS_ADDRESS=$(ibus address)

# Types WORDS and a space on a new empty line until the prediction shows after them.
predict() {
    xdotool key --clearmodifiers ctrl+End Return
    xdotool type --delay 30 "$1 "
    for _ in $(seq 50); do inline_road_shows_after "$1" && return 0; sleep 0.1; done
    echo "FAIL: no prediction after the pause:"; inline_road_app_windows
    return 1
}

: >"$work/note.txt"
editor_road_open_mousepad "$work/note.txt"
echo "first" | xdotool type --delay 30 --file -
editor_road_expect_text "first"

# Composed while the prediction shows, ended by a space: only the syllable and the space are
# written (g k s is 한 on the standard layout).
predict "Thanks for the"
xdotool key Hangul
xdotool key --delay 80 g k s
xdotool key space
editor_road_expect_text $'first\nThanks for the 한 '
echo "ok: a composition while a prediction shows"

# Tab pressed while composing writes nothing of the prediction: the syllable stays whole.
xdotool key Hangul
predict "Many thanks for the"
xdotool key Hangul
xdotool key --delay 80 g k s
xdotool key Tab
sleep 1
text=$(editor_text text "$editor")
[[ $text != *"quick"* ]] || { echo "FAIL: Tab wrote the prediction into the composition:"; echo "$text"; exit 1; }
xdotool key space
for _ in $(seq 30); do [[ $(editor_text text "$editor") == *$'\nMany thanks for the 한'* ]] && break; sleep 0.1; done
text=$(editor_text text "$editor")
[[ $text == *$'\nMany thanks for the 한'* && $text != *"quick"* ]] \
    || { echo "FAIL: the composition ended otherwise:"; echo "$text"; exit 1; }
echo "ok: Tab while composing"
echo "PASS"
