#!/usr/bin/env bash
# Two real game windows play online through the test relay on 127.0.0.1, each on an X display of its own (the
# joiner's is a second Xvfb), each with one keyboard seat driven with xdotool. The host asks for two players,
# first to one round win and 150 % damage on both seats, and starts with Return; the joiner's player drives and
# fires, the host's sits on its own mines until its tank is gone. Both machines must name the same winner, end
# the session, and write the same replay byte for byte. ONLINE_SHOTS=<folder> keeps both screenshots there.
source "$(dirname "$0")/common.bash" "$@"
export SDL_AUDIODRIVER=dummy
need_display
relay="$(dirname "$game")/../tests/net_relay"
port=$((30000 + $$ % 20000))
code=TEST42
pids=()
trap 'stop_and_clean "${pids[@]}"' EXIT
host_display=$DISPLAY

# The joiner's display: a second Xvfb, which names the number it took.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
pids+=($!)
for _ in $(seq 1 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || { echo "the second Xvfb did not start"; cat "$scratch/xvfb.log"; exit 1; }
join_display=":$(cat "$scratch/display")"

"$relay" --listen $((port + 1)) --to $port --seconds 120 >"$scratch/relay.log" &
pids+=($!)

# as <host|join> <command...>: runs with that machine's settings folder and display.
as() {
  local who=$1
  shift
  if [ "$who" = host ]; then use_settings host; export DISPLAY=$host_display; else use_settings join; export DISPLAY=$join_display; fi
  "$@"
}
# log_of <host|join> / wait_in <host|join> <text> [seconds] [count]: the machine's newest log, or a wait for a text there.
log_of() { ls "$scratch/$1/home"/ZelkinDebugFile-*.txt 2>/dev/null | tail -1 || true; }
wait_in() {
  local who=$1 text=$2 seconds=${3:-10} count=${4:-1}
  for _ in $(seq 1 $((seconds * 10))); do
    local file
    file=$(log_of "$who")
    [ -n "$file" ] && [ "$(grep -cF -- "$text" "$file")" -ge "$count" ] && return 0
    sleep 0.1
  done
  echo "$who: the log never showed: $text"
  file=$(log_of "$who")
  [ -n "$file" ] && grep -v $'^\t' "$file" | grep -v '^$' | tail -12
  return 1
}

as host exec "$game" --window --width 1280 --height 720 --mute --debug --host $port --code $code &
host_pid=$!
pids+=($host_pid)
wait_in host "First frame of OptionsScreen" 60
as join exec "$game" --window --width 1280 --height 720 --mute --debug --join 127.0.0.1:$((port + 1)) --code "${code,,}" &
pids+=($!)
wait_in join "First frame of OptionsScreen" 60
wait_in host "NetSession: Machine 1 joined" 20

# The host's settings are the match's: two players, first to one win, each seat taking 150 % damage.
as host click 836 150
wait_in host "OptionsScreen: Number of players 2"
as host click 837 490
wait_in host "OptionsScreen: Sessions are first to 1"
for strip in 248 384; do
  as host click 1130 $strip
  as host click 1130 $strip
done
wait_in host "takes 150% damage" 10 2
as host xdotool key Return
wait_in host "GamePlayState: Countdown over" 30
wait_in join "GamePlayState: Countdown over" 30

# The joiner's player drives up the right-hand side firing; the host's sits still laying mines under itself.
as join xdotool keydown w keydown c
sleep 0.8
as join xdotool keyup w keyup c
as host xdotool keydown v
wait_in host "GamePlayState: Round 1 won by Player 2" 40 || { as host xdotool keyup v; exit 1; }
as host xdotool keyup v
wait_in join "GamePlayState: Round 1 won by Player 2" 20
wait_in host "GamePlayState: Session results shown" 20
wait_in join "GamePlayState: Session results shown" 20
shots=${ONLINE_SHOTS:-$scratch}
mkdir -p "$shots"
as host import -window root "$shots/host.png"
as join import -window root "$shots/join.png"

for who in host join; do
  grep -q "GamePlayState: Online round as machine" "$(log_of $who)" || { echo "$who did not play online"; exit 1; }
done
cmp "$scratch/host/config/Rumblor!/last-match.replay" "$scratch/join/config/Rumblor!/last-match.replay" ||
  { echo "the machines' replays differ"; exit 1; }
echo "online windows: both machines saw Player 2 win and wrote the same replay" \
  "($(grep -a -c '' "$scratch/host/config/Rumblor!/last-match.replay") lines)"
