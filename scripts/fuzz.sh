#!/usr/bin/env bash
# Builds one libFuzzer target of tests/fuzz with clang (AddressSanitizer, UBSan) and runs it.
#   scripts/fuzz.sh NAME OUTPUT_DIR [SECONDS]
# A target lists the sources it needs on a line "// fuzz-sources: a.cpp b.cpp" (paths under src/).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
name="$1"; out="$2"; seconds="${3:-60}"
source_file="$root/tests/fuzz/$name.cpp"
mkdir -p "$out/$name-corpus"
sources=()
for s in $(sed -n 's|^// fuzz-sources: ||p' "$source_file"); do sources+=("$root/src/$s"); done
# shellcheck disable=SC2046
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -fPIC -DQT_NO_KEYWORDS -I"$root/src" $(pkg-config --cflags Qt6Core) \
    "$source_file" "${sources[@]}" $(pkg-config --libs Qt6Core) -o "$out/$name"
cd "$out"
ASAN_OPTIONS=detect_leaks=0 "./$name" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -print_final_stats=1 "$name-corpus"
