#!/usr/bin/env bash
# The libFuzzer targets of tests/fuzz, built with clang (AddressSanitizer, UBSan, coverage
# guidance) from the layer libraries they link (tests/fuzz/CMakeLists.txt, cmake/Fuzz.cmake).
#   scripts/fuzz.sh build BUILD_DIR               configures and builds every target
#   scripts/fuzz.sh run BUILD_DIR NAME [SECONDS]  runs one target (default 60 s)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
command="$1"; build="$2"
case "$command" in
build)
    export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
        -DCMAKE_CXX_COMPILER=clang++ -DPARLAVENT_BATCHES=ON -DPARLAVENT_FUZZ_BUILD=ON >/dev/null
    cmake --build "$build"
    ;;
run)
    name="$3"; seconds="${4:-60}"
    mkdir -p "$build/$name-corpus"
    cd "$build"
    # Idle work: a run lasts its seconds whatever processor time it gets, so it takes none from the
    # tests beside it that wait on time; an input counts as hung after 60 s, which a run starved of
    # the processor for a moment does not reach.
    ASAN_OPTIONS=detect_leaks=0 chrt --idle 0 "tests/fuzz/$name" -max_total_time="$seconds" -max_len=4096 \
        -timeout=60 -print_final_stats=1 "$name-corpus"
    ;;
*)
    echo "usage: $0 build BUILD_DIR | run BUILD_DIR NAME [SECONDS]" >&2
    exit 2
    ;;
esac
