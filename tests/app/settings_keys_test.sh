#!/usr/bin/env bash
# Settings by the keyboard alone, read over AT-SPI as a screen reader reads it: Ctrl+comma in the
# tray opens Settings, the arrows move through its tabs, Tab walks its controls (each press puts the focus on a control the bus
# reports) to the "Run on startup" switch, Space turns it off and on again (its checked state
# follows, and turning it on is announced on the accessibility bus, at once), and Escape closes
# the window, which leaves the tree. One element at a time reads as focused, and no call the app
# makes on the bus stalls as the focus moves (its own objects answer on its main thread). Then in the tray panel, signed out, the Check tile reads as
# disabled (neither enabled nor sensitive) and Translate as enabled, with each action once; and
# every element the panel shows has a name.
#   settings_keys_test.sh PATH-TO-parlavent
set -euo pipefail
app="$1"
if [[ -z ${DISPLAY:-} ]]; then
    echo "SKIP: needs the desktop of scripts/with-desktop.sh"
    exit 0
fi
command -v xdotool >/dev/null || { echo "FAIL: xdotool is missing (scripts/install-deps.sh)"; exit 1; }
support="$(dirname "$0")/../support/app"
source "$support/sign_in_road.sh"
own() { /usr/bin/python3 "$support/own_accessible.py" "$@"; }

work="$(mktemp -d)"
pid="" listener=""
trap '[[ -n $listener ]] && kill "$listener" 2>/dev/null; [[ -n $pid ]] && kill "$pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $1"; tail -40 "$log"; exit 1; }

mkdir -p "$work/home/runtime" && chmod 700 "$work/home/runtime"
export XDG_RUNTIME_DIR="$work/home/runtime" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
# A screen reader's desktop: the apps put their trees on the accessibility bus.
sign_in_road_accessibility true
log="$work/app.log"
"$app" >"$log" 2>&1 &
pid=$!
sign_in_road_close_setup "$log" "$pid"

own announcements "$pid" >"$work/heard" 2>"$work/listener.log" &
listener=$!
sign_in_road_wait_for "$work/heard" "listening" 100 >/dev/null || fail "no announcement listener: $(cat "$work/listener.log")"

sign_in_road_open_settings "$log" "$pid" >/dev/null || fail "Settings did not open"
own window "$pid" Settings || fail "no Settings window on the accessibility bus"

# The focused element as the bus reports it, once it is other than BEFORE.
focused_now() { own focused "$pid" 2>/dev/null || true; }
focus_moved() { local now; now=$(focused_now); [[ -n $now && $now != "$1" ]]; }
focus_after() {
    local now
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" focus_moved "$1" || true
    now=$(focused_now)
    echo "${now:-nothing}"
    [[ -n $now && $now != "$1" ]]
}

# One element reads as focused, the one that takes the keys.
one_focused() {
    local focused
    focused=$(own all-focused "$pid")
    (($(wc -l <<<"$focused") == 1)) || fail "more than one element reads as focused: $(tr '\n' ' ' <<<"$focused")"
}

# The arrows move through the tabs, each reached at once: the focus moves in our own window.
focus=$(own focused "$pid" 2>/dev/null) || focus=""
for key in Down Down Down Up Up Up; do
    xdotool key "$key"
    focus=$(focus_after "$focus") || fail "$key left the focus on: $focus"
    [[ $focus == page\ tab$'\t'* ]] || fail "$key reached no tab: $focus"
    echo "$key: $focus"
    one_focused
done

for _ in $(seq 40); do
    xdotool key Tab
    focus=$(focus_after "$focus") || fail "Tab left the focus on: $focus"
    echo "Tab: $focus"
    one_focused
    [[ $focus == check\ box$'\t'"Run on startup"$'\t'* ]] && break
done
[[ $focus == check\ box$'\t'"Run on startup"$'\t'* ]] || fail "Tab never reached the Run on startup switch"
# A first launch turned start at login on.
[[ $focus == *$'\t'checked ]] || fail "the switch reads off at first launch: $focus"

xdotool key space
focus=$(focus_after "$focus") || fail "Space did not turn the switch off: $focus"
[[ $focus == check\ box$'\t'"Run on startup"$'\t'unchecked ]] || fail "Space moved the focus or left the switch on: $focus"
xdotool key space
focus=$(focus_after "$focus") || fail "Space did not turn the switch on: $focus"
[[ $focus == check\ box$'\t'"Run on startup"$'\t'checked ]] || fail "Space moved the focus or left the switch off: $focus"
# The focus moved in our own window many times: no call of ours waited on our own objects.
! grep -q " stall: a call ran out of time" "$log" || fail "a call on the accessibility bus stalled: $(grep " stall: " "$log" | head -3)"
sign_in_road_wait_for "$work/heard" \
    $'assertive\tParlavent will now start automatically when you log in to this computer.' 50 >/dev/null \
    || fail "the screen reader heard no announcement: $(cat "$work/heard")"

xdotool key Escape
sign_in_road_until "$SIGN_IN_ROAD_WAIT" sign_in_road_not own window "$pid" Settings \
    || fail "Settings is still on the accessibility bus after Escape"
kill -0 "$pid" 2>/dev/null || fail "the app ended"

sign_in_road_open_panel "$log"
# The states are read whole before they are searched: a search that stops at its first match
# would close the pipe on the reader (a broken pipe, a failed read under pipefail).
translate_sensitive() { local states; states=$(own states "$pid" Translate 2>/dev/null) && grep -qx sensitive <<<"$states"; }
sign_in_road_until "$SIGN_IN_ROAD_WAIT" translate_sensitive || true
translate=$(own states "$pid" Translate 2>/dev/null) || true
grep -qx enabled <<<"$translate" || fail "Translate does not read as enabled: $translate"
check=$(own states "$pid" Check) || fail "no Check tile on the accessibility bus"
! grep -qxE "enabled|sensitive" <<<"$check" || fail "the Check tile reads as enabled while signed out: $check"
# Every element the panel shows has a name: the toggles' values read as part of their switches.
unnamed=$(own unnamed "$pid" Parlavent)
[[ -z $unnamed ]] || fail "the tray panel shows elements without a name: $(tr '\n' ' ' <<<"$unnamed")"
# A button offers Press once, and no Toggle.
actions=$(own actions "$pid" Translate)
[[ $actions == "Press SetFocus" ]] || fail "Translate offers the actions: $actions"
echo "PASS"
