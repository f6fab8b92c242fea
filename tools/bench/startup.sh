#!/usr/bin/env bash
# Start-up time: from the moment the program is started to the moment the options screen's first
# frame goes to the screen (the game logs that moment in Unix time), in a 1280x720 window.
# Usage: tools/bench/startup.sh [program] [runs]   (default build/game/Rumblor, 5 runs)
# Prints each run (with the CPU time the program used by then, all its threads) and the medians;
# with RAW=1 only the seconds of each run, one per line. MARK=<log text> measures to another entry
# instead (for a build that does not log first frames: MARK="New state created: OptionsScreen").
# Starts its own Xvfb when there is no display. The sound goes to SDL's dummy driver unless
# SDL_AUDIODRIVER says otherwise.
# Without RAW it also splits each run at the loading screen's first frame and, after each run of the
# game, starts build/tests/layer_only_program (the same window, OpenGL context and renderer drawing
# one rectangle, no game) to its first frame: the graphics driver's own start, which no game can beat.
# The loading screen's designed animation adds a fixed number of 60 Hz frames to that floor.
set -euo pipefail
cd "$(dirname "$0")/../.."
game="${1:-build/game/Rumblor}"
runs="${2:-5}"
[ -x "$game" ] || { echo "no program at $game: build first (tools/build.sh)"; exit 1; }
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x720x24 -noreset" "$0" "$@"
fi
scratch=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$scratch"' EXIT
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
mkdir -p "$HOME"

load=$(cut -d' ' -f1-3 /proc/loadavg)
# One run first, not counted: it writes the settings files a player's later starts find.
times=()
cpus=()
loadingTimes=()
floorTimes=()
mark="${MARK:-First frame of OptionsScreen shown at}"
loadingMark="First frame of LoadingScreen shown at"
ticks=$(getconf CLK_TCK)
layerOnly="$(dirname "$game")/../tests/layer_only_program"
[ -x "$layerOnly" ] || layerOnly=build/tests/layer_only_program
floor=0
[ "${RAW:-0}" != 1 ] && [ -x "$layerOnly" ] && floor=1

# Starts a program and waits for the log entry $2; sets shown (ns since the epoch), cpu (s, all threads)
# and started (ns); the program is ended afterwards.
measure() {
  local program="$1" entry="$2"
  rm -f "$HOME"/ZelkinDebugFile-*.txt
  started=$(date +%s%N)
  LAYER_ONLY_FRAMES=100000 "$program" --window --width 1280 --height 720 --debug >/dev/null 2>&1 &
  pid=$!
  shown=""
  cpu=0
  for _ in $(seq 1 2000); do
    if grep -qsF "$entry" "$HOME"/ZelkinDebugFile-*.txt; then
      shown=$(date +%s%N)
      cpu=$(awk -v hz="$ticks" '{ printf "%.2f", ($14 + $15) / hz }' "/proc/$pid/stat" 2>/dev/null || echo 0)
      # The entry's own time stamp, when it has one, is exact; the moment it was seen is 10 ms late at most.
      stamp=$(stampOf "$entry")
      [ -n "$stamp" ] && shown=$(awk -v s="$stamp" 'BEGIN { printf "%.0f", s * 1e9 }')
      break
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.01
  done
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
}
stampOf() { grep -aho -- "$1 [0-9.]*" "$HOME"/ZelkinDebugFile-*.txt | awk '{print $NF}' | head -1 || true; }
since() { awk -v to="$1" -v from="$2" 'BEGIN { printf "%.3f", (to - from) / 1e9 }'; }

for run in $(seq 0 "$runs"); do
  measure "$game" "$mark"
  [ -n "$shown" ] || { echo "run $run: the options screen was never shown"; exit 1; }
  [ "$run" -eq 0 ] && continue
  seconds=$(since "$shown" "$started")
  times+=("$seconds")
  cpus+=("$cpu")
  if [ "${RAW:-0}" = 1 ]; then
    echo "$seconds"
    continue
  fi
  line="run $run: $seconds s (CPU $cpu s)"
  loading=$(stampOf "$loadingMark")
  if [ -n "$loading" ]; then
    loadingAt=$(since "$(awk -v s="$loading" 'BEGIN { printf "%.0f", s * 1e9 }')" "$started")
    loadingTimes+=("$loadingAt")
    line+="; loading screen's first frame at $loadingAt s"
  fi
  if [ "$floor" = 1 ]; then
    measure "$layerOnly" "First frame of RectangleState shown at"
    if [ -n "$shown" ]; then
      floorTimes+=("$(since "$shown" "$started")")
      line+="; layer-only program's first frame at ${floorTimes[-1]} s"
    fi
  fi
  echo "$line"
done
[ "${RAW:-0}" = 1 ] && exit 0
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "start-up to the options screen's first frame, median of $runs: $(median "${times[@]}") s (goal <= 1.2 s);" \
  "CPU time by then $(median "${cpus[@]}") s; load before: $load"
if [ "${#loadingTimes[@]}" -gt 0 ]; then
  echo "  the loading screen's first frame: median $(median "${loadingTimes[@]}") s"
fi
if [ "${#floorTimes[@]}" -gt 0 ]; then
  # The loading screen shows 56 frames before the options screen's first: 8 items, then the fade.
  echo "  the layer-only program's first frame (the driver's start): median $(median "${floorTimes[@]}") s;" \
    "with the loading screen's 56 frames at 60 Hz (0.933 s) the floor is" \
    "$(awk -v f="$(median "${floorTimes[@]}")" 'BEGIN { printf "%.3f", f + 56 / 60 }') s"
fi
