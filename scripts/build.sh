#!/usr/bin/env bash
# Configures and builds Parlavent.
#   scripts/build.sh [build-folder]          the app and its QML module, optimised (default build/)
#   scripts/build.sh --tests [build-folder]  the app, the tests and the tools, with AddressSanitizer
#                                            and UBSan, unoptimised (default build-test/)
#   scripts/build.sh --bench [build-folder]  the app and the benchmarks, optimised (default build-bench/)
# Options after the build folder go to `cmake --build`: `scripts/build.sh --tests build-test --target
# tests_inline` builds one test program.
# Every build compiles its sources in batches (cmake/Batches.cmake): a full build takes about half as long.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mode=app
case "${1:-}" in
--tests | --bench) mode="${1#--}"; shift ;;
esac
# Let ccache reuse objects across checkouts in other folders (debug info names relative paths).
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
# A hit hashes every header the compilation read, the precompiled ones too (160 MB each in the
# sanitized build): remembered by inode, each is hashed once per build rather than once per
# compilation (a cached batch takes 0.5 s instead of 1.5).
export CCACHE_INODECACHE=true
case "$mode" in
app)
    build="${1:-$root/build}"
    flags=(-DPARLAVENT_TESTS=OFF -DPARLAVENT_BENCHMARKS=OFF -DPARLAVENT_SANITIZE=OFF)
    ;;
tests)
    # Unoptimised, with line tables only: with the sanitizers -O0 compiles in about half the time
    # of -O1, the sanitizers still report file and line, and the tests run long enough either way
    # (the optimised benchmark build still compiles the libraries with the warnings -O2 brings).
    build="${1:-$root/build-test}"
    flags=(-DPARLAVENT_TESTS=ON -DPARLAVENT_BENCHMARKS=OFF -DPARLAVENT_SANITIZE=ON
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O0 -g1 -DNDEBUG")
    ;;
bench)
    build="${1:-$root/build-bench}"
    flags=(-DPARLAVENT_TESTS=OFF -DPARLAVENT_BENCHMARKS=ON -DPARLAVENT_SANITIZE=OFF
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG")
    ;;
esac
# PARLAVENT_WERROR=ON (set by CI) makes warnings errors.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPARLAVENT_BATCHES=ON \
    "${flags[@]}" -DPARLAVENT_WERROR="${PARLAVENT_WERROR:-OFF}" >/dev/null
# qmlcachegen orders some declarations it writes by heap address: with address randomisation off its
# output repeats from one build to the next (in a checkout whose path has the same length), so
# ccache reuses the compiled views.
if setarch -R true 2>/dev/null; then
    setarch -R cmake --build "$build" "${@:2}"
else
    cmake --build "$build" "${@:2}"
fi
