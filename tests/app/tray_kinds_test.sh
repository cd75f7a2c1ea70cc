#!/usr/bin/env bash
# Where the tray opens, on both kinds of tray:
#   - on an XEmbed tray (trayer, the test desktop's own) the icon has its place: the panel hangs
#     under it, right edges aligned;
#   - on a StatusNotifierItem tray (gtk-sni-tray-standalone, in a desktop of its own started with
#     scripts/with-desktop.sh --sni-tray) the icon has no place that the app can read: a click on
#     it opens the panel under the pointer, and the log does not warn that the desktop shows no tray.
#   tray_kinds_test.sh PATH-TO-parlavent
set -euo pipefail
app="$1"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../support/app/sign_in_road.sh"
if [[ -z ${DISPLAY:-} ]]; then
    echo "SKIP: needs the desktop of scripts/with-desktop.sh"
    exit 0
fi
command -v xdotool >/dev/null || { echo "FAIL: xdotool is missing (scripts/install-deps.sh)"; exit 1; }
kind="${TRAY_KINDS_TEST_KIND:-xembed}"
if [[ $kind == sni ]]; then
    command -v gtk-sni-tray-standalone >/dev/null \
        || { echo "FAIL: gtk-sni-tray-standalone is missing (scripts/install-deps.sh)"; exit 1; }
fi
work="$(mktemp -d)"
pid=""
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
log="$work/app.log"

fail() {
    echo "FAIL ($kind): $1"
    cat "$log"
    exit 1
}
logged() { grep -qF -- "$1" "$log"; }
wait_for() {
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" logged "$1" || fail "'$1' not seen"
}
# The open panel's frame: "x y w h" (the app's visible window wider than an icon, other than the
# Setup window that a first launch opens).
panel_shows() {
    local win geometry
    for win in $(xdotool search --pid "$pid" --onlyvisible 2>/dev/null); do
        [[ $(xdotool getwindowname "$win" 2>/dev/null) != "Set Up Parlavent" ]] || continue
        geometry=$(xdotool getwindowgeometry --shell "$win" 2>/dev/null) || continue
        [[ $(sed -n 's/^WIDTH=//p' <<<"$geometry") -gt 100 ]] || continue
        echo "$(sed -n 's/^X=//p' <<<"$geometry") $(sed -n 's/^Y=//p' <<<"$geometry")" \
            "$(sed -n 's/^WIDTH=//p' <<<"$geometry") $(sed -n 's/^HEIGHT=//p' <<<"$geometry")"
        return 0
    done
    return 1
}
panel_frame() {
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" panel_shows >/dev/null && panel_shows && return 0
    fail "no panel shows"
}

"$app" >"$log" 2>&1 &
pid=$!

if [[ $kind == xembed ]]; then
    wait_for "install: icon placed at QRect("
    read -r ix iy iw ih < <(grep -o "icon placed at QRect([0-9, x]*)" "$log" | head -1 \
        | sed -E 's/.*QRect\(([0-9]+),([0-9]+) ([0-9]+)x([0-9]+)\).*/\1 \2 \3 \4/')
    xdotool mousemove $((ix + iw / 2)) $((iy + ih / 2)) click 1
    wait_for "openPanel: opened"
    read -r px py pw ph < <(panel_frame)
    [[ $((px + pw)) -eq $((ix + iw)) || $((px + pw)) -ge $((1600 - 8 - 1)) ]] \
        || fail "the panel ($px,$py ${pw}x$ph) is not right-aligned with the icon ($ix,$iy ${iw}x$ih)"
    [[ $py -ge $((iy + ih)) && $py -le $((iy + ih + 12)) ]] || fail "the panel ($px,$py) does not hang under the icon"
    echo "ok: XEmbed tray"
    # The same road under a StatusNotifierItem tray, in a desktop of its own.
    env -u PARLAVENT_IN_DBUS_SESSION -u XDG_RUNTIME_DIR TRAY_KINDS_TEST_KIND=sni \
        "$here/../../scripts/with-desktop.sh" --sni-tray bash "$0" "$app"
    exit 0
fi

# StatusNotifierItem: the host shows the icon in its own bar at the top right; the app's icon is
# the last one there (the only one).
wait_for "install: the tray is a StatusNotifier host"
bar_shows() { [[ -n $(xdotool search --classname gtk-sni-tray-standalone 2>/dev/null | tail -1) ]]; }
sign_in_road_until "$SIGN_IN_ROAD_WAIT" bar_shows || fail "the StatusNotifier tray's bar is not on screen"
bar=$(xdotool search --classname gtk-sni-tray-standalone 2>/dev/null | tail -1)
geometry=$(xdotool getwindowgeometry --shell "$bar")
bx=$(sed -n 's/^X=//p' <<<"$geometry"); by=$(sed -n 's/^Y=//p' <<<"$geometry")
bw=$(sed -n 's/^WIDTH=//p' <<<"$geometry"); bh=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
cx=$((bx + bw - bh / 2)) cy=$((by + bh / 2))
# The host may not have drawn the icon yet: a click then goes nowhere, and the user clicks again.
click_icon() { xdotool mousemove "$cx" "$cy" click 1; }
sign_in_road_retry click_icon logged "openPanel: opened" || true
wait_for "openPanel: opened"
read -r px py pw ph < <(panel_frame)
right=$((px + pw))
[[ $right -ge $((cx - 2)) && $right -le $((cx + 3)) ]] || [[ $right -ge $((1600 - 8 - 1)) ]] \
    || fail "the panel ($px,$py ${pw}x$ph) is not at the pointer ($cx,$cy)"
[[ $py -gt $cy && $py -le $((by + bh + 12)) ]] || fail "the panel ($px,$py) is not under the pointer ($cx,$cy)"
# Every look for the icon's place is over after about five seconds.
wait_for "install: a StatusNotifier host shows the icon" 200
if grep -qF "the desktop shows no tray" "$log"; then
    fail "warned of no tray while a StatusNotifier host shows the icon"
fi
echo "ok: StatusNotifierItem tray"
