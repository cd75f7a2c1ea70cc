#!/usr/bin/env bash
# Installs what is missing, builds the tests with AddressSanitizer and UBSan (build-test/), and runs
# the whole suite headless: unit, view, desktop and script tests, and the fuzz targets.
#   scripts/test.sh [--build-only]   --build-only: install and build, run nothing
set -euo pipefail
build_only=""
[[ ${1:-} == --build-only ]] && build_only=1
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
# The apps that the desktop tests drive install while the build runs (it is mostly downloading and
# unpacking, beside a build that takes the processors).
apps_log="$(mktemp)"
"$root/scripts/install-deps.sh" "$root/scripts/test-apps.txt" >"$apps_log" 2>&1 &
apps=$!
built=0
"$root/scripts/build.sh" --tests "$root/build-test" || built=$?
installed=0
wait "$apps" || installed=$?
cat "$apps_log"
rm -f "$apps_log"
if ((built != 0)); then exit "$built"; fi
if ((installed != 0)); then echo "installing the apps for the desktop tests failed" >&2; exit "$installed"; fi
[[ -n $build_only ]] && exit 0
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$root/build-test"
# Desktop tests each start a desktop of their own; two run at once (PARLAVENT_TEST_DESKTOPS): most
# of their time is spent waiting on the apps they drive, and more at once would make the busy
# apps' timing the test's.
desktops="$(mktemp)"
trap 'rm -f "$desktops"' EXIT
printf '{"version": {"major": 1, "minor": 0}, "local": [{"desktops": [{"id": "0", "slots": %d}]}]}\n' \
    "${PARLAVENT_TEST_DESKTOPS:-2}" >"$desktops"
# Benchmarks run apart (scripts/bench.sh): their timings need a quiet machine and an optimised build.
"$root/scripts/with-desktop.sh" ctest --output-on-failure -j "$(nproc)" --resource-spec-file "$desktops"
