#!/usr/bin/env bash
# The interface language on the desktop: the app runs once in English; then German is stored as
# the interface language with the request to reopen Settings (what the Language row's "Relaunch
# Now" leaves), and the app starts again. The Settings window it opens must carry its German
# title, read over the accessibility bus; the same for Japanese. The expected titles come from
# translations/parlavent_<code>.ts.
#   interface_language_test.sh PATH-TO-parlavent
set -euo pipefail
source "$(dirname "$0")/../support/app/stop_and_clear.sh"
app="$1"
if [[ -z ${DISPLAY:-} ]]; then
    echo "SKIP: needs the desktop of scripts/with-desktop.sh"
    exit 0
fi
command -v xdotool >/dev/null || { echo "FAIL: xdotool is missing (scripts/install-deps.sh)"; exit 1; }
source "$(dirname "$0")/../support/app/sign_in_road.sh"
translations="$(cd "$(dirname "$0")/../../translations" && pwd)"

work="$(mktemp -d)"
pid=""
trap 'stop_and_clear "$work" "$pid"' EXIT
mkdir -p "$work/home/runtime"
chmod 700 "$work/home/runtime"
export XDG_RUNTIME_DIR="$work/home/runtime" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
sign_in_road_accessibility true

launch() {
    log="$work/app-$1.log"
    "$app" >"$log" 2>&1 &
    pid=$!
}

window_named() { local names; names=$(window_names "$pid") && grep -qxF -- "$1" <<<"$names"; }

# Ends the app as a logout does and waits for it.
end_app() {
    kill -TERM "$pid"
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" sign_in_road_ended "$pid" || true
    wait "$pid" || { echo "FAIL: the app did not end cleanly"; tail -40 "$log"; exit 1; }
    pid=""
}

# The translation of a text of the Settings window in a language's source file; empty while it
# is unfinished.
translation_of() {
    /usr/bin/python3 - "$translations/parlavent_$1.ts" "$2" <<'PY'
import sys
import xml.etree.ElementTree as ET
for context in ET.parse(sys.argv[1]).getroot():
    if context.findtext("name") != "Settings":
        continue
    for message in context.findall("message"):
        translation = message.find("translation")
        if message.findtext("source") == sys.argv[2] and translation.get("type") is None:
            print(translation.text or "")
PY
}

# Prints the names of the app's windows on the accessibility bus, one a line.
window_names() {
    /usr/bin/python3 - "$1" <<'PY'
import sys
import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi
desktop = Atspi.get_desktop(0)
for index in range(desktop.get_child_count()):
    app = desktop.get_child_at_index(index)
    try:
        if app is None or app.get_process_id() != int(sys.argv[1]):
            continue
        for window in range(app.get_child_count()):
            child = app.get_child_at_index(window)
            if child is not None:
                print(child.get_name())
    except gi.repository.GLib.Error:
        continue
PY
}

# The first run, in the desktop's language (English here): Setup shows and is closed.
launch first
sign_in_road_close_setup "$log" "$pid"
# The interface's language is installed at start, before Setup shows.
! grep -qF "install: the interface speaks" "$log" || { echo "FAIL: a translation loaded for English"; exit 1; }
end_app

for code in de ja; do
    expected="$(translation_of "$code" "Settings")"
    [[ -n $expected ]] || { echo "FAIL: parlavent_$code.ts has no finished translation of the Settings window's title"; exit 1; }
    # What the Language row stores, and the request to reopen Settings that its relaunch leaves.
    /usr/bin/python3 - "$XDG_CONFIG_HOME/parlavent/defaults.json" "$code" <<'PY'
import json, sys
path, code = sys.argv[1], sys.argv[2]
with open(path, encoding="utf-8") as file:
    values = json.load(file)
values["interfaceLanguage"] = [code]
values["appLanguageReopenSettings"] = True
with open(path, "w", encoding="utf-8") as file:
    json.dump(values, file)
PY
    launch "$code"
    sign_in_road_wait_for "$log" "install: the interface speaks \"$code\"" >/dev/null \
        || { echo "FAIL: $code: the translation did not load"; tail -40 "$log"; exit 1; }
    sign_in_road_wait_for "$log" "settings: window open at" >/dev/null || { echo "FAIL: $code: Settings did not reopen"; exit 1; }
    sign_in_road_until "$SIGN_IN_ROAD_WAIT" window_named "$expected" || { echo "FAIL: $code: no window named \"$expected\"; the app's windows:"; window_names "$pid"; exit 1; }
    end_app
done
echo "PASS: the relaunched app speaks German and Japanese"
