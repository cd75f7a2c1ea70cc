#!/usr/bin/env bash
# One check of a selection from end to end, on the desktop: the app (built with the account
# service and the hosted API on 127.0.0.1) is signed in from the tray; a sentence with a mistake is
# selected in a GTK text editor; the check shortcut is pressed; the popup shows the streamed fix,
# Return accepts it, and the editor's text, read back over AT-SPI, holds the fix and nothing else
# changed. Three roads:
#   1. the hosted service;
#   2. an own key for a user-defined OpenAI-compatible service on plain HTTP at 127.0.0.1, saved as
#      a private-network service and admitted by "ownKeysEnabled" (after a restart);
#   3. a field that cannot be written: Copy puts the fixed sentence on the clipboard, the text stays.
#   main_road_test.sh PATH-TO-parlavent   (the app with the local addresses comes from
#   PARLAVENT_LOCAL_SERVICES_APP, the service from PARLAVENT_FAKE_ACCOUNT_SERVICE)
# PARLAVENT_SHOTS=FOLDER keeps a picture of each road's popup there; failures leave the screen in
# the build folder (main_road_failure.png).
set -euo pipefail
if [[ -z ${DISPLAY:-} ]]; then
    echo "SKIP: needs the desktop of scripts/with-desktop.sh"
    exit 0
fi
for tool in xdotool curl gdbus xclip mousepad import convert secret-tool /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/install-deps.sh)"; exit 1; }
done
: "${PARLAVENT_LOCAL_SERVICES_APP:?set where the test is registered}" "${PARLAVENT_FAKE_ACCOUNT_SERVICE:?}" "${PARLAVENT_LOCAL_SERVICES_PORT:?}"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../support/app/sign_in_road.sh"
source "$here/../support/app/editor_road.sh"
source "$here/../support/app/card_road.sh"

openai_port=$((PARLAVENT_LOCAL_SERVICES_PORT + 1))
openai_key="sk-local-$RANDOM$RANDOM"
wrong="sentense" right="sentence"
before="Dear team,\nThis sentense has one mistake.\nThe rest stays as it is.\n"
selected="This sentense has one mistake."
after="Dear team,\nThis sentence has one mistake.\nThe rest stays as it is.\n"

sign_in_road_begin main_road_failure.png

# The fake account service, hosted API and OpenAI-compatible service, all scripted with one fix.
SIGN_IN_ROAD_SERVICE_ARGS=(--fix "$wrong" "$right" --openai "$openai_port" "$openai_key")
sign_in_road_accessibility true
sign_in_road_start_service "$work"
sign_in_road_use_test_browser "$work"

start_app() {
    "$PARLAVENT_LOCAL_SERVICES_APP" >>"$work/app.log" 2>&1 &
    pid=$!
}

# The editor on a new file of `before`, in front, with the sentence selected over AT-SPI. With
# "viewer" its Viewer Mode is turned on from the Document menu: the field can no longer be written.
open_editor() {
    local name="$1" mode="${2:-}"
    printf "$before" >"$work/$name.txt"
    editor_road_open_mousepad "$work/$name.txt"
    if [[ $mode == viewer ]]; then
        xdotool key alt+d
        sign_in_road_until "$SIGN_IN_ROAD_WAIT" editor_text shows "$editor" "Viewer Mode" \
            || { echo "FAIL: the Document menu did not open"; return 1; }
        xdotool key v
        sign_in_road_until "$SIGN_IN_ROAD_WAIT" editor_road_holds read-only editor_text editable "$editor" \
            || { echo "FAIL: the editor's field is still writable"; return 1; }
    fi
    # The editor has set the selection when the call returns; the shortcut reads it then.
    editor_text select "$editor" "$selected"
}

# Presses the check shortcut and waits for the popup with the streamed fix; keeps its picture.
check_selection() {
    local shot="$1" checks
    checks=$(grep -c "Detection complete" "$work/app.log" || true)
    xdotool key --clearmodifiers ctrl+shift+super+d
    sign_in_road_wait_for "$work/app.log" "Suggestions popup shown in loading state" 100 >/dev/null
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" sign_in_road_log_has_more "Detection complete" "$checks" \
        || { echo "FAIL: the check did not complete"; return 1; }
    grep "Detection complete" "$work/app.log" | tail -1 | grep -q "1 suggestion(s) streamed" \
        || { echo "FAIL: the fix was not streamed"; return 1; }
    card_road_settled "Suggestions" >/dev/null  # the popup settles
    sign_in_road_expect_active "$pid" "the popup"
    [[ -n ${PARLAVENT_SHOTS:-} ]] && popup_picture "$PARLAVENT_SHOTS/$shot"
    return 0
}

# The popup (the app's visible window other than its tray icon) as a small PNG.
popup_picture() {
    local target="$1" win geometry w h x y
    for win in $(xdotool search --pid "$pid" --onlyvisible 2>/dev/null); do
        geometry=$(xdotool getwindowgeometry --shell "$win" 2>/dev/null) || continue
        w=$(sed -n 's/^WIDTH=//p' <<<"$geometry"); h=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
        [[ $w -gt 100 ]] || continue
        x=$(sed -n 's/^X=//p' <<<"$geometry"); y=$(sed -n 's/^Y=//p' <<<"$geometry")
        mkdir -p "$(dirname "$target")"
        import -window root -crop "${w}x${h}+${x}+${y}" +repage -strip -colors 64 "png8:$target"
        return 0
    done
    echo "FAIL: no popup window to picture"
    return 1
}

# Accepts the focused card with the keyboard and waits until the model took it.
accept_with_return() {
    local accepted
    accepted=$(grep -c "Suggestions popup: accepted suggestion" "$work/app.log" || true)
    xdotool key Return
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" sign_in_road_log_has_more "Suggestions popup: accepted suggestion" "$accepted" \
        && return 0
    echo "FAIL: Return did not accept the fix"
    return 1
}

# --- Sign in from the tray -----------------------------------------------------------------------
start_app
sign_in_road_sign_in "$work/app.log" "$pid"
sign_in_road_session_stored
xdotool key Escape  # the tray panel

# --- 1. The hosted service -----------------------------------------------------------------------
open_editor hosted
check_selection e2e-hosted.png
accept_with_return
editor_road_expect_text "$(printf "$after")"
grep -q "request: POST /v1/check" "$SIGN_IN_ROAD_SERVICE_LOG" || { echo "FAIL: the hosted check was not asked"; exit 1; }
echo "ok: hosted"

# --- 3. A field that cannot be written -----------------------------------------------------------
open_editor viewer viewer
printf 'before' | xclip -selection clipboard
check_selection e2e-copy-only.png
accept_with_return
sign_in_road_until "$SIGN_IN_ROAD_WAIT" editor_road_holds "${selected/$wrong/$right}" xclip -o -selection clipboard \
    || { echo "FAIL: the clipboard holds '$(xclip -o -selection clipboard)'"; exit 1; }
editor_road_expect_text "$(printf "$before")"
echo "ok: clipboard only"

# --- 2. An own key with a local OpenAI-compatible service ----------------------------------------
kill -TERM "$pid"
sign_in_road_expect_ended "$pid" "the app, on SIGTERM,"
# As the README tells a user: own keys on, the service in the provider configuration, its key in
# the Secret Service.
mkdir -p "$XDG_CONFIG_HOME/parlavent" "$XDG_DATA_HOME/parlavent/Providers"
printf '{"ownKeysEnabled": true}\n' >"$XDG_CONFIG_HOME/parlavent/defaults.json"
cat >"$XDG_DATA_HOME/parlavent/Providers/provider-configuration.json" <<JSON
{"selection": {"providerID": "local", "modelID": "local-model"},
 "customProviders": [{"id": "local", "name": "Local server", "baseURL": "http://127.0.0.1:$openai_port/v1",
                      "models": [{"id": "local-model", "name": "Local model"}], "headers": {}, "privateNetwork": true}],
 "activeSources": {"local": {"key": {}}}}
JSON
printf '{"key":{"_0":{"key":"%s"}}}' "$openai_key" \
    | secret-tool store --label="Parlavent: Local server key" server com.tessivan.parlavent.cloud-keys user local type plaintext
start_app
sign_in_road_wait_for "$work/app.log" "status: signedIn" 100 >/dev/null
open_editor own-key
check_selection e2e-own-key.png
grep -q "openai: POST /v1/chat/completions key=accepted" "$SIGN_IN_ROAD_SERVICE_LOG" \
    || { echo "FAIL: the local service was not asked with the key"; cat "$SIGN_IN_ROAD_SERVICE_LOG"; exit 1; }
accept_with_return
editor_road_expect_text "$(printf "$after")"
echo "ok: own key"
echo "PASS"
