#!/usr/bin/env bash
# Fails when the application layer includes game code: helper/, platform/, SDL2.0Backend/, drawing/,
# sound/ and widgets/ must build without src/ (the game reaches them through helper/GameHooks.h).
set -euo pipefail
cd "$(dirname "$0")/../.."
layer=(helper platform SDL2.0Backend drawing sound widgets)
if found=$(git grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](\.\./)*src/' -- "${layer[@]}"); then
  echo "The application layer must not include game code (src/):"
  echo "$found"
  exit 1
fi
echo "check-layers: the application layer includes no game code"
