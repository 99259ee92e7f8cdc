#!/usr/bin/env bash
# Builds in release and measures the game: in-process figures (Google Benchmark) and whole-process
# figures on a virtual 1280 x 800 display, each beside a minimal SDL2 window (and flare-game when
# installed) measured in the same interleaved rounds; prints min / median / max and every goal.
# The game plays its sound into SDL's disk driver writing to /dev/null (tools/xvfb-game.sh), at the
# pace a sound card takes it, so its mixing is measured as a player's machine runs it.
#   tools/bench.sh [--rounds N] [--seconds S] [--with-flare] [--no-flare] [--in-process-only]
#                  [--whole-process-only] [--renderer opengl|software] [--keep DIR]
# --renderer makes every program measured, the baselines too, use that SDL renderer.
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=5 seconds=20 flare=auto in_process=1 whole=1 keep=""
while [ $# -gt 0 ]; do
  case $1 in
    --rounds) rounds=$2; shift ;;
    --seconds) seconds=$2; shift ;;
    --with-flare) flare=install ;;
    --no-flare) flare=no ;;
    --in-process-only) whole=0 ;;
    --whole-process-only) in_process=0 ;;
    --keep) keep=$2; shift ;;
    --renderer) export SDL_RENDER_DRIVER=$2; shift ;;
    *) echo "usage: tools/bench.sh [--rounds N] [--seconds S] [--with-flare] [--no-flare]" \
         "[--in-process-only] [--whole-process-only] [--renderer NAME] [--keep DIR]" >&2; exit 2 ;;
  esac
  shift
done

tools/install-deps.sh
if [ "$flare" = install ] && ! command -v flare >/dev/null && [ ! -x /usr/games/flare ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends flare-game
fi
flare_bin=""
if [ "$flare" != no ]; then
  flare_bin=$(command -v flare || true)
  [ -z "$flare_bin" ] && [ -x /usr/games/flare ] && flare_bin=/usr/games/flare
fi

build=build/release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target orbovarn orbovarn_bench orbovarn_chase minimal_window present_log key_latency \
  >/dev/null

out=${keep:-$(mktemp -d)}
mkdir -p "$out"
results="$out/figures.txt"
: >"$results"
# One measured value a line: FIGURE PROGRAM VALUE
record() { echo "$1 $2 $3" >>"$results"; }

if [ "$in_process" = 1 ]; then
  echo "In-process benchmarks ($rounds repetitions)..." >&2
  "$build/bench/orbovarn_bench" --benchmark_filter='BM_ScreenFrame|BM_FrameMemcpy|BM_Simulator' \
    --benchmark_repetitions="$rounds" --benchmark_out="$out/in_process.json" --benchmark_out_format=json \
    >"$out/in_process.txt"
fi

if [ "$whole" = 1 ]; then
  source tools/xvfb-game.sh
  preload="$PWD/$build/bench/whole/libpresent_log.so"
  latency_probe="$build/bench/whole/key_latency"
  clock_ticks=$(getconf CLK_TCK)
  trap xvfb_stop EXIT
  xvfb_start 1280 800

  # Starts a program with every present logged; records start to first frame.
  launch() {
    local name=$1
    shift
    present_log="$out/presents.$name.$round"
    rm -f "$present_log"
    # A save folder of its own each time: a round's game is never offered the last round's.
    local saves="$out/saves.$name.$round"
    rm -rf "$saves" && mkdir -p "$saves"
    local started=$EPOCHREALTIME
    XDG_DATA_HOME="$saves" LD_PRELOAD="$preload" PRESENT_LOG="$present_log" "$@" >"$out/$name.log" 2>&1 &
    game_pid=$!
    local deadline=$((SECONDS + 60))
    until [ -s "$present_log" ]; do
      kill -0 "$game_pid" 2>/dev/null || fail "$name ended before its first frame"
      [ $SECONDS -lt $deadline ] || fail "$name showed no frame"
      sleep 0.005
    done
    local first
    first=$(head -n 1 "$present_log")
    record startup_ms "$name" "$(awk -v a="$started" -v b="$first" 'BEGIN { printf "%.1f", (b / 1e9 - a) * 1000 }')"
  }

  # CPU time of every thread, in clock ticks; and how often the main thread slept and woke.
  cpu_ticks() { awk '{ sub(/.*\) /, ""); print $12 + $13 }' "/proc/$game_pid/stat"; }
  wakeups() { awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$game_pid/status"; }
  presents() { wc -l <"$present_log"; }

  # CPU share of a core, wake-ups and presents a second, over $seconds of doing nothing.
  idle() {
    local name=$1
    sleep 1
    local t0=$EPOCHREALTIME c0 w0 p0
    c0=$(cpu_ticks) w0=$(wakeups) p0=$(presents)
    sleep "$seconds"
    local t1=$EPOCHREALTIME c1 w1 p1
    c1=$(cpu_ticks) w1=$(wakeups) p1=$(presents)
    local span
    span=$(awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }')
    record cpu_pct "$name" "$(awk -v c=$((c1 - c0)) -v t="$clock_ticks" -v s="$span" 'BEGIN { printf "%.2f", 100 * c / t / s }')"
    record wakeups_per_s "$name" "$(awk -v n=$((w1 - w0)) -v s="$span" 'BEGIN { printf "%.1f", n / s }')"
    record presents_per_s "$name" "$(awk -v n=$((p1 - p0)) -v s="$span" 'BEGIN { printf "%.1f", n / s }')"
  }

  peak_memory() { record peak_rss_mb "$1" "$(awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$game_pid/status")"; }

  # Median key-press-to-frame latency of ten presses of the keys given.
  latency() {
    local name=$1
    shift
    "$latency_probe" "$present_log" 10 "$@" >"$out/latency.$name.$round" || fail "$name: no frame after a key"
    record key_to_frame_ms "$name" "$(sort -n "$out/latency.$name.$round" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')"
  }

  stop() {
    kill -TERM "$game_pid" 2>/dev/null || true
    local waited=0
    while kill -0 "$game_pid" 2>/dev/null && [ $waited -lt 50 ]; do sleep 0.1; waited=$((waited + 1)); done
    kill -KILL "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
  }

  for ((round = 1; round <= rounds; round++)); do
    echo "Whole-process round $round of $rounds..." >&2

    launch minimal "$build/bench/whole/minimal_window"
    idle minimal
    xdotool mousemove 640 400
    latency minimal Right Left
    peak_memory minimal
    stop

    launch orbovarn "$build/app/orbovarn"
    game_window=$(xdotool search --name '^Form1$' | head -n 1)
    idle orbovarn-splash
    game_to_hub :
    xdotool mousemove 1279 799
    idle orbovarn-hub
    # The same hub with the sound off (M): the mixer stops.
    xdotool key m
    idle orbovarn-hub-muted
    xdotool key m
    to_pixel 512 700 && xdotool mousemove "$px" "$py"
    latency orbovarn-hub Right Left
    game_tour :
    peak_memory orbovarn-tour
    stop

    launch orbovarn-chase "$build/bench/whole/orbovarn_chase"
    idle orbovarn-chase
    stop

    if [ -n "$flare_bin" ]; then
      launch flare "$flare_bin"
      sleep 4  # past its loading screen to the title
      idle flare
      peak_memory flare
      stop
    fi
  done
fi

echo "orbovarn benchmark, $(date -u '+%Y-%m-%d %H:%M UTC'): $rounds rounds, ${seconds} s a CPU figure," \
  "renderer ${SDL_RENDER_DRIVER:-default}"
echo "Machine: $(nproc) cores, $(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo)," \
  "$(awk '/MemTotal/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo); load at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
python3 tools/bench-report.py "$results" "$out/in_process.json"
[ -z "$keep" ] && rm -rf "$out"
exit 0
