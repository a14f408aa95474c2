#!/usr/bin/env bash
# Builds the browser's program into DIR, on Debian 12, with Debian's
# emscripten (em++ 3.1.6) and the CMake toolchain file it ships:
#   DIR/wasm/            the CMake build of the core in WebAssembly and its tests (run under node;
#                        preset web)
#   DIR/site/            the page, ready for any static host: index.html and the page's files
#                        (app/web/page/, its ES modules), core.js, rearrange.js and rearrange.wasm, and the
#                        minified KaTeX and uPlot files from npm in vendor/, and the PNG icons
#                        rendered from the page's icon.svg (rsvg-convert)
#   DIR/site.zip         the same, as one archive
#   DIR/node/            the command line for Node.js: rearrange.cjs with core.js and the core
# The tests compare the node front end with the host's rearrange of the
# native build (scripts/lib/reference-build.sh) under its test locales, and
# build them where they are missing.
# Installs what is missing (as root, or through sudo): emscripten, chromium,
# zip, and nodejs and npm where no node is on the path; the npm packages of
# the page with `npm ci` in app/web.
# Usage: bash scripts/cross-build.sh web DIR
set -euo pipefail
if [[ $# -ne 1 ]]; then
  echo "usage: bash scripts/cross-build.sh web DIR" >&2
  exit 2
fi
mkdir -p "$1"
dir=$(realpath "$1")
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
web_dir=$source_dir/app/web

source "$source_dir/scripts/lib/as-root.sh"
source "$source_dir/scripts/lib/jobs.sh"
source "$source_dir/scripts/lib/packages.sh"
source "$source_dir/scripts/lib/cross-packages.sh"
source "$source_dir/scripts/lib/npm.sh"

# The host's tools (compilers, CMake, the locale sources) for the host's
# rearrange and the test locales, as for the native build.
as_root bash "$source_dir/scripts/install-deps.sh"

install_web_packages

# emcc runs its JavaScript tools with the node on the path; a node that is
# not Debian's does not find Debian's acorn without this (the preset sets
# the same for its own builds).
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# The page's npm packages, exactly as the lock file pins them.
install_pinned_npm_packages "$web_dir"

# The core in WebAssembly, from the same source lists as every other build;
# its tests run under the node on the path.
cmake -S "$source_dir" --preset web -B "$dir/wasm" -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)"
nice cmake --build "$dir/wasm" --target rearrange_web web_tests

# The site: the page's own files, the core, and the vendored libraries.
core_files=("$dir/wasm/bin/core.js" "$dir/wasm/bin/rearrange.js" "$dir/wasm/bin/rearrange.wasm")
rm -rf "$dir/site" "$dir/site.zip"
mkdir -p "$dir/site"
cp -R "$web_dir/page/." "$dir/site/"
# The page's package.json only tells node that its scripts are modules.
rm -f "$dir/site/package.json"
cp "${core_files[@]}" "$dir/site/"
# A library's files as its package ships them, from node_modules/PACKAGE/dist
# into site/vendor/PACKAGE, with the package's licence beside them.
vendor() { # package file...
  local package=$1 from=$web_dir/node_modules/$1
  shift
  mkdir -p "$dir/site/vendor/$package"
  for file in "$@"; do
    cp -R "$from/dist/$file" "$dir/site/vendor/$package/"
  done
  cp "$from/LICENSE" "$dir/site/vendor/$package/LICENSE"
}
vendor katex katex.min.js katex.min.css fonts
vendor uplot uPlot.iife.min.js uPlot.min.css
# The PNG icons installing the page asks for, rendered from its icon.svg.
node "$web_dir/page_icons.cjs" "$dir/site"
# The service worker's list of the site's files and its version.
node "$web_dir/stamp_service_worker.cjs" "$dir/site"
(cd "$dir/site" && zip -q -r -X "$dir/site.zip" .)

# The command line for Node.js.
rm -rf "$dir/node"
mkdir -p "$dir/node"
cp "${core_files[@]}" "$dir/wasm/bin/rearrange.cjs" "$dir/node/"
chmod +x "$dir/node/rearrange.cjs"

echo "site:         $dir/site ($(du -sk "$dir/site" | cut -f1) KB, $(stat -c %s "$dir/site.zip") bytes zipped)"
echo "node command: node $dir/node/rearrange.cjs TARGET EPSILON"
