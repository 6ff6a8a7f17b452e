#!/usr/bin/env bash
# Runs the real game under the X server given by DISPLAY, then ends it with $2 ("close": the
# window's close button; "term": SIGTERM; "int": SIGINT) and checks the log and the settings it left behind.
set -uo pipefail
game=$1
how=$2
closer=$3

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# A fresh account: the per-user data folder and its parents do not exist yet.
export XDG_DATA_HOME=$home/.local/share
export ALSOFT_DRIVERS=null
unset SDL_VIDEODRIVER
save="$XDG_DATA_HOME/Kestrune/Ardentine - Corvessa"

fail() { echo "FAIL: $*"; [ -f "$save/log.txt" ] && cat "$save/log.txt"; exit 1; }

"$game" &
pid=$!
for _ in $(seq 1 150); do
  "$closer" --find && break
  kill -0 $pid 2>/dev/null || fail "the game ended before its window appeared"
  sleep 0.2
done
"$closer" --find || fail "no window named 'Ardentine - Corvessa'"
sleep 2
kill -0 $pid 2>/dev/null || fail "the game ended by itself"

case $how in
  close) "$closer" ;;
  term) kill -TERM $pid ;;
  int) kill -INT $pid ;;
esac
for _ in $(seq 1 100); do
  kill -0 $pid 2>/dev/null || break
  sleep 0.1
done
if kill -0 $pid 2>/dev/null; then kill -KILL $pid; fail "the game did not end within 10 s"; fi
wait $pid
status=$?
[ $status -eq 0 ] || fail "exit status $status"

[ -f "$save/log.txt" ] || fail "no log.txt"
header=$(head -c 200 "$save/log.txt")
expected=$(printf '%s\r\n%s\r\n%s\r\n[' "================================" "=== Basalt 1.0.0 (2026.12.01) ===" "================================")
[ "${header:0:${#expected}}" = "$expected" ] || fail "log header differs"
grep -q "ms\] Begin" "$save/log.txt" || fail "no timed Begin line"
grep -q "DataFolder = " "$save/log.txt" || fail "no DataFolder line"
[ -f "$save/config.dat" ] || fail "no config.dat"
head -n 1 "$save/config.dat" | grep -q "^\[ Config \]" || fail "config.dat does not begin with its section"
echo "PASS: $how"
