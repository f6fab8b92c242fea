#!/usr/bin/env bash
# The music through SDL's disk driver: silent on the options screen, the match starts it
# (fading in over about 2.3 s), and the options screen's "off" button fades it out again.
source "$(dirname "$0")/common.bash" "$@"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$scratch/out.raw"
need_display

second=$(( 44100 * 4 ))  # bytes of one second of output: 16-bit stereo at 44100 Hz
rms_of_last() {  # rms_of_last <seconds>: RMS of the output's last stretch, 1 = full scale
  tail -c $(( $1 * second )) "$SDL_DISKAUDIOFILE" | od -An -t d2 -v |
    awk '{ for (i = 1; i <= NF; i++) { s += $i * $i; n++ } } END { printf "%.4f", n ? sqrt(s / n) / 32767 : 0 }'
}
# play_on <seconds>: until the mixer has written that much more output (the disk driver writes it in real
# time; a loaded machine may lag, so the wall clock only bounds the wait at 30 s).
play_on() {
  local target=$(( $(stat -c %s "$SDL_DISKAUDIOFILE") + $1 * second ))
  for _ in $(seq 1 300); do
    [ "$(stat -c %s "$SDL_DISKAUDIOFILE")" -ge "$target" ] && return 0
    sleep 0.1
  done
  echo "the mixer did not write $1 s of output in 30 s"
  kill $pid
  exit 1
}

"$game" --window --width 1280 --height 720 --debug 2>/dev/null &
pid=$!
wait_for "First frame of OptionsScreen shown"
play_on 1
quiet=$(rms_of_last 1)
[ "$quiet" = "0.0000" ] || { echo "sound before the match: RMS $quiet"; kill $pid; exit 1; }

click 640 615  # the start button
wait_for "First frame of GamePlayState shown"
play_on 4  # the fade-in takes 2.3 s of it
playing=$(rms_of_last 1)
echo "music RMS after the fade-in: $playing"
awk -v r="$playing" 'BEGIN { exit !(r > 0.05) }' || { echo "the match is too quiet"; kill $pid; exit 1; }

xdotool key Escape  # back to the options screen; the music goes on
wait_for "First frame of OptionsScreen shown" 10 2
click 836 342  # music "off"
wait_for "OptionsScreen: Music off"
play_on 4  # the fade-out takes 2.3 s of it
stopped=$(rms_of_last 1)
[ "$stopped" = "0.0000" ] || { echo "the music did not fade out: RMS $stopped"; kill $pid; exit 1; }

kill -TERM $pid
status=0
wait $pid || status=$?
[ $status -eq 0 ] || { echo "exit status $status"; exit 1; }
echo "music in the match: ok"
