#!/usr/bin/env bash
# Runs the real game on an X server of its own, then ends it with $2 ("close": the window's close
# button; "term": SIGTERM; "int": SIGINT) and checks the log and the settings it left behind.
# "nodisplay" starts it where no display answers: it must say so and end, not run unseen.
set -uo pipefail
game=$1
how=$2
closer=$3

home=$(mktemp -d)
game_pid=
server_pid=
# Whatever happens, nothing started here outlives the script (a leftover would hold ctest's pipe).
clean_up() {
  for pid in $game_pid $server_pid; do kill -KILL "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
  rm -rf "$home"
}
trap clean_up EXIT
# A fresh account: the per-user data folder and its parents do not exist yet.
export XDG_DATA_HOME=$home/.local/share
export ALSOFT_DRIVERS=null
unset SDL_VIDEODRIVER WAYLAND_DISPLAY XAUTHORITY
save="$XDG_DATA_HOME/Kestrune/Ardentine - Corvessa"

fail() { echo "FAIL: $*"; [ -f "$save/log.txt" ] && cat "$save/log.txt"; exit 1; }

if [ "$how" = nodisplay ]; then
  unset DISPLAY
  timeout -s KILL 60 "$game" 2>"$home/stderr"
  status=$?
  [ $status -eq 1 ] || fail "exit status $status without a display"
  grep -q "Unable to create the window" "$home/stderr" || fail "nothing said on stderr"
  grep -q "ms\] Unable to create the window" "$save/log.txt" || fail "nothing said in the log"
  echo "PASS: $how"
  exit 0
fi

# The server picks a free display itself and names it only once it accepts connections, so
# tests that follow each other never race for a display number. Without -noreset it would reset
# each time the window finder, its last client, disconnects, and refuse the game meanwhile.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$home/display" 2>"$home/server.log" &
server_pid=$!
for _ in $(seq 1 100); do
  [ -s "$home/display" ] && break
  kill -0 $server_pid 2>/dev/null || { cat "$home/server.log"; fail "Xvfb did not start"; }
  sleep 0.1
done
[ -s "$home/display" ] || fail "Xvfb named no display within 10 s"
export DISPLAY=:$(head -n 1 "$home/display")

"$game" &
game_pid=$!
for _ in $(seq 1 150); do
  "$closer" --find && break
  kill -0 $game_pid 2>/dev/null || fail "the game ended before its window appeared"
  sleep 0.2
done
"$closer" --find || fail "no window named 'Ardentine - Corvessa'"
sleep 2
kill -0 $game_pid 2>/dev/null || fail "the game ended by itself"

case $how in
  close) "$closer" ;;
  term) kill -TERM $game_pid ;;
  int) kill -INT $game_pid ;;
esac
for _ in $(seq 1 100); do
  kill -0 $game_pid 2>/dev/null || break
  sleep 0.1
done
kill -0 $game_pid 2>/dev/null && fail "the game did not end within 10 s"
wait $game_pid
status=$?
game_pid=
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
