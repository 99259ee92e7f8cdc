#!/usr/bin/env bash
# Builds the event fuzzer (or the drawing fuzzer) with clang (ASan + UBSan) in build/fuzz and runs it.
#   tools/fuzz.sh              # one minute on the committed corpus (the test command does this)
#   tools/fuzz.sh 3600         # an hour; new inputs go to build/fuzz/corpus, crashes to build/fuzz/crashes
#   tools/fuzz.sh --seed       # rewrites fuzz/corpus from the simulator scripts in tests/sim
#   tools/fuzz.sh --drawing 3600  # the drawing fuzzer for an hour: games drawn as the desktop draws them,
#                                 # one allocation made to fail (new inputs in build/fuzz/drawing-corpus)
# ORBOVARN_WERROR=ON stops the build on a compiler warning (tools/test.sh sets it).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--seed" ]; then
  cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build/release -j2 --target orbovarn-corpus-encoder orbovarn-event-replay >/dev/null
  for script in tests/sim/*.sim; do
    name="$(basename "$script" .sim)"
    out="fuzz/corpus/$name.bin"
    echo -n "$name: "
    build/release/fuzz/orbovarn-corpus-encoder <"$script" >"$out"
    # inputs that play nothing beyond the splash teach the fuzzer nothing
    [ "$(stat -c %s "$out")" -gt 2 ] || rm -f "$out"
  done
  build/release/fuzz/orbovarn-event-replay --reach-all fuzz/corpus
  exit 0
fi

drawing=0
if [ "${1:-}" = "--drawing" ]; then
  drawing=1
  shift
fi
seconds="${1:-60}"
cc=clang-14
cxx=clang++-14
cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
  -DORBOVARN_FUZZ=ON -DORBOVARN_DESKTOP=ON -DORBOVARN_BENCH=OFF -DORBOVARN_WERROR="${ORBOVARN_WERROR:-OFF}" >/dev/null
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

if [ "$drawing" = 1 ]; then
  cmake --build build/fuzz -j2 --target orbovarn-drawing-fuzz
  # Seeds: each game of the committed corpus at the game's own size and at one drawn from the
  # sharper versions, failing an allocation about a thousand into the drawing.
  mkdir -p build/fuzz/drawing-corpus build/fuzz/drawing-seeds build/fuzz/crashes
  for input in fuzz/corpus/*.bin; do
    for size in 0 1; do
      { printf '\xe8\x03'; printf "\\x0$size"; cat "$input"; } >"build/fuzz/drawing-seeds/$(basename "$input" .bin)-$size.bin"
    done
  done
  exec build/fuzz/fuzz/drawing/orbovarn-drawing-fuzz build/fuzz/drawing-corpus build/fuzz/drawing-seeds \
    -dict=fuzz/events.dict -max_total_time="$seconds" -max_len=512 -timeout=120 -rss_limit_mb=2048 \
    -artifact_prefix=build/fuzz/crashes/ -print_final_stats=1
fi

cmake --build build/fuzz -j2 --target orbovarn-event-fuzz
# The committed corpus is read, never written: new inputs go to build/fuzz/corpus.
mkdir -p build/fuzz/corpus build/fuzz/crashes
build/fuzz/fuzz/orbovarn-event-fuzz build/fuzz/corpus fuzz/corpus \
  -dict=fuzz/events.dict -max_total_time="$seconds" -max_len=4096 -timeout=60 -rss_limit_mb=2048 \
  -artifact_prefix=build/fuzz/crashes/ -print_final_stats=1
