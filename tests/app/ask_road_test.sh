#!/usr/bin/env bash
# Ask on the desktop: with checking as you type on, words selected with the mouse in mousepad bring
# the rewrite pill; a click on its Ask opens the Ask card (its screen goes to the build folder,
# ask_road_card.png). A question typed there and sent with Return streams the fake service's
# answer; Replace writes it over the words, read back over AT-SPI, and one Ctrl+Z in mousepad takes
# it back. A second ask, about the whole line, writes its answer with Insert below on a line of its
# own under it, which one Ctrl+Z takes away. A last card takes a question and closes on Escape: none
# of the keys typed in the card reach mousepad.
#   ask_road_test.sh PATH-TO-parlavent   (the app with the local addresses comes from
#   PARLAVENT_LOCAL_SERVICES_APP, the service from PARLAVENT_FAKE_ACCOUNT_SERVICE)
# Failures leave the screen in the build folder (ask_road_failure.png).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../support/app/sign_in_road.sh"
source "$here/../support/app/editor_road.sh"
source "$here/../support/app/card_road.sh"
source "$here/../support/app/inline_road.sh"
shot="$(dirname "$PARLAVENT_LOCAL_SERVICES_APP")/ask_road_card.png"

original="Our plan is ready for the team."
words="plan is ready"
question="Make it shorter"
answered="Our Answer: $question for the team."

SIGN_IN_ROAD_DEFAULTS='{"inlineOn": true}'
sign_in_road_require ask_road_failure.png mousepad

printf '%s\n' "$original" >"$work/note.txt"
before=$(inline_road_log_lines)
editor_road_open_mousepad "$work/note.txt"
inline_road_expect_logged "Editor attached" "$before" 60 || { echo "FAIL: mousepad's field has no session"; exit 1; }

# The words selected with the mouse (WORDS unless told) bring the pill; a click on its Ask opens
# the card, whose field takes the keyboard.
open_ask_card() {
    editor_road_select_with_mouse "${1:-$words}"
    local bx by bw bh pill
    pill=$(sign_in_road_wait_window "${pill_search[@]}") || { echo "FAIL: no rewrite pill beside the selection"; return 1; }
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" sign_in_road_faded_in "$pill" || { echo "FAIL: the pill never faded in"; return 1; }
    read -r bx by bw bh < <(card_road_settled "Ask AI about the selection")
    xdotool mousemove "$((bx + bw / 2))" "$((by + bh / 2))" click 1
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" card_road_box "Ask about your text" || { echo "FAIL: the pill's Ask opened no Ask card"; return 1; }
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" app_in_front "$pid" && return 0
    echo "FAIL: the Ask card did not take the keyboard"
    return 1
}
pill_search=(--all --onlyvisible --pid "$pid" --name "Parlavent rewrite pill")
pill_shows() { sign_in_road_first_window "${pill_search[@]}" >/dev/null; }
app_in_front() { sign_in_road_is_active "$1"; }

ask_card_closed() { ! card_road_box "Ask about your text"; }

# After WHAT, the card closes and mousepad has the keyboard again.
expect_back_in_mousepad() {
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" ask_card_closed || { echo "FAIL: the card stayed open after $1"; return 1; }
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" app_in_front "$editor" \
        || { echo "FAIL: mousepad did not get the keyboard back after $1"; return 1; }
}

# Ask, then Replace: the answer goes over the words; one undo in mousepad takes it back.
open_ask_card
import -window root "$shot"
echo "ok: the pill's Ask opens the card; screen: $shot"
xdotool type --delay 40 "$question"
xdotool key Return
sign_in_road_until "$SIGN_IN_ROAD_WAIT" card_road_box "Replace" || { echo "FAIL: the answer offered no Replace"; exit 1; }
replace=$(editor_text extents "$pid" "Replace")
grep -q "request: POST /v1/ask" "$SIGN_IN_ROAD_SERVICE_LOG" || { echo "FAIL: the card asked nothing of /v1/ask"; exit 1; }
editor_road_expect_text "$original"  # the question went to the card, not to mousepad
echo "ok: the answer streamed in"
read -r rx ry rw rh <<<"$replace"
xdotool mousemove "$((rx + rw / 2))" "$((ry + rh / 2))" click 1
editor_road_expect_text "$answered"
echo "ok: Replace wrote the answer over the words"
expect_back_in_mousepad Replace
xdotool key --clearmodifiers ctrl+z
editor_road_expect_text "$original"
echo "ok: one undo takes it back"

# Ask about the whole line, then Insert below: the answer goes on a line of its own under it, the
# line itself unchanged; one undo in mousepad takes it away.
open_ask_card "$original"
xdotool type --delay 40 "Add a next step"
xdotool key Return
card_road_click "$(card_road_element "Insert below")"
editor_road_expect_text "$original"$'\n'"Answer: Add a next step"
import -window root "$(dirname "$shot")/ask_road_insert.png"
echo "ok: Insert below wrote the answer on its own line under the line; screen: $(dirname "$shot")/ask_road_insert.png"
expect_back_in_mousepad "Insert below"
xdotool key --clearmodifiers ctrl+z
editor_road_expect_text "$original"
echo "ok: one undo takes it away"

# A question typed in a last card, then Escape: the card closes and mousepad saw none of it.
open_ask_card
xdotool type --delay 40 "Say it twice"
# The card's keys arrive late while the desktop's accessibility is on: Escape once they show.
sign_in_road_until "$SIGN_IN_ROAD_WAIT" editor_text shows "$pid" "Say it twice" || { echo "FAIL: the card did not take the question"; exit 1; }
xdotool key Escape
expect_back_in_mousepad Escape
sleep 0.5  # nothing marks a key not typed: a stray one would have reached mousepad by now
editor_road_expect_text "$original"
grep -c "request: POST /v1/ask" "$SIGN_IN_ROAD_SERVICE_LOG" | grep -qx 2 || { echo "FAIL: Escape sent the question"; exit 1; }
echo "PASS"
