#!/usr/bin/env bash
# Installs every Debian package the project needs to build, run and test.
# Quick when everything is already installed: apt is only touched for what is missing.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  # runtime libraries
  libsdl2-dev libepoxy-dev libegl-dev libgl1-mesa-dri libegl-mesa0 libglu1-mesa-dev
  libspng-dev libturbojpeg0-dev libstb-dev libzip-dev zlib1g-dev
  libopenal-dev libvorbis-dev libogg-dev libtheora-dev
  liblua5.1-0-dev libpugixml-dev
  # content tools (never needed to run the game)
  libfreetype-dev libharfbuzz-dev libcairo2-dev librsvg2-dev
  # free fonts baked into data/fonts
  fonts-league-spartan fonts-ebgaramond fonts-comfortaa
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev xvfb x11-utils libx11-dev python3
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
