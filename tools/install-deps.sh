#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing the game need.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  libgtest-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libturbojpeg0-dev
  fonts-dejavu-core fonts-dejavu-extra fonts-urw-base35 fonts-liberation2
  xvfb xauth xdotool x11-utils imagemagick
  libxtst-dev python3
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
