#!/usr/bin/env bash
# A newcomer's session, keyboard and mouse only, from fresh settings: two people take seats 1 and 2 with
# their own keys on the options screen, choose a first-to-2 session, and move player 4's fire key (which the
# arrows' layout uses) from the keypad to "k" on the controls screen. "keyconfig.txt" is replaced whole
# (a new file renamed over the old one) and the change survives a restart. Then they play the session to its
# end (with handicaps, and the debug console lending the shots homing heads, eight ways and explosions), and
# the log shows every round's scores.
source "$(dirname "$0")/common.bash" "$@"
export SDL_AUDIODRIVER=dummy
need_display

settings="$XDG_CONFIG_HOME/Rumblor!"
keyfile="$settings/keyconfig.txt"

start_game() {
  rm -f "$HOME"/ZelkinDebugFile-*.txt
  "$game" --window --width 1280 --height 720 --mute --debug &
  pid=$!
  wait_for "First update of OptionsScreen done." 60
}
stop_game() {
  kill -TERM "$pid"
  wait "$pid" || true
  pid=""
}
# console <effect> <count>: opens the debug console, types the effect's name and applies it (the count-th time).
consoles_opened=0
console() {
  xdotool key Tab
  consoles_opened=$((consoles_opened + 1))
  wait_for "GamePlayState: Console opened." 10 "$consoles_opened"
  # One keystroke per update reaches the console: type slowly enough for a loaded machine.
  xdotool type --delay 200 "$1"
  xdotool key Return
  wait_for "GamePlayState: Console applied $1" 10 "$2"
}
# round <number> <fire key> <winner>: a round where one player holds fire until the other tank is gone.
round() {
  wait_for "GamePlayState: Round $1 of a session" 30
  wait_for "GamePlayState: Countdown over" 30 "$1"
  console "Homing shots!" "$1"
  console "Eight-way shot!" "$1"
  console "Exploding shots!" "$1"
  xdotool keydown "$2"
  wait_for "GamePlayState: Round $1 " 120 2 || { xdotool keyup "$2"; return 1; }
  xdotool keyup "$2"
  grep -q "GamePlayState: Round $1 won by Player $3" "$log" || { echo "round $1 went another way:"; grep "Round $1 " "$log"; return 1; }
}

# A first run writes the default bindings when it ends.
start_game
stop_game
[ -f "$keyfile" ] || { echo "no keyconfig.txt after the first run"; exit 1; }
keyfile_created=$(stat -c %i "$keyfile")
start_game
click 836 150                # the players' first button: 2 players
wait_for "OptionsScreen: Number of players 2"
click 876 490                # first to 2: the second box of the session's row
wait_for "OptionsScreen: Sessions are first to 2"
xdotool key w                # the letters' keys take seat 1 (in a 2-player match they drive tank 1)
wait_for "OptionsScreen: Player 1 taken by the keyboard"
xdotool key Up               # the arrows take seat 2
wait_for "OptionsScreen: Player 2 taken by the keyboard"
# Handicaps, from the seats' damage strips (100 -> 125 -> 150 -> 50): the newcomer on seat 2 takes half the
# damage, the old hand on seat 1 half as much again.
click 1100 248; click 1100 248
click 1100 384; click 1100 384; click 1100 384
wait_for "OptionsScreen: Player 2 takes 50% damage"

click 915 562                # the controls button
wait_for "ControlsPanel: Opened."
# Player 4's fire: the fourth player column (x 975..1190), the fifth row (the panel's top is 35 in a 720 area).
click 1080 440
xdotool key k
wait_for "ControlsPanel: P4Primary bound to k"
grep -aq "^P4Primary k$" "$keyfile" || { echo "keyconfig.txt does not bind k:"; cat "$keyfile"; exit 1; }
grep -aq "^P4Primary NumPad7$" "$keyfile" && { echo "the keypad key is still bound"; exit 1; }
[ "$(stat -c %i "$keyfile")" != "$keyfile_created" ] || { echo "keyconfig.txt was written in place"; exit 1; }
leftovers=$(ls -A "$settings" | grep -v -e '^keyconfig.txt$' -e '^config.txt$' -e '^options.txt$' || true)
[ -z "$leftovers" ] || { echo "left beside the settings: $leftovers"; exit 1; }
xdotool key Escape           # closes the controls screen, not the program
wait_for "ControlsPanel: Closed."
kill -0 "$pid" || { echo "Escape on the controls screen ended the program"; exit 1; }
stop_game

# A restart keeps the new key, the seats and the session's length.
before_restart=$(md5sum < "$keyfile")
start_game
[ "$(md5sum < "$keyfile")" = "$before_restart" ] || { echo "the restart rewrote keyconfig.txt"; exit 1; }
grep -aq "^sessionLength 2$" "$settings/options.txt" || { echo "the session's length was not kept"; exit 1; }
xdotool key Return           # the keyboard starts the match
wait_for "First frame of GamePlayState" 30

# Player 2 fires with the new "k" while player 1 waits: two rounds to player 2.
round 1 k 2
wait_for "GamePlayState: Scoreboard shown" 30
xdotool key r
round 2 k 2
wait_for "GamePlayState: Session over after 2 rounds: Player 2 wins 0-2" 10
wait_for "GamePlayState: Session results shown" 30
grep "GamePlayState: Round \|GamePlayState: Session over" "$log" | sed 's/^/  /'
xdotool key Escape
wait_for "First frame of OptionsScreen" 30 1
stop_game
echo "newcomer session: ok"
