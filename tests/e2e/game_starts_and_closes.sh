#!/usr/bin/env bash
# Runs the real game on an X server of its own, then ends it with $2 ("close": the window's close
# button; "term": SIGTERM; "int": SIGINT) and checks the log and the settings it left behind.
# "nodisplay" starts it where no display answers: it must say so and end, not run unseen.
set -uo pipefail
game=$1
how=$2
closer=$3

source "$(dirname "$0")/xvfb_session.sh"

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

start_xvfb 1280x800
start_game "$game"
# Running frames, not merely a window: the first frame has been presented.
for _ in $(seq 1 100); do
  grep -qs "First frame presented" "$save/log.txt" && break
  kill -0 $game_pid 2>/dev/null || fail "the game ended by itself"
  sleep 0.1
done
grep -qs "First frame presented" "$save/log.txt" || fail "no frame presented within 10 s"

if [ "$how" = close ]; then
  # The start-up load ends with the particle sheets; whatever it reports missing, the build does not make.
  for _ in $(seq 1 300); do
    grep -qs "images/particlesexplode.png" "$save/log.txt" && break
    sleep 0.1
  done
  grep -qs "images/particlesexplode.png" "$save/log.txt" || fail "the start-up load did not finish within 30 s"
  data="$(dirname "$game")/data/"
  while IFS= read -r missing; do
    [ "${missing:0:1}" = / ] || missing="$data$missing"
    for candidate in "$missing" "${missing%.*}.jwlimg" "${missing%.*}.png" "${missing%.*}.zip"; do
      [ -e "$candidate" ] && fail "reported missing but made by the build: $candidate"
    done
  done < <(sed -n 's/^\[[^]]*\] \(.*\) does not exists.*/\1/p' "$save/log.txt" | tr -d '\r')
fi

case $how in
  close) "$closer" ;;
  term) kill -TERM $game_pid ;;
  int) kill -INT $game_pid ;;
esac
wait_for_game_end

[ -f "$save/log.txt" ] || fail "no log.txt"
header=$(head -c 200 "$save/log.txt")
expected=$(printf '%s\r\n%s\r\n%s\r\n[' "================================" "=== Basalt 1.0.0 (2026.12.01) ===" "================================")
[ "${header:0:${#expected}}" = "$expected" ] || fail "log header differs"
grep -q "ms\] Begin" "$save/log.txt" || fail "no timed Begin line"
grep -q "DataFolder = " "$save/log.txt" || fail "no DataFolder line"
[ -f "$save/config.dat" ] || fail "no config.dat"
head -n 1 "$save/config.dat" | grep -q "^\[ Config \]" || fail "config.dat does not begin with its section"
echo "PASS: $how"
