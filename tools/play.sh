#!/usr/bin/env bash
# Builds the game and starts it. Extra arguments go to the game (e.g. --window --width 1280 --height 720).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build.sh
exec build/game/Rumblor "$@"
