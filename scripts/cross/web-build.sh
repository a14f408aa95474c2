#!/usr/bin/env bash
# Builds the browser's program into DIR, on Debian 12, with Debian's
# emscripten (em++ 3.1.6) and the CMake toolchain file it ships:
#   DIR/wasm/            the CMake build of the core in WebAssembly and its tests (run under node)
#   DIR/site/            the page, ready for any static host: index.html and the page's files
#                        (app/web/page/, its ES modules), core.js, rearrange.js and rearrange.wasm, and the
#                        minified KaTeX and uPlot files from npm in vendor/
#   DIR/site.zip         the same, as one archive
#   DIR/node/            the command line for Node.js: rearrange.cjs with core.js and the core
#   DIR/host/            the host's rearrange, which the tests compare the node one with
#   DIR/test-locales/    the locales the comparison reads with (LOCPATH)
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
source "$source_dir/scripts/lib/packages.sh"

# The host's tools (compilers, CMake, the locale sources) for the host's
# rearrange and the test locales, as for the native build.
as_root bash "$source_dir/scripts/install-deps.sh"

packages=(emscripten chromium zip)
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
mapfile -t missing < <(missing_packages "${packages[@]}")
install_packages "${missing[@]}"

# emcc runs its JavaScript tools with the node on the path; a node that is
# not Debian's does not find Debian's acorn without this.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# The page's npm packages, exactly as the lock file pins them.
if [[ -f "$web_dir/package-lock.json" ]]; then
  (cd "$web_dir" && npm ci --no-audit --no-fund)
fi

# The core in WebAssembly, from the same source lists as every other build.
cmake -S "$source_dir" -B "$dir/wasm" \
  -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" \
  -DCMAKE_BUILD_TYPE=Release \
  -DRIEMANN_BUILD_WINDOW=OFF -DRIEMANN_BUILD_BENCHMARKS=OFF
# Two jobs: the build machine's cores are shared.
nice cmake --build "$dir/wasm" -j${JOBS:-2} --target rearrange_web web_tests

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
vendor() {  # package file...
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
# The service worker's list of the site's files and its version.
node "$web_dir/stamp_service_worker.cjs" "$dir/site"
(cd "$dir/site" && zip -q -r -X "$dir/site.zip" .)

# The command line for Node.js.
rm -rf "$dir/node"
mkdir -p "$dir/node"
cp "${core_files[@]}" "$dir/wasm/bin/rearrange.cjs" "$dir/node/"
chmod +x "$dir/node/rearrange.cjs"

# The host's rearrange from the same sources, and the test locales: the
# tests compare the node front end's bytes, messages and exit codes with it.
cmake -S "$source_dir" -B "$dir/host" -DCMAKE_BUILD_TYPE=Release \
  -DRIEMANN_BUILD_WINDOW=OFF -DRIEMANN_BUILD_TESTS=OFF -DRIEMANN_BUILD_BENCHMARKS=ON
nice cmake --build "$dir/host" -j2 --target rearrange worst_case_press_bench
[[ -d "$dir/test-locales/de_DE.UTF-8" ]] || bash "$source_dir/tests/support/make_test_locales.sh" "$dir/test-locales"

echo "site:         $dir/site ($(du -sk "$dir/site" | cut -f1) KB, $(stat -c %s "$dir/site.zip") bytes zipped)"
echo "node command: node $dir/node/rearrange.cjs TARGET EPSILON"
