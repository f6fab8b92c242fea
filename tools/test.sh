#!/usr/bin/env bash
# Builds everything and runs every test. Tests that need a display run under Xvfb,
# with settings folders of their own so the user's files are never touched.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/config"
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
cd build
# -noreset: the server stays up between the games a test starts one after another.
xvfb-run -a -s "-screen 0 1280x720x24 -noreset" ctest --output-on-failure -j2 "$@"
