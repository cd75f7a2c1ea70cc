#!/usr/bin/env bash
# Records which functions of the app's library start-up runs, until the app is idle in the tray,
# into cmake/shell_startup_functions.txt. The linker puts those functions side by side in the
# library (cmake/Linker.cmake), so that the code pages an idle app maps hold code it ran rather
# than pieces of every subsystem. Run it again after large changes to start-up; a stale list only
# costs memory, never correctness.
#   scripts/record-startup-functions.sh [BUILD_DIR]   (default build-bench; needs valgrind)
# The app runs under callgrind inside the headless desktop of scripts/with-desktop.sh, started as
# for a user who has finished Setup, for 90 s: the idle moment comes 5 s after launching, later
# under callgrind.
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
    valgrind --tool=callgrind --demangle=no --trace-children=yes \
    --callgrind-out-file="$work/callgrind.%p" "$app" >"$work/log" 2>&1 &
pid=$!
sleep 90
kill -TERM "$pid"
wait "$pid" || true

# The functions callgrind saw run in the library (named, mangled), one per line, sorted.
python3 - "$work" >"$root/cmake/shell_startup_functions.txt" <<'EOF'
import glob, re, sys

line_pattern = re.compile(r'^(ob|cob|fn|cfn)=\((\d+)\)(?: (.*))?$')
functions = set()
for path in glob.glob(sys.argv[1] + '/callgrind.*'):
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
for function in sorted(functions):
    print(function)
EOF
echo "$(wc -l <"$root/cmake/shell_startup_functions.txt") functions recorded in cmake/shell_startup_functions.txt"
