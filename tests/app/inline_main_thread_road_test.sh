#!/usr/bin/env bash
# Following gnome-text-editor (GTK 4) through long documents, app switches and typing: the app
# (built with the account service and the hosted API on 127.0.0.1) is signed in from the tray with
# Auto-check on.
# - gnome-text-editor holds 2,400 words (checked), mousepad a short note: three rounds of a switch
#   to mousepad and back, the underlines drawn again, and a line typed at the end, checked too.
# - a second gnome-text-editor holds 10,000 words (too long to check as a whole): a line typed,
#   and the app follows it and answers all the same.
#   inline_main_thread_road_test.sh PATH-TO-parlavent   (the app with the local addresses comes
#   from PARLAVENT_LOCAL_SERVICES_APP, the service from PARLAVENT_FAKE_ACCOUNT_SERVICE)
# How long the app's main thread is busy meanwhile is a benchmark's (tests/bench/inline_switch.sh);
# docs/performance.md keeps the figures. Failures leave the screen in the build folder
# (inline_main_thread_road_failure.png).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../support/app/sign_in_road.sh"
source "$here/../support/app/editor_road.sh"
source "$here/../support/app/inline_road.sh"

SIGN_IN_ROAD_SERVICE_ARGS=(--fix recieve receive --fix teh the)
SIGN_IN_ROAD_DEFAULTS='{"inlineOn": true}'
QT_LOGGING_RULES="com.tessivan.parlavent.InlineOverlays.debug=true" \
    sign_in_road_require inline_main_thread_road_failure.png mousepad gnome-text-editor
inline_road_close_settings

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
before=$(inline_road_log_lines)
editor_road_open_mousepad "$work/mousepad.txt"
mousepad_window=$(xdotool getactivewindow)
# The user sees mousepad followed before going back: a switch back within the same moment is none.
inline_road_expect_logged "Editor attached" "$before" 60 || { echo "FAIL: mousepad's field has no session"; exit 1; }

before=$(inline_road_log_lines)
sign_in_road_activate "$gte_window"
inline_road_expect_logged "Editor attached" "$before" 60 || { echo "FAIL: gnome-text-editor's field has no session again"; exit 1; }
editor_text type "$gte" "I recieve teh letter."
before=$(inline_road_log_lines)
inline_road_expect_drawn "2 issues, 2 fragments" "$before" 60

issues=2
for round in 1 2 3; do
    before=$(inline_road_log_lines)
    sign_in_road_activate "$mousepad_window"
    inline_road_expect_logged "Following org.xfce.mousepad" "$before" 60 || { echo "FAIL: mousepad is not followed"; exit 1; }
    xdotool type --delay 30 "Round $round. "
    before=$(inline_road_log_lines)
    sign_in_road_activate "$gte_window"
    inline_road_expect_drawn "$issues issues, $issues fragments" "$before" 60
    echo "ok: round $round: gnome-text-editor's underlines come back after the switch"
    editor_text type "$gte" $'\n'"Round $round: teh end."
    issues=$((issues + 1))
    inline_road_expect_drawn "$issues issues, $issues fragments" "$before" 60
done

# The document too long to check: typing in it is followed all the same.
before=$(inline_road_log_lines)
editor_road_open_gnome_text_editor "$work/longer.txt" gte-longer
longer=$editor
inline_road_expect_logged "Editor attached" "$before" 60 || { echo "FAIL: the longer document's field has no session"; exit 1; }
editor_text type "$longer" $'\n'"A last line of teh longer document." \
    || { echo "FAIL: the longer document did not take the line"; exit 1; }
kill -0 "$pid" || { echo "FAIL: the app ended while following the longer document"; exit 1; }
echo "ok: the longer document is followed"
kill "$gte" "$longer" 2>/dev/null || true
wait "$gte" "$longer" 2>/dev/null || true
echo "PASS"
