#!/usr/bin/env bash
# The simulator facing input it cannot read or hold, or output it cannot write: one clear line and status 1, never a silent end or an abort.
# Usage: sim_input_test.sh <orbovarn-sim>
set -uo pipefail
sim="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
failures=0

# expect NAME STATUS STDOUT STDERR-PATTERN: checks the last run's results.
expect() {
  local name="$1" want_status="$2" want_out="$3" want_err="$4"
  local err_lines
  err_lines="$(wc -l <"$tmp/err")"
  if [ "$status" != "$want_status" ] || [ "$(cat "$tmp/out")" != "$want_out" ] ||
     [ "$err_lines" != 1 ] || ! grep -qE "$want_err" "$tmp/err"; then
    echo "FAIL $name: status $status (want $want_status), stdout '$(head -c 200 "$tmp/out")' (want '$want_out'), stderr:"
    head -c 400 "$tmp/err"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

# A read error (standard input is a directory) is not the end of the input.
"$sim" </ >"$tmp/out" 2>"$tmp/err"
status=$?
expect "read error" 1 "" '^error: cannot read the input$'

# A line longer than the memory allows fails the read: the answers before it
# stand and the run ends with an error line instead of dropping the rest.
(
  ulimit -v 262144
  { echo screen; head -c 400000000 /dev/zero | tr '\0' x; printf '\nscreen\n'; } | "$sim" >"$tmp/out" 2>"$tmp/err"
)
status=$?
expect "line too long" 1 "Form1" '^error: cannot read the input$'

# A line that fits but whose words do not: the allocation failure reaches
# main, which says so in one line.
(
  ulimit -v 262144
  { echo screen; yes a | head -n 20000000 | paste -sd' ' -; } | "$sim" >"$tmp/out" 2>"$tmp/err"
)
status=$?
expect "out of memory" 1 "Form1" '^orbovarn-sim: .*bad_alloc'

# Answers that cannot be written (a full disk, a closed standard output) are
# not lost without a word; what was asked before the failure makes no
# difference.
: >"$tmp/out"
printf 'screen\nkey 13\nscreen\n' | "$sim" >/dev/full 2>"$tmp/err"
status=$?
expect "output on a full disk" 1 "" '^error: cannot write the output$'
printf 'screen\n' | "$sim" >&- 2>"$tmp/err"
status=$?
expect "output closed" 1 "" '^error: cannot write the output$'

exit $((failures > 0))
