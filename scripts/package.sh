#!/usr/bin/env bash
# Installs what is missing, builds the two programs, the manual and the icons in build-package/
# (Release, no tests) and makes the Debian package there: build-package/galopex_<version>_<arch>.deb.
# Extra arguments go to cmake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DGALOPEX_BUILD_TESTS=OFF \
  "${launcher[@]}" "$@"
cmake --build build-package
rm -f build-package/galopex_*.deb
(cd build-package && cpack -G DEB)
ls build-package/galopex_*.deb
