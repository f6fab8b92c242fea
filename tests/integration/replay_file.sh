#!/usr/bin/env bash
# Replays end to end: a match left with "Escape" writes "last-match.replay" in the settings folder;
# "--replay" plays it back in the window with the same world at every check; a damaged file is
# refused with a message and the game goes on to the options screen.
source "$(dirname "$0")/common.bash" "$@"
export SDL_AUDIODRIVER=dummy
need_display
replay="$XDG_CONFIG_HOME/Rumblor!/last-match.replay"

key() { xdotool search --sync --name 'Rumblor!' windowfocus --sync key "$@"; }
stop() {
  for _ in $(seq 1 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  if kill -0 $pid 2>/dev/null; then kill $pid; fi
  wait $pid || true
}

# A match with a few inputs, left before its end.
"$game" --window --width 1280 --height 720 --debug &
pid=$!
wait_for "New state created: OptionsScreen"
xdotool mousemove 640 615; sleep 0.1; xdotool click 1
wait_for "New state created: GamePlayState"
key --delay 150 c w w a c v d s
sleep 3
key Escape
wait_for "Replay written to"
key Escape
stop
[ -s "$replay" ] || { echo "no replay written"; exit 1; }
head -1 "$replay" | grep -q "^Rumblor! replay 3$" || { echo "not a replay: $(head -c 60 "$replay")"; exit 1; }
updates=$(sed -n 's/^updates //p' "$replay")
echo "recorded $updates updates"

# Played back in the window: the same world at every 60th update.
rm -f "$HOME"/ZelkinDebugFile-*.txt
"$game" --window --width 1280 --height 720 --debug --replay "$replay" &
pid=$!
wait_for "Playing back a replay of $updates updates"
wait_for "Replay finished; the world matched the recording at every check." 30
key Escape
wait_for "New state created: OptionsScreen"
key Escape
stop
# The request is not remembered: "config.txt" has no replay in it.
! grep -q -- "-rp" "$XDG_CONFIG_HOME/Rumblor!/config.txt" || { echo "--replay was remembered"; exit 1; }

# A damaged file: refused with a message, and the game goes on.
head -c 200 "$replay" > "$scratch/cut.replay"
rm -f "$HOME"/ZelkinDebugFile-*.txt
"$game" --window --width 1280 --height 720 --debug --replay "$scratch/cut.replay" 2> "$scratch/err.txt" &
pid=$!
wait_for "New state created: OptionsScreen"
grep -q "cannot play the replay" "$scratch/err.txt" || { echo "no message: $(cat "$scratch/err.txt")"; exit 1; }
cat "$scratch/err.txt"
# A replay starts its match in the options screen's first update: once that is over, none started.
wait_for "First update of OptionsScreen done."
grep -qF "New state created: GamePlayState" "$log" && { echo "a cut replay was played"; exit 1; }
key Escape
stop
echo "replays: recorded, played back, damaged file refused"
