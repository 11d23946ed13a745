#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the C++ sources of src/, using the compile
# commands of an existing build (default: build/, as scripts/build.sh leaves it). Fails on any
# finding. Checks as many files at once as there are cores.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
if [ ! -f "$build/compile_commands.json" ]; then
  echo "no $build/compile_commands.json: build first (scripts/build.sh)" >&2
  exit 2
fi
log="$build/tidy.log"
status=0
# GCC's own warning options in the compile commands mean nothing to clang.
run-clang-tidy -quiet -p "$build" -j "$(nproc)" -extra-arg=-Wno-unknown-warning-option \
  "$PWD/src/.*\.cpp\$" >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ] || grep -q "warning:\|error:" "$log"; then
  grep -A3 "warning:\|error:" "$log" >&2 || tail -20 "$log" >&2
  echo "clang-tidy: findings above (whole output in $log)" >&2
  exit 1
fi
echo "clang-tidy: src/ clean"
