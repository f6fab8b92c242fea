#!/usr/bin/env bash
# Peak resident memory of a four-player match, and where the resident memory lies by then:
# the program's mappings grouped (heap and anonymous memory, the OpenGL driver's libraries,
# other libraries, the program itself), from /proc/<pid>/smaps.
# Usage: tools/bench/memory.sh [program] [seconds of play]   (default build/game/Rumblor, 5 s)
# With RAW=1 it prints only the peak in kB. Starts its own Xvfb when there is no display.
set -euo pipefail
cd "$(dirname "$0")/../.."
game="${1:-build/game/Rumblor}"
seconds="${2:-5}"
[ -x "$game" ] || { echo "no program at $game: build first (tools/build.sh)"; exit 1; }
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x720x24 -noreset" "$0" "$@"
fi
scratch=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$scratch"' EXIT
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
mkdir -p "$HOME"

wait_log() { # wait_log <text>: until the log holds it (20 s at most)
  for _ in $(seq 1 400); do
    grep -qsF -- "$1" "$HOME"/ZelkinDebugFile-*.txt && return 0
    sleep 0.05
  done
  echo "the log never showed: $1"
  exit 1
}

"$game" --window --width 1280 --height 720 --debug >/dev/null 2>&1 &
pid=$!
wait_log "New state created: OptionsScreen"
sleep 0.5
# Four players (the default), started with the start button; players 3 and 4 drive and fire
# from the keyboard, the computer plays the other seats.
xdotool mousemove 640 615 click 1
wait_log "New state created: GamePlayState"
xdotool keydown w keydown c keydown Up keydown KP_7 2>/dev/null || true
sleep "$seconds"
xdotool keyup w keyup c keyup Up keyup KP_7 2>/dev/null || true

peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
if [ "${RAW:-0}" = 1 ]; then
  echo "$peak"
  exit 0
fi
echo "peak resident memory in a four-player match: $((peak / 1024)) MB (goal <= 110 MB)"
echo "resident now, by mapping (MB):"
awk '
  /^[0-9a-f]+-[0-9a-f]+ / { name = (NF >= 6) ? $6 : "[anonymous]"; next }
  /^Rss:/ { rss[name] += $2 }
  END {
    for (n in rss) {
      group = n
      if (n ~ /swrast_dri|libLLVM|libGLX|libGL|libglapi|libgallium|libdrm|libz3|libicu|libxml2|libedit|libelf|libsensors/) group = "OpenGL driver (Mesa llvmpipe) libraries"
      else if (n ~ /\/dev\/shm|SYSV|memfd/) group = "shared memory (X, driver)"
      else if (n ~ /\.so/) group = "other libraries"
      else if (n ~ /Rumblor|rumblor/) group = "the program"
      total[group] += rss[n]
    }
    for (g in total) printf "%9.1f  %s\n", total[g] / 1024, g
  }' "/proc/$pid/smaps" | sort -rn
kill -TERM "$pid"
wait "$pid" 2>/dev/null || true
pid=""
