#!/usr/bin/env bash
# Builds the game (only what playing needs) and starts it. Extra arguments go to the game
# (e.g. --window --width 1280 --height 720).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build.sh --game
exec build/game/Rumblor "$@"
