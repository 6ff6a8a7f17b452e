# Sourced by the end-to-end scripts: a fresh account in a temporary folder, an Xvfb server of its own
# (started by start_xvfb WIDTHxHEIGHT), and clean-up of everything started, whatever happens.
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

# The server picks a free display itself and names it only once it accepts connections, so
# tests that follow each other never race for a display number. Without -noreset it would reset
# each time the window finder, its last client, disconnects, and refuse the game meanwhile.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$home/display" 2>"$home/server.log" &
  server_pid=$!
  for _ in $(seq 1 100); do
    [ -s "$home/display" ] && break
    kill -0 $server_pid 2>/dev/null || { cat "$home/server.log"; fail "Xvfb did not start"; }
    sleep 0.1
  done
  [ -s "$home/display" ] || fail "Xvfb named no display within 10 s"
  export DISPLAY=:$(head -n 1 "$home/display")
}

# Starts the game ($1, further arguments passed on) and waits for its window ($closer --find).
start_game() {
  "$@" &
  game_pid=$!
  for _ in $(seq 1 150); do
    "$closer" --find && return 0
    kill -0 $game_pid 2>/dev/null || fail "the game ended before its window appeared"
    sleep 0.2
  done
  fail "no window named 'Ardentine - Corvessa'"
}

# Waits up to 10 s for the game to end and checks its exit status.
wait_for_game_end() {
  for _ in $(seq 1 100); do
    kill -0 $game_pid 2>/dev/null || break
    sleep 0.1
  done
  kill -0 $game_pid 2>/dev/null && fail "the game did not end within 10 s"
  wait $game_pid
  local status=$?
  game_pid=
  [ $status -eq 0 ] || fail "exit status $status"
}
