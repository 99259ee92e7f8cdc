#!/usr/bin/env bash
# A replay's record as hostile input, in the real window: a FIFO that never speaks or stops
# mid-game, ended by SIGTERM, SIGHUP and SIGINT (status 0, nothing said); bad lines quoted in one
# safe line; and, with "memory", the peak memory of huge records against a tiny one's, measured in
# the same run (the window reads a line at a time, so a record costs one line at most).
#   replay_input_test.sh GAME SIM CLOSE_WINDOW RUN_SCRIPT [memory]
set -euo pipefail
game=$1 closer=$3 memory=${5:-}
source "$(dirname "$0")/../../tools/xvfb-game.sh"
work=$(mktemp -d)
writer=""
trap 'xvfb_stop; [ -z "$writer" ] || kill "$writer" 2>/dev/null || true; rm -rf "$work"' EXIT
errors=$work/errors

# Waits up to 10 s for the game to end by itself, and sets game_status.
await_end() {
  local deadline=$((SECONDS + 10))
  while kill -0 "$game_pid" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || fail "$1: the game did not end"
    sleep 0.1
  done
  game_status=0
  wait "$game_pid" || game_status=$?
  game_pid=""
}
# With job control, so that a game started in the background does not have SIGINT ignored.
start_replay() {
  set -m
  "$game" --replay "$1" 2>"$errors" &
  game_pid=$!
  set +m
}

xvfb_start 1280 1024
mkfifo "$work/fifo"

for signal in TERM HUP INT; do
  # A FIFO no one writes to: the game waits to open its record.
  start_replay "$work/fifo"
  sleep 0.5
  kill -"$signal" "$game_pid"
  await_end "SIG$signal while the record is opened"
  [ "$game_status" = 0 ] && [ ! -s "$errors" ] ||
    fail "SIG$signal while the record is opened: status $game_status, said $(head -c 300 "$errors")"

  # A FIFO that sent the first lines of a game and then says nothing more: the window plays them
  # and waits for the next.
  { printf 'wait 100\nclick Button1\nwait 200\nscreen\n#> Form2\n'; exec sleep 60; } >"$work/fifo" 2>/dev/null &
  writer=$!
  start_replay "$work/fifo"
  wait_for 20 xdotool search --name '^Form2$' || fail "the replay from a FIFO did not reach the selection"
  kill -"$signal" "$game_pid"
  await_end "SIG$signal while the record is read"
  [ "$game_status" = 0 ] && [ ! -s "$errors" ] ||
    fail "SIG$signal while the record is read: status $game_status, said $(head -c 300 "$errors")"
  kill "$writer" 2>/dev/null || true
  wait "$writer" 2>/dev/null || true
  writer=""
  echo "SIG$signal ends a replay waiting on a FIFO, opened or mid-game: status 0, nothing said"
done

# Bad bytes in a record are quoted, never sent to the terminal: one line, at most the first 80
# bytes of the bad line, \xNN for anything unprintable.
quoted() {
  local name=$1 want=$2
  shift 2
  [ $# = 0 ] || printf "$@" >"$work/bad.rec"
  status=0
  timeout 60 "$game" --replay "$work/bad.rec" 2>"$errors" || status=$?
  [ "$status" = 1 ] || fail "$name: status $status"
  [ "$(wc -l <"$errors")" = 1 ] && [ "$(wc -c <"$errors")" -lt 400 ] || fail "$name: said $(head -c 400 "$errors" | od -c | head)"
  LC_ALL=C grep -q '[^[:print:]]' <(tr -d '\n' <"$errors") && fail "$name: unprintable bytes in $(od -c "$errors" | head)"
  grep -qF -- "$want" "$errors" || fail "$name: said $(cat "$errors"), not $want"
  echo "$name: $(cat "$errors")"
}
quoted "terminal escapes" 'line 2: unknown command "\x1b[2J\x1b[H"' 'screen\n\033[2J\033[H\nclose\n'
quoted "a carriage return" 'line 1: unknown command "jump\x0dclose"' 'jump\rclose\n'
quoted "a NUL" 'line 1: unknown command "scr\x00een"' 'scr\000een\nclose\n'
quoted "an answer" 'line 1: the game answers "Form1" where the record says "Form1\x1b[2J\x07"' 'screen\n#> Form1\033[2J\a\nclose\n'
head -c 100000000 /dev/zero | tr '\0' '\033' >"$work/escapes"
{ printf 'screen\n'; cat "$work/escapes"; printf '\nclose\n'; } >"$work/bad.rec"
quoted "a line of 100 MB of escapes" 'line 2: longer than 1048576 bytes'

[ "$memory" = memory ] || exit 0

# Sets kb to the peak memory of a replay of $1 in the window, the game closed by its record, and
# seconds to its time.
peak() {
  local status
  /usr/bin/time -f '%M %x %e' -o "$work/peak" timeout 120 "$game" --replay "$1" 2>/dev/null >/dev/null || true
  read -r kb status seconds < <(tail -n 1 "$work/peak")
  [ "$status" != 124 ] || fail "the replay of $1 did not end by itself"
}
printf 'screen\n#> Form1\nclose\n' >"$work/tiny.rec"
{ printf 'screen\n#> Form1\n'; cat "$work/escapes"; printf '\nclose\n'; } >"$work/single_line.rec"
{ printf 'screen\n'; head -c 30000000 < <(yes '#> Form1'); printf '\nclose\n'; } >"$work/answers.rec"
{ head -c 35000000 < <(yes screen); printf '\nclose\n'; } >"$work/screens.rec"
peak "$work/tiny.rec"
baseline=$kb
echo "peak memory of a replay: ${baseline} kB for a 3-line record (the baseline), ${seconds} s"
worst=0
for record in single_line answers screens /dev/zero; do
  case $record in /*) file=$record ;; *) file=$work/$record.rec ;; esac
  peak "$file"
  size=$( [ -f "$file" ] && du -m "$file" | cut -f1 || echo endless)
  echo "  $record ($size MB): ${kb} kB, $((kb - baseline)) kB beside the baseline, ${seconds} s"
  [ $((kb - baseline)) -le 16384 ] || fail "replaying $record held $((kb - baseline)) kB more than a 3-line record"
done
echo "every record replays within one line and a buffer of the baseline"
