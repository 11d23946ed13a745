#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test with ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
# The printing tests print through a real CUPS queue.
scripts/ensure-cups.sh
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j2
