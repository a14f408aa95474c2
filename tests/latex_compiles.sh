#!/usr/bin/env bash
# The default document, the worst-case document and documents of runs by
# pattern and between two values must compile with latex without errors. Usage: latex_compiles.sh path/to/rearrange
# The environment variable PROGRAM_LAUNCHER, when set, names an emulator that
# rearrange is started through (qemu-aarch64 in a cross build).
set -euo pipefail
rearrange=$(realpath "$1")
launcher=()
[[ -n ${PROGRAM_LAUNCHER:-} ]] && launcher=("$PROGRAM_LAUNCHER")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

compile() { # the arguments of rearrange: TARGET EPSILON, --pattern P:Q or --between ALPHA BETA
  LC_ALL=C "${launcher[@]}" "$rearrange" "$@"
  if ! latex -interaction=nonstopmode -halt-on-error sum_rearranged.tex >latex.out 2>&1; then
    echo "latex failed on the document of rearrange $*:"
    grep -A3 '^!' latex.out || tail -20 latex.out
    exit 1
  fi
  grep -q '^Output written on sum_rearranged.dvi' latex.out
  echo "rearrange $*: $(grep '^Output written' latex.out)"
}

compile 1.618033989 0.001
compile -1.618033989 0.001
compile 0.5 1e-13
# A positive and a negative limit; the longest document of a pattern.
compile --pattern 2:1
compile --pattern 1:1000
compile --pattern 999:1000
# Levels either side of zero, equal levels, and a level out of reach.
compile --between -1 1
compile --between 0.6931471805599453 0.6931471805599453
compile --between -7 0
