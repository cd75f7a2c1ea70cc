# The sign-in road on the desktop of scripts/with-desktop.sh, for script tests to source: the fake
# account service on its port of 127.0.0.1, a browser that follows the sign-in page's redirects
# to the app's loopback listener, the tray's Sign In, and the checks that the session is in the
# Secret Service and the tray shows the account.
#
#   source tests/support/app/sign_in_road.sh
#   sign_in_road_require NAME.png [TOOL...]  # all of the below for a test of the signed-in app, or
#   sign_in_road_begin NAME.png              # the test's folder, and its end
#   sign_in_road_accessibility true          # the desktop's accessibility switch, before the apps
#   sign_in_road_start_service WORK          # needs PARLAVENT_FAKE_ACCOUNT_SERVICE, PARLAVENT_LOCAL_SERVICES_PORT
#   sign_in_road_use_test_browser WORK       # before the app starts: its browser is this one
#   "$PARLAVENT_LOCAL_SERVICES_APP" >"$log" 2>&1 & ...
#   sign_in_road_sign_in "$log" "$app_pid"   # closes a first launch's Setup, then Sign In from the tray,
#                                            # until the account model is signed in
#   sign_in_road_session_stored              # the session item is in the Secret Service
#   sign_in_road_front SEARCH-ARGS...        # the window `xdotool search` finds, once it has the focus
#   sign_in_road_windows SEARCH-ARGS...      # the ids `xdotool search` finds, sorted; none is no failure
#   sign_in_road_until SECONDS COMMAND...    # polls until COMMAND succeeds, at least SIGN_IN_ROAD_WAIT
#                                            # seconds (60): every wait of a road test for the app or
#                                            # another program that runs already
#
# Each function prints what failed and returns 1; the caller's `set -e` ends the test.

# The opening of a road test of the signed-in app: skips without the test desktop, fails without
# the tools (the usual ones and each TOOL) or the variables its registration sets; then its folder
# and end (NAME.png), the desktop's accessibility on (as for a user who has granted access: with it
# off no other app's text can be read, and the assistant follows nothing), the fake service (with
# SIGN_IN_ROAD_SERVICE_ARGS) and the test browser, the app's defaults (the JSON in
# SIGN_IN_ROAD_DEFAULTS, when set), the app (`pid`, its output in WORK/app.log) signed in from the
# tray, and the tray panel closed. A function named in SIGN_IN_ROAD_BEFORE_APP runs just before the
# app starts (files the app reads at start, in the test's folders).
#   sign_in_road_require NAME.png [TOOL...]
sign_in_road_require() {
    local shot="$1" tool
    shift
    if [[ -z ${DISPLAY:-} ]]; then
        echo "SKIP: needs the desktop of scripts/with-desktop.sh"
        exit 0
    fi
    for tool in xdotool curl gdbus import /usr/bin/python3 "$@"; do
        command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/install-deps.sh)"; exit 1; }
    done
    : "${PARLAVENT_LOCAL_SERVICES_APP:?set where the test is registered}" "${PARLAVENT_FAKE_ACCOUNT_SERVICE:?}" \
        "${PARLAVENT_LOCAL_SERVICES_PORT:?}"
    sign_in_road_begin "$shot"
    sign_in_road_accessibility true
    sign_in_road_start_service "$work"
    sign_in_road_use_test_browser "$work"
    if [[ -n ${SIGN_IN_ROAD_DEFAULTS:-} ]]; then
        mkdir -p "$XDG_CONFIG_HOME/parlavent"
        echo "$SIGN_IN_ROAD_DEFAULTS" >"$XDG_CONFIG_HOME/parlavent/defaults.json"
    fi
    [[ -z ${SIGN_IN_ROAD_BEFORE_APP:-} ]] || "$SIGN_IN_ROAD_BEFORE_APP"
    "$PARLAVENT_LOCAL_SERVICES_APP" >>"$work/app.log" 2>&1 &
    pid=$!
    # Setup, shown at a first launch, may take the focus from the tray panel a moment after it was
    # closed: the user then closes it and signs in again.
    sign_in_road_sign_in "$work/app.log" "$pid" || sign_in_road_sign_in "$work/app.log" "$pid"
    xdotool key Escape  # the tray panel
}

# A road test's own folder (`work`, with the app's runtime, configuration and data folders) and its
# end: on failure the screen (NAME in the app's build folder) and the end of WORK/app.log; then the
# service, the app (`pid`) and the editor (`editor`) stop and the folder goes.
#   sign_in_road_begin NAME.png
sign_in_road_begin() {
    SIGN_IN_ROAD_FAILURE_SHOT="$(dirname "$PARLAVENT_LOCAL_SERVICES_APP")/$1"
    work="$(mktemp -d)"
    pid="" editor=""
    trap sign_in_road_finish EXIT
    # The first command that ended the test, for its end to name: a failure without a message of
    # its own (a tool that died) is otherwise silent.
    set -E
    trap 'sign_in_road_stopped_at=${sign_in_road_stopped_at:-"line $LINENO: $BASH_COMMAND"}' ERR
    export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    # Road tests share the desktop's Secret Service: each starts without an earlier test's session.
    secret-tool clear server com.tessivan.parlavent.account user session 2>/dev/null || true
}

sign_in_road_finish() {
    local status=$?
    if [[ $status -ne 0 ]]; then
        [[ -z ${sign_in_road_stopped_at:-} ]] || echo "the test stopped at $sign_in_road_stopped_at"
        import -window root "$SIGN_IN_ROAD_FAILURE_SHOT" 2>/dev/null && echo "the screen at the failure: $SIGN_IN_ROAD_FAILURE_SHOT"
        [[ -f $work/app.log ]] && { echo "--- app log (whole in ${SIGN_IN_ROAD_FAILURE_SHOT%.png}.log)"; tail -n 80 "$work/app.log"; cp "$work/app.log" "${SIGN_IN_ROAD_FAILURE_SHOT%.png}.log"; }
    fi
    sign_in_road_stop_service
    [[ -n $pid ]] && { kill "$pid" 2>/dev/null || true; }
    [[ -n $editor ]] && { kill "$editor" 2>/dev/null || true; }
    wait ${pid:+"$pid"} ${editor:+"$editor"} 2>/dev/null || true
    rm -rf "$work" 2>/dev/null || true
    exit "$status"
}

# Sets the desktop's accessibility switch (org.a11y.Status IsEnabled): "true" as for a user who has
# granted access, before the apps start; "false" as a fresh session has it.
sign_in_road_accessibility() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
        string:org.a11y.Status string:IsEnabled "variant:boolean:$1" >/dev/null
}

# How long a wait for the app (or another program that runs already) to do what it was asked may
# take, in seconds: the sanitized app on a busy machine of two cores takes many times what a
# person's machine does. Every wait polls, so a quick answer ends it at once.
SIGN_IN_ROAD_WAIT=60

# Runs COMMAND... until it succeeds, at most SECONDS (and never less than SIGN_IN_ROAD_WAIT);
# fails quietly once the time is up.
#   sign_in_road_until SECONDS COMMAND...
sign_in_road_until() {
    local limit="$1" began=$SECONDS
    shift
    ((limit >= SIGN_IN_ROAD_WAIT)) || limit=$SIGN_IN_ROAD_WAIT
    until "$@"; do
        ((SECONDS - began < limit)) || return 1
        sleep 0.1
    done
}

# Waits until the file has a line with the text (fixed string); TRIES tenths of a second unless
# that is less than SIGN_IN_ROAD_WAIT.
sign_in_road_wait_for() {
    local file="$1" text="$2" tries="${3:-100}"
    sign_in_road_until $((tries / 10)) grep -qF -- "$text" "$file" 2>/dev/null && return 0
    echo "FAIL: '$text' not seen in $file:"
    cat "$file"
    return 1
}

# How many lines of the app's log (WORK/app.log) hold the text (fixed string).
sign_in_road_log_count() { grep -c -- "$1" "$work/app.log" || true; }

# Waits until the app's log has more lines with the text than BEFORE; TRIES tenths of a second
# unless that is less than SIGN_IN_ROAD_WAIT.
#   sign_in_road_wait_for_more TEXT BEFORE [TRIES]
sign_in_road_log_has_more() { [[ $(sign_in_road_log_count "$1") -gt $2 ]]; }
sign_in_road_wait_for_more() {
    local text="$1" before="$2" tries="${3:-100}"
    sign_in_road_until $((tries / 10)) sign_in_road_log_has_more "$text" "$before" && return 0
    echo "FAIL: no new '$text'"
    return 1
}

# The process of the active window; 0 when none.
sign_in_road_active_pid() { xdotool getactivewindow getwindowpid 2>/dev/null || echo 0; }

# Conditions for sign_in_road_until: the active window is PID's; the tray panel (its window is
# named "Parlavent") has the keyboard; PID has ended; COMMAND... fails (a thing that goes away).
sign_in_road_is_active() { [[ $(sign_in_road_active_pid) == "$1" ]]; }
sign_in_road_panel_has_keys() { [[ $(xdotool getactivewindow getwindowname 2>/dev/null) == Parlavent ]]; }
sign_in_road_ended() { ! kill -0 "$1" 2>/dev/null; }
sign_in_road_not() { ! "$@" >/dev/null; }

# Does ACTION (a command, one word), then waits 3 s for COMMAND... to succeed; again until it does,
# at most SIGN_IN_ROAD_WAIT seconds. For a key that is lost when pressed before its window or
# shortcut takes it (a window still mapping, a shortcut not yet taken at start).
#   sign_in_road_retry ACTION COMMAND...
sign_in_road_retry() {
    local action="$1" began=$SECONDS pressed
    shift
    while ((SECONDS - began < SIGN_IN_ROAD_WAIT)); do
        "$action"
        pressed=$SECONDS
        while ((SECONDS - pressed < 3)); do
            "$@" && return 0
            sleep 0.1
        done
    done
    return 1
}

# Closes the tray panel with Escape when it has the keyboard, and waits until it has let go.
sign_in_road_close_panel() {
    sign_in_road_panel_has_keys || return 0
    xdotool key Escape
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" sign_in_road_not sign_in_road_panel_has_keys && return 0
    echo "FAIL: Escape did not close the tray panel"
    return 1
}

# Waits until COMMAND... succeeds, at most SIGN_IN_ROAD_WAIT seconds; else prints "FAIL: MESSAGE".
#   sign_in_road_expect MESSAGE COMMAND...
sign_in_road_expect() {
    local message="$1"
    shift
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" "$@" && return 0
    echo "FAIL: $message"
    return 1
}

# Waits until the active window is PID's, or until PID has ended (WHAT names it in the failure).
#   sign_in_road_expect_active PID WHAT
#   sign_in_road_expect_ended PID WHAT
sign_in_road_expect_active() { sign_in_road_expect "$2 never became the active window" sign_in_road_is_active "$1"; }
sign_in_road_expect_ended() { sign_in_road_expect "$2 did not quit" sign_in_road_ended "$1"; }

# Brings WINDOW to the front and waits until it is the active window: on a busy machine the window
# manager may still be starting, or between two active windows, and xdotool then fails at once
# (XGetWindowProperty[_NET_ACTIVE_WINDOW] failed).
sign_in_road_activate() {
    local window="$1"
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" timeout 10 xdotool windowactivate --sync "$window" 2>/dev/null && return 0
    echo "FAIL: window $window never became the active window"
    return 1
}

# The ids of the windows `xdotool search ARGS...` finds, sorted, one a line; nothing when none is
# found. A window that closes during the search ends xdotool with an X error (the toolkits' popups
# and our overlays come and go all the time): it searches again.
sign_in_road_windows() {
    local found errors="$work/xdotool-search.err"
    for _ in $(seq 10); do
        found=$(xdotool search "$@" 2>"$errors") || true
        grep -q "X Error" "$errors" || break
        sleep 0.05
    done
    [[ -z $found ]] || sort <<<"$found"
}

# The first window `xdotool search ARGS...` finds; fails when there is none.
sign_in_road_first_window() {
    local found
    found=$(sign_in_road_windows "$@" | head -1)
    [[ -n $found ]] && echo "$found"
}

# Waits for a window that `xdotool search ARGS...` finds, and prints it (one look finds and prints
# it: a window that comes and goes is not looked for twice).
sign_in_road_wait_window() {
    local found began=$SECONDS
    until found=$(sign_in_road_first_window "$@"); do
        ((SECONDS - began < SIGN_IN_ROAD_WAIT)) || return 1
        sleep 0.1
    done
    echo "$found"
}

# WINDOW has faded in: its opacity is full, or was never set.
sign_in_road_faded_in() {
    local opacity
    opacity=$(xprop -id "$1" _NET_WM_WINDOW_OPACITY 2>/dev/null) || return 1
    [[ $opacity == *"not found"* || $opacity == *"= 4294967295" ]]
}

# Waits for a window that `xdotool search ARGS...` finds and brings it to the front, searching
# again until the one found takes the focus: an app may replace the first window it shows (a
# browser as it starts, an office suite's first start, which makes its profile and starts again).
# Prints the window; fails, telling how long it waited, after SIGN_IN_ROAD_START_LIMIT seconds (150:
# a first start of an office suite or a browser on a cold disk of a busy 2-core machine takes a
# minute or more).
SIGN_IN_ROAD_START_LIMIT=150
sign_in_road_front() {
    local window began=$SECONDS
    while ((SECONDS - began < SIGN_IN_ROAD_START_LIMIT)); do
        window=$(xdotool search "$@" 2>/dev/null | tail -1) || true
        if [[ -n $window ]] && xdotool windowactivate --sync "$window" 2>/dev/null; then
            echo "$window"
            return 0
        fi
        sleep 0.5
    done
    echo "waited $((SECONDS - began)) s for a window of 'xdotool search $*' to take the focus, in vain" >&2
    return 1
}

# Runs COMMAND... until it succeeds, for another program that is still starting: at most
# SIGN_IN_ROAD_START_LIMIT seconds, then fails telling what it waited for and how long.
#   sign_in_road_wait_for_program WHAT COMMAND...
sign_in_road_wait_for_program() {
    local what="$1" began=$SECONDS
    shift
    until "$@" >/dev/null 2>&1; do
        if ((SECONDS - began >= SIGN_IN_ROAD_START_LIMIT)); then
            echo "FAIL: waited $((SECONDS - began)) s for $what, in vain"
            return 1
        fi
        sleep 0.1
    done
}

# Starts the fake account service, with the options in the array SIGN_IN_ROAD_SERVICE_ARGS when
# set; its requests go to WORK/service.log.
sign_in_road_start_service() {
    local work="$1"
    SIGN_IN_ROAD_SERVICE_LOG="$work/service.log"
    "$PARLAVENT_FAKE_ACCOUNT_SERVICE" "$PARLAVENT_LOCAL_SERVICES_PORT" \
        ${SIGN_IN_ROAD_SERVICE_ARGS[@]+"${SIGN_IN_ROAD_SERVICE_ARGS[@]}"} >"$SIGN_IN_ROAD_SERVICE_LOG" 2>&1 &
    SIGN_IN_ROAD_SERVICE_PID=$!
    # 30 s: a sanitized build starting on a busy machine.
    sign_in_road_wait_for "$SIGN_IN_ROAD_SERVICE_LOG" "listening: http://127.0.0.1:$PARLAVENT_LOCAL_SERVICES_PORT" 300
}

sign_in_road_stop_service() {
    [[ -n ${SIGN_IN_ROAD_SERVICE_PID:-} ]] && kill "$SIGN_IN_ROAD_SERVICE_PID" 2>/dev/null || true
}

# The desktop's default handler (xdg-open, which Qt asks first) becomes a browser that opens the
# address and follows every redirect, as far as the loopback listener and the page it sends to.
# Each visit's last address and status go to WORK/browser.log.
sign_in_road_use_test_browser() {
    local work="$1"
    mkdir -p "$work/browser-bin"
    SIGN_IN_ROAD_BROWSER_LOG="$work/browser.log"
    : >"$SIGN_IN_ROAD_BROWSER_LOG"
    # The app hands the sign-in address over in a page of its own: read as a browser reads it,
    # by following the page's refresh.
    cat >"$work/browser-bin/xdg-open" <<SCRIPT
#!/usr/bin/env bash
address="\$1"
if [[ "\$address" == file://* || "\$address" == /* ]]; then
    address=\$(grep -o 'http-equiv="refresh" content="0;url=[^"]*"' "\${address#file://}" \
        | sed -e 's/.*;url=//' -e 's/"\$//' -e 's/&amp;/\&/g')
fi
curl --silent --location --max-redirs 10 --max-time 20 --output /dev/null \
    --write-out '%{url_effective} %{http_code}\n' "\$address" >>"$SIGN_IN_ROAD_BROWSER_LOG" 2>&1 &
SCRIPT
    chmod +x "$work/browser-bin/xdg-open"
    export PATH="$work/browser-bin:$PATH"
}

# The tray icon's rectangle on the screen, from the app's log: "x y w h". The app logs it in its
# own points; under a scale factor (QT_SCALE_FACTOR=2) the screen's pixels are that many times more.
sign_in_road_icon_rect() {
    local log="$1"
    sign_in_road_wait_for "$log" "install: icon placed at QRect(" >/dev/null || return 1
    grep -o "icon placed at QRect([0-9, x-]*)" "$log" | head -1 \
        | sed -E 's/.*QRect\((-?[0-9]+),(-?[0-9]+) ([0-9]+)x([0-9]+)\).*/\1 \2 \3 \4/' \
        | awk -v scale="${QT_SCALE_FACTOR:-1}" '{ printf "%d %d %d %d\n", $1 * scale, $2 * scale, $3 * scale, $4 * scale }'
}

# Opens the tray panel with a click on the icon (the n-th opening of this run).
sign_in_road_open_panel() {
    local log="$1" x y w h
    read -r x y w h < <(sign_in_road_icon_rect "$log")
    local opened closed
    opened=$(grep -c "openPanel: opened" "$log" || true)
    closed=$(grep -c "closePanel: closed" "$log" || true)
    xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 1
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" sign_in_road_opened_more "$log" "$opened" \
        || { echo "FAIL: the tray panel did not open:"; cat "$log"; return 1; }
    # The keys reach the panel once it is the active window. A window that shows meanwhile (a
    # first launch's Setup) may take the focus and close it: the caller sees that.
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" sign_in_road_panel_settled "$log" "$closed" \
        || { echo "FAIL: the tray panel never took the keyboard"; return 1; }
}
sign_in_road_opened_more() { [[ $(grep -c "openPanel: opened" "$1" || true) -gt $2 ]]; }
sign_in_road_panel_settled() {
    sign_in_road_panel_has_keys || [[ $(grep -c "closePanel: closed" "$1" || true) -gt $2 ]]
}

# The centre of the tray panel's Sign In button, on the screen: "x y". The panel is the app's
# visible window other than the icon; the button is the band of rows that are mostly its teal
# fill (the light palette's teal, 0x0A6F84).
sign_in_road_sign_in_button() {
    local app_pid="$1" win geometry px py pw ph rows
    for win in $(xdotool search --pid "$app_pid" --onlyvisible 2>/dev/null); do
        geometry=$(xdotool getwindowgeometry --shell "$win" 2>/dev/null) || continue
        pw=$(sed -n 's/^WIDTH=//p' <<<"$geometry"); ph=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
        [[ $pw -gt 100 ]] || continue
        # A first launch also shows Setup, which is not the panel.
        [[ $(xdotool getwindowname "$win" 2>/dev/null) != "Set Up Parlavent" ]] || continue
        px=$(sed -n 's/^X=//p' <<<"$geometry"); py=$(sed -n 's/^Y=//p' <<<"$geometry")
        rows=$(import -window root -crop "${pw}x${ph}+${px}+${py}" png:- \
            | convert png:- -fuzz 3% -fill "#FF0000" -opaque "#0A6F84" -fuzz 0 -fill black +opaque "#FF0000" \
                -fill white -opaque "#FF0000" -colorspace gray \
                -scale "1x${ph}!" -depth 8 txt:- \
            | awk -F'[,:() ]+' '/^[0-9]/ { if ($4 > 150) print $2 }')
        [[ -n $rows ]] || continue
        echo "$((px + pw / 2)) $((py + ($(head -1 <<<"$rows") + $(tail -1 <<<"$rows")) / 2))"
        return 0
    done
    echo "FAIL: no Sign In button in the tray panel"
    return 1
}

# A first launch shows Setup, which takes the focus whenever the window manager gets to it (a tray
# panel open then closes as it loses the focus): the user closes it with Escape first. Nothing to
# do when no Setup shows within a few seconds.
sign_in_road_close_setup() {
    local log="$1" app_pid="$2" window=""
    sign_in_road_wait_for "$log" "Setup window shown" 50 >/dev/null || return 0
    window=$(sign_in_road_wait_window --all --pid "$app_pid" --onlyvisible --name '^Set Up Parlavent$') || return 0
    SIGN_IN_ROAD_SETUP_WINDOW="$window"
    sign_in_road_retry sign_in_road_escape_setup sign_in_road_not sign_in_road_setup_shown "$app_pid" && return 0
    echo "FAIL: the Setup window did not close on Escape"
    return 1
}

sign_in_road_escape_setup() {
    sign_in_road_activate "$SIGN_IN_ROAD_SETUP_WINDOW" >/dev/null || true
    xdotool key Escape
}

# The Setup window of PID, when it is on screen.
sign_in_road_setup_shown() { sign_in_road_first_window --all --pid "$1" --onlyvisible --name '^Set Up Parlavent$'; }

# The Settings window of PID, when it is on screen.
sign_in_road_settings_shown() { sign_in_road_first_window --all --pid "$1" --onlyvisible --name '^Settings$'; }

# Opens Settings as a user does, Ctrl+comma in the tray panel, and brings the window to the front;
# prints its window id.
sign_in_road_open_settings() {
    local log="$1" app_pid="$2" window=""
    sign_in_road_open_panel "$log" >&2 || return 1
    xdotool key ctrl+comma
    sign_in_road_wait_for "$log" "settings: window open at" >&2 || return 1
    window=$(sign_in_road_wait_window --all --pid "$app_pid" --onlyvisible --name '^Settings$') \
        || { echo "FAIL: no Settings window" >&2; return 1; }
    sign_in_road_activate "$window" >/dev/null || true
    echo "$window"
}

sign_in_road_button_or_lost() {
    sign_in_road_sign_in_button "$1" >/dev/null || ! sign_in_road_panel_has_keys
}
sign_in_road_signed_in_more() { [[ $(grep -cF "status: signedIn" "$1" || true) -gt $2 ]]; }

# Signs in from the tray: opens the panel and clicks Sign In. The browser then walks the sign-in
# to the loopback listener, and the account model turns signed in.
sign_in_road_sign_in() {
    local log="$1" app_pid="$2" button signed_in
    # A session an earlier test left in the desktop's Secret Service shows "signedIn" at start (read
    # before the icon is placed): only a later line counts.
    signed_in=$(grep -cF "status: signedIn" "$log" || true)
    # On a busy machine Setup may show only after the panel opened, and take the focus from it:
    # then close Setup and open the panel again.
    for _ in 1 2; do
        sign_in_road_close_setup "$log" "$app_pid" || return 1
        sign_in_road_open_panel "$log" || return 1
        # The first opening loads the panel's views: look until the button shows, or the panel
        # has lost the keyboard to Setup.
        sign_in_road_until "$SIGN_IN_ROAD_WAIT" sign_in_road_button_or_lost "$app_pid" || true
        button=$(sign_in_road_sign_in_button "$app_pid") && break
    done
    [[ $button != FAIL* ]] || { echo "$button"; tail -40 "$log"; return 1; }
    xdotool mousemove ${button% *} ${button#* } click 1
    sign_in_road_wait_for "$log" 'act: "Sign In' || return 1
    sign_in_road_wait_for "$SIGN_IN_ROAD_BROWSER_LOG" "/signed-in?client=" 200 || return 1
    grep -qE "/signed-in\?client=[^ ]* 200$" "$SIGN_IN_ROAD_BROWSER_LOG" \
        || { echo "FAIL: the browser did not end on the signed-in page:"; cat "$SIGN_IN_ROAD_BROWSER_LOG"; return 1; }
    sign_in_road_wait_for "$SIGN_IN_ROAD_SERVICE_LOG" "request: POST /api/auth/oauth2/token grant_type=authorization_code" || return 1
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" sign_in_road_signed_in_more "$log" "$signed_in" && return 0
    echo "FAIL: the account model did not turn signed in:"
    cat "$log"
    return 1
}

sign_in_road_session_search() {
    gdbus call --session --dest org.freedesktop.secrets --object-path /org/freedesktop/secrets \
        --method org.freedesktop.Secret.Service.SearchItems \
        "{'server': 'com.tessivan.parlavent.account', 'user': 'session'}"
}
sign_in_road_item_label() {
    gdbus call --session --dest org.freedesktop.secrets --object-path "$1" \
        --method org.freedesktop.DBus.Properties.Get org.freedesktop.Secret.Item Label
}
sign_in_road_session_labelled() {
    local item
    item=$(sign_in_road_session_search 2>/dev/null | sed -E "s/^\(\[objectpath '([^']+)'.*/\1/;t;d")
    [[ -n $item && $(sign_in_road_item_label "$item" 2>/dev/null) == *"Parlavent: account session"* ]]
}

# The session item ("session" of "com.tessivan.parlavent.account") is in the Secret Service,
# unlocked, under its label.
sign_in_road_session_stored() {
    local found item="" label=""
    # The session is written a moment after the account turns signed in, and labelled just after
    # it is written: look until it is there.
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" sign_in_road_session_labelled && return 0
    found=$(sign_in_road_session_search) || { echo "FAIL: no Secret Service"; return 1; }
    item=$(sed -E "s/^\(\[objectpath '([^']+)'.*/\1/;t;d" <<<"$found")
    [[ -z $item ]] || label=$(sign_in_road_item_label "$item")
    [[ -n $item ]] || { echo "FAIL: no session item in the Secret Service: $found"; return 1; }
    echo "FAIL: the session item's label is $label"
    return 1
}
