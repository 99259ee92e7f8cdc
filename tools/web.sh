#!/usr/bin/env bash
# Builds the game as a web page into build/web/ (a static site any web server
# can host) and serves it on localhost.
#   tools/web.sh           build, then serve on port 8000 (or PORT)
#   tools/web.sh --build   build only
# ORBOVARN_WERROR=ON stops the build on a compiler warning (tools/test.sh sets it).
set -euo pipefail
cd "$(dirname "$0")/.."
# Debian's emscripten finds its JavaScript parser only through NODE_PATH.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
jobs="${JOBS:-2}"

emcmake cmake -S . -B build/web-cmake -DCMAKE_BUILD_TYPE=Release -DORBOVARN_DESKTOP=OFF -DORBOVARN_BENCH=OFF \
  -DORBOVARN_WERROR="${ORBOVARN_WERROR:-OFF}" >/dev/null
cmake --build build/web-cmake -j"$jobs" --target orbovarn_page
rm -rf build/web
mkdir -p build/web
out=build/web-cmake/frontend/web
cp "$out/index.html" "$out/orbovarn.js" "$out/orbovarn.wasm" build/web/
echo "The page is in build/web/ ($(du -sh build/web | cut -f1))"

[ "${1:-}" = "--build" ] && exit 0
port="${PORT:-8000}"
echo "Serving it at http://localhost:$port/ (Ctrl+C stops)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web
