#!/usr/bin/env bash
# A new player's first match on a machine with a keyboard and no pad: without any input the computer
# tanks drive, fire and lay mines (the OSC notes come from the match), pressing player 3's fire key
# gives player 3 to the keyboard, and the match ends with a winner or a draw within 3 minutes of game
# time (the log names the updates it took, 60 a second; a loaded machine runs the game slower than
# real time, so the wall clock only bounds the wait).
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
# A loaded machine runs the match slower than real time: wait up to three minutes for both kinds of
# note (a match's first mine comes 8.5 s of game time in on average, much later in a few).
for _ in $(seq 1 360); do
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

# The computer players end the match on their own: the one person only pressed a key once.
limit=$(( 3 * 60 * 60 ))
deadline=$(( $(date +%s) + 600 ))
while ! grep -qF "GamePlayState: Match over after" "$log"; do
  kill -0 $pid 2>/dev/null || { echo "the game ended during the match"; exit 1; }
  [ "$(date +%s)" -lt "$deadline" ] || break
  sleep 0.2
done
over=$(grep -v $'^\t' "$log" | grep -F "GamePlayState: Match over after" | tail -1 || true)
if [ -n "$over" ]; then
  echo "$over"
  updates=$(sed -E 's/.*Match over after ([0-9]+) updates.*/\1/' <<<"$over")
  grep -qE "Wins!|Humiliating Draw!" <<<"$over" || { echo "the match ended without a winner or a draw"; exit 1; }
else
  # Leaving a running match writes its replay, which records how many updates it ran.
  xdotool search --sync --name 'Rumblor!' windowfocus --sync key Escape
  wait_for "GamePlayState: Replay written to" 10
  replay=$(find "$XDG_CONFIG_HOME" "$HOME" -name last-match.replay 2>/dev/null | head -1)
  updates=$(grep -m1 '^updates ' "$replay" | cut -d' ' -f2)
  echo "the match was still running after $updates updates and 600 s"
fi
echo "game time: $(( updates / 60 )) s (limit $(( limit / 60 )) s), wall time: $(( $(date +%s) - start )) s"
if [ "$updates" -gt "$limit" ]; then
  echo "the match ran past 3 minutes of game time"
  kill $pid 2>/dev/null || true
  exit 1
fi
[ -n "$over" ] || { echo "the machine ran under 3 minutes of game time in 600 s: too slow to judge"; kill $pid; exit 1; }
xdotool search --sync --name 'Rumblor!' windowfocus --sync key Escape
wait_for "First frame of OptionsScreen shown" 10 2
xdotool search --sync --name 'Rumblor!' windowfocus --sync key Escape
for _ in $(seq 1 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill $pid 2>/dev/null || true
wait $pid || true
