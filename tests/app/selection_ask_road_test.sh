#!/usr/bin/env bash
# Ask about read-only text on the desktop: with the app signed in, text selected with the mouse in
# the read-only field of the tests' text app (a document viewer) brings the selection pill; its Ask
# opens the Ask card, a question typed there streams the fake service's answer, which offers Copy
# alone (no Replace, no Insert below: the text cannot be written; its screen goes to the build
# folder, selection_ask_road_answer.png). Copy puts the answer on the clipboard, read back with
# xclip; Escape closes the card and the viewer's text is unchanged.
#   selection_ask_road_test.sh PATH-TO-parlavent   (the app with the local addresses comes from
#   PARLAVENT_LOCAL_SERVICES_APP, the service from PARLAVENT_FAKE_ACCOUNT_SERVICE, the viewer from
#   PARLAVENT_TEXT_APP)
# Failures leave the screen in the build folder (selection_ask_road_failure.png).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../support/app/sign_in_road.sh"
source "$here/../support/app/editor_road.sh"
source "$here/../support/app/card_road.sh"
shot="$(dirname "$PARLAVENT_LOCAL_SERVICES_APP")/selection_ask_road_answer.png"

document="Pills offer three actions. Select a sentence to read it aloud."
question="What does it offer"
answer="Answer: $question"

: "${PARLAVENT_TEXT_APP:?set where the test is registered}"
sign_in_road_require selection_ask_road_failure.png xclip

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$PARLAVENT_TEXT_APP" --read-only --area "$document" >"$work/viewer.out" 2>&1 &
editor=$!
editor_road_front "the viewer"
sign_in_road_wait_for_program "the viewer to place its text" editor_text extents "$editor" area

# The start of the field's first line, dragged over with the mouse as a hand does. The pill
# follows the selections of the app in front once it has seen the app come there: until then a
# drag brings none, and the user drags again.
read -r ax ay _ _ < <(editor_text extents "$editor" area)
drag_over_start() {
    xdotool mousemove "$((ax + 8))" "$((ay + 12))" mousedown 1
    for step in 1 2 3 4 5; do xdotool mousemove "$((ax + 8 + step * 24))" "$((ay + 12))"; done
    xdotool mouseup 1
    xdotool mousemove "$((ax + 80))" "$((ay + 120))"  # off the words: nothing of ours is under the pointer
}
sign_in_road_retry drag_over_start card_road_box "Ask AI about the selection" || true
card_road_click "$(card_road_settled "Ask AI about the selection")"
sign_in_road_expect_active "$pid" "the Ask card"
echo "ok: the selection pill's Ask opens the card"

xdotool type --delay 40 "$question"
xdotool key Return
copy=$(card_road_element "Copy")
card_road_expect_shown "$answer"
sign_in_road_wait_for "$SIGN_IN_ROAD_SERVICE_LOG" "request: POST /v1/ask" >/dev/null
import -window root "$shot"
for other in "Replace" "Insert below"; do
    ! editor_text extents "$pid" "$other" >/dev/null 2>&1 || { echo "FAIL: read-only text offers $other"; exit 1; }
done
echo "ok: the answer streamed in with Copy alone; screen: $shot"

card_road_click "$copy"
sign_in_road_until "$SIGN_IN_ROAD_WAIT" editor_road_holds "$answer" xclip -selection clipboard -o \
    || { echo "FAIL: the clipboard holds '$(xclip -selection clipboard -o 2>/dev/null || true)'"; exit 1; }
echo "ok: Copy put the answer on the clipboard"

sign_in_road_expect_active "$pid" "the Ask card"
xdotool key Escape
card_road_expect_gone "$answer"
sleep 0.5  # nothing marks a key not typed: a stray one would have reached the viewer by now
! grep -q "^area " "$work/viewer.out" || { echo "FAIL: keys reached the viewer"; exit 1; }
echo "PASS"
