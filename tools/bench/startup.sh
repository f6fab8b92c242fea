#!/usr/bin/env bash
# Start-up time: from the moment the program is started to the moment the options screen's first
# frame goes to the screen (the game logs that moment in Unix time), in a 1280x720 window.
# Usage: tools/bench/startup.sh [program] [runs]   (default build/game/Rumblor, 5 runs)
# Prints each run (with the CPU time the program used by then, all its threads) and the medians;
# with RAW=1 only the seconds of each run, one per line. MARK=<log text> measures to another entry
# instead (for a build that does not log first frames: MARK="New state created: OptionsScreen").
# Starts its own Xvfb when there is no display. The sound goes to SDL's dummy driver unless
# SDL_AUDIODRIVER says otherwise.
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
mark="${MARK:-First frame of OptionsScreen shown at}"
ticks=$(getconf CLK_TCK)
for run in $(seq 0 "$runs"); do
  rm -f "$HOME"/ZelkinDebugFile-*.txt
  start=$(date +%s%N)
  "$game" --window --width 1280 --height 720 --debug >/dev/null 2>&1 &
  pid=$!
  shown=""
  cpu=0
  for _ in $(seq 1 2000); do
    if grep -qsF "$mark" "$HOME"/ZelkinDebugFile-*.txt; then
      shown=$(date +%s%N)
      cpu=$(awk -v hz="$ticks" '{ printf "%.2f", ($14 + $15) / hz }' "/proc/$pid/stat" 2>/dev/null || echo 0)
      # The entry's own time stamp, when it has one, is exact; the moment it was seen is 10 ms late at most.
      stamp=$(grep -aho -- "$mark [0-9.]*" "$HOME"/ZelkinDebugFile-*.txt | awk '{print $NF}' | head -1 || true)
      [ -n "$stamp" ] && shown=$(awk -v s="$stamp" 'BEGIN { printf "%.0f", s * 1e9 }')
      break
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.01
  done
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
  [ -n "$shown" ] || { echo "run $run: the options screen was never shown"; exit 1; }
  [ "$run" -eq 0 ] && continue
  seconds=$(awk -v shown="$shown" -v start="$start" 'BEGIN { printf "%.3f", (shown - start) / 1e9 }')
  times+=("$seconds")
  cpus+=("$cpu")
  [ "${RAW:-0}" = 1 ] && echo "$seconds" || echo "run $run: $seconds s (CPU $cpu s)"
done
[ "${RAW:-0}" = 1 ] && exit 0
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "start-up to the options screen's first frame, median of $runs: $(median "${times[@]}") s (goal <= 1.2 s);" \
  "CPU time by then $(median "${cpus[@]}") s; load before: $load"
