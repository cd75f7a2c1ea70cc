#!/usr/bin/env bash
# Checks in a row with the keyboard alone, on the desktop: the app (built with the account service
# and the hosted API on 127.0.0.1) is signed in from the tray; in each editor three pairs of lines
# are checked one after the other, each pair with two fixes that Return accepts in turn, while
# checking as you type follows the editor. After the
# first Return the popup still has the keyboard (the second Return accepts the second fix, no line
# break reaches the text); after the second the list is empty and the editor has it again. The
# editor's text, read back over AT-SPI, holds exactly the fixes accepted so far, and one Ctrl+Z
# takes the last fix back whole. In Firefox the field is a page's <textarea>, where the fixes go in
# by paste.
#   review_road_test.sh PATH-TO-parlavent   (the app with the local addresses comes from
#   PARLAVENT_LOCAL_SERVICES_APP, the service from PARLAVENT_FAKE_ACCOUNT_SERVICE)
# Failures leave the screen in the build folder (review_road_failure.png).
set -euo pipefail
if [[ -z ${DISPLAY:-} ]]; then
    echo "SKIP: needs the desktop of scripts/with-desktop.sh"
    exit 0
fi
for tool in xdotool curl gdbus mousepad gnome-text-editor import /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/install-deps.sh)"; exit 1; }
done
: "${PARLAVENT_LOCAL_SERVICES_APP:?set where the test is registered}" "${PARLAVENT_FAKE_ACCOUNT_SERVICE:?}" "${PARLAVENT_LOCAL_SERVICES_PORT:?}"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../support/app/sign_in_road.sh"
source "$here/../support/app/editor_road.sh"
source "$here/../support/app/card_road.sh"
source "$here/../support/app/inline_road.sh"

wrong="sentense" right="sentence"
lines=("Dear team,"
    "The first sentense opens here."
    "Its second sentense follows."
    "Another sentense comes next."
    "One more sentense ends it."
    "A last sentense is near."
    "The final sentense closes.")
text_with() {  # the editor's text with the first N lines below the greeting fixed
    local fixed="$1" out="${lines[0]}" i
    for i in 1 2 3 4 5 6; do
        if [[ $i -le $fixed ]]; then out+=$'\n'"${lines[$i]//$wrong/$right}"; else out+=$'\n'"${lines[$i]}"; fi
    done
    printf '%s\n' "$out"
}

sign_in_road_begin review_road_failure.png

SIGN_IN_ROAD_SERVICE_ARGS=(--fix "$wrong" "$right")
sign_in_road_accessibility true
sign_in_road_start_service "$work"
sign_in_road_use_test_browser "$work"

# The editor on a new file, in front, its field followed by checking as you type.
open_editor() {
    local kind="$1" before
    text_with 0 >"$work/$kind.txt"
    before=$(inline_road_log_lines)
    if [[ $kind == mousepad ]]; then
        editor_road_open_mousepad "$work/$kind.txt"
        inline_road_expect_logged "Editor attached" "$before" 60 || { echo "FAIL: mousepad's field has no session"; return 1; }
        return 0
    fi
    [[ -n $editor ]] && { kill "$editor" 2>/dev/null || true; wait "$editor" 2>/dev/null || true; }
    local home="$work/home-$kind"
    mkdir -p "$home"
    case "$kind" in
    gnome-text-editor)
        HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/state" \
            gnome-text-editor --standalone "$work/$kind.txt" >"$work/editor.log" 2>&1 &
        ;;
    firefox)
        printf '<!doctype html><meta charset="utf-8"><textarea autofocus rows="8" cols="70">%s</textarea>' \
            "$(text_with 0)" >"$work/page.html"
        printf 'user_pref("browser.shell.checkDefaultBrowser", false);\nuser_pref("browser.aboutwelcome.enabled", false);\n' \
            >"$home/user.js"
        GNOME_ACCESSIBILITY=1 MOZ_DISABLE_CONTENT_SANDBOX=1 \
            firefox-esr --no-remote --profile "$home" "file://$work/page.html" >"$work/editor.log" 2>&1 &
        ;;
    esac
    editor=$!
    editor_road_front "$kind" "$work/$kind.txt"
    if [[ $kind == firefox ]]; then
        # The page's field takes the focus as the page loads.
        sign_in_road_expect "the page's field did not take the focus" editor_text focused "$editor"
        return
    fi
    inline_road_expect_logged "Editor attached" "$before" 60 || { echo "FAIL: $kind's field has no session"; return 1; }
}

# Selects the N-th pair of lines (1 to 3) with the keyboard, as a user would.
select_pair() {
    local n="$1" downs=()
    for _ in $(seq $((2 * n - 1))); do downs+=(Down); done
    xdotool key --clearmodifiers ctrl+Home "${downs[@]}" Home shift+Down shift+End
    editor_road_expect_text "${lines[$((2 * n - 1))]}"$'\n'"${lines[$((2 * n))]}" editor_text selected "$editor"
}

# Presses the check shortcut and waits for the popup with both fixes of the pair, which has the
# keyboard.
check_line() {
    local checks
    checks=$(sign_in_road_log_count "Detection complete")
    xdotool key --clearmodifiers ctrl+shift+super+d
    sign_in_road_wait_for_more "Detection complete" "$checks" 150
    grep "Detection complete" "$work/app.log" | tail -1 | grep -q "2 suggestion(s) streamed" \
        || { echo "FAIL: the two fixes were not streamed"; return 1; }
    sign_in_road_expect_active "$pid" "the popup"
    card_road_settled "Suggestions" >/dev/null  # the first card settles
}

# Return on the focused card: the model takes it.
accept() {
    local accepted
    accepted=$(sign_in_road_log_count "Suggestions popup: accepted suggestion")
    xdotool key Return
    sign_in_road_wait_for_more "Suggestions popup: accepted suggestion" "$accepted"
}

road() {
    local kind="$1" pair first second
    open_editor "$kind"
    for pair in 1 2 3; do
        first=$((2 * pair - 1)) second=$((2 * pair))
        select_pair "$pair"
        check_line
        accept
        # The first fix is in, nothing else; the popup keeps the keyboard with the second card.
        editor_road_expect_text "$(text_with "$first")"
        sign_in_road_expect_active "$pid" "$kind check $pair: the popup, after a fix,"
        accept
        editor_road_expect_text "$(text_with "$second")"
        # The list is empty: the popup has gone and the editor has the keyboard again.
        sign_in_road_expect_active "$editor" "$kind check $pair: the editor"
        echo "ok: $kind check $pair"
    done
    # The last fix, written once the editor had the keyboard back, is one step of its undo.
    xdotool key --clearmodifiers ctrl+z
    editor_road_expect_text "$(text_with 5)"
    echo "ok: $kind one undo"
}

# Checking as you type is on, as for a user who took its offer, and predictions are at their
# default: the inline assistant follows each editor on its own while the popup reads the selection
# and writes the fixes.
mkdir -p "$XDG_CONFIG_HOME/parlavent"
echo '{"inlineOn": true}' >"$XDG_CONFIG_HOME/parlavent/defaults.json"
"$PARLAVENT_LOCAL_SERVICES_APP" >>"$work/app.log" 2>&1 &
pid=$!
sign_in_road_sign_in "$work/app.log" "$pid"
sign_in_road_close_panel

road mousepad
road gnome-text-editor
if command -v firefox-esr >/dev/null; then road firefox; else echo "skipped: firefox-esr is not installed"; fi
grep -q "readContext: no focused element" "$work/app.log" && { echo "FAIL: a press found no focused element"; exit 1; }
echo "PASS"
