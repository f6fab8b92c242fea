#!/usr/bin/env bash
# Installs what is missing and builds everything into ./build.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
source tools/ccache-launcher.bash
# RUMBLOR_WERROR=ON (CI sets it) makes every warning an error.
cmake -S . -B build -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" -DRUMBLOR_WERROR="${RUMBLOR_WERROR:-OFF}" \
  "${launcher[@]}" >/dev/null
cmake --build build -j"$(nproc)"
