# The app's own cards in road tests on the desktop of scripts/with-desktop.sh, read over
# AT-SPI, for script tests to source after sign_in_road.sh and editor_road.sh (the app is `pid`):
#
#   source tests/support/app/card_road.sh
#   card_road_element NAME        # waits until the app shows an element named NAME; prints its
#                                 # "X Y WIDTH HEIGHT" on screen
#   card_road_click "X Y W H"     # clicks the middle of the box
#   card_road_expect_shown TEXT   # waits until an element the app shows holds TEXT
#   card_road_expect_gone TEXT    # waits until no element the app shows holds TEXT
#   card_road_settled NAME        # waits until the app shows an element named NAME at rest (the
#                                 # same box in two reads: a card that settles, a sheet placed);
#                                 # prints its box
# (each wait SIGN_IN_ROAD_WAIT seconds at most)
#
# Each function prints what failed and returns 1; the caller's `set -e` ends the test.

card_road_shown() { editor_text shows "$pid" "$1"; }
card_road_gone() { ! card_road_shown "$1"; }
card_road_box() { editor_text extents "$pid" "$1" >/dev/null 2>&1; }

card_road_element() {
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" card_road_box "$1" && editor_text extents "$pid" "$1" 2>/dev/null && return 0
    echo "FAIL: no '$1' shows" >&2
    return 1
}

card_road_same_box_twice() {
    local first second
    first=$(editor_text extents "$pid" "$1" 2>/dev/null) && second=$(editor_text extents "$pid" "$1" 2>/dev/null) \
        && [[ $first == "$second" ]]
}

card_road_settled() {
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" card_road_same_box_twice "$1" && editor_text extents "$pid" "$1" 2>/dev/null \
        && return 0
    echo "FAIL: no '$1' shows at rest" >&2
    return 1
}

card_road_click() {
    local x y w h
    read -r x y w h <<<"$1"
    xdotool mousemove "$((x + w / 2))" "$((y + h / 2))" click 1
}

card_road_expect_shown() { sign_in_road_expect "the app does not show '$1'" card_road_shown "$1"; }
card_road_expect_gone() { sign_in_road_expect "the app still shows '$1'" card_road_gone "$1"; }
