#!/usr/bin/env bash
# A prediction and an input method's composition in mousepad (GTK 3), gnome-text-editor (GTK 4)
# and LibreOffice Writer, on the desktop: the app (built with the account service and the hosted
# API on 127.0.0.1) is signed in from the tray; the editors type through IBus with its Hangul
# engine. While a prediction shows after "Thanks for the ", the user switches to Hangul and
# composes a syllable: the composition ends as the user ends it (a space), the prediction is never
# written into it, and a Tab or an Escape pressed while composing reaches the input method.
# With libpinyin, whose composition the editors count neither in their text nor in their caret,
# the prediction goes as the composition begins, and a Tab while composing is the input method's.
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
pinyin=""
[[ -e /usr/share/ibus/component/libpinyin.xml ]] && pinyin=1

SIGN_IN_ROAD_SERVICE_ARGS=(--predict "quick reply. Then more")
SIGN_IN_ROAD_DEFAULTS='{"inlineOn": true}'
sign_in_road_require input_method_road_failure.png mousepad gnome-text-editor soffice
inline_road_close_settings

# IBus on this desktop's session bus, without its panel, on the Hangul engine (which starts in
# its Latin mode: the Hangul key switches).
ibus-daemon --daemonize --replace --panel=disable >"$work/ibus.log" 2>&1
sign_in_road_wait_for_program "IBus to start" ibus list-engine >/dev/null || exit 1
# Whether IBus now composes with the engine NAME, after asking it to (`ibus engine` answers 1 for
# libpinyin even when it took it).
take_engine() { ibus engine "$1" >/dev/null 2>&1 || true; [[ $(ibus engine 2>/dev/null) == "$1" ]]; }
# libpinyin builds its user's dictionary at its first start: it is started once here.
if [[ -n $pinyin ]]; then
    sign_in_road_wait_for_program "IBus to take its libpinyin engine" take_engine libpinyin || exit 1
fi
sign_in_road_wait_for_program "IBus to take its Hangul engine" ibus engine hangul || exit 1
# The editors have homes of their own, where IBus's address file is not: they are told the address.
export GTK_IM_MODULE=ibus IBUS_ADDRESS
IBUS_ADDRESS=$(ibus address)

# Whether the editor holds TEXT (Writer's paragraphs are elements of their own).
holds() { [[ $(editor_text text "$editor" 2>/dev/null) == *"$1"* ]] || editor_text shows "$editor" "$1"; }

# Waits until a line of the editor holds TEXT.
expect_line() {
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" holds "$1" && return 0
    echo "FAIL: $2:"; editor_text text "$editor" 2>/dev/null || true
    return 1
}

# Types TEXT at the end, each key once the one before shows: IBus hands GTK 4 the keys without
# waiting, and on a busy machine two quick ones (or two calls of xdotool) may swap.
type_text() { editor_text type "$editor" "$1" || { echo "FAIL: the editor did not take \"$1\""; return 1; }; }

# Types WORDS and a space on a new empty line until the prediction shows.
predict() {
    type_text $'\n'"$1 "
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" prediction_shows && return 0
    echo "FAIL: no prediction after the pause:"; inline_road_app_windows
    return 1
}
prediction_shows() { [[ -n $(sign_in_road_windows --all --pid "$pid" --onlyvisible --name '^Parlavent prediction$') ]]; }
prediction_gone() { ! prediction_shows; }

# The three compositions in the editor in front, `editor`, named NAME.
compose() {
    local name="$1"
    # Composed while the prediction shows, ended by a space: only the syllable and the space are
    # written (g k s is 한 on the standard layout).
    predict "Thanks for the"
    xdotool key Hangul
    xdotool key --delay 80 g k s
    xdotool key space
    expect_line "Thanks for the 한 " "$name: the composition ended otherwise"
    echo "ok: $name: a composition while a prediction shows"

    # Tab pressed while composing writes nothing of the prediction: the syllable stays whole.
    xdotool key Hangul
    predict "Many thanks for the"
    xdotool key Hangul
    xdotool key --delay 80 g k s
    xdotool key Tab
    sleep 1  # a prediction written on Tab would show by now
    ! holds "quick" || { echo "FAIL: $name: Tab wrote the prediction into the composition"; return 1; }
    xdotool key space
    # The Tab is the input method's, which hands it on: GTK 4 may write it before the syllable.
    holds "Many thanks for the "$'\t'"한" || expect_line "Many thanks for the 한" "$name: the composition ended otherwise"
    ! holds "quick" || { echo "FAIL: $name: the prediction was written"; return 1; }
    echo "ok: $name: Tab while composing"

    # Escape pressed while composing is the input method's, not the prediction's: the Hangul
    # engine ends the composition with the syllable written and goes back to its Latin mode, so
    # that the same keys then type Latin letters.
    xdotool key Hangul
    predict "Kind thanks for the"
    xdotool key Hangul
    xdotool key --delay 80 g k s
    xdotool key Escape
    type_text "gks "
    expect_line "Kind thanks for the 한gks " "$name: Escape did not reach the input method"
    echo "ok: $name: Escape while composing"

    [[ -n $pinyin ]] || { echo "skip: $name: libpinyin is not installed"; return 0; }
    # libpinyin's composition: the prediction goes as it begins, and the composition ends as the
    # user ends it (a space takes the first candidate, 你好).
    predict "Warm thanks for the"
    take_engine libpinyin
    xdotool key --delay 120 n i h a o
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" prediction_gone \
        || { echo "FAIL: $name: the prediction stands over the composition"; take_engine hangul; return 1; }
    xdotool key space
    expect_line "Warm thanks for the 你好" "$name: the composition ended otherwise" || { take_engine hangul; return 1; }
    ! holds "quick" || { echo "FAIL: $name: the prediction was written"; take_engine hangul; return 1; }
    echo "ok: $name: libpinyin's composition while a prediction shows"

    # Tab while composing is libpinyin's (it gives the composition up): nothing of the prediction
    # is written, then or at the space that follows.
    take_engine hangul
    predict "Fond thanks for the"
    take_engine libpinyin
    xdotool key --delay 120 n i h a o
    # The prediction goes as the composition begins.
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" prediction_gone || { echo "FAIL: $name: the prediction stands over the composition"; take_engine hangul; return 1; }
    xdotool key Tab
    sleep 1  # a prediction written on Tab would show by now
    ! holds "quick" || { echo "FAIL: $name: Tab wrote the prediction over the composition"; take_engine hangul; return 1; }
    xdotool key space
    sleep 1  # a prediction written on the space would show by now
    ! holds "quick" || { echo "FAIL: $name: the prediction was written"; take_engine hangul; return 1; }
    take_engine hangul
    echo "ok: $name: Tab while libpinyin composes"
}

: >"$work/note.txt"
editor_road_open_mousepad "$work/note.txt"
compose mousepad
kill "$editor"

: >"$work/gte.txt"
before=$(inline_road_log_lines)
editor_road_open_gnome_text_editor "$work/gte.txt"
inline_road_expect_logged "Editor attached" "$before" 60 || { echo "FAIL: gnome-text-editor's field has no session"; exit 1; }
compose gnome-text-editor
kill "$editor"

before=$(inline_road_log_lines)
editor_road_open_writer
inline_road_expect_logged "Editor attached" "$before" 60 || { echo "FAIL: Writer's paragraph has no session"; exit 1; }
compose Writer
echo "PASS"
