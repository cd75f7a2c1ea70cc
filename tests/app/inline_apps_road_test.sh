#!/usr/bin/env bash
# Checking as you type in the editors people write in, on the desktop: the app (built with the
# account service and the hosted API on 127.0.0.1) is signed in from the tray with Auto-check on.
# - gnome-text-editor (GTK 4), started while the app runs: it joins the accessibility bus only
#   after its window shows, and is followed all the same, without the user switching away and
#   back; a typed line's two misspelt words get their underlines.
# - mousepad: the same line is underlined; while the user rests, the app leaves the keyboard to
#   the editor (no focus event reaches its window); after a switch to the other editor and back
#   the underlines are drawn again at once, from what the app remembers; a line that the service
#   refuses as from an outdated client takes every underline away and the badge tells to update.
#   inline_apps_road_test.sh PATH-TO-parlavent   (the app with the local addresses comes from
#   PARLAVENT_LOCAL_SERVICES_APP, the service from PARLAVENT_FAKE_ACCOUNT_SERVICE)
# PARLAVENT_SHOTS=FOLDER keeps a picture of each editor's underlines there; failures leave the
# screen in the build folder (inline_apps_road_failure.png).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../support/app/sign_in_road.sh"
source "$here/../support/app/editor_road.sh"
source "$here/../support/app/inline_road.sh"

SIGN_IN_ROAD_SERVICE_ARGS=(--fix recieve receive --fix teh the --outdated "update me")
SIGN_IN_ROAD_DEFAULTS='{"inlineOn": true}'
# The overlays' debug lines say how many issues and underlines they draw.
QT_LOGGING_RULES="com.tessivan.parlavent.InlineOverlays.debug=true" \
    sign_in_road_require inline_apps_road_failure.png mousepad gnome-text-editor xev
log="$work/app.log"
# Signing in left Settings open at the account: the user closes it.
inline_road_close_settings

shoot() {
    [[ -n ${PARLAVENT_SHOTS:-} ]] || return 0
    mkdir -p "$PARLAVENT_SHOTS"
    sleep 0.3  # nothing tells when the underlines are drawn; only a picture needs it
    import -window root "$PARLAVENT_SHOTS/inline_apps_$1.png"
}

# gnome-text-editor on a new file, started now: followed from its first window on.
: >"$work/gte.txt"
before=$(inline_road_log_lines)
editor_road_open_gnome_text_editor "$work/gte.txt"
gte=$editor
gte_window=$editor_window
inline_road_expect_logged "Following org.gnome.TextEditor" "$before" 30 || { echo "FAIL: gnome-text-editor is not followed"; exit 1; }
inline_road_expect_logged "Editor attached" "$before" 30 \
    || { echo "FAIL: gnome-text-editor's field has no session 30 s after its window showed"; exit 1; }
echo "ok: gnome-text-editor, started late, is followed"
xdotool type --delay 30 "I recieve teh letter."
typed=$(date +%s.%N)
inline_road_expect_drawn "2 issues, 2 fragments" "$before" 60
shoot gnome-text-editor
# The check starts 1 s after the last key and the underlines follow its answer at once (about
# 1.3 s in all on a quiet machine, the figure docs/performance.md keeps); printed, not limited:
# the machine decides it.
drawn=$(tail -n +"$((before + 1))" "$log" | grep -m1 "Overlays: 2 issues, 2 fragments" | cut -c1-23)
after=$(awk -v drawn="$(date -d "$drawn" +%s.%N)" -v typed="$typed" 'BEGIN { printf "%.2f", drawn - typed }')
echo "ok: gnome-text-editor: two underlines $after s after the last key"

# mousepad on a new file.
: >"$work/mousepad.txt"
before=$(inline_road_log_lines)
editor=""
editor_road_open_mousepad "$work/mousepad.txt"
mousepad_window=$(xdotool getactivewindow)
inline_road_expect_logged "Editor attached" "$before" 60 || { echo "FAIL: mousepad's field has no session"; exit 1; }
xdotool type --delay 30 "I recieve teh letter."
inline_road_expect_drawn "2 issues, 2 fragments" "$before"
shoot mousepad
echo "ok: mousepad: two underlines"

# The user rests: the editor keeps the keyboard all along (a span of rest, then one of watching:
# a focus that goes and comes has nothing to wait for).
sleep 1
focus_events=$(timeout 3 xev -id "$mousepad_window" -event focus 2>/dev/null | grep -c '^Focus' || true)
[[ $focus_events -eq 0 ]] || { echo "FAIL: mousepad's window lost and took the focus $((focus_events / 2)) times in 3 s"; exit 1; }
echo "ok: mousepad keeps the keyboard while followed"

# To the other editor and back: the remembered underlines show at once.
before=$(inline_road_log_lines)
sign_in_road_activate "$gte_window"
inline_road_expect_logged "Editor attached" "$before" 10 || { echo "FAIL: gnome-text-editor's field has no session"; exit 1; }
# The remembered underlines may be drawn within milliseconds of the switch: the lines to read
# start where the app turns back to mousepad, not where the activation returns.
before=$(inline_road_log_lines)
sign_in_road_activate "$mousepad_window"
inline_road_expect_logged "Following org.xfce.mousepad" "$before" 10 || { echo "FAIL: mousepad is not followed again"; exit 1; }
followed=$(tail -n +"$((before + 1))" "$log" | grep -nF -m1 "Following org.xfce.mousepad" | cut -d: -f1)
inline_road_expect_drawn "2 issues, 2 fragments" "$((before + followed))" 5
echo "ok: mousepad: the underlines are back after a switch"

# A line that the service refuses as from an outdated client: no underline stays, the badge tells.
before=$(inline_road_log_lines)
xdotool key --clearmodifiers ctrl+End Return
xdotool type --delay 30 "Please update me."
inline_road_expect_drawn "0 issues, 0 fragments" "$before"
sign_in_road_expect "the badge does not tell to update" editor_text shows "$pid" "Update Parlavent"
echo "ok: mousepad: a refused client shows no underline and tells to update"

kill "$gte" 2>/dev/null || true
wait "$gte" 2>/dev/null || true
echo "PASS"
