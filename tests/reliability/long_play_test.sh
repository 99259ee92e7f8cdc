#!/usr/bin/env bash
# Ten simulated hours of random play in the simulator; its memory after the first hour and after
# the tenth must be the same within a small margin.
#   long_play_test.sh SIM [HOURS] [SEED]
set -euo pipefail
sim=$1
hours=${2:-10}
RANDOM=${3:-12}
slack_kb=1024

coproc SIM { exec "$sim" 2>/dev/null; }
sim_pid=$SIM_PID
trap 'kill "$sim_pid" 2>/dev/null || true' EXIT

# Sends a command that answers one line and reads the answer.
ask() {
  echo "$1" >&"${SIM[1]}"
  IFS= read -r answer <&"${SIM[0]}" || { echo "FAILED: the simulator ended at '$1'"; exit 1; }
}
rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$sim_pid/status"; }

menus=(N1 N2 Help1)
names=(Button1 Button2 Button3 RadioButton1 RadioButton2 RadioButton3)
for n in $(seq 1 45); do names+=("Image$n"); done
hour_ms=3600000
played_ms=0
commands=0
rss_first=""
declare -A seen
for hour in $(seq 1 "$hours"); do
  while [ $played_ms -lt $((hour * hour_ms)) ]; do
    ask screen
    [ "$answer" != none ] || { echo "FAILED: no screen shows after $played_ms ms"; exit 1; }
    seen[$answer]=1
    ask message
    if [ -n "$answer" ]; then echo ok >&"${SIM[1]}"; fi
    case $((RANDOM % 10)) in
      0 | 1 | 2) for _ in $(seq 1 $((RANDOM % 30 + 1))); do echo "key $((37 + RANDOM % 4))" >&"${SIM[1]}"; done ;;
      3 | 4) echo "click ${names[RANDOM % ${#names[@]}]}" >&"${SIM[1]}" ;;
      5) echo "click $((RANDOM % 1100 - 40)) $((RANDOM % 800 - 40))" >&"${SIM[1]}" ;;
      6) echo "menu ${menus[RANDOM % 3]}" >&"${SIM[1]}" ;;
      *)
        # Waits from a tenth of a second to ten minutes, most of them short.
        ms=$(( (RANDOM % 100 + 1) * 10 ** (RANDOM % 3 + 2) / 10 ))
        [ $ms -le 600000 ] || ms=600000
        echo "wait $ms" >&"${SIM[1]}"
        played_ms=$((played_ms + ms))
        ;;
    esac
    commands=$((commands + 1))
  done
  ask screen
  [ "$hour" != 1 ] || rss_first=$(rss_kb)
done
rss_last=$(rss_kb)
echo "$hours simulated hours, $commands random commands on ${#seen[@]} screens (${!seen[*]}); memory after the first hour ${rss_first} kB, after hour $hours ${rss_last} kB"
[ "$rss_last" -le $((rss_first + slack_kb)) ] || { echo "FAILED: memory grew by $((rss_last - rss_first)) kB"; exit 1; }
echo "long play test passed"
