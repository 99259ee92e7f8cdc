#!/usr/bin/env bash
# Builds the game as a web page into build/web/ (a static site any web server
# can host, see the README for the headers it needs) and serves it on localhost.
#   tools/web.sh           build, then serve on port 8000 (or PORT)
#   tools/web.sh --build   build only
# ORBOVARN_WERROR=ON stops the build on a compiler warning (tools/test.sh sets it).
set -euo pipefail
cd "$(dirname "$0")/.."
# Debian's emscripten finds its JavaScript parser only through NODE_PATH.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
jobs="${JOBS:-2}"

# Built for size: the module is most of what a player waits for.
emcmake cmake -S . -B build/web-cmake -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_CXX_FLAGS_MINSIZEREL="-Oz -DNDEBUG" -DORBOVARN_DESKTOP=OFF -DORBOVARN_BENCH=OFF \
  -DORBOVARN_WERROR="${ORBOVARN_WERROR:-OFF}" >/dev/null
cmake --build build/web-cmake -j"$jobs" --target orbovarn_site
rm -rf build/web
cp -r build/web-cmake/frontend/web/site build/web
echo "The page is in build/web/ ($(du -sh --exclude='*.br' --exclude='*.gz' build/web | cut -f1) and compressed copies)"

[ "${1:-}" = "--build" ] && exit 0
port="${PORT:-8000}"
echo "Serving it at http://localhost:$port/ (Ctrl+C stops)"
exec python3 tools/web-serve.py build/web "$port"
