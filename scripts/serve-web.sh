#!/usr/bin/env bash
# Builds the page and serves it on this machine:
#   bash scripts/serve-web.sh [DIR]
# Builds with `bash scripts/cross-build.sh web DIR` (DIR defaults to
# build-web in the project root), then serves DIR/site on
# http://127.0.0.1:8000/ (another port with PORT=N) until Ctrl+C.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$root/build-web}
port=${PORT:-8000}
bash "$root/scripts/cross-build.sh" web "$dir"
echo "The page: http://127.0.0.1:$port/"
exec node "$root/app/web/static_server.cjs" "$dir/site" "$port"
