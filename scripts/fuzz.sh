#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, the engine instrumented as well, and runs each for
# the given number of seconds (default 60). Crashing inputs are kept in fuzz-artifacts/; the
# corpus grows in fuzz-corpus/. Prints runs, edges reached and crashes per target.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
targets="${FUZZ_TARGETS:-FuzzBaseReader FuzzBaseRoundTrip FuzzBaseConditions FuzzAsciiImport FuzzOwnSystem FuzzPrinterConfiguration FuzzCommandLine}"
flags="-fsanitize=address,undefined -fno-omit-frame-pointer -g -O1"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGALOPEX_BUILD_UI=OFF -DGALOPEX_BUILD_TESTS=OFF -DGALOPEX_BUILD_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build build-fuzz -j2 --target $targets
mkdir -p fuzz-artifacts
# Seeds: each target's own, and the example and fixture files for the file readers.
extra_seeds() {
  case "$1" in
    FuzzBaseReader | FuzzAsciiImport | FuzzOwnSystem) echo "examples tests/fixtures" ;;
    FuzzBaseRoundTrip | FuzzBaseConditions) echo "examples tests/fixtures tests/fuzz/seeds/FuzzBaseReader" ;;
  esac
}
status=0
for target in $targets; do
  corpus="fuzz-corpus/$target"
  mkdir -p "$corpus"
  log="build-fuzz/$target.log"
  echo "== $target for ${seconds}s"
  # shellcheck disable=SC2046
  if ! build-fuzz/tests/fuzz/$target "$corpus" tests/fuzz/seeds/$target $(extra_seeds "$target") \
    -max_total_time="$seconds" -artifact_prefix="fuzz-artifacts/$target-" -print_final_stats=1 \
    >"$log" 2>&1; then
    status=1
  fi
  tail -n 12 "$log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  edges=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
  crashes=$(find fuzz-artifacts -name "$target-*" | wc -l)
  echo "$target: runs ${runs:-?}, edges ${edges:-?}, crashes $crashes"
done
rm -f build-fuzz/tests/fuzz/scratch_*
exit $status
