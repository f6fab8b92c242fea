#!/usr/bin/env bash
# Installs what is missing and builds into ./build: everything, or with --game only what playing needs
# (the program, its font, music and sounds; no tests, benchmarks or tools).
set -euo pipefail
cd "$(dirname "$0")/.."
targets=()
if [ "${1:-}" = "--game" ]; then targets=(--target game); fi
tools/install-deps.sh
source tools/ccache-launcher.bash
# RUMBLOR_WERROR=ON (CI sets it) makes every warning an error. build/ keeps what it was last given, so a plain
# run after RUMBLOR_WERROR=ON still treats warnings as errors (and shares its compiled objects with CI's);
# RUMBLOR_WERROR=OFF turns it off again.
werror=()
if [ -n "${RUMBLOR_WERROR+set}" ]; then werror=(-DRUMBLOR_WERROR="$RUMBLOR_WERROR"); fi
cmake -S . -B build -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${werror[@]}" "${launcher[@]}" >/dev/null
cmake --build build -j"$(nproc)" "${targets[@]}"
