#!/usr/bin/env bash
# Builds the engine tests and galopex-cli with clang's AddressSanitizer and UBSan and runs them;
# the command-line tests thereby run the sanitized galopex-cli over their argument cases.
# clang, because GCC's -fsanitize=undefined leaves out float-cast-overflow.
set -euo pipefail
cd "$(dirname "$0")/.."
flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
CC=clang CXX=clang++ cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DGALOPEX_BUILD_UI=OFF -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build build-sanitize -j2 --target engine_tests galopex-cli
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j2
