#!/usr/bin/env bash
# The libFuzzer targets of tests/fuzz, built with clang (AddressSanitizer, UBSan, coverage
# guidance) from the layer libraries they link (tests/fuzz/CMakeLists.txt, cmake/Fuzz.cmake).
#   scripts/fuzz.sh build BUILD_DIR               configures and builds every target
#   scripts/fuzz.sh run BUILD_DIR NAME [SECONDS]  runs one target (default 60 s)
#   scripts/fuzz.sh run-all BUILD_DIR [SECONDS]   runs every target at once, each for SECONDS
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
command="$1"; build="$2"
case "$command" in
build)
    export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=true
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
        -DCMAKE_CXX_COMPILER=clang++ -DPARLAVENT_BATCHES=ON -DPARLAVENT_FUZZ_BUILD=ON >/dev/null
    cmake --build "$build"
    ;;
run)
    name="$3"; seconds="${4:-60}"
    mkdir -p "$build/$name-corpus"
    # The seeds start every run past the first checks of a format (and inputs that once found a
    # fault are kept among them, so every run tries them again); a dictionary gives the words of it.
    seeds=() options=()
    [[ -d "$root/tests/fuzz/seeds/$name" ]] && seeds=("$root/tests/fuzz/seeds/$name")
    [[ -f "$root/tests/fuzz/dictionaries/$name.dict" ]] && options=("-dict=$root/tests/fuzz/dictionaries/$name.dict")
    cd "$build"
    # Idle work: a run lasts its seconds whatever processor time it gets, so it takes none from the
    # tests beside it that wait on time; an input counts as hung after 60 s, which a run starved of
    # the processor for a moment does not reach. Inputs may grow to the size of the largest file
    # the readers take (256 KiB), long enough to nest past every limit.
    ASAN_OPTIONS=detect_leaks=0 chrt --idle 0 "tests/fuzz/$name" -max_total_time="$seconds" -max_len=262144 \
        -timeout=60 -print_final_stats=1 "${options[@]}" "$name-corpus" "${seeds[@]}"
    ;;
run-all)
    # Side by side, as idle work, they hold one test slot for their seconds rather than one each.
    seconds="${3:-60}"
    logs="$(mktemp -d)"
    trap 'rm -rf "$logs"' EXIT
    runs=()
    for target in "$build"/tests/fuzz/*_fuzz; do
        name="$(basename "$target")"
        "$0" run "$build" "$name" "$seconds" >"$logs/$name.log" 2>&1 &
        runs+=("$!:$name")
    done
    failed=0
    for run in "${runs[@]}"; do
        name="${run#*:}"
        if wait "${run%%:*}"; then
            echo "$name: $(grep -E '^stat::number_of_executed_units' "$logs/$name.log" | tail -1)"
        else
            echo "FAILED: $name"; cat "$logs/$name.log"; failed=1
        fi
    done
    exit $failed
    ;;
*)
    echo "usage: $0 build BUILD_DIR | run BUILD_DIR NAME [SECONDS] | run-all BUILD_DIR [SECONDS]" >&2
    exit 2
    ;;
esac
