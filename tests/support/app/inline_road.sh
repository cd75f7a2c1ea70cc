# Checking as you type on the desktop, for road tests to source after sign_in_road.sh (its `work`,
# `pid` and the app's log, WORK/app.log, which the overlays' debug lines must reach:
# QT_LOGGING_RULES="com.tessivan.parlavent.InlineOverlays.debug=true").
#
#   inline_road_close_settings              # closes the Settings window that signing in left open
#   inline_road_log_lines                   # how many lines the app's log has now
#   inline_road_expect_logged TEXT AFTER SECONDS
#                                           # waits until a line after line AFTER holds TEXT
#   inline_road_expect_drawn DRAWN AFTER [SECONDS]
#                                           # waits until the overlays' last line after line AFTER
#                                           # says "Overlays: DRAWN" ("2 issues, 2 fragments")
#   (each wait at least SIGN_IN_ROAD_WAIT seconds)
#   inline_road_app_windows                 # the app's visible windows, one "WIDTHxHEIGHT+X+Y" a line
#                                           # (the badge, the underlines, a card, the prediction);
#                                           # override-redirect windows too
#   inline_road_shows_after TEXT            # whether the app shows a window (the prediction) that
#                                           # starts on the line of TEXT in the editor (`editor`),
#                                           # just after it
#
# Each function prints what failed and returns 1; the caller's `set -e` ends the test.

inline_road_close_settings() {
    local settings began=$SECONDS
    # Alt+F4 again every half second until the window has gone: one pressed before it had the
    # keys is lost.
    while ((SECONDS - began < SIGN_IN_ROAD_WAIT)); do
        settings=$(sign_in_road_windows --all --pid "$pid" --onlyvisible --name '^Settings' | head -1)
        [[ -n $settings ]] || return 0
        xdotool windowactivate --sync "$settings" 2>/dev/null || true
        xdotool key alt+F4
        sleep 0.5
    done
    echo "FAIL: the Settings window did not close"
    return 1
}

inline_road_log_lines() { wc -l <"$work/app.log"; }

# Not `grep -q`: stopping at the first match would break tail's pipe on a long log.
inline_road_logged_after() { tail -n +"$(($2 + 1))" "$work/app.log" | grep -F -- "$1" >/dev/null; }
inline_road_expect_logged() { sign_in_road_until "$3" inline_road_logged_after "$1" "$2"; }

inline_road_last_drawn() { tail -n +"$(($1 + 1))" "$work/app.log" | grep "Overlays: " | tail -1 || true; }
inline_road_drawn_after() { [[ $(inline_road_last_drawn "$2") == *"Overlays: $1"* ]]; }
inline_road_expect_drawn() {
    sign_in_road_until "${3:-10}" inline_road_drawn_after "$1" "$2" && return 0
    echo "FAIL: the overlays do not draw $1: $(inline_road_last_drawn "$2" | grep . || echo nothing drawn)"
    return 1
}

inline_road_app_windows() {
    local win geometry
    for win in $(sign_in_road_windows --all --pid "$pid" --onlyvisible); do
        geometry=$(xdotool getwindowgeometry --shell "$win" 2>/dev/null) || continue
        awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2}
            END { printf "%sx%s+%s+%s\n", w, h, x, y }' <<<"$geometry"
    done | sort
}

inline_road_shows_after() {
    local x y w h box
    box=$(editor_text where "$editor" "$1") || return 1
    read -r x y w h <<<"$box"
    inline_road_app_windows | awk -F'[x+]' -v right=$((x + w)) -v top="$y" -v bottom=$((y + h)) \
        '$3 >= right - 12 && $3 <= right + 12 && $4 >= top - 12 && $4 <= bottom { found = 1 } END { exit !found }'
}
