#!/usr/bin/env bash
# Installs what is missing (Debian 12), builds the program and starts its
# window. Run from the project root, as root or with sudo available.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ $EUID -ne 0 ]]; then sudo bash scripts/install-deps.sh; else bash scripts/install-deps.sh; fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
if [[ -x build/bin/riemann-series ]]; then
  exec build/bin/riemann-series
fi
# Without the window program, one run of the front end on the default inputs.
build/bin/rearrange 1.618033989 0.001 && echo "wrote sum_rearranged.tex and suma_r.txt"
