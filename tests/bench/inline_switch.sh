#!/usr/bin/env bash
# The app's main thread while the user comes back to a gnome-text-editor (GTK 4) document with 50
# mistakes in view and types on at once. The app (built with the account service and the hosted
# API on 127.0.0.1, parlavent_local_services) is signed in with Auto-check on. Each round switches
# to mousepad, types there, switches back and types a few words at the end of the document; from
# the switch until the 50 underlines are drawn again after the typing, a question asked of the app
# every 20 ms over the accessibility bus (Qt answers it on the main thread) is timed, and the
# round's longest wait is kept. The reference, read in the same run after each round: the reads
# that the underlines need of this editor, made directly one after another (the box of each
# mistake's first and last character), which is what the main thread would be held for if it
# placed every underline in one turn while the editor is idle (after a switch it is busy drawing,
# and answers more slowly). The best of each side; their ratio is printed.
# Target: at most 2.5 (with reads of about 40 ms, the 100 ms in which a person feels no wait; the
# underlines are then placed a few at a time, between other work).
#   tests/bench/inline_switch.sh [BUILD_DIR] [ROUNDS]     (default: build-bench, 5 rounds)
# Runs inside a headless desktop of its own (scripts/with-desktop.sh, started here when needed).
# Exits 1 when the target is missed or the run could not measure (which it then says).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$(cd "${1:-$root/build-bench}" && pwd)"
rounds="${2:-5}"
target=2.5
if [[ -z ${DISPLAY:-} ]]; then
    exec "$root/scripts/with-desktop.sh" --own bash "$0" "$build" "$rounds"
fi
export PARLAVENT_LOCAL_SERVICES_APP="$build/tests/parlavent_local_services"
export PARLAVENT_FAKE_ACCOUNT_SERVICE="$build/tests/parlavent_fake_account_service"
export PARLAVENT_LOCAL_SERVICES_PORT="${PARLAVENT_LOCAL_SERVICES_PORT:-47613}"
for binary in "$PARLAVENT_LOCAL_SERVICES_APP" "$PARLAVENT_FAKE_ACCOUNT_SERVICE"; do
    [[ -x $binary ]] || { echo "missing $binary: build first (ninja -C $build parlavent_local_services parlavent_fake_account_service)"; exit 1; }
done
source "$here/../support/app/sign_in_road.sh"
source "$here/../support/app/editor_road.sh"
source "$here/../support/app/inline_road.sh"
SIGN_IN_ROAD_SERVICE_ARGS=(--fix teh the)
SIGN_IN_ROAD_DEFAULTS='{"inlineOn": true}'
QT_LOGGING_RULES="com.tessivan.parlavent.InlineOverlays.debug=true" \
    sign_in_road_require inline_switch_failure.png mousepad gnome-text-editor xclip
inline_road_close_settings

# 25 lines of 2 mistakes each, all in view in a large window, pasted into a new document (what a
# document holds when it opens is not checked until it is edited).
: >"$work/document.txt"
editor_road_open_gnome_text_editor "$work/document.txt"
gte=$editor
gte_window=$editor_window
xdotool windowsize --sync "$gte_window" 1500 950
: >"$work/mousepad.txt"
editor=""
editor_road_open_mousepad "$work/mousepad.txt"
mousepad_window=$(xdotool getactivewindow)
before=$(inline_road_log_lines)
sign_in_road_activate "$gte_window"
inline_road_expect_logged "Editor attached" "$before" 120 || { echo "gnome-text-editor's field has no session"; exit 1; }
for line in $(seq 25); do
    echo "Line $line: the letter came and teh note said teh words were kind and true."
done | xclip -selection clipboard -i
xdotool key --clearmodifiers ctrl+v
inline_road_expect_drawn "50 issues, 50 fragments" "$before" 120

waits=() reads=()
for round in $(seq "$rounds"); do
    before=$(inline_road_log_lines)
    sign_in_road_activate "$mousepad_window"
    inline_road_expect_logged "Following org.xfce.mousepad" "$before" 60 || { echo "mousepad is not followed"; exit 1; }
    xdotool type --delay 30 "Round $round. "

    stop="$work/answers-$round.stop" answers="$work/answers-$round.txt"
    /usr/bin/python3 -W ignore "$here/../support/app/own_accessible.py" answers "$pid" "$stop" >"$answers" &
    timer=$!
    sign_in_road_wait_for_program "the app's answers to be timed" grep -qx asking "$answers"
    before=$(inline_road_log_lines)
    sign_in_road_activate "$gte_window"
    xdotool key --clearmodifiers ctrl+End
    xdotool type --delay 60 " and so on"
    typed=$(inline_road_log_lines)
    inline_road_expect_drawn "50 issues, 50 fragments" "$typed" 60
    touch "$stop"
    wait "$timer"
    waits+=("$(sed -n 's/^slowest //p' "$answers")")

    read -r count took < <(editor_text time-ends "$gte" teh)
    ((count == 50)) || { echo "the document holds $count mistakes, not 50"; exit 1; }
    reads+=("$took")
    echo "round $round: the main thread's longest wait ${waits[-1]} ms; the underlines' reads $took ms"
done

best_wait=$(printf '%s\n' "${waits[@]}" | sort -n | head -1)
best_reads=$(printf '%s\n' "${reads[@]}" | sort -n | head -1)
ratio=$(awk -v w="$best_wait" -v r="$best_reads" 'BEGIN { printf "%.2f", w / r }')
echo "inline switch: the main thread's longest wait / the underlines' reads (best of each): $ratio" \
    "($best_wait / $best_reads ms; target at most $target)"
kill "$gte" 2>/dev/null || true
awk -v ratio="$ratio" -v target="$target" 'BEGIN { exit !(ratio <= target) }' || exit 1
