#!/usr/bin/env bash
# What the app keeps of the windows it followed: with the app idle, an editor (mousepad) opens on a
# line, the line is selected and the editor quits, EDITORS times over. The malloc heap's bytes in use
# (mallinfo2, read in the app by tests/bench/heap_probe.cpp, preloaded) after the last editor
# against after the tenth: the first ones bring what stays for good (libatspi's records, the
# caches that fill once); what grows after them is kept of windows that are gone.
# Target: at most +0.2 MiB.
#   tests/bench/followed_windows_memory.sh [BUILD_DIR] [EDITORS]   (default: build-bench, 100)
# Runs inside the headless desktop of scripts/with-desktop.sh (started here when needed). An
# optimised build: the sanitizers keep an allocator of their own, which the probe would not see.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$(cd "${1:-$root/build-bench}" && pwd)"
editors="${2:-100}"
if [[ -z ${DISPLAY:-} ]]; then
    exec "$root/scripts/with-desktop.sh" "$0" "$build" "$editors"
fi
app="$build/src/parlavent"
probe="$build/tests/bench/libheap_probe.so"
for file in "$app" "$probe"; do
    [[ -e $file ]] || { echo "missing $file: build first (ninja -C $build parlavent heap_probe)"; exit 1; }
done
for tool in mousepad xdotool; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh)"; exit 1; }
done

# Accessibility on, and an account session that stays valid (as tests/bench/startup_memory.sh).
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
printf '{"oauth":{"_0":{"methodID":"mac","accessToken":"bench","refreshToken":"bench","expiresAt":2000000000}}}' \
    | secret-tool store --label="Parlavent: account session" server com.tessivan.parlavent.account user session type plaintext

work="$(mktemp -d)"
pid="" editor=""
trap '[[ -n $editor ]] && kill "$editor" 2>/dev/null; [[ -n $pid ]] && kill "$pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/runtime" "$work/config/parlavent" "$work/data/parlavent/Providers" "$work/editor-home" && chmod 700 "$work/runtime"
printf '{"onboardingHelloShown":true}' >"$work/config/parlavent/defaults.json"
printf '{"customProviders":[],"activeSources":{},"account":{"email":"bench@example.com","tier":"free"}}' \
    >"$work/data/parlavent/Providers/provider-configuration.json"
printf 'Their going to the park tomorow.\n' >"$work/line.txt"

XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    PARLAVENT_HEAP_PROBE="$work/heap" LD_PRELOAD="$probe" "$app" >"$work/log" 2>&1 &
pid=$!
for _ in $(seq 600); do
    grep -q "install: icon placed" "$work/log" && break
    sleep 0.1
done
grep -q "install: icon placed" "$work/log" || { echo "the app's icon never showed"; tail -20 "$work/log"; exit 1; }
# The work left for idle is done by then.
sleep 15

# The heap in use, in KiB, as the probe reads it in the app.
heap_kib() {
    rm -f "$work/heap"
    touch "$work/heap.ask"
    for _ in $(seq 100); do
        [[ -s $work/heap ]] && { echo $(($(cat "$work/heap") / 1024)); return 0; }
        sleep 0.1
    done
    echo "the heap probe did not answer" >&2
    return 1
}

# One editor: shown, in front, its line selected, then quit.
editor_round() {
    HOME="$work/editor-home" XDG_CONFIG_HOME="$work/editor-home/config" GTK_MODULES=gail:atk-bridge NO_AT_BRIDGE=0 \
        mousepad --disable-server "$work/line.txt" >/dev/null 2>&1 &
    editor=$!
    local window=""
    for _ in $(seq 300); do
        window=$(xdotool search --onlyvisible --pid "$editor" 2>/dev/null | tail -1) || true
        [[ -n $window ]] && xdotool windowactivate --sync "$window" 2>/dev/null && break
        sleep 0.1
    done
    [[ -n $window ]] || { echo "editor $1 showed no window"; return 1; }
    sleep 1
    xdotool key --clearmodifiers ctrl+Home shift+End
    sleep 1
    kill "$editor"
    wait "$editor" 2>/dev/null || true
    editor=""
    sleep 0.5
}

for round in $(seq 10); do editor_round "$round"; done
sleep 5
after_ten=$(heap_kib)
for round in $(seq 11 "$editors"); do editor_round "$round"; done
sleep 5
after_all=$(heap_kib)
followed=$(grep -c "Following org.xfce.mousepad" "$work/log" || true)
echo "editors followed: $followed of $editors"
awk -v ten="$after_ten" -v all="$after_all" -v n="$editors" 'BEGIN {
    printf "heap in use after 10 editors: %.1f MiB, after %d: %.1f MiB: %+.2f MiB (target <= +0.2)\n",
        ten / 1024, n, all / 1024, (all - ten) / 1024 }'
if ((after_all - after_ten > 204)); then
    echo "followed windows memory: target missed: heap after $editors editors against 10" >&2
    exit 1
fi
