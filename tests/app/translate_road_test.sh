#!/usr/bin/env bash
# Translates a selection in mousepad with the keyboard alone, on the desktop: the app (built with
# the account service and the hosted API on 127.0.0.1) is signed in from the tray; a line is
# selected and the translate shortcut pressed; the Translate card lists the streamed proposals,
# Down steps to the second and Return writes it over the line, which is then selected: the
# editor's text, read back over AT-SPI, holds it, and typing replaces exactly that range. A line
# already in the target language gets the status card, and Escape leaves the text alone.
#   translate_road_test.sh   (the app with the local addresses comes from
#   PARLAVENT_LOCAL_SERVICES_APP, the service from PARLAVENT_FAKE_ACCOUNT_SERVICE)
# Failures leave the screen in the build folder (translate_road_failure.png).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../support/app/sign_in_road.sh"
source "$here/../support/app/editor_road.sh"
source "$here/../support/app/card_road.sh"

sign_in_road_require translate_road_failure.png mousepad

printf 'Good morning, team.\nGuten Morgen.\n' >"$work/letter.txt"
editor_road_open_mousepad "$work/letter.txt"

# The first line: the card streams the proposals and has the keyboard.
xdotool key --clearmodifiers ctrl+Home shift+End
editor_road_expect_text "Good morning, team." editor_text selected "$editor"
ended=$(sign_in_road_log_count "Translation ended: ready")
xdotool key --clearmodifiers ctrl+shift+super+t
sign_in_road_wait_for_more "Translation ended: ready" "$ended" 150
grep "Translation ended: ready" "$work/app.log" | tail -1 | grep -q "3 variation(s)" \
    || { echo "FAIL: the three proposals did not arrive"; exit 1; }
sign_in_road_expect_active "$pid" "the card"
card_road_settled "[de 2] Good morning, team." >/dev/null  # the list settles
xdotool key Down Return
chosen="[de 2] Good morning, team."
editor_road_expect_text "$chosen"$'\nGuten Morgen.'
sign_in_road_expect_active "$editor" "mousepad, after the card,"
# The replacement is selected: typing takes its place, the rest stays.
xdotool type --delay 50 "Hi"
editor_road_expect_text $'Hi\nGuten Morgen.'
echo "ok: replaced with the second proposal"

# The second line is German already: the card says so and lists nothing.
xdotool key --clearmodifiers ctrl+End Up Home shift+End
editor_road_expect_text "Guten Morgen." editor_text selected "$editor"
ended=$(sign_in_road_log_count "Translation ended: failed")
xdotool key --clearmodifiers ctrl+shift+super+t
sign_in_road_wait_for_more "Translation ended: failed" "$ended" 150
xdotool key Escape
editor_road_expect_text $'Hi\nGuten Morgen.'
echo "ok: text already in the target is left alone"
echo "PASS"
