#!/usr/bin/env bash
# Configures and builds Parlavent into a build folder (default: build/).
#   scripts/build.sh [--sanitize] [build-folder]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
sanitize=OFF
if [[ ${1:-} == --sanitize ]]; then
    sanitize=ON
    shift
fi
build="${1:-$root/build}"
# Let ccache reuse objects across checkouts in other folders (debug info names relative paths).
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
# PARLAVENT_WERROR=ON (set by CI) makes warnings errors.
# The sanitizer build needs only the library and the unit tests.
# It is optimised lightly, with line tables only: it compiles faster and still reports file and line.
flags=()
[[ $sanitize == ON ]] && flags=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG")
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${flags[@]}" \
    -DPARLAVENT_SANITIZE="$sanitize" -DPARLAVENT_UNIT_TESTS_ONLY="$sanitize" \
    -DPARLAVENT_WERROR="${PARLAVENT_WERROR:-OFF}" >/dev/null
cmake --build "$build"
