#!/usr/bin/env bash
# Quitting after a new user's first look round: the app shows Setup at its first launch, the user
# closes it, opens Settings from the tray, walks every tab and goes back to Shortcuts. Then the app
# must end cleanly, with exit status 0 and no script error: Ctrl+Q in the tray panel with Settings
# open, SIGTERM (what a logout sends) with Settings open, SIGTERM after Settings was closed, and
# Ctrl+Q while the first launch's Setup is still open.
#   quit_after_settings_test.sh PATH-TO-parlavent
set -euo pipefail
source "$(dirname "$0")/../support/app/stop_and_clear.sh"
app="$1"
if [[ -z ${DISPLAY:-} ]]; then
    echo "SKIP: needs the desktop of scripts/with-desktop.sh"
    exit 0
fi
command -v xdotool >/dev/null || { echo "FAIL: xdotool is missing (scripts/install-deps.sh)"; exit 1; }
source "$(dirname "$0")/../support/app/sign_in_road.sh"

work="$(mktemp -d)"
pid=""
trap 'stop_and_clear "$work" "$pid"' EXIT

# Starts the app afresh: a first launch, which shows Setup.
start_afresh() {
    rm -rf "$work/home" && mkdir -p "$work/home/runtime"
    chmod 700 "$work/home/runtime"
    export XDG_RUNTIME_DIR="$work/home/runtime" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
    log="$work/home/app.log"
    "$app" >"$log" 2>&1 &
    pid=$!
}

back_at_shortcuts() { [[ $(grep -c "settings: tab shortcuts" "$log") -ge 2 ]]; }

# Starts the app afresh, closes Setup, opens Settings from the tray, walks the sidebar from the
# first tab to the last and goes back up to Shortcuts.
visit_every_tab() {
    start_afresh
    sign_in_road_close_setup "$log" "$pid"
    settings_window=$(sign_in_road_open_settings "$log" "$pid") || exit 1
    xdotool key Up Up Up Up Up Up
    sign_in_road_wait_for "$log" "settings: tab account"
    # Each tab's page loads as the tab is chosen, which nothing on the bus or in the log marks: a
    # moment on each, as a person's look, so that every page is made before the app quits.
    local tab
    for tab in general profile shortcuts apps about; do
        xdotool key Down
        sign_in_road_wait_for "$log" "settings: tab $tab"
        sleep 0.3
    done
    xdotool key Up Up
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" back_at_shortcuts || { echo "FAIL: Up did not go back to Shortcuts"; exit 1; }
    sleep 0.3
}

# Waits for the app to end and checks that it ended cleanly.
expect_clean_end() {
    local how="$1" status=0
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" sign_in_road_ended "$pid" \
        || { echo "FAIL: $how: the app did not end"; tail -40 "$log"; exit 1; }
    wait "$pid" || status=$?
    pid=""
    if [[ $status -ne 0 ]]; then
        echo "FAIL: $how: exit status $status"; tail -60 "$log"; exit 1
    fi
    if grep -E "TypeError|ReferenceError|AddressSanitizer|terminate called" "$log"; then
        echo "FAIL: $how: the views failed while the app ended"; exit 1
    fi
    grep -qF "quit: done" "$log" || { echo "FAIL: $how: the app did not finish quitting"; tail -40 "$log"; exit 1; }
}

visit_every_tab
sign_in_road_open_panel "$log"
xdotool key ctrl+q
expect_clean_end "Ctrl+Q"

visit_every_tab
kill -TERM "$pid"
expect_clean_end "SIGTERM"

visit_every_tab
sign_in_road_activate "$settings_window" >/dev/null || true
xdotool key alt+F4  # the window manager's close
sign_in_road_until "$SIGN_IN_ROAD_WAIT" sign_in_road_not sign_in_road_settings_shown "$pid" \
    || { echo "FAIL: Alt+F4 did not close Settings"; exit 1; }
kill -TERM "$pid"
expect_clean_end "SIGTERM after closing Settings"

start_afresh
sign_in_road_wait_for "$log" "Setup window shown"
sign_in_road_open_panel "$log"
xdotool key ctrl+q
expect_clean_end "Ctrl+Q with Setup open"
echo "PASS"
