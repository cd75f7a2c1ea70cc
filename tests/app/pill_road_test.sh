#!/usr/bin/env bash
# The rewrite pill on the desktop: with checking as you type on, words selected with the mouse in
# mousepad bring the pill beside them (its screen goes to the build folder, pill_road_pill.png);
# a click on its Rewrite opens the rewrite card, which streams the fake service's options; Replace
# writes the first one over the selection, read back over AT-SPI, and one Ctrl+Z in mousepad
# takes it back. The pill's Translate then streams translations, and Escape closes that card.
#   pill_road_test.sh PATH-TO-parlavent   (the app with the local addresses comes from
#   PARLAVENT_LOCAL_SERVICES_APP, the service from PARLAVENT_FAKE_ACCOUNT_SERVICE)
# Failures leave the screen in the build folder (pill_road_failure.png).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../support/app/sign_in_road.sh"
source "$here/../support/app/editor_road.sh"
source "$here/../support/app/inline_road.sh"
source "$here/../support/app/card_road.sh"
shot="$(dirname "$PARLAVENT_LOCAL_SERVICES_APP")/pill_road_pill.png"

original="Our plan is ready for the team."
words="plan is ready"
rewritten="Our [rewrite 1] $words for the team."

SIGN_IN_ROAD_DEFAULTS='{"inlineOn": true}'
sign_in_road_require pill_road_failure.png mousepad

# mousepad on a one-line file, in front.
printf '%s\n' "$original" >"$work/note.txt"
before=$(inline_road_log_lines)
editor_road_open_mousepad "$work/note.txt"
inline_road_expect_logged "Editor attached" "$before" 60 || { echo "FAIL: mousepad's field has no session"; exit 1; }

# The words, selected with the mouse from their first letter to their last; the pill shows beside
# them, above their line or below it.
select_words() {
    editor_road_select_with_mouse "$words"
    pill_window=$(sign_in_road_wait_window --all --onlyvisible --pid "$pid" --name "Parlavent rewrite pill") \
        || { echo "FAIL: no rewrite pill beside the selection"; return 1; }
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" sign_in_road_faded_in "$pill_window" || { echo "FAIL: the pill never faded in"; return 1; }
}

# A click on the pill's button NAME opens the card; it streams the fake service's options (the
# service saw a request to PATH) and offers to replace the words with the first one.
open_card() {
    local name="$1" path="$2" bx by bw bh
    read -r bx by bw bh < <(card_road_settled "$name")
    xdotool mousemove "$((bx + bw / 2))" "$((by + bh / 2))" click 1
    replace=$(card_road_element "Replace selection") || { echo "FAIL: the card of '$name' showed no option to replace with"; return 1; }
    grep -q "request: POST $path" "$SIGN_IN_ROAD_SERVICE_LOG" || { echo "FAIL: the card asked nothing of $path"; return 1; }
}

select_words
import -window root "$shot"
read -r x y w h < <(editor_text where "$editor" "$words")
eval "$(xdotool getwindowgeometry --shell "$pill_window")"
if ((Y + HEIGHT > y + 2 && Y < y + h - 2)); then
    echo "FAIL: the pill ($X,$Y ${WIDTH}x$HEIGHT) covers the selected line ($x,$y ${w}x$h)"
    exit 1
fi
echo "ok: the pill shows at $X,$Y (${WIDTH}x$HEIGHT) beside the words at $x,$y; screen: $shot"

# Rewrite: Replace writes the first option; one undo takes it back.
open_card "Rewrite the selection" /v1/rewrite
echo "ok: the rewrite card shows the options"
read -r rx ry rw rh <<<"$replace"
xdotool mousemove "$((rx + rw / 2))" "$((ry + rh / 2))" click 1
editor_road_expect_text "$rewritten"
echo "ok: the option replaced the words"
[[ $(sign_in_road_active_pid) == "$editor" ]] || { echo "FAIL: mousepad lost the keyboard"; exit 1; }
xdotool key --clearmodifiers ctrl+z
editor_road_expect_text "$original"
echo "ok: one undo takes it back"

# Translate: the card streams translations; Escape closes it and leaves the text as it was.
select_words
open_card "Translate the selection" /v1/translate
echo "ok: the translate card shows the translations"
xdotool key Escape
sign_in_road_until "$SIGN_IN_ROAD_WAIT" sign_in_road_not card_road_box "Replace selection" || { echo "FAIL: Escape left the card open"; exit 1; }
editor_road_expect_text "$original"
echo "PASS"
