#!/usr/bin/env bash
# Draft sync from the tray's sign-in, on the desktop: the account holds two drafts, one with an
# image; after signing in they are files in the app's Drafts folder, the image beside its draft.
# Then, with the app quit, one is trashed on the account and the other's file is changed here:
# the next launch removes the first from the folder and pushes the second.
#   draft_sync_test.sh PATH-TO-parlavent   (the app with the local addresses comes from
#   PARLAVENT_LOCAL_SERVICES_APP, the service from PARLAVENT_FAKE_ACCOUNT_SERVICE)
set -euo pipefail
if [[ -z ${DISPLAY:-} ]]; then
    echo "SKIP: needs the desktop of scripts/with-desktop.sh"
    exit 0
fi
for tool in xdotool curl gdbus python3; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/install-deps.sh)"; exit 1; }
done
: "${PARLAVENT_LOCAL_SERVICES_APP:?set where the test is registered}" "${PARLAVENT_FAKE_ACCOUNT_SERVICE:?}" "${PARLAVENT_LOCAL_SERVICES_PORT:?}"
source "$(dirname "$0")/../support/app/sign_in_road.sh"

sign_in_road_begin draft_sync_failure.png
SIGN_IN_ROAD_SERVICE_ARGS=(--drafts)
sign_in_road_start_service "$work"
sign_in_road_use_test_browser "$work"
trip=3F2504E0-4F89-41D3-9A0C-0305E82C3301
shopping=7C9E6679-7425-40DE-944B-E07FC1F90AE7
image=9a1c2e3d-0000-4000-8000-00000000a11e
drafts="$XDG_DATA_HOME/parlavent/Drafts"

# Waits until the command succeeds.
wait_until() {
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" "$@" && return 0
    echo "FAIL: never true: $*"
    ls -lR "$drafts" 2>/dev/null || true
    cat "$SIGN_IN_ROAD_SERVICE_LOG"
    return 1
}
quit_app() {
    kill -TERM "$pid"
    sign_in_road_expect_ended "$pid" "the app, on SIGTERM," || exit 1
    pid=""
}

"$PARLAVENT_LOCAL_SERVICES_APP" >"$work/app.log" 2>&1 &
pid=$!
sign_in_road_sign_in "$work/app.log" "$pid"
wait_until test -f "$drafts/$trip.json"
wait_until test -f "$drafts/$shopping.json"
wait_until test -f "$drafts/Images/$trip/$image"
python3 - "$drafts/$trip.json" <<'PY'
import json, sys
draft = json.load(open(sys.argv[1]))
assert draft["text"] == "Trip plan\n\ufffc\nPack light.", draft["text"]
assert draft["format"] == "markdown" and draft["images"][0]["id"] == "9a1c2e3d-0000-4000-8000-00000000a11e", draft
PY
[[ $(stat -c %a "$drafts/$trip.json") == 600 ]] || { echo "FAIL: the draft file is not the owner's alone"; exit 1; }
quit_app

curl --silent --fail -X POST "http://127.0.0.1:$PARLAVENT_LOCAL_SERVICES_PORT/fake/drafts/${shopping,,}/trash" >/dev/null
python3 - "$drafts/$trip.json" <<'PY'
import json, sys
draft = json.load(open(sys.argv[1]))
draft["text"] += " Changed on Linux."
draft["modified"] += 60
open(sys.argv[1], "w").write(json.dumps(draft))
PY
"$PARLAVENT_LOCAL_SERVICES_APP" >"$work/app2.log" 2>&1 &
pid=$!
wait_until test ! -f "$drafts/$shopping.json"
sign_in_road_wait_for "$SIGN_IN_ROAD_SERVICE_LOG" "request: PUT /v1/drafts/${trip,,}" 200
echo "PASS"
