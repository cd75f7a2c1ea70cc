#!/usr/bin/env bash
# The app's processor time while checking as you type follows a long mousepad document: the app
# (built with the account service and the hosted API on 127.0.0.1) is signed in with Auto-check on;
# mousepad holds 3,600 words in 60 paragraphs; a typed line gets its two underlines (the time from
# its last key is printed), then the app is measured idle for 10 s and while a new line is typed
# steadily for 20 s (150 ms a key). Needs
# the desktop of scripts/with-desktop.sh and the variables of the road tests:
#   PARLAVENT_LOCAL_SERVICES_APP=… PARLAVENT_FAKE_ACCOUNT_SERVICE=… PARLAVENT_LOCAL_SERVICES_PORT=47613 \
#       scripts/with-desktop.sh --own bash tests/bench/typing_cpu.sh
# PARLAVENT_PROFILE=FILE records a perf profile of the typing there.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../support/app/sign_in_road.sh"
source "$here/../support/app/editor_road.sh"
source "$here/../support/app/inline_road.sh"
SIGN_IN_ROAD_SERVICE_ARGS=(--fix recieve receive --fix teh the)
SIGN_IN_ROAD_DEFAULTS='{"inlineOn": true}'
QT_LOGGING_RULES="com.tessivan.parlavent.InlineOverlays.debug=true" sign_in_road_require typing_cpu_failure.png mousepad bc
inline_road_close_settings

/usr/bin/python3 - "$work/document.txt" <<'PY'
import random, sys
random.seed(4)
words = "the quick brown fox jumps over a lazy dog while people recieve letters and teh news every morning".split()
paragraphs = [" ".join(random.choice(words) for _ in range(60)).capitalize() + "." for _ in range(60)]
open(sys.argv[1], "w").write("\n\n".join(paragraphs) + "\n")
PY
editor_road_open_mousepad "$work/document.txt"
inline_road_expect_logged "Editor attached" 0 30 || { echo "FAIL: mousepad's field has no session"; exit 1; }
xdotool key ctrl+End Return
before=$(inline_road_log_lines)
xdotool type --delay 60 "We recieve teh letters."
typed=$(date +%s.%N)
inline_road_expect_drawn "2 issues, 2 fragments" "$before" 20
echo "underlines: $(echo "scale=2; ($(date +%s.%N) - $typed) / 1" | bc) s after the last key (to 0.1 s)"

ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
share() { echo "scale=1; 100 * ($3 - $1) / $hz / ($4 - $2)" | bc; }
t0=$(ticks) s0=$(date +%s.%N)
sleep 10
t1=$(ticks) s1=$(date +%s.%N)
echo "idle: $(share "$t0" "$s0" "$t1" "$s1") % of a core"

xdotool key Return
t0=$(ticks) s0=$(date +%s.%N)
[[ -z ${PARLAVENT_PROFILE:-} ]] \
    || { perf record -F 299 --call-graph dwarf,16384 -p "$pid" -o "$PARLAVENT_PROFILE" -- sleep 18 >/dev/null 2>&1 & }
end=$((SECONDS + 20))
while ((SECONDS < end)); do xdotool type --delay 150 "we recieve teh words typed here "; done
t1=$(ticks) s1=$(date +%s.%N)
echo "typing: $(share "$t0" "$s0" "$t1" "$s1") % of a core"
