#!/usr/bin/env bash
# The window's own keys, at any time: F11 and Alt+Enter switch full screen and back (the picture
# keeps the drawing area's shape, with bars where the window's shape differs, and clicks land
# through the bars); PrintScreen and F12 save the frame as a PNG in $XDG_PICTURES_DIR/Rumblor!/,
# named in the log, whose pixels are the screen's. A match pauses when the window loses the focus
# (no OSC event, the world stays as it was) and a key resumes it.
source "$(dirname "$0")/common.bash" "$@"
export SDL_AUDIODRIVER=dummy
need_display
export XDG_PICTURES_DIR="$scratch/shots"
port=$((20000 + RANDOM % 20000))
pids=()
trap 'stop_and_clean "${pids[@]}"' EXIT

# Full screen is granted by the window manager: bare Xvfb has none, so the test brings a small one.
start_window_manager
oscdump -L "$port" >"$scratch/osc.txt" &
pids+=($!)

# No snow: in December it falls on the options screen and would differ between the saved frame and the capture.
mkdir -p "$XDG_CONFIG_HOME/Rumblor!"
echo "snowflakeDensity 0" >"$XDG_CONFIG_HOME/Rumblor!/options.txt"

# A 4:3 window: the drawing area takes the window's shape (1280x960) and keeps it in full screen,
# where the 16:9 screen shows it 960x720 with bars left and right.
"$game" --window --width 800 --height 600 --debug --oscOutput "127.0.0.1:$port" &
pid=$!
pids+=($pid)
wait_for_window || { echo "no window"; exit 1; }
wait_for "New state created: OptionsScreen"
window=$(xdotool search --name '^Rumblor!$' | head -1)
size() { xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }
[ "$(size)" = "800x600" ] || { echo "window starts at $(size)"; exit 1; }

toggle() { # toggle <key> <full screen on|off> <count> <expected size>
  xdotool key --window "$window" "$1"
  wait_for "SDL2.0Application: Full screen $2" 10 "$3"
  for _ in $(seq 1 50); do [ "$(size)" = "$4" ] && return 0; sleep 0.1; done
  echo "after $1 the window is $(size), not $4"
  exit 1
}
toggle F11 on 1 1280x720
wait_for "Window resized to 1280x720; viewport 160,0 960x720"
toggle F11 off 1 800x600
wait_for "Window resized to 800x600; viewport 0,0 800x600"
toggle alt+Return on 2 1280x720
wait_for "Window resized to 1280x720; viewport 160,0 960x720" 10 2
toggle alt+Return off 2 800x600
wait_for "Window resized to 800x600; viewport 0,0 800x600" 10 2

# like <shot> <capture>: the two pictures agree.
like() {
  local diff
  diff=$( (compare -metric RMSE "$1" "$2" null: 2>&1 || true) | sed 's/.*(\(.*\))/\1/')
  awk -v d="$diff" 'BEGIN { exit !(d < 0.05) }' || { echo "$1 differs from the screen (RMSE $diff)"; exit 1; }
  mean=$(convert "$1" -colorspace Gray -format '%[fx:mean]' info:)
  awk -v m="$mean" 'BEGIN { exit !(m > 0.01) }' || { echo "$1 is black"; exit 1; }
}
# shoot <key> <count>: the file the key saved, checked by name.
shoot() {
  sleep 0.5
  xdotool key --window "$window" "$1"
  wait_for "Screenshot: Saved $XDG_PICTURES_DIR/Rumblor!/" 10 "$2"
  shot=$(grep -o "Screenshot: Saved .*\.png" "$log" | sed -n "${2}p" | cut -d' ' -f3-)
  [ -s "$shot" ] || { echo "no file at $shot"; exit 1; }
  case "$(basename "$shot")" in
    20[0-9][0-9]-[01][0-9]-[0-3][0-9]_[0-2][0-9]-[0-5][0-9]-[0-5][0-9]*.png) ;;
    *) echo "not named by date and time: $shot"; exit 1 ;;
  esac
}

# In the window: the window's picture.
shoot Print 1
# The "SAVED <file name>" notice stays two seconds on screen and is not in the saved picture.
wait_for "Notice gone from the screen." 10 1
import -window "$window" "$scratch/window.png"
[ "$(identify -format '%wx%h' "$shot")" = "800x600" ] || { echo "shot is $(identify -format '%wx%h' "$shot")"; exit 1; }
like "$shot" "$scratch/window.png"

# Full screen: the whole screen, the bars black.
toggle F11 on 3 1280x720
shoot F12 2
wait_for "Notice gone from the screen." 10 2
import -window root "$scratch/screen.png"
[ "$(identify -format '%wx%h' "$shot")" = "1280x720" ] || { echo "shot is $(identify -format '%wx%h' "$shot")"; exit 1; }
like "$shot" "$scratch/screen.png"
for bar in 160x720+0+0 160x720+1120+0; do
  light=$(convert "$shot" -crop "$bar" -format '%[fx:maxima.intensity]' info:)
  [ "$light" = "0" ] || { echo "the bar $bar is not black ($light)"; exit 1; }
done
[ "$(ls "$XDG_PICTURES_DIR/Rumblor!/" | wc -l)" -eq 2 ] || { echo "two keys did not give two files"; exit 1; }

# The start button (its centre 105 units above the bottom of the 1280x960 area) is clicked through the bars.
click $((160 + 640 * 3 / 4)) $(((960 - 105) * 3 / 4))
wait_for "New state created: GamePlayState"

# Another window takes the focus: the match pauses, sends nothing and stays as it was.
for _ in $(seq 1 100); do [ -s "$scratch/osc.txt" ] && break; sleep 0.1; done
xmessage -geometry +0+0 "another window" 2>/dev/null &
pids+=($!)
for _ in $(seq 1 50); do other=$(xdotool search --name '^xmessage$' | head -1) && break; sleep 0.1; done
xdotool windowfocus --sync "$other"
wait_for "GamePlayState: Paused at update"
notes=$(wc -l <"$scratch/osc.txt")
sleep 2
[ "$(wc -l <"$scratch/osc.txt")" -eq "$notes" ] || { echo "OSC events were sent while paused"; exit 1; }
xdotool windowfocus --sync "$window"
xdotool key --window "$window" x
wait_for "GamePlayState: Resumed at update"
paused=$(grep -o "Paused at update .*" "$log" | tail -1 | sed 's/Paused/at/')
resumed=$(grep -o "Resumed at update .*" "$log" | tail -1 | sed 's/Resumed/at/')
[ "$paused" = "$resumed" ] || { echo "the match moved while paused: paused $paused, resumed $resumed"; exit 1; }
# The computer players play on after the key.
for _ in $(seq 1 300); do [ "$(wc -l <"$scratch/osc.txt")" -gt "$notes" ] && break; sleep 0.1; done
[ "$(wc -l <"$scratch/osc.txt")" -gt "$notes" ] || { echo "no OSC event after the match resumed"; exit 1; }

kill -TERM $pid
wait $pid
echo "window keys: ok"
