#!/usr/bin/env bash
# Fails when a C++ file of ours is not clang-format clean.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
