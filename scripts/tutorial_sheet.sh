#!/bin/sh
# Draws the still of every tutorial video, in the order of the level screen's help topics (the on-board
# power-up's last), on one picture:
# docs/tutorials.png. The build folder (default build/release) must have built tutorial_recorder and its data.
set -e
build=${1:-build/release}
cd "$(dirname "$0")/.."
scenes=""
for name in SwapMode PopMode ChainMode GoldenTiles Key_Padlock Powerup-Axe Powerup-Bomb Powerup-Bow_and_Arrow \
  Powerup-Mega_Bomb Box BoxBomb Rock Ice Chain Chest MetalTiles Onboard-Powerup; do
  scenes="$scenes content/tutorials/Tutorial-$name.scene"
done
# shellcheck disable=SC2086
ASAN_OPTIONS=detect_leaks=0 "$build/bin/tutorial_recorder" --data "$build/bin/data" --sheet docs/tutorials.png $scenes
