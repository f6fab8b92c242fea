#!/usr/bin/env bash
# The window's own keys, at any time: F11 and Alt+Enter switch full screen and back (the picture
# fills the new size with the drawing area's shape kept); PrintScreen and F12 save the frame as a
# PNG in $XDG_PICTURES_DIR/Rumblor!/, named in the log, whose pixels are the screen's.
source "$(dirname "$0")/common.bash" "$@"
export SDL_AUDIODRIVER=dummy
need_display
export XDG_PICTURES_DIR="$scratch/shots"

# A 16:9 window smaller than the 1280x720 screen: full screen must grow it.
"$game" --window --width 960 --height 540 --debug &
pid=$!
trap 'kill $pid 2>/dev/null; rm -rf "$scratch"' EXIT
wait_for_window || { echo "no window"; exit 1; }
wait_for "New state created: OptionsScreen"
window=$(xdotool search --name '^Rumblor!$' | head -1)
size() { xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }
[ "$(size)" = "960x540" ] || { echo "window starts at $(size)"; exit 1; }

toggle() { # toggle <key> <full screen on|off> <count> <expected size>
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key --window "$window" "$1"
  wait_for "SDL2.0Application: Full screen $2" "$3"
  for _ in $(seq 1 50); do [ "$(size)" = "$4" ] && return 0; sleep 0.1; done
  echo "after $1 the window is $(size), not $4"; exit 1
}
toggle F11 on 1 1280x720
wait_for "Window resized to 1280x720; viewport 0,0 1280x720"
toggle F11 off 1 960x540
toggle alt+Return on 2 1280x720
toggle alt+Return off 2 960x540

# Screenshots, full screen, of the options screen (which keeps still apart from the snow).
toggle F11 on 3 1280x720
sleep 0.5
xdotool key --window "$window" Print
wait_for "Screenshot: Saved $XDG_PICTURES_DIR/Rumblor!/"
import -window root "$scratch/screen.png"
shot=$(grep -o "Screenshot: Saved .*\.png" "$log" | head -1 | cut -d' ' -f3-)
[ -s "$shot" ] || { echo "no file at $shot"; exit 1; }
case "$(basename "$shot")" in 20[0-9][0-9]-[01][0-9]-[0-3][0-9]_[0-2][0-9]-[0-5][0-9]-[0-5][0-9]*.png) ;;
  *) echo "not named by date and time: $shot"; exit 1;; esac
[ "$(identify -format '%wx%h' "$shot")" = "1280x720" ] || { echo "shot is $(identify -format '%wx%h' "$shot")"; exit 1; }
# Falling snow moves a few pixels between the two pictures; anything else would show as a large difference.
diff=$(compare -metric RMSE "$shot" "$scratch/screen.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/')
awk -v d="$diff" 'BEGIN { exit !(d < 0.05) }' || { echo "the shot differs from the screen (RMSE $diff)"; exit 1; }
mean=$(convert "$shot" -colorspace Gray -format '%[fx:mean]' info:)
awk -v m="$mean" 'BEGIN { exit !(m > 0.01) }' || { echo "the shot is black"; exit 1; }
xdotool key --window "$window" F12
wait_for "Screenshot: Saved" 2
[ "$(ls "$XDG_PICTURES_DIR/Rumblor!/" | wc -l)" -eq 2 ] || { echo "F12 wrote no second file"; exit 1; }

kill -TERM $pid
wait $pid
echo "window keys: ok"
