#!/usr/bin/env bash
# A new player's first match on a machine with a keyboard and no pad: without any input the computer
# tanks drive, fire and lay mines (the OSC notes come from the match), pressing player 3's fire key
# gives player 3 to the keyboard, and the match plays on (its end is reported when it comes within 3 minutes).
source "$(dirname "$0")/common.bash" "$@"
export SDL_AUDIODRIVER=dummy
need_display
port=$(( 20000 + RANDOM % 20000 ))

oscdump -L "$port" > "$scratch/osc.txt" &
dump=$!
"$game" --window --width 1280 --height 720 --debug --oscOutput "127.0.0.1:$port" &
pid=$!
wait_for "New state created: OptionsScreen"
xdotool mousemove 640 615; sleep 0.1; xdotool click 1
wait_for "New state created: GamePlayState"
start=$(date +%s)
# A loaded machine runs the match slower than real time: wait up to a minute for both kinds of note.
for _ in $(seq 1 120); do
  grep -q " /primaryFire " "$scratch/osc.txt" && grep -q " /mine " "$scratch/osc.txt" && break
  sleep 0.5
done
for note in /primaryFire /mine; do
  n=$(grep -c " $note " "$scratch/osc.txt" || true)
  echo "$note: $n notes in $(( $(date +%s) - start )) s without input"
  [ "$n" -gt 0 ] || { echo "the computer players never sent $note"; kill $pid; exit 1; }
done
grep -qF "taken over" "$log" && { echo "a seat was taken without input"; kill $pid; exit 1; }

xdotool search --sync --name 'Rumblor!' windowfocus --sync key c
wait_for "GamePlayState: Player 3 taken over by the keyboard"

# The match's length depends on its pickups (an armour that regenerates can hold a fight for minutes):
# the computer-only tournament checks that matches end; here the end is reported, and the game must live.
for _ in $(seq 1 1800); do
  grep -qF "GamePlayState: Match over after" "$log" && break
  kill -0 $pid 2>/dev/null || { echo "the game ended during the match"; exit 1; }
  sleep 0.1
done
if grep -qF "GamePlayState: Match over after" "$log"; then
  grep -v $'^\t' "$log" | grep -F "Match over after"
  echo "the match ended $(( $(date +%s) - start )) s after it started"
else
  echo "the match was still running after $(( $(date +%s) - start )) s"
fi
xdotool search --sync --name 'Rumblor!' windowfocus --sync key Escape
sleep 0.5
xdotool search --sync --name 'Rumblor!' windowfocus --sync key Escape
for _ in $(seq 1 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill $pid 2>/dev/null || true
wait $pid || true
