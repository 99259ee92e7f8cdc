#!/usr/bin/env bash
# Size and speed of the web page: builds it, then measures it in headless
# Chromium, each figure beside its goal: bytes before the first frame and of
# the whole site, the first frame on a cold load here and on "Fast 4G",
# Lighthouse's categories (desktop and mobile), CPU idle on the hub and in a fight.
#   tools/bench-web.sh [IDLE_SECONDS] [RUNS]   (20 s, and 3 cold loads and 3 Lighthouse runs of each
#                                               preset, unless given)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/web.sh --build >/dev/null
(cd tests/web && npm ci --no-audit --no-fund --silent)
node tests/web/bench.mjs build/web "${1:-20}" "${2:-3}"
