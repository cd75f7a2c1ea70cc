#!/usr/bin/env bash
# Checking as you type in an editor that stops answering, on the desktop: the app (built with the
# account service and the hosted API on 127.0.0.1) is signed in from the tray with Auto-check on,
# and follows mousepad, whose typed line has two underlines. mousepad is then stopped (SIGSTOP):
# it answers no accessibility call. The app stays responsive meanwhile: a click on the tray icon
# opens the tray panel at once, each time, rather than after the reads of the stopped editor have
# run out of time. Once mousepad runs again (SIGCONT) and is in front, its underlines are back.
#   inline_stopped_app_road_test.sh PATH-TO-parlavent   (the app with the local addresses comes
#   from PARLAVENT_LOCAL_SERVICES_APP, the service from PARLAVENT_FAKE_ACCOUNT_SERVICE)
# Failures leave the screen in the build folder (inline_stopped_app_road_failure.png).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../support/app/sign_in_road.sh"
source "$here/../support/app/editor_road.sh"
source "$here/../support/app/inline_road.sh"

SIGN_IN_ROAD_SERVICE_ARGS=(--fix recieve receive --fix teh the)
SIGN_IN_ROAD_DEFAULTS='{"inlineOn": true}'
# The overlays' debug lines say how many issues and underlines they draw.
QT_LOGGING_RULES="com.tessivan.parlavent.InlineOverlays.debug=true" \
    sign_in_road_require inline_stopped_app_road_failure.png mousepad
log="$work/app.log"
inline_road_close_settings
stopped=""
continue_editor() { [[ -z $stopped ]] || kill -CONT "$stopped" 2>/dev/null || true; }
trap 'continue_editor; sign_in_road_finish' EXIT

: >"$work/mousepad.txt"
before=$(inline_road_log_lines)
editor_road_open_mousepad "$work/mousepad.txt"
inline_road_expect_logged "Editor attached" "$before" 60 || { echo "FAIL: mousepad's field has no session"; exit 1; }
xdotool type --delay 30 "I recieve teh letter."
inline_road_expect_drawn "2 issues, 2 fragments" "$before"
echo "ok: mousepad: two underlines"

# The app's answers to a call over the accessibility bus made every 0.1 s for SECONDS: how many
# waited as long as a call to a stopped app does before it runs out of time (0.3 s), and the
# longest wait in seconds. The app's toolkit answers on its main
# thread: these tell how often and how long that thread was held.
answers() {
    /usr/bin/python3 -W ignore - "$pid" "$1" <<'PY'
import sys, time
import gi
from gi.repository import Gio, GLib

pid, seconds = int(sys.argv[1]), float(sys.argv[2])
session = Gio.bus_get_sync(Gio.BusType.SESSION)
address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                            GLib.VariantType("(s)"), 0, 5000).unpack()[0]
bus = Gio.DBusConnection.new_for_address_sync(
    address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
apps = bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root", "org.a11y.atspi.Accessible",
                     "GetChildren", None, None, 0, 5000).unpack()[0]
name = None
for app_name, _ in apps:
    owner = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                          "GetConnectionUnixProcessID", GLib.Variant("(s)", (app_name,)), None, 0, 5000).unpack()[0]
    if owner == pid:
        name = app_name
if name is None:
    sys.exit("the app is not on the accessibility bus")
longest, slow, ends = 0.0, 0, time.monotonic() + seconds
while time.monotonic() < ends:
    asked = time.monotonic()
    bus.call_sync(name, "/org/a11y/atspi/accessible/root", "org.a11y.atspi.Accessible", "GetRole", None, None, 0, 20000)
    waited = time.monotonic() - asked
    longest, slow = max(longest, waited), slow + (waited >= 0.3)
    time.sleep(0.1)
print("%d %.2f" % (slow, longest))
PY
}

# While mousepad runs, the app answers at once; while it is stopped too, but for the one read that
# first runs out of time (one or two calls of 0.3 s). The session keeps the stopped field all along.
# A busy machine holds some answers as long by itself: as many as it held while mousepad ran (in
# the same time) are allowed; an app asked again and again would hold one in two or three.
read -r running longest < <(answers 4)
echo "ok: while mousepad runs, $running of the app's answers wait 0.3 s or more, at most $longest s"
kill -STOP "$editor"
stopped=$editor
read -r slow longest < <(answers 8)
echo "ok: while mousepad is stopped, $slow of the app's answers wait 0.3 s or more, at most $longest s"
((slow <= 2 * running + 2)) || { echo "FAIL: while mousepad is stopped the app's main thread is held again and again"; exit 1; }

# mousepad runs again: what it types is underlined again.
before=$(inline_road_log_lines)
kill -CONT "$editor"
stopped=""
xdotool key --clearmodifiers ctrl+End Return
xdotool type --delay 30 "See teh cat."
inline_road_expect_drawn "3 issues, 3 fragments" "$before" 15
echo "ok: mousepad runs again: its underlines are back"
echo "PASS"
