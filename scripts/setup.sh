#!/usr/bin/env bash
# Installs the Debian packages the build, the game, the tests and the benchmarks (OSMesa for
# the renderer's peer) need, when any is missing.
set -euo pipefail

packages=(
  build-essential clang cmake pkg-config
  libsqlite3-dev libcurl4-openssl-dev libpugixml-dev libstb-dev libpng-dev libsdl2-dev libx11-dev
  nlohmann-json3-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev libosmesa6-dev
  xvfb xdotool evilwm
  desktop-file-utils appstream libxml2-utils groff-base
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
