#!/usr/bin/env bash
# A windowed game on a 1920 x 1080 desktop with a side panel: the panel takes part of the work area
# but has nothing to do with desktop scaling, so the window must open at 1024 x 768. It has its icon.
set -uo pipefail
game=$1
closer=$2

source "$(dirname "$0")/xvfb_session.sh"

start_xvfb 1920x1080
# What a window manager publishes for a 220-pixel panel on the right.
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 0, 1700, 1080" || fail "could not set the work area"
mkdir -p "$save"
printf '[ Config ]\r\nFullScreen = FALSE\r\n' >"$save/config.dat"

start_game "$game"
geometry=$(xwininfo -name "Ardentine - Corvessa") || fail "no window geometry"
width=$(awk '/^ *Width:/ {print $2}' <<<"$geometry")
height=$(awk '/^ *Height:/ {print $2}' <<<"$geometry")
[ "$width" = 1024 ] && [ "$height" = 768 ] || fail "the window is $width x $height, not 1024 x 768"
# The game gives its window the icon just after creating it: wait for it. The property is read whole
# before it is searched: under pipefail, grep -q leaving early would fail xprop's write and the check.
has_icon() { grep -q "Icon (64 x 64)" <<<"$(xprop -name "Ardentine - Corvessa" _NET_WM_ICON 2>/dev/null)"; }
for _ in $(seq 1 50); do
  has_icon && break
  sleep 0.1
done
has_icon || fail "no 64 x 64 icon"
"$closer"
wait_for_game_end
echo "PASS: window"
