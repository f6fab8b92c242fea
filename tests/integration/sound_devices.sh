#!/usr/bin/env bash
# Sound output through each back end: SDL's disk driver, PortAudio on an ALSA device
# that writes to a file, PortAudio with no device at all, and a broken "Music.ogg".
# Whatever happens to the sound, the game starts, runs and quits cleanly.
source "$(dirname "$0")/common.bash" "$@"
need_display

# Runs the given program with the given arguments until its log shows $WAIT_FOR (the options screen's
# first frame when unset: sound was set up and the loading screen loaded the music) and, with
# $WAIT_FILE, until that file holds at least 16384 bytes of sound; leaves its log in $log.
run_game() {
  local program="$1"; shift
  rm -rf "$HOME" "$XDG_CONFIG_HOME"; mkdir -p "$HOME"
  [ -n "${ASOUNDRC:-}" ] && printf '%s\n' "$ASOUNDRC" > "$HOME/.asoundrc"
  "$program" --window --width 640 --height 360 --debug "$@" 2>/dev/null &
  pid=$!
  wait_for "${WAIT_FOR:-First frame of OptionsScreen shown}" 30 || { kill $pid; exit 1; }
  if [ -n "${WAIT_FILE:-}" ]; then
    for _ in $(seq 1 100); do
      [ "$(stat -c %s "$WAIT_FILE" 2>/dev/null || echo 0)" -ge 16384 ] && break
      sleep 0.1
    done
  fi
  kill -TERM $pid
  local status=0
  wait $pid || status=$?
  [ $status -eq 0 ] || { echo "exit status $status with $*"; exit 1; }
  log=$(ls "$HOME"/ZelkinDebugFile-*.txt)
  grep -q "SDL2.0Application: Event loop finished." "$log" || { echo "the loop did not run with $*"; exit 1; }
}
expect_log() { grep -qF -- "$1" "$log" || { echo "missing in the log: $1"; exit 1; }; }

# SDL writes the mixer's output to a file, in real time.
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$scratch/sdl.raw" WAIT_FILE="$scratch/sdl.raw" run_game "$game"
expect_log "SDL2.0Application: Using SDL2.0AudioDevice for sound"
expect_log "SDL2.0Application: Audio device started."
expect_log "SDL2.0Application: Audio device samplerate: 44100"
[ "$(stat -c %s "$scratch/sdl.raw")" -ge 16384 ] || { echo "SDL wrote no sound"; exit 1; }

# PortAudio on ALSA, whose default device writes to a file: the stream runs and the mixer fills it.
ASOUNDRC="pcm.!default { type file; slave.pcm \"null\"; file \"$scratch/alsa.raw\"; format \"raw\" }" \
  WAIT_FILE="$scratch/alsa.raw" run_game "$game" --audio-api ALSA
expect_log "PortAudioDevice: Using ALSA API."
expect_log "PortAudioDevice: Stream started successfully"
expect_log "SDL2.0Application: Audio device started."
[ -s "$scratch/alsa.raw" ] || { echo "PortAudio wrote no sound"; exit 1; }
rm -f "$scratch/alsa.raw"

# No sound card at all: the failure is logged and the game runs on silently.
ASOUNDRC='pcm.!default { type hw; card 7 }' run_game "$game" --audio-api ALSA
expect_log "PortAudioDevice Error: Could not open stream."
expect_log "SDL2.0Application: Could not start audio device."

# A broken music file beside the program is logged; the game runs on.
mkdir -p "$scratch/game/sounds"
cp "$game" "$scratch/game/Rumblor"
echo "not an ogg file" > "$scratch/game/sounds/Music.ogg"
SDL_AUDIODRIVER=dummy WAIT_FOR="VorbisfileLoader:" run_game "$scratch/game/Rumblor"
expect_log "VorbisfileLoader: Could not open file: $scratch/game/sounds/Music.ogg"
rm "$scratch/game/sounds/Music.ogg"
SDL_AUDIODRIVER=dummy WAIT_FOR="VorbisfileLoader:" run_game "$scratch/game/Rumblor"
expect_log "VorbisfileLoader: There was no file at: $scratch/game/sounds/Music.ogg"
echo "sound devices: ok"
