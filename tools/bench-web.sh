#!/usr/bin/env bash
# Size and speed of the web page: builds it, then measures it in headless
# Chromium (transferred bytes, time to first frame, CPU idle on the hub).
#   tools/bench-web.sh [IDLE_SECONDS]   (20 unless given)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/web.sh --build >/dev/null
(cd tests/web && npm ci --no-audit --no-fund --silent)
node tests/web/bench.mjs build/web "${1:-20}"
