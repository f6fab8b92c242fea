#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the game need.
# Quick when everything is already there: it asks dpkg first and only calls apt-get for what is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config ccache clang-format clang-tidy
  libsdl2-dev libsdl2-image-dev libglew-dev libglu1-mesa-dev libgl1-mesa-dri
  libfreetype-dev libvorbis-dev libsoxr-dev portaudio19-dev libenet-dev
  librsvg2-dev libcairo2-dev
  fonts-bebas-neue fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick x11-utils evilwm
  vorbis-tools liblo-tools
  desktop-file-utils appstream man-db
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=""
if [ "$(id -u)" -ne 0 ]; then sudo_cmd="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo_cmd apt-get update -qq
$sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
