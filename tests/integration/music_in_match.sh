#!/usr/bin/env bash
# The music through SDL's disk driver: silent on the options screen, the match starts it
# (fading in over about 2.3 s), and the options screen's "off" button fades it out again.
source "$(dirname "$0")/common.bash" "$@"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$scratch/out.raw"
need_display

rms_of_last() {  # rms_of_last <seconds>: RMS of the output's last stretch, 1 = full scale
  tail -c $(( $1 * 44100 * 4 )) "$SDL_DISKAUDIOFILE" | od -An -t d2 -v |
    awk '{ for (i = 1; i <= NF; i++) { s += $i * $i; n++ } } END { printf "%.4f", n ? sqrt(s / n) / 32767 : 0 }'
}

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
wait_for "New state created: OptionsScreen" 10 2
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
