#!/usr/bin/env bash
# The options screen driven with the mouse as a player would: after the loading screen,
# dragging the shake slider past its end gives exactly 1, the players and music buttons
# write their settings, "Escape" ends the program cleanly, and the start button asks for
# the match. SCREENSHOT=<file.png> keeps a picture of the screen after the clicks.
source "$(dirname "$0")/common.bash" "$@"
export SDL_AUDIODRIVER=dummy
need_display

start_game() {
  rm -f "$HOME"/ZelkinDebugFile-*.txt
  "$game" --window --width 1280 --height 720 --debug &
  pid=$!
  wait_for "First frame of OptionsScreen shown"
}
finish() {  # finish: the program must have ended by itself, cleanly
  for _ in $(seq 1 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  if kill -0 $pid 2>/dev/null; then echo "still running"; kill $pid; exit 1; fi
  status=0
  wait $pid || status=$?
  [ $status -eq 0 ] || { echo "exit status $status"; exit 1; }
  last=$(last_log_entry "$log")
  [ "$last" = "SDL2.0Main: Quitting." ] || { echo "log ends with: $last"; exit 1; }
}

start_game
# The shake slider runs from x 65 to 319 at y 101..133; let go far to its right.
xdotool mousemove 150 117; sleep 0.1
xdotool mousedown 1; sleep 0.1
xdotool mousemove 250 117; sleep 0.1
xdotool mousemove 700 300; sleep 0.1
xdotool mouseup 1
wait_for "OptionsScreen: Screen shake 1,"
click 836 150  # players: the first button, 2 players
wait_for "OptionsScreen: Number of players 2"
click 836 238  # the third button
wait_for "OptionsScreen: Number of players 4"
click 836 342  # music: the first button is "off"
wait_for "OptionsScreen: Music off"
xdotool mousemove 640 400; sleep 0.3
if [ -n "${SCREENSHOT:-}" ]; then import -window root "$SCREENSHOT"; fi
xdotool key Escape
finish

start_game
click 640 615  # the start button, 145 above the bottom
wait_for "OptionsScreen: Start requested."
# The match goes back to the options screen on "Escape"; a second one quits.
wait_for "First frame of GamePlayState shown"
xdotool key Escape
wait_for "First frame of OptionsScreen shown" 10 2
xdotool key Escape
finish
echo "options screen: ok"
