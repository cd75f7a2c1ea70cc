#!/usr/bin/env bash
# Records the order in which the linker places the functions of the app's library
# (cmake/shell_function_order.txt; cmake/Linker.cmake): first those start-up runs until the app is
# idle in the tray, then those its windows run (the benchmark's round of windows,
# tests/bench/window_round.sh) that start-up did not. Each group lies side by side in the library,
# so that the code pages an idle app maps hold code it ran rather than pieces of every subsystem,
# and a window's code, once run, keeps fewer pages resident. Run it again after large changes to
# start-up or the windows; a stale list only costs memory, never correctness.
#   scripts/record-function-order.sh [BUILD_DIR]   (default build-bench; needs valgrind)
# The app runs under callgrind inside the headless desktop of scripts/with-desktop.sh, started as
# for a user who has finished Setup: 90 s for start-up (the idle moment comes 5 s after launching,
# later under callgrind), then the round, with its waits lengthened for callgrind.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build-bench}" && pwd)"
if [[ -z ${DISPLAY:-} ]]; then
    exec "$root/scripts/with-desktop.sh" --own "$0" "$build"
fi
command -v valgrind >/dev/null || { echo "valgrind is needed (apt install valgrind)" >&2; exit 1; }
app="$build/src/parlavent"
[[ -x $app ]] || { echo "missing $app: build first (scripts/build.sh --bench)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/runtime" "$work/config/parlavent"
chmod 700 "$work/runtime"
printf '{"onboardingHelloShown":true}' >"$work/config/parlavent/defaults.json"
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
printf '{"oauth":{"_0":{"methodID":"mac","accessToken":"start-up","refreshToken":"start-up","expiresAt":2000000000}}}' \
    | secret-tool store --label="Parlavent: account session" server com.tessivan.parlavent.account user session type plaintext

XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    QT_LOGGING_RULES="*.info=true" valgrind --tool=callgrind --demangle=no \
    --callgrind-out-file="$work/callgrind" "$app" >"$work/log" 2>&1 &
pid=$!
sleep 90
# What ran so far is start-up's (callgrind.1); what runs from now on, the windows' and the quit's
# (callgrind, written at the exit).
callgrind_control --dump=start-up "$pid" >/dev/null
XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" ROUND_WAIT_SECONDS=300 \
    "$root/tests/bench/window_round.sh" "$pid" "$work" "$app"
sleep 10
kill -TERM "$pid"
wait "$pid" || true

# The functions callgrind saw run in the library (named, mangled), one per line: start-up's
# sorted, then the rest sorted.
python3 - "$work" >"$root/cmake/shell_function_order.txt" <<'EOF'
import re, sys

line_pattern = re.compile(r'^(ob|cob|fn|cfn)=\((\d+)\)(?: (.*))?$')
def functions_run(path):
    functions = set()
    objects, names = {}, {}
    current_object = called_object = None
    for line in open(path, errors='replace'):
        match = line_pattern.match(line.rstrip('\n'))
        if not match:
            continue
        kind, key, name = match.groups()
        if kind in ('ob', 'cob'):
            if name:
                objects[key] = name
            if kind == 'ob':
                current_object, called_object = key, None
            else:
                called_object = key
            continue
        if name:
            names[key] = name
        owner = current_object if kind == 'fn' else (called_object or current_object)
        if kind == 'cfn':
            called_object = None
        if 'libparlavent_shell' in objects.get(owner, '') and not names[key].startswith('0x'):
            functions.add(names[key])
    return functions

start_up = functions_run(sys.argv[1] + '/callgrind.1')
windows = functions_run(sys.argv[1] + '/callgrind') - start_up
for function in sorted(start_up) + sorted(windows):
    print(function)
EOF
echo "$(wc -l <"$root/cmake/shell_function_order.txt") functions recorded in cmake/shell_function_order.txt"
