#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite headless.
#   scripts/test.sh              every test (unit, view and desktop), in build/
#   scripts/test.sh --sanitize   the unit tests under AddressSanitizer + UBSan, in build-sanitize/
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
jobs="$(nproc)"
if [[ ${1:-} == --sanitize ]]; then
    "$root/scripts/build.sh" --sanitize "$root/build-sanitize"
    export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    cd "$root/build-sanitize"
    QT_QPA_PLATFORM=offscreen ctest -L unit --output-on-failure -j "$jobs"
else
    "$root/scripts/build.sh" "$root/build"
    cd "$root/build"
    # Benchmarks run apart (scripts/bench.sh): their timings need a quiet machine.
    "$root/scripts/with-desktop.sh" ctest --output-on-failure -j "$jobs"
fi
