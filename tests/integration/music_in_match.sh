#!/usr/bin/env bash
# The music through SDL's disk driver: silent on the options screen, the match starts it
# (fading in over about 2.3 s), and the options screen's "off" button fades it out again.
set -euo pipefail
game="$1"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$scratch/out.raw"
mkdir -p "$HOME"
[ -n "${DISPLAY:-}" ] || { echo "needs a display (run under xvfb-run)"; exit 1; }

log=""
wait_for() {  # wait_for <text> [count]: until the log holds the text count times (10 s at most)
  for _ in $(seq 1 100); do
    log=$(ls "$HOME"/ZelkinDebugFile-*.txt 2>/dev/null | tail -1 || true)
    [ -n "$log" ] && [ "$(grep -cF -- "$1" "$log")" -ge "${2:-1}" ] && return 0
    sleep 0.1
  done
  echo "the log never showed: $1"
  exit 1
}
rms_of_last() {  # rms_of_last <seconds>: RMS of the output's last stretch, 1 = full scale
  tail -c $(( $1 * 44100 * 4 )) "$SDL_DISKAUDIOFILE" | od -An -t d2 -v |
    awk '{ for (i = 1; i <= NF; i++) { s += $i * $i; n++ } } END { printf "%.4f", n ? sqrt(s / n) / 32767 : 0 }'
}
click() { xdotool mousemove "$1" "$2"; sleep 0.1; xdotool click 1; sleep 0.2; }

"$game" --window --width 1280 --height 720 --debug 2>/dev/null &
pid=$!
wait_for "New state created: OptionsScreen"
sleep 1
quiet=$(rms_of_last 1)
[ "$quiet" = "0.0000" ] || { echo "sound before the match: RMS $quiet"; kill $pid; exit 1; }

click 640 615  # the start button
wait_for "New state created: GamePlayState"
sleep 4
playing=$(rms_of_last 1)
echo "music RMS after the fade-in: $playing"
awk -v r="$playing" 'BEGIN { exit !(r > 0.05) }' || { echo "the match is too quiet"; kill $pid; exit 1; }

xdotool key Escape  # back to the options screen; the music goes on
wait_for "New state created: OptionsScreen" 2
sleep 0.3
click 836 342  # music "off"
wait_for "OptionsScreen: Music off"
sleep 5
stopped=$(rms_of_last 1)
[ "$stopped" = "0.0000" ] || { echo "the music did not fade out: RMS $stopped"; kill $pid; exit 1; }

kill -TERM $pid
status=0
wait $pid || status=$?
[ $status -eq 0 ] || { echo "exit status $status"; exit 1; }
echo "music in the match: ok"
