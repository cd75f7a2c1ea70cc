#!/usr/bin/env bash
# Builds one libFuzzer target of tests/fuzz with clang (AddressSanitizer, UBSan) and runs it.
#   scripts/fuzz.sh NAME OUTPUT_DIR [SECONDS]
# A target names, on lines of its own (paths under src/):
#   // fuzz-sources: a.cpp b.cpp   the code it explores (coverage-guided)
#   // fuzz-support: c.cpp         code it needs but does not explore: sanitized, not guided
#                                  (clang 14 cannot add coverage to UBSan-checked coroutines)
#   // fuzz-packages: icu-uc       pkg-config packages beyond QtCore
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
name="$1"; out="$2"; seconds="${3:-60}"
source_file="$root/tests/fuzz/$name.cpp"
objects_dir="$out/$name-objects"
mkdir -p "$out/$name-corpus" "$objects_dir"
listed() { sed -n "s|^// $1: ||p" "$source_file"; }
packages="Qt6Core $(listed fuzz-packages)"
# shellcheck disable=SC2086
flags=(-std=c++20 -O1 -g -fno-sanitize-recover=undefined -fPIC -DQT_NO_KEYWORDS -I"$root/src"
       -isystem /usr/include/qcoro6 -isystem /usr/include/qcoro6/qcoro $(pkg-config --cflags $packages))

# The sources compile side by side.
objects=()
pending=()
compile() { # SOURCE SANITIZERS
    local object
    object="$objects_dir/$(basename "$1" .cpp).o"
    clang++ "${flags[@]}" -fsanitize="$2" -c "$root/src/$1" -o "$object" &
    pending+=($!)
    objects+=("$object")
}
for s in $(listed fuzz-sources); do compile "$s" fuzzer-no-link,address,undefined; done
for s in $(listed fuzz-support); do compile "$s" address,undefined; done
for job in "${pending[@]}"; do wait "$job"; done
# shellcheck disable=SC2086
clang++ "${flags[@]}" -fsanitize=fuzzer,address,undefined \
    "$source_file" "${objects[@]}" $(pkg-config --libs $packages) -o "$out/$name"
cd "$out"
ASAN_OPTIONS=detect_leaks=0 "./$name" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -print_final_stats=1 "$name-corpus"
