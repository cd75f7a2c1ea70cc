#!/usr/bin/env bash
# Start-up time (process start to tray icon shown) and idle resident memory of Parlavent, each
# as a ratio to a minimal Qt program that only shows a tray icon, measured in the same run; then
# the shared libraries the idle app maps, checked against those it loads only on first use.
#   tests/bench/startup_memory.sh [BUILD_DIR] [RUNS]     (default: build, 7 runs of each)
# Runs inside the headless desktop of scripts/with-desktop.sh (started here when needed). The
# icon counts as shown once the tray has embedded its window; memory is VmRSS after 2 s idle.
# Parlavent starts as for a user who has finished Setup (hello seen, accessibility on, signed in),
# so no Setup window opens: what is measured is the app idle in the tray, before it loads the rest
# of itself (app/launch_handover.h). One more run waits out the wait for idle and reports what the
# work left for then (the app's library, the account read, the syncs, the tray's views made ready)
# adds.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
runs="${2:-7}"
if [[ -z ${DISPLAY:-} ]]; then
    exec "$root/scripts/with-desktop.sh" "$0" "$build" "$runs"
fi
app="$build/src/parlavent"
baseline="$build/tests/bench/minimal_tray"
for binary in "$app" "$baseline"; do
    [[ -x $binary ]] || { echo "missing $binary: build first (ninja -C $build parlavent minimal_tray)"; exit 1; }
done

# Accessibility on, and an account session in the desktop's Secret Service that stays valid for
# decades (its service is not reachable here: the app's reads of it fail as offline).
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
printf '{"oauth":{"_0":{"methodID":"mac","accessToken":"bench","refreshToken":"bench","expiresAt":2000000000}}}' \
    | secret-tool store --label="Parlavent: account session" server com.tessivan.parlavent.account user session type plaintext

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# The tray's panel holds the program's icon window, named by its window class.
icon_embedded() {
    xwininfo -root -tree 2>/dev/null | awk -v class="(\"$1\" " '
        /"panel": \("panel" "trayer"\)/ { inPanel = 1; next }
        inPanel && index($0, class) { found = 1 }
        END { exit found ? 0 : 1 }'
}

# One run, measured `idle` seconds after the icon showed: prints "startup_ms rss_kib". The app's
# shared libraries then go to the file `libraries`, when given.
measure() {
    local binary="$1" class="$2" idle="$3" libraries="${4:-}" work pid start shown rss
    work="$(mktemp -d)"
    mkdir -p "$work/runtime" "$work/config/parlavent" && chmod 700 "$work/runtime"
    # Setup's hello has been seen, as for every user who finished Setup.
    printf '{"onboardingHelloShown":true}' >"$work/config/parlavent/defaults.json"
    start=$(now_ms)
    XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
        QT_LOGGING_RULES="*.info=false" "$binary" >/dev/null 2>&1 &
    pid=$!
    shown=""
    for _ in $(seq 1000); do
        if icon_embedded "$class"; then shown=$(now_ms); break; fi
        sleep 0.005
    done
    [[ -n $shown ]] || { kill "$pid"; echo "the tray icon of $class never showed" >&2; exit 1; }
    sleep "$idle"
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
    [[ -n $libraries ]] && awk '$6 ~ /\.so/ { n = split($6, part, "/"); print part[n] }' "/proc/$pid/maps" \
        | sort -u >"$libraries"
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null || true
    rm -rf "$work"
    echo "$((shown - start)) $rss"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure "$baseline" minimal_tray 2 >/dev/null  # warm the file cache for both
measure "$app" parlavent 2 >/dev/null
: >"/tmp/bench-$$-base"
: >"/tmp/bench-$$-app"
for _ in $(seq "$runs"); do
    measure "$baseline" minimal_tray 2 >>"/tmp/bench-$$-base"
    measure "$app" parlavent 2 "/tmp/bench-$$-libraries" >>"/tmp/bench-$$-app"
done
base_ms=$(cut -d' ' -f1 "/tmp/bench-$$-base" | median)
base_kib=$(cut -d' ' -f2 "/tmp/bench-$$-base" | median)
app_ms=$(cut -d' ' -f1 "/tmp/bench-$$-app" | median)
app_kib=$(cut -d' ' -f2 "/tmp/bench-$$-app" | median)
rm -f "/tmp/bench-$$-base" "/tmp/bench-$$-app"

awk -v bm="$base_ms" -v am="$app_ms" -v bk="$base_kib" -v ak="$app_kib" -v runs="$runs" 'BEGIN {
    printf "median of %d runs      minimal tray   Parlavent   ratio (target <= 1.3)\n", runs
    printf "start-up to icon (ms)  %12.0f %11.0f   %.2f\n", bm, am, am / bm
    printf "idle resident (MiB)    %12.1f %11.1f   %.2f\n", bk / 1024, ak / 1024, ak / bk
}'

# After the app's wait for idle (5 s after launching), once: what the work left for then adds.
settled_kib=$(measure "$app" parlavent 9 "/tmp/bench-$$-settled" | cut -d' ' -f2)
awk -v kib="$settled_kib" -v n="$(wc -l <"/tmp/bench-$$-settled")" \
    'BEGIN { printf "after the work left for idle (9 s, one run): %.1f MiB, %d shared libraries\n", kib / 1024, n }'
echo "  loaded then: $(comm -13 "/tmp/bench-$$-libraries" "/tmp/bench-$$-settled" | sed 's/\.so.*//' | tr '\n' ' ')"
# No window is made before it shows: a Qt Quick window, even hidden, loads the GL driver (llvmpipe
# and LLVM on the test desktop, about 55 MiB). The GL stack mapped after the idle work is a missed target.
gl_stack=$(grep -E '^(libGLX_mesa|swrast_dri|kms_swrast_dri|libLLVM)' "/tmp/bench-$$-settled" | sed 's/\.so.*//' | tr '\n' ' ' || true)
echo "  the GL stack after the idle work: ${gl_stack:-none}"
rm -f "/tmp/bench-$$-settled"

# The budget for what comes: the idle app maps none of the libraries that serve later windows and
# actions and are loaded on their first use: the app's own library with Qt Quick, Qt Qml and Qt
# Network (once the app is idle, or at the first click, shortcut or request), speech and audio (at
# the first utterance), libcrypto and libssl (the update signature check, the first account read
# or hosted call) and the Secret Service's client (the first account read). One of them mapped at
# idle is a missed target.
deferred="libparlavent_shell libQt6Quick libQt6Qml libQt6Network libQt6Multimedia libespeak-ng libcrypto libssl libsecret-1"
mapped_early=""
for library in $deferred; do
    grep -q "^$library\." "/tmp/bench-$$-libraries" && mapped_early="$mapped_early $library"
done
echo "shared libraries mapped at idle: $(wc -l <"/tmp/bench-$$-libraries"); loaded before first use:${mapped_early:- none}"
rm -f "/tmp/bench-$$-libraries"

# Like the other benchmarks, a missed target is a non-zero exit.
[[ -z $mapped_early && -z $gl_stack ]] || exit 1
awk -v bm="$base_ms" -v am="$app_ms" -v bk="$base_kib" -v ak="$app_kib" \
    'BEGIN { exit (am / bm > 1.3 || ak / bk > 1.3) ? 1 : 0 }'
