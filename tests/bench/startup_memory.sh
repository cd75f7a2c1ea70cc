#!/usr/bin/env bash
# Start-up time (process start to tray icon shown) and idle memory of Parlavent, each
# as a ratio to a minimal Qt program that only shows a tray icon, measured in the same run; then
# the shared libraries the idle app maps, checked against those it loads only on first use.
#   tests/bench/startup_memory.sh [BUILD_DIR] [RUNS]     (default: build, 7 runs of each)
# Runs inside the headless desktop of scripts/with-desktop.sh (started here when needed). The
# icon counts as shown once the tray has embedded its window; idle memory is VmRSS 10 s after it,
# once the app has loaded the rest of itself (app/launch_handover.h) at the idle moment and done
# the work left for then (the account read, the syncs, the tray's views made ready); the figure at
# 2 s, the launcher alone, is reported beside it. Parlavent starts as for a user who has finished
# Setup (hello seen, accessibility on, signed in with the plan recorded), so no Setup window opens. One longer run counts
# the idle app's wake-ups, reads its memory at 60 s, opens and closes its windows
# (tests/bench/window_round.sh) and reads what stays 60 s later, then does four more rounds and
# reads it again 60 s after the fifth.
# Each memory figure comes as resident (RSS), anonymous and proportional (PSS) memory. The targets
# are on anonymous memory and on the heap's live bytes, each with a margin over what is measured:
# what the app and a closed window leave is heap, while the resident pages of mapped files move by
# several MiB between identical runs as the system pages cold ones out (a target on resident memory
# at its measured median cannot tell a change from that noise). PSS shares each library's pages among the processes that map them. After the rounds
# come the heap's bytes in use and free as the app's last trim logged them: live memory told apart
# from free pieces between live ones.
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

rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }
# "RSS anonymous PSS" in KiB, from one reading.
memory_kib() { awk '/^Rss:/ { r = $2 } /^Anonymous:/ { a = $2 } /^Pss:/ { p = $2 } END { print r, a, p }' "/proc/$1/smaps_rollup"; }
# Where the resident memory is: anonymous pages (the malloc heap, the other arenas, the QML engine's
# JavaScript heap, stacks) against the pages of mapped files (libraries, fonts), and the threads.
memory_parts() {
    awk -v threads="$(awk '/^Threads:/ { print $2 }' "/proc/$1/status")" '
        /^Rss:/ { rss = $2 } /^Anonymous:/ { anon = $2 }
        END { printf "%.1f MiB anonymous, %.1f MiB of mapped files, %d threads", anon / 1024, (rss - anon) / 1024, threads }' \
        "/proc/$1/smaps_rollup"
}
# Context switches of every thread so far: each is the thread going to sleep or being woken.
switches() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^(non)?voluntary_ctxt_switches:/ { n += $2 } END { print n + 0 }'; }
libraries_of() { awk '$6 ~ /\.so/ { n = split($6, part, "/"); print part[n] }' "/proc/$1/maps" | sort -u; }

# Starts a program with fresh config and runtime folders (`work`) and waits until the tray shows
# its icon: sets `pid`, `work` and `startup_ms`. Its log goes to $work/log.
start_program() {
    local binary="$1" class="$2" start shown=""
    work="$(mktemp -d)"
    mkdir -p "$work/runtime" "$work/config/parlavent" && chmod 700 "$work/runtime"
    # Setup's hello has been seen, as for every user who finished Setup.
    printf '{"onboardingHelloShown":true}' >"$work/config/parlavent/defaults.json"
    # The plan recorded by an earlier read, as after every sign-in.
    mkdir -p "$work/data/parlavent/Providers"
    printf '{"customProviders":[],"activeSources":{},"account":{"email":"bench@example.com","tier":"free"}}' \
        >"$work/data/parlavent/Providers/provider-configuration.json"
    start=$(now_ms)
    XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
        QT_LOGGING_RULES="${3:-*.info=false}" "$binary" >"$work/log" 2>&1 &
    pid=$!
    for _ in $(seq 1000); do
        if icon_embedded "$class"; then shown=$(now_ms); break; fi
        sleep 0.005
    done
    [[ -n $shown ]] || { kill "$pid"; echo "the tray icon of $class never showed" >&2; exit 1; }
    startup_ms=$((shown - start))
}
stop_program() {
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null || true
    rm -rf "$work"
}

# One run: prints "startup_ms rss_kib_at_2s rss_kib_at_10s anonymous_kib_at_10s pss_kib_at_10s".
# The app's shared libraries at 2 s go
# to the file `libraries`, when given. At 2 s the app is still its launcher; at 10 s it has loaded
# the rest of itself (at the idle moment, 5 s) and done the work left for then.
measure() {
    local binary="$1" class="$2" libraries="${3:-}" early
    start_program "$binary" "$class"
    sleep 2
    early=$(rss_kib "$pid")
    [[ -n $libraries ]] && libraries_of "$pid" >"$libraries"
    sleep 8
    read -r _ anonymous pss < <(memory_kib "$pid")
    echo "$startup_ms $early $(rss_kib "$pid") $anonymous $pss"
    stop_program
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure "$baseline" minimal_tray >/dev/null  # warm the file cache for both
measure "$app" parlavent >/dev/null
: >"/tmp/bench-$$-base"
: >"/tmp/bench-$$-app"
for _ in $(seq "$runs"); do
    measure "$baseline" minimal_tray >>"/tmp/bench-$$-base"
    measure "$app" parlavent "/tmp/bench-$$-libraries" >>"/tmp/bench-$$-app"
done
base_ms=$(cut -d' ' -f1 "/tmp/bench-$$-base" | median)
base_kib=$(cut -d' ' -f2 "/tmp/bench-$$-base" | median)
base_idle_kib=$(cut -d' ' -f3 "/tmp/bench-$$-base" | median)
app_ms=$(cut -d' ' -f1 "/tmp/bench-$$-app" | median)
app_kib=$(cut -d' ' -f2 "/tmp/bench-$$-app" | median)
app_idle_kib=$(cut -d' ' -f3 "/tmp/bench-$$-app" | median)
base_anon_kib=$(cut -d' ' -f4 "/tmp/bench-$$-base" | median)
app_anon_kib=$(cut -d' ' -f4 "/tmp/bench-$$-app" | median)
base_pss_kib=$(cut -d' ' -f5 "/tmp/bench-$$-base" | median)
app_pss_kib=$(cut -d' ' -f5 "/tmp/bench-$$-app" | median)
rm -f "/tmp/bench-$$-base" "/tmp/bench-$$-app"

awk -v bm="$base_ms" -v am="$app_ms" -v bk="$base_kib" -v ak="$app_kib" -v bi="$base_idle_kib" -v ai="$app_idle_kib" -v runs="$runs" \
    -v ba="$base_anon_kib" -v aa="$app_anon_kib" -v bp="$base_pss_kib" -v ap="$app_pss_kib" 'BEGIN {
    printf "median of %d runs        minimal tray   Parlavent   ratio\n", runs
    printf "start-up to icon (ms)    %12.0f %11.0f   %.2f (target <= 1.3)\n", bm, am, am / bm
    printf "resident at 2 s (MiB)    %12.1f %11.1f   %.2f (the launcher alone)\n", bk / 1024, ak / 1024, ak / bk
    printf "idle resident, 10 s (MiB) %11.1f %11.1f   %.2f (goal 1.5)\n", bi / 1024, ai / 1024, ai / bi
    printf "  anonymous (MiB)         %12.1f %11.1f   %.2f (target <= 5)\n", ba / 1024, aa / 1024, aa / ba
    printf "  proportional, PSS (MiB) %12.1f %11.1f   %.2f\n", bp / 1024, ap / 1024, ap / bp
}'

# The idle app wakes for nothing: its threads' context switches over 10 s once it is idle, against
# the minimal tray's over the same time.
# Sets `wakeups` and leaves the program running.
count_wakeups() {
    local before
    start_program "$@"
    sleep 10
    before=$(switches "$pid")
    sleep 10
    wakeups=$(awk -v n="$(($(switches "$pid") - before))" 'BEGIN { printf "%.1f", n / 10 }')
}
count_wakeups "$baseline" minimal_tray
base_wakeups=$wakeups
stop_program

# One longer run of the app: the idle figures at 10 and 60 s (wake-ups between 10 and 20 s), then a
# round of its windows, each opened and closed again (the tray panel, Settings, Write, the review
# popup and the Translate card on a selection in mousepad), and the memory 60 s after the last one
# closed.
count_wakeups "$app" parlavent "*.info=true"
app_wakeups=$wakeups
settled_kib=$(rss_kib "$pid")
libraries_of "$pid" >"/tmp/bench-$$-settled"
awk -v base="$base_wakeups" -v app="$app_wakeups" \
    'BEGIN { printf "wake-ups per second when idle (10 to 20 s): %s against the minimal tray'"'"'s %s (target 0)\n", app, base }'
awk -v kib="$settled_kib" -v n="$(wc -l <"/tmp/bench-$$-settled")" \
    'BEGIN { printf "after the work left for idle (20 s): %.1f MiB, %d shared libraries\n", kib / 1024, n }'
echo "  of which $(memory_parts "$pid")"
echo "  loaded then: $(comm -13 "/tmp/bench-$$-libraries" "/tmp/bench-$$-settled" | sed 's/\.so.*//' | tr '\n' ' ')"
# No window is made before it shows: a Qt Quick window, even hidden, loads the GL driver (llvmpipe
# and LLVM on the test desktop, about 55 MiB). The GL stack mapped after the idle work is a missed target.
gl_stack=$(grep -E '^(libGLX_mesa|swrast_dri|kms_swrast_dri|libLLVM)' "/tmp/bench-$$-settled" | sed 's/\.so.*//' | tr '\n' ' ' || true)
echo "  the GL stack after the idle work: ${gl_stack:-none}"
rm -f "/tmp/bench-$$-settled"
sleep 40
read -r idle_rss idle_anon idle_pss < <(memory_kib "$pid")
idle_parts=$(memory_parts "$pid")
# Prints "RSS anonymous PSS" in MiB with each one's ratio to the idle figure at 60 s.
against_idle() {
    awk -v r="$1" -v a="$2" -v p="$3" -v ir="$idle_rss" -v ia="$idle_anon" -v ip="$idle_pss" 'BEGIN {
        printf "resident %.1f MiB (%.2f), anonymous %.1f MiB (%.2f), PSS %.1f MiB (%.2f)", r / 1024, r / ir, a / 1024, a / ia, p / 1024, p / ip }'
}
# "in-use free" KiB of the malloc heap as the app's last trim logged them (app: HiddenWindowRelease::
# trimHeap): what is live against the free pieces between live ones, which stay resident where they
# share a page with one. Empty before the first trim.
heap_kib() {
    grep 'trim: the heap holds' "$work/log" | tail -1 |
        sed -E 's/.*holds ([0-9]+) KiB in use, ([0-9]+) KiB free between.*/\1 \2/'
}
heap_said() {
    local use free
    read -r use free < <(heap_kib) || true
    if [[ -n ${use:-} ]]; then
        awk -v u="$use" -v f="$free" 'BEGIN {
            printf "  the heap as the last trim left it: %.1f MiB in use, %.1f MiB free between\n", u / 1024, f / 1024 }'
    fi
}
one_round_anon="" five_rounds_anon=""
if "$here/window_round.sh" "$pid" "$work" "$app"; then
    read -r open_rss open_anon open_pss < <(memory_kib "$pid")
    sleep 60
    read -r one_rss one_anon one_pss < <(memory_kib "$pid")
    one_round_anon=$one_anon
    awk -v r="$idle_rss" -v a="$idle_anon" -v p="$idle_pss" 'BEGIN {
        printf "idle at 60 s: resident %.1f MiB, anonymous %.1f MiB, PSS %.1f MiB\n", r / 1024, a / 1024, p / 1024 }'
    echo "when the last window of a round closed: $(against_idle "$open_rss" "$open_anon" "$open_pss")"
    echo "60 s after one round: $(against_idle "$one_rss" "$one_anon" "$one_pss") (target: anonymous <= 1.9)"
    echo "  idle at 60 s: $idle_parts; 60 s after the round: $(memory_parts "$pid")"
    heap_said
    read -r one_heap_use _ < <(heap_kib) || true
    # Where OpenGL is drawn in software the views use Qt Quick's software renderer: no window of
    # the round loads the GL driver, which would stay mapped.
    round_gl=$(libraries_of "$pid" | grep -E '^(swrast_dri|kms_swrast_dri|libLLVM)' | sed 's/\.so.*//' | tr '\n' ' ' || true)
    echo "  the software GL driver after the round: ${round_gl:-none}"
    # Four more rounds: what each round leaves must not add up.
    rounds=1
    while ((rounds < 5)) && "$here/window_round.sh" "$pid" "$work" "$app"; do
        rounds=$((rounds + 1))
    done
    if ((rounds == 5)); then
        sleep 60
        read -r five_rss five_anon five_pss < <(memory_kib "$pid")
        five_rounds_anon=$five_anon
        echo "60 s after five rounds: $(against_idle "$five_rss" "$five_anon" "$five_pss")"
        heap_said
        read -r five_heap_use _ < <(heap_kib) || true
        awk -v one="$one_anon" -v five="$five_anon" 'BEGIN {
            printf "  anonymous memory after five rounds against one: %+.1f MiB (target <= +5)\n", (five - one) / 1024 }'
        if [[ -n ${one_heap_use:-} && -n ${five_heap_use:-} ]]; then
            awk -v one="$one_heap_use" -v five="$five_heap_use" 'BEGIN {
                printf "  of which in use in the heap: %+.1f MiB (target <= +1; the rest: free pieces between live ones)\n", (five - one) / 1024 }'
        fi
    else
        echo "round $((rounds + 1)) of windows did not finish (above): no figure after five"
    fi
else
    echo "the round of windows did not finish (above): no figure after it"
fi
stop_program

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

# Like the other benchmarks, each missed target is said, and any is a non-zero exit.
missed=()
ratio_above() { awk -v a="$1" -v b="$2" -v t="$3" 'BEGIN { exit a / b > t ? 0 : 1 }'; }
ratio_above "$app_ms" "$base_ms" 1.3 && missed+=("start-up to icon")
ratio_above "$app_anon_kib" "$base_anon_kib" 5 && missed+=("idle anonymous memory at 10 s")
awk -v w="$app_wakeups" 'BEGIN { exit w >= 0.5 ? 0 : 1 }' && missed+=("wake-ups when idle")
[[ -n $mapped_early ]] && missed+=("libraries loaded before first use")
[[ -n $gl_stack ]] && missed+=("the GL stack after the idle work")
[[ -n ${round_gl:-} ]] && missed+=("the software GL driver after the round")
if [[ -z $one_round_anon ]]; then
    missed+=("a round of windows")
elif ratio_above "$one_round_anon" "$idle_anon" 1.9; then
    missed+=("anonymous memory 60 s after one round")
fi
if [[ -z $five_rounds_anon ]]; then
    [[ -n $one_round_anon ]] && missed+=("five rounds of windows")
else
    ((five_rounds_anon - one_round_anon > 5 * 1024)) && missed+=("anonymous memory after five rounds against one")
    if [[ -z ${one_heap_use:-} || -z ${five_heap_use:-} ]]; then
        missed+=("the heap's live bytes after the rounds (no trim logged them)")
    elif ((five_heap_use - one_heap_use > 1024)); then
        missed+=("live heap after five rounds against one")
    fi
fi
# What the rounds keep alive: nothing of the windows that came and went.
if [[ -n ${one_heap_use:-} && -n ${five_heap_use:-} ]] && ((five_heap_use - one_heap_use > 1024)); then
    missed+=("live heap after five rounds against one")
fi
for target in "${missed[@]}"; do
    echo "startup memory: target missed: $target" >&2
done
((${#missed[@]} == 0))
