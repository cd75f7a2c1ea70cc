#!/usr/bin/env bash
# The selection pill in a document opened for reading, on the desktop: LibreOffice Writer shows a
# letter read-only; a sentence selected with the mouse brings the pill beside it (its screen goes to
# the build folder, office_pill_road_pill.png); Read the selection aloud speaks it (the segment turns
# into Stop reading); a key takes the pill away and leaves the document as it was; the sentence
# selected again, the pill's Translate opens Translate, which the fake service answers.
#   office_pill_road_test.sh PATH-TO-parlavent   (the app with the local addresses comes from
#   PARLAVENT_LOCAL_SERVICES_APP, the service from PARLAVENT_FAKE_ACCOUNT_SERVICE)
# Failures leave the screen in the build folder (office_pill_road_failure.png).
set -euo pipefail
if [[ -z ${DISPLAY:-} ]]; then
    echo "SKIP: needs the desktop of scripts/with-desktop.sh"
    exit 0
fi
if ! command -v soffice >/dev/null; then
    echo "SKIP: LibreOffice Writer is not installed (scripts/test-apps.txt has it)"
    exit 0
fi
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../support/app/sign_in_road.sh"
source "$here/../support/app/editor_road.sh"
source "$here/../support/app/card_road.sh"
shot="$(dirname "$PARLAVENT_LOCAL_SERVICES_APP")/office_pill_road_pill.png"

sentence="The harbour opens again on Monday morning."
letter="Quarterly letter\n\n$sentence Our team thanks every neighbour for their patience.\n"

sign_in_road_require office_pill_road_failure.png

# Writer on the letter, read-only, with a profile of this run (its first start makes the profile
# and starts again). `editor` is the program itself, the process on the accessibility bus.
printf "$letter" >"$work/letter.txt"
mkdir -p "$work/office-home"
HOME="$work/office-home" GTK_MODULES=gail:atk-bridge NO_AT_BRIDGE=0 SAL_USE_VCLPLUGIN=gtk3 \
    soffice --writer --view --norestore --nologo --nolockcheck \
    "-env:UserInstallation=file://$work/office-home/profile" "$work/letter.txt" >"$work/editor.log" 2>&1 &
window=$(sign_in_road_front --onlyvisible --name 'letter\.txt \(read-only\)') \
    || { echo "FAIL: Writer did not show the letter read-only"; cat "$work/editor.log"; exit 1; }
editor=$(xdotool getwindowpid "$window")
sign_in_road_wait_for_program "Writer to show the letter's sentence" editor_text paragraph-where "$editor" "$sentence"
# A click on the page below the letter, as the user's first: Writer tells where its text stands
# only from then on (before, the places it tells are from before its read-only bar showed).
read -r x y w h < <(editor_text paragraph-where "$editor" "$sentence")
xdotool mousemove "$((x + w / 2))" "$((y + 300))" click 1
# Writer gives no sign, on the bus or the screen, of having taken the click: a moment's pause.
sleep 1

# The sentence, selected with the mouse from its first letter to its last; the pill shows beside it.
select_sentence() {
    # Where Writer tells the sentence stands, once two looks agree (a bar that shows late moves it).
    place=""
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" place_as_before || { echo "FAIL: the sentence never stood still"; return 1; }
    read -r x y w h <<<"$place"
    editor_road_drag_over "$x" "$y" "$w" "$h"
    pill_window=$(sign_in_road_wait_window "${pill_search[@]}") || { echo "FAIL: no selection pill beside the sentence"; return 1; }
    sign_in_road_wait_for "$work/app.log" "Pill on libreoffice-writer: ${#sentence} UTF-16 units, read" 20 >/dev/null \
        || { echo "FAIL: the pill did not read the sentence (dragged over $place; it stands at" \
                  "$(editor_text paragraph-where "$editor" "$sentence") now)"; return 1; }
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" sign_in_road_faded_in "$pill_window" || { echo "FAIL: the pill never faded in"; return 1; }
}
# The place of the sentence is the one read last time (a bar that shows late moves it).
place_as_before() {
    local again
    again=$(editor_text paragraph-where "$editor" "$sentence") || again=""
    [[ -n $again && $again == "$place" ]] && return 0
    place=$again
    sleep 0.3
    return 1
}
pill_search=(--all --onlyvisible --pid "$pid" --name "Parlavent selection pill")
pill_shown() { sign_in_road_first_window "${pill_search[@]}"; }

# A click on the pill's segment NAME.
press_segment() {
    local bx by bw bh
    read -r bx by bw bh < <(card_road_settled "$1")
    xdotool mousemove "$((bx + bw / 2))" "$((by + bh / 2))" click 1
}

select_sentence
import -window root "$shot"
eval "$(xdotool getwindowgeometry --shell "$pill_window")"
if ((Y + HEIGHT > y + 2 && Y < y + h - 2)); then
    echo "FAIL: the pill ($X,$Y ${WIDTH}x$HEIGHT) covers the sentence ($x,$y ${w}x$h)"
    exit 1
fi
echo "ok: the pill shows at $X,$Y (${WIDTH}x$HEIGHT) beside the sentence at $x,$y; screen: $shot"

# Read aloud: the pill stays and its segment offers to stop the speech.
press_segment "Read the selection aloud"
sign_in_road_until "$SIGN_IN_ROAD_WAIT" card_road_box "Stop reading" || { echo "FAIL: Read aloud did not speak"; exit 1; }
echo "ok: Read aloud speaks the sentence"

# A key takes the pill away; the document is as it was.
xdotool key Right
sign_in_road_until "$SIGN_IN_ROAD_WAIT" sign_in_road_not pill_shown || { echo "FAIL: a key left the pill"; exit 1; }
editor_text paragraph-where "$editor" "$sentence" >/dev/null || { echo "FAIL: the sentence changed"; exit 1; }
echo "ok: a key takes the pill away"

# A drag over the empty page below the letter selects nothing: no pill.
read -r x y w h < <(editor_text paragraph-where "$editor" "$sentence")
pill_decisions() { grep -cE "No pill in |Pill on " "$work/app.log" || true; }
looked=$(pill_decisions)
decided() { (($(pill_decisions) > looked)); }
editor_road_drag_over "$x" "$((y + 250))" "$w" "$h"
# The app logs whether the drag brings a pill once it has looked at it.
sign_in_road_until "$SIGN_IN_ROAD_WAIT" decided || { echo "FAIL: the app did not look at the drag"; exit 1; }
if grep -E "No pill in |Pill on " "$work/app.log" | tail -1 | grep -q "Pill on " || pill_shown >/dev/null; then
    echo "FAIL: a drag over the empty page brought a pill ($(grep -E 'Pill on|No pill in' "$work/app.log" | tail -1))"
    exit 1
fi
echo "ok: a drag over the empty page brings no pill"

# Translate: the Translate window streams the fake service's translation.
select_sentence
translated=$(sign_in_road_log_count "Translation ended: ready")
press_segment "Translate the selection"
sign_in_road_wait_for_more "Translation ended: ready" "$translated" 100
grep -q "request: POST /v1/translate" "$SIGN_IN_ROAD_SERVICE_LOG" || { echo "FAIL: Translate asked nothing of the service"; exit 1; }
echo "ok: Translate shows the translation"
xdotool key Escape
echo "PASS"
