#!/usr/bin/env bash
# Under a display, the game opens its window, draws the loading screen, and quits
# cleanly on SIGTERM with the tear-down log ending in "SDL2.0Main: Quitting.".
source "$(dirname "$0")/common.bash" "$@"
export SDL_AUDIODRIVER=dummy
need_display

"$game" --window --width 1280 --height 720 --debug &
pid=$!
wait_for_window || { echo "no window titled Rumblor!"; kill $pid; exit 1; }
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
last=$(last_log_entry "$log")
[ "$last" = "SDL2.0Main: Quitting." ] || { echo "log ends with: $last"; exit 1; }
grep -q "SDL2.0Application: Event loop finished." "$log" || { echo "loop did not finish"; exit 1; }
echo "window start and quit: ok"
