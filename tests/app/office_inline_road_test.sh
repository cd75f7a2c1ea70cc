#!/usr/bin/env bash
# Checking as you type in LibreOffice Writer, on the desktop: the app (built with the account
# service and the hosted API on 127.0.0.1) is signed in from the tray with Auto-check on; in a new
# Writer document, whose paragraphs are each an object of their own, a typed line's two marked
# words get their underlines and the badge counts them; so do a second paragraph and a second
# document opened in the same Writer.
#   office_inline_road_test.sh PATH-TO-parlavent   (the app with the local addresses comes from
#   PARLAVENT_LOCAL_SERVICES_APP, the service from PARLAVENT_FAKE_ACCOUNT_SERVICE)
# PARLAVENT_SHOTS=FOLDER keeps a picture of the underlines there; failures leave the screen in the
# build folder (office_inline_road_failure.png).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../support/app/sign_in_road.sh"
source "$here/../support/app/editor_road.sh"
source "$here/../support/app/inline_road.sh"
# Without the test desktop sign_in_road_require skips.
[[ -z ${DISPLAY:-} ]] || command -v soffice >/dev/null \
    || { echo "SKIP: LibreOffice Writer is not installed (scripts/test-apps.txt has it)"; exit 0; }

# Words that Writer's own autocorrection leaves as they are.
SIGN_IN_ROAD_SERVICE_ARGS=(--fix colour color --fix grey gray)
SIGN_IN_ROAD_DEFAULTS='{"inlineOn": true}'
QT_LOGGING_RULES="com.tessivan.parlavent.InlineOverlays.debug=true" sign_in_road_require office_inline_road_failure.png
# Signing in left Settings open at the account: the user closes it.
inline_road_close_settings

# Writer on a new document.
editor_road_open_writer
# Its paragraph is followed once the document is on the accessibility bus.
inline_road_expect_logged "Editor attached" 0 30 || { echo "FAIL: Writer's paragraph has no session"; exit 1; }

before=$(inline_road_log_lines)
xdotool type --delay 40 "The colour of the grey sky."
inline_road_expect_drawn "2 issues, 2 fragments" "$before" 40
if [[ -n ${PARLAVENT_SHOTS:-} ]]; then
    mkdir -p "$PARLAVENT_SHOTS"
    sleep 0.3  # nothing tells when the underlines are drawn; only a picture needs it
    import -window root "$PARLAVENT_SHOTS/office_inline_underlines.png"
fi
echo "ok: Writer: two underlines in the first paragraph"

# A second paragraph is a new object: it is followed too.
before=$(inline_road_log_lines)
xdotool key Return
xdotool type --delay 40 "A grey day."
inline_road_expect_drawn "1 issues, 1 fragments" "$before" 40
echo "ok: Writer: the second paragraph is checked too"

# A second document of the same Writer is followed as well.
before=$(inline_road_log_lines)
xdotool key ctrl+n
sign_in_road_front --onlyvisible --name 'Untitled [2-9] - LibreOffice Writer' >/dev/null \
    || { echo "FAIL: Writer did not show a second document"; exit 1; }
inline_road_expect_logged "Editor attached" "$before" 30 || { echo "FAIL: the second document has no session"; exit 1; }
before=$(inline_road_log_lines)
# A new document may take the keys a moment after its paragraph is on the bus: each key once the
# one before shows.
editor_text type "$editor" "My colour is blue." || { echo "FAIL: the second document did not take the text"; exit 1; }
inline_road_expect_drawn "1 issues, 1 fragments" "$before" 40
echo "ok: Writer: a second document is checked too"
echo "PASS"
