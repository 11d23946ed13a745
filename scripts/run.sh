#!/usr/bin/env bash
# Installs what is missing, builds, and runs the calculation on the example base.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
mkdir -p build/out
echo "Calculando examples/modesta_con_filtros.xml (Al 4 (n-1), Corvix) ..."
build/galopex-cli calculate examples/modesta_con_filtros.xml --cycles 50 --output build/out/apuestas.txt
echo "Apuestas finales en build/out/apuestas.txt"
