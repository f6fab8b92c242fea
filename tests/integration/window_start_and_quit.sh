#!/usr/bin/env bash
# Under a display, the game opens its window, draws the loading screen, and quits
# cleanly on SIGTERM with the tear-down log ending in "SDL2.0Main: Quitting.".
set -euo pipefail
game="$1"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" SDL_AUDIODRIVER=dummy
mkdir -p "$HOME"
[ -n "${DISPLAY:-}" ] || { echo "needs a display (run under xvfb-run)"; exit 1; }

"$game" --window --width 1280 --height 720 --debug &
pid=$!
for _ in $(seq 1 100); do
  xdotool search --name '^Rumblor!$' >/dev/null 2>&1 && break
  sleep 0.1
done
xdotool search --name '^Rumblor!$' >/dev/null || { echo "no window titled Rumblor!"; kill $pid; exit 1; }
# The loading screen's spiral lights up within a few frames: the picture stops being black.
# A loaded machine may take a while to show the first frames, so keep looking for a bit.
shot="${SCREENSHOT:-$scratch/loading.png}"
lit=0
for _ in $(seq 1 40); do
  import -window root "$shot"
  lit=$(convert "$shot" -colorspace Gray -format '%[fx:mean]' info:)
  awk -v m="$lit" 'BEGIN { exit !(m > 0.01) }' && break
  sleep 0.25
done
awk -v m="$lit" 'BEGIN { exit !(m > 0.01) }' || { echo "the loading screen stayed black (mean $lit)"; kill $pid; exit 1; }
kill -TERM $pid
status=0
wait $pid || status=$?
[ $status -eq 0 ] || { echo "exit status $status"; exit 1; }
log=$(ls "$HOME"/ZelkinDebugFile-*.txt)
last=$(grep -v $'^\t' "$log" | grep -v '^$' | tail -1)
[ "$last" = "SDL2.0Main: Quitting." ] || { echo "log ends with: $last"; exit 1; }
grep -q "SDL2.0Application: Event loop finished." "$log" || { echo "loop did not finish"; exit 1; }
echo "window start and quit: ok"
