#!/usr/bin/env bash
# Builds the game and saves a screenshot of every screen, played under a virtual display:
#   tools/screenshots.sh [WIDTHxHEIGHT] [FOLDER]    (default 1024x768 and shots/)
set -euo pipefail
cd "$(dirname "$0")/.."
size=${1:-1024x768}
folder=${2:-shots}
tools/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j"$(nproc)" --target orbovarn
mkdir -p "$folder"

source tools/xvfb-game.sh
trap xvfb_stop EXIT
xvfb_start "${size%x*}" "${size#*x}"
game_start build/release/app/orbovarn

save() {
  # Large sharper pictures arrive from a worker a moment after a screen
  # first shows; the arenas are not waited on long, as their fights go on.
  case $1 in
    splash | selection | hub | characteristics | credits | help | shops) sleep 1.5 ;;
    *) sleep 0.5 ;;
  esac
  shoot "$folder/$1.png"
  echo "$folder/$1.png"
}
game_to_hub save
game_tour save
game_stop
