#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number of seconds
# (default 60). Crashing inputs are kept in fuzz-artifacts/; the corpus grows in fuzz-corpus/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
flags="-fsanitize=address,undefined -fno-omit-frame-pointer -g -O1"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGALOPEX_BUILD_UI=OFF -DGALOPEX_BUILD_TESTS=OFF -DGALOPEX_BUILD_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build build-fuzz --target FuzzBaseReader FuzzAsciiImport
mkdir -p fuzz-artifacts
for target in FuzzBaseReader FuzzAsciiImport; do
  corpus="fuzz-corpus/$target"
  mkdir -p "$corpus"
  seeds=tests/fuzz/seeds/$target
  echo "== $target for ${seconds}s"
  build-fuzz/tests/fuzz/$target "$corpus" "$seeds" -max_total_time="$seconds" \
    -artifact_prefix="fuzz-artifacts/$target-" -print_final_stats=1 2>&1 | tail -n 12
done
