#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need.
# As root it installs what is missing; otherwise it prints the one apt-get line and fails.
set -euo pipefail
PKGS=(
  cmake make g++ pkg-config
  qt6-base-dev qt6-base-private-dev libgl-dev
  libsdl2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  libx11-dev libxcb1-dev
  xvfb xauth x11-utils
  pulseaudio pulseaudio-utils
  dpkg-dev file
  fonts-dejavu-core
)
missing=()
for p in "${PKGS[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Missing packages. Run:"
  echo "  sudo apt-get install -y ${missing[*]}"
  exit 1
fi
