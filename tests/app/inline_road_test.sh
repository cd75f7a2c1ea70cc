#!/usr/bin/env bash
# Checking as you type in mousepad, on the desktop, with the mouse and the card keys alone: the
# app (built with the account service and the hosted API on 127.0.0.1) is signed in from the tray
# with Auto-check on. A line typed with two misspelt words gets its underlines and the badge; a
# click on an underline opens its mark card, whose Super+Return writes the fix; the badge opens
# the issues card, whose Return writes the other. Each fix is read back over AT-SPI, no card key
# reaches the text, and one Ctrl+Z takes the last fix back. A click in the editor closes an open
# card; a word added to the dictionary from the issues card loses its mark. On a new line a
# prediction shows after the typing pause, Tab types its first word and Escape hides the rest. On
# another, accept all writes both fixes and the accepted line's Undo takes them back.
#   inline_road_test.sh PATH-TO-parlavent   (the app with the local addresses comes from
#   PARLAVENT_LOCAL_SERVICES_APP, the service from PARLAVENT_FAKE_ACCOUNT_SERVICE)
# It runs as well with QT_SCALE_FACTOR=2 (app_inline_road_scaled_test): the app then counts two of
# the screen's pixels as one point, the editor does not.
# PARLAVENT_SHOTS=FOLDER keeps a picture of the underlines and the badge, and one of the prediction,
# there; failures leave the screen in the build folder (inline_road_failure.png).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../support/app/sign_in_road.sh"
source "$here/../support/app/editor_road.sh"
source "$here/../support/app/inline_road.sh"
source "$here/../support/app/card_road.sh"

# The service marks both words wherever they stand and continues every text with "quick reply.".
SIGN_IN_ROAD_SERVICE_ARGS=(--fix recieve receive --fix teh the --predict "quick reply. Then more")
# Checking as you type is on, as for a user who took its offer; predictions are at their default.
SIGN_IN_ROAD_DEFAULTS='{"inlineOn": true}'
# The overlays' debug lines say how many issues they draw and where the badge is.
QT_LOGGING_RULES="com.tessivan.parlavent.InlineOverlays.debug=true" sign_in_road_require inline_road_failure.png mousepad
log="$work/app.log"
# Signing in left Settings open at the account: the user closes it (the window manager's Alt+F4;
# on a fresh desktop the window manager may still be starting).
sign_in_road_until "$SIGN_IN_ROAD_WAIT" sign_in_road_settings_shown "$pid" >/dev/null || true
inline_road_close_settings

# Waits until the overlays draw N issues; prints the badge's frame on the screen, "X Y WIDTH HEIGHT"
# (the app logs it in its own points; under QT_SCALE_FACTOR the screen's pixels are that many more).
last_drawn() { grep "Overlays: " "$log" | tail -1 || true; }
draws_issues() { [[ $(last_drawn) == *"Overlays: $1 issues"* ]]; }
expect_issues() {
    local count="$1" line
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" draws_issues "$count" || true
    line=$(last_drawn)
    [[ $line == *"Overlays: $count issues"* ]] || { echo "FAIL: the overlays do not draw $count issues: $line" >&2; return 1; }
    sed -E 's/.*badge QRectF\(([-0-9.]+),([-0-9.]+) ([0-9.]+)x([0-9.]+)\).*/\1 \2 \3 \4/' <<<"$line" \
        | awk -v scale="${QT_SCALE_FACTOR:-1}" '{ printf "%d %d %d %d\n", $1 * scale, $2 * scale, $3 * scale, $4 * scale }'
}

# The ids of the app's visible windows, sorted.
app_window_ids() { sign_in_road_windows --all --pid "$pid" --onlyvisible; }

# Waits until a card shows that the ids BEFORE did not list (a window at least 60 pixels high: not
# an underline or a prediction), and prints its id. Other windows of the app may come and go
# meanwhile (an underline hides under its card, Settings closes).
new_card() {
    local id height
    for id in $(comm -13 <(echo "$1") <(app_window_ids)); do
        # A window that closed in the meantime has no height.
        height=$(xdotool getwindowgeometry --shell "$id" 2>/dev/null | awk -F= '/^HEIGHT=/{print $2}') || true
        [[ ${height:-0} -ge 60 ]] && { echo "$id"; return 0; }
    done
    return 1
}
expect_card() {
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" new_card "$1" >/dev/null && new_card "$1" && return 0
    echo "FAIL: no card showed; the app's windows:" >&2; inline_road_app_windows >&2
    return 1
}

# Waits until the window ID no longer shows.
window_shows() { app_window_ids | grep -qx "$1"; }
expect_closed() {
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" sign_in_road_not window_shows "$1" && return 0
    echo "FAIL: the card still shows; the app's windows:"; inline_road_app_windows
    return 1
}

# Clicks the middle of the first occurrence of TEXT in the editor.
click_text() {
    local x y w h box
    box=$(editor_text where "$editor" "$1")
    read -r x y w h <<<"$box"
    xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
}

# mousepad on a new empty file, in front.
open_editor() {
    local home="$work/home-$kind"
    [[ -n $editor ]] && { kill "$editor" 2>/dev/null || true; wait "$editor" 2>/dev/null || true; }
    : >"$work/$kind.txt"
    mkdir -p "$home"
    HOME="$home" XDG_CONFIG_HOME="$home/config" GTK_MODULES=gail:atk-bridge NO_AT_BRIDGE=0 \
        mousepad --disable-server "$work/$kind.txt" >"$work/editor.log" 2>&1 &
    editor=$!
    local following
    following=$(sign_in_road_log_count "Editor attached")
    sign_in_road_front --pid "$editor" --onlyvisible >/dev/null \
        || { echo "FAIL: $kind did not open, or its window did not take the focus"; cat "$work/editor.log"; return 1; }
    sign_in_road_wait_for_program "$kind to show its text" editor_text text "$editor" || return 1
    sign_in_road_wait_for_more "Editor attached" "$following"
}


# One editor's road; the line's second mistake is WRONG for RIGHT; ADD ("add") also adds the first,
# "recieve", to the dictionary.
road() {
    local kind="$1" wrong="$2" right="$3" add="${4:-}" windows card badge bx by bw bh
    open_editor
    xdotool type --delay 30 "I recieve $wrong letter."
    expect_issues 2 >/dev/null
    if [[ -n ${PARLAVENT_SHOTS:-} ]]; then
        mkdir -p "$PARLAVENT_SHOTS"
        sleep 0.3  # nothing tells when the underlines are drawn; only a picture needs it
        import -window root "$PARLAVENT_SHOTS/inline_underlines_$kind.png"
    fi
    echo "ok: $kind: two underlines and the badge"

    # The badge: the issues card, its focus on the first fix; Down moves it to the second, which
    # Return writes. Neither key reaches the editor.
    badge=$(expect_issues 2)
    read -r bx by bw bh <<<"$badge"
    windows=$(app_window_ids)
    xdotool mousemove $((bx + bw / 2)) $((by + bh / 2)) click 1
    # A card takes its keys before it maps, and acts on them in their order: once it shows, they
    # are its.
    card=$(expect_card "$windows")
    xdotool key Down
    xdotool key Return
    editor_road_expect_text "I recieve $right letter."
    # The card stays with the other fix; Escape closes it.
    xdotool key Escape
    expect_closed "$card"
    editor_road_expect_text "I recieve $right letter."
    echo "ok: $kind: the issues card's fix"

    # The underline of "recieve": its mark card; Return is not its key and would reach the editor,
    # its Super+Return writes the fix. The caret stays in the editor.
    expect_issues 1 >/dev/null
    windows=$(app_window_ids)
    click_text recieve
    expect_card "$windows" >/dev/null
    xdotool key super+Return
    editor_road_expect_text "I receive $right letter."
    [[ $(sign_in_road_active_pid) == "$editor" ]] || { echo "FAIL: $kind lost the keyboard"; return 1; }
    echo "ok: $kind: the mark card's fix"

    # One Ctrl+Z takes the last fix back whole, once the app has written it and checked the text
    # again.
    expect_issues 0 >/dev/null
    xdotool key --clearmodifiers ctrl+z
    editor_road_expect_text "I recieve $right letter."
    echo "ok: $kind: one undo"

    # A click in the editor closes an open card; no key went astray.
    expect_issues 1 >/dev/null
    windows=$(app_window_ids)
    # Right after the undo mousepad may still hold the restored word selected: a click inside a
    # selection only clears it (the toolkit's own rule), and the user clicks again.
    click_recieve() { click_text recieve; }
    sign_in_road_retry click_recieve new_card "$windows" >/dev/null || true
    card=$(expect_card "$windows")
    click_text letter
    expect_closed "$card"
    editor_road_expect_text "I recieve $right letter."
    echo "ok: $kind: a click in the editor closes the card"

    if [[ $add == add ]]; then add_to_dictionary recieve "I recieve $right letter."; fi

    # A prediction on a new line after the pause; Tab types its first word, Escape hides the rest.
    xdotool key --clearmodifiers ctrl+End Return
    xdotool type --delay 30 "Thanks for the "
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" inline_road_shows_after "Thanks for the" || { echo "FAIL: no prediction after the pause:"; inline_road_app_windows; return 1; }
    [[ -z ${PARLAVENT_SHOTS:-} ]] || import -window root "$PARLAVENT_SHOTS/inline_prediction_$kind.png"
    xdotool key Tab
    editor_road_expect_text "I recieve $right letter."$'\n'"Thanks for the quick "
    # The rest of the prediction stays; Escape hides it.
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" inline_road_shows_after "Thanks for the quick" || { echo "FAIL: the rest of the prediction went with Tab"; return 1; }
    xdotool key Escape
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" sign_in_road_not inline_road_shows_after "Thanks for the quick" || { echo "FAIL: Escape left the prediction"; return 1; }
    editor_road_expect_text "I recieve $right letter."$'\n'"Thanks for the quick "
    echo "ok: $kind: the prediction's word"

    # Accept all from the issues card (Shift+Super+Return), then the accepted line's Undo puts
    # both words back.
    local before="I recieve $right letter."$'\n'"Thanks for the quick "
    xdotool key --clearmodifiers ctrl+End Return
    xdotool type --delay 30 "See $wrong cat, $wrong dog."
    badge=$(expect_issues 2)
    read -r bx by bw bh <<<"$badge"
    windows=$(app_window_ids)
    xdotool mousemove $((bx + bw / 2)) $((by + bh / 2)) click 1
    expect_card "$windows" >/dev/null
    xdotool key shift+super+Return
    editor_road_expect_text "$before"$'\n'"See $right cat, $right dog."
    local undo ux uy uw uh
    undo=$(card_road_element "Undo accepting 2 fixes") || { echo "FAIL: no accepted line with its Undo"; return 1; }
    read -r ux uy uw uh <<<"$undo"
    xdotool mousemove $((ux + uw / 2)) $((uy + uh / 2)) click 1
    editor_road_expect_text "$before"$'\n'"See $wrong cat, $wrong dog."
    echo "ok: $kind: accept all and its undo"
}

# The issues card's "Add to your dictionary" on WORD: the word is no longer marked, and the editor
# still holds TEXT.
add_to_dictionary() {
    local word="$1" text="$2" badge bx by bw bh windows add="" ax ay aw ah
    badge=$(expect_issues 1)
    read -r bx by bw bh <<<"$badge"
    windows=$(app_window_ids)
    xdotool mousemove $((bx + bw / 2)) $((by + bh / 2)) click 1
    expect_card "$windows" >/dev/null
    add=$(card_road_element "Add “$word” to your dictionary") || { echo "FAIL: the issues card offers no dictionary add"; return 1; }
    read -r ax ay aw ah <<<"$add"
    xdotool mousemove $((ax + aw / 2)) $((ay + ah / 2)) click 1
    # The card shows the added line for its 4-second undo, then closes: it has no issue left. The
    # line is looked for first, while it shows.
    local added="Added “$word” to your dictionary"
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" card_road_box "$added" || { echo "FAIL: no added line"; return 1; }
    expect_issues 0 >/dev/null
    editor_road_expect_text "$text"
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" sign_in_road_not card_road_box "$added" || { echo "FAIL: the card did not close"; return 1; }
    echo "ok: $kind: a word added to the dictionary is no longer marked"
}

road mousepad teh the add
echo "PASS"
