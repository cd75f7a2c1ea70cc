#!/usr/bin/env bash
# Where assistive software reads our windows' controls, at the screen's scale factors 1 and 2: the
# Setup window's box over AT-SPI is as large as its window on the screen, the Get Started button's
# box lies within that window, and the element a screen reader's pointer review finds at the
# button's centre is that button. A magnifier follows these boxes to the focused control.
#   accessible_boxes_test.sh PATH-TO-parlavent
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
pid="" log=""
trap '[[ -n $pid ]] && kill "$pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL (scale $scale): $1"; [[ -n $log ]] && tail -40 "$log"; exit 1; }
sign_in_road_accessibility true

for scale in 1 2; do
    home="$work/home-$scale"
    mkdir -p "$home/runtime" && chmod 700 "$home/runtime"
    export XDG_RUNTIME_DIR="$home/runtime" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
    export QT_SCALE_FACTOR=$scale
    log="$work/app-$scale.log"
    "$app" >"$log" 2>&1 &
    pid=$!
    sign_in_road_wait_for "$log" "Setup window shown" 300 >/dev/null || fail "no Setup window"
    window=$(sign_in_road_wait_window --all --pid "$pid" --onlyvisible --name '^Set Up Parlavent$') \
        || fail "Setup is not on the screen"
    geometry=$(xdotool getwindowgeometry --shell "$window")
    wx=$(sed -n 's/^X=//p' <<<"$geometry"); wy=$(sed -n 's/^Y=//p' <<<"$geometry")
    ww=$(sed -n 's/^WIDTH=//p' <<<"$geometry"); wh=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")

    # The page fades in: the button shows on the bus once it is drawn.
    get_started_shows() { own extents "$pid" "Get Started" >/dev/null 2>&1; }
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" get_started_shows || fail "no Get Started button on the accessibility bus"
    box=$(own extents "$pid" "Get Started")
    read -r bx by bw bh <<<"$box"
    echo "scale $scale: window ${wx},${wy} ${ww}x${wh}; Get Started ${bx},${by} ${bw}x${bh}"

    read -r _ _ fw fh < <(own extents "$pid" "Set Up Parlavent")
    ((fw >= ww - 2 && fw <= ww + 2 && fh >= wh - 2)) \
        || fail "the window reads ${fw}x${fh} on the bus, ${ww}x${wh} on the screen"
    ((bw > 0 && bh > 0 && bx >= wx && by >= wy && bx + bw <= wx + ww && by + bh <= wy + wh)) \
        || fail "Get Started reads ${bx},${by} ${bw}x${bh}, outside its window at ${wx},${wy} ${ww}x${wh}"
    found=$(own at "$pid" $((bx + bw / 2)) $((by + bh / 2))) || found="nothing"
    [[ $found == "push button"$'\t'"Get Started" ]] || fail "at Get Started's centre the bus finds: $found"

    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=""
done
echo "PASS"
