#!/usr/bin/env bash
# Puts the page (app/web/page/) and the libraries it loads at the first
# result (KaTeX and uPlot, the minified files as their npm packages ship
# them, pinned by app/web/package-lock.json) into a site folder. The core
# (core.js, rearrange.js, rearrange.wasm) is put there by the web build.
# Runs `npm ci` in app/web when its node_modules is missing or older than the
# lock file; needs node and npm on the path.
# Usage: bash scripts/cross/web-page.sh SITE_DIR
set -euo pipefail
if [[ $# -ne 1 ]]; then
  echo "usage: bash scripts/cross/web-page.sh SITE_DIR" >&2
  exit 2
fi
site=$1
web=$(cd "$(dirname "$0")/../../app/web" && pwd)

command -v npm >/dev/null || { echo "web-page.sh: npm is not on the path" >&2; exit 1; }
if [[ ! -f $web/node_modules/.package-lock.json || $web/package-lock.json -nt $web/node_modules/.package-lock.json ]]; then
  (cd "$web" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
fi

katex=$web/node_modules/katex
uplot=$web/node_modules/uplot
mkdir -p "$site/vendor/katex/fonts" "$site/vendor/uplot"
cp "$web/page/index.html" "$web/page/page.js" "$web/page/page.css" "$web/page/icon.svg" "$site/"
cp "$katex/dist/katex.min.js" "$katex/dist/katex.min.css" "$katex/LICENSE" "$site/vendor/katex/"
cp "$katex/dist/fonts/"* "$site/vendor/katex/fonts/"
cp "$uplot/dist/uPlot.iife.min.js" "$uplot/dist/uPlot.min.css" "$uplot/LICENSE" "$site/vendor/uplot/"
