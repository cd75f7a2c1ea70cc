#!/usr/bin/env bash
# Builds the optimised benchmark build (build-bench/, scripts/build.sh --bench), or takes the
# build folder given, and runs the benchmarks one at a time, printing their ratios.
#   scripts/bench.sh [build-folder]
# A benchmark whose ratio misses its target exits non-zero; this script reports each miss and
# exits with the number of misses, so callers decide whether a miss stops them.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [[ -n ${1:-} ]]; then
    build="$(cd "$1" && pwd)"
else
    "$root/scripts/install-deps.sh" || exit 1
    "$root/scripts/build.sh" --bench "$root/build-bench" || exit 1
    build="$root/build-bench"
fi
cd "$build"
missed=0
# A build or test run just before leaves dirty pages whose writing slows the first benchmarks.
sync
for bench in tests/bench/bench_*; do
    [[ -f $bench && -x $bench ]] || continue  # not the autogen folders
    echo "== $(basename "$bench")"
    if ! "$bench" --benchmark_min_time=0.05; then
        echo "TARGET MISSED: $(basename "$bench")"
        missed=$((missed + 1))
    fi
done
# The main thread while the signed-in app follows a switch back to a document with many mistakes.
echo "== inline_switch"
if ! "$root/tests/bench/inline_switch.sh" "$build"; then
    echo "TARGET MISSED: inline_switch"
    missed=$((missed + 1))
fi
# Start-up and idle memory against a minimal tray program (needs the headless desktop).
# Flushed again: the app's first-launch file syncs would wait behind dirty pages.
echo "== startup_memory"
sync
if ! "$root/tests/bench/startup_memory.sh" "$build" 11; then
    echo "TARGET MISSED: startup_memory"
    missed=$((missed + 1))
fi
exit $missed
