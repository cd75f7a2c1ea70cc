#!/usr/bin/env bash
# Following gnome-text-editor (GTK 4) through long documents, app switches and typing never blocks
# the app's main thread: all along, a question asked of the app over the accessibility bus every
# 20 ms (Qt answers it on the main thread) is answered within 100 ms. The app (built with the
# account service and the hosted API on 127.0.0.1) is signed in from the tray with Auto-check on.
# - gnome-text-editor holds 2,400 words (checked), mousepad a short note: three rounds of a switch
#   to mousepad and back, the underlines drawn again, and a line typed at the end.
# - a second gnome-text-editor holds 10,000 words (too long to check as a whole): a line typed.
#   inline_main_thread_road_test.sh PATH-TO-parlavent   (the app with the local addresses comes
#   from PARLAVENT_LOCAL_SERVICES_APP, the service from PARLAVENT_FAKE_ACCOUNT_SERVICE)
# PARLAVENT_MAIN_THREAD_LIMIT_MS sets another limit: the sanitized build is several times slower
# than the app users run, so under ctest the limit tells a block such as the whole-window focus
# walk of old (0.5-0.7 s) from today's (under 0.2 s on two busy cores), and docs/performance.md keeps the figures
# measured by hand. Failures leave the screen in the build folder (inline_main_thread_road_failure.png).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../support/app/sign_in_road.sh"
source "$here/../support/app/editor_road.sh"
source "$here/../support/app/inline_road.sh"

SIGN_IN_ROAD_SERVICE_ARGS=(--fix recieve receive --fix teh the)
SIGN_IN_ROAD_DEFAULTS='{"inlineOn": true}'
QT_LOGGING_RULES="com.tessivan.parlavent.InlineOverlays.debug=true" \
    sign_in_road_require inline_main_thread_road_failure.png mousepad gnome-text-editor
log="$work/app.log"
inline_road_close_settings
limit_ms=${PARLAVENT_MAIN_THREAD_LIMIT_MS:-100}

# Paragraphs of 20 words each.
write_words() {
    /usr/bin/python3 - "$1" "$2" <<'PY'
import sys
words = "the quiet river runs past old stone walls where children play".split()
paragraphs = [" ".join(words[(p + i) % len(words)] for i in range(20)) + "." for p in range(int(sys.argv[2]))]
open(sys.argv[1], "w").write("\n".join(paragraphs) + "\n")
PY
}
write_words "$work/long.txt" 120
write_words "$work/longer.txt" 500
before=$(inline_road_log_lines)
editor_road_open_gnome_text_editor "$work/long.txt"
gte=$editor
gte_window=$editor_window
inline_road_expect_logged "Editor attached" "$before" 60 || { echo "FAIL: gnome-text-editor's field has no session"; exit 1; }

: >"$work/mousepad.txt"
editor=""
editor_road_open_mousepad "$work/mousepad.txt"
mousepad_window=$(xdotool getactivewindow)

# Each editor once, so that what the app shows the first time is made (not what is timed here).
sign_in_road_activate "$gte_window"
sleep 0.5
xdotool key --clearmodifiers ctrl+End
xdotool type --delay 30 "I recieve teh letter."
before=$(inline_road_log_lines)
inline_road_expect_drawn "2 issues, 2 fragments" "$before" 40

# From here on the app's answers are timed.
stop="$work/answers.stop"
/usr/bin/python3 -W ignore "$here/../support/app/own_accessible.py" answers "$pid" "$stop" >"$work/answers.txt" &
timer=$!
sleep 1
issues=2
for round in 1 2 3; do
    before=$(inline_road_log_lines)
    sign_in_road_activate "$mousepad_window"
    inline_road_expect_logged "Following org.xfce.mousepad" "$before" 10 || { echo "FAIL: mousepad is not followed"; exit 1; }
    xdotool type --delay 30 "Round $round. "
    before=$(inline_road_log_lines)
    switched=$(date +%s.%N)
    sign_in_road_activate "$gte_window"
    inline_road_expect_drawn "$issues issues, $issues fragments" "$before" 20
    echo "ok: round $round: gnome-text-editor's underlines $(awk -v s="$switched" -v n="$(date +%s.%N)" 'BEGIN { printf "%.2f", n - s }') s after the switch (at most)"
    xdotool key --clearmodifiers ctrl+End Return
    xdotool type --delay 30 "Round $round: teh end."
    issues=$((issues + 1))
    inline_road_expect_drawn "$issues issues, $issues fragments" "$before" 20
done

# The document too long to check: typing in it is followed all the same.
before=$(inline_road_log_lines)
editor_road_open_gnome_text_editor "$work/longer.txt" gte-longer
longer=$editor
inline_road_expect_logged "Editor attached" "$before" 60 || { echo "FAIL: the longer document's field has no session"; exit 1; }
sleep 1
xdotool key --clearmodifiers ctrl+End Return
xdotool type --delay 30 "A last line of teh longer document."
sleep 3
touch "$stop"
wait "$timer"
cat "$work/answers.txt"
slowest=$(sed -n 's/^slowest //p' "$work/answers.txt")
[[ -n $slowest ]] || { echo "FAIL: the app's answers were not timed"; exit 1; }
if ((slowest > limit_ms)); then
    echo "FAIL: the app's main thread was busy for $slowest ms while following gnome-text-editor"
    exit 1
fi
echo "ok: the app answered within $slowest ms all along"
kill "$gte" "$longer" 2>/dev/null || true
wait "$gte" "$longer" 2>/dev/null || true
echo "PASS"
