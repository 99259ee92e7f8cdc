#!/usr/bin/env bash
# tools/web-serve.py sends a file as it reads it: four parallel downloads of a 256 MB file arrive whole while the
# server's peak memory (GNU time's maximum resident set) stays under 64 MB; read whole for every request, it
# held a copy a download.
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

size=$((256 << 20))
mkdir "$work/site" "$work/added"
truncate -s "$size" "$work/added/large.bin"  # sparse: it takes no room on the disk
/usr/bin/time -v -o "$work/time" python3 "$repo/tools/web-serve.py" "$work/site" 0 "$work/added" >"$work/url" &
timed=$!
for _ in $(seq 100); do
  [ -s "$work/url" ] && break
  sleep 0.1
done
url="$(head -n1 "$work/url")"
[ -n "$url" ] || fail "the server printed no address"
server="$(ps -o pid= --ppid "$timed" | tr -d ' ')"

pids=()
for i in 1 2 3 4; do
  curl -s -o /dev/null -w '%{http_code} %{size_download}\n' "${url}large.bin" >"$work/got.$i" &
  pids+=($!)
done
for p in "${pids[@]}"; do wait "$p" || fail "a download failed"; done
for i in 1 2 3 4; do
  [ "$(cat "$work/got.$i")" = "200 $size" ] || fail "download $i got $(cat "$work/got.$i"), not 200 $size"
done

kill -TERM "$server"
wait "$timed" || true
server=""
peak_kb="$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time")"
[ -n "$peak_kb" ] || fail "GNU time gave no peak memory"
echo "four parallel downloads of $((size >> 20)) MB: the server's peak memory $((peak_kb / 1024)) MB"
[ "$peak_kb" -lt $((64 << 10)) ] || fail "the server's peak memory is $((peak_kb / 1024)) MB"
