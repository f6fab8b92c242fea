#!/usr/bin/env bash
# The game under faults a player or a packager meets: each case asserts that the game starts
# (or refuses with one clear line and a non-zero status), keeps running, logs the cause, and
# leaves the settings files whole. SIGTERM and SIGINT end it cleanly on every screen.
source "$(dirname "$0")/common.bash" "$@"
chmod 755 "$scratch"  # the cases run as "nobody" reach their folders through it
need_display
export SDL_AUDIODRIVER=dummy

fail() {
  echo "FAILED: $*"
  [ -n "${log:-}" ] && [ -f "$log" ] && grep -v $'^\t' "$log" | grep -v '^$' | tail -12
  if [ -n "${pid:-}" ] && ! kill -0 "$pid" 2>/dev/null; then
    local status=0
    wait "$pid" || status=$?
    echo "the game had ended with status $status; its standard error:"
    grep -v '^ALSA\|[Jj]ack\|^Cannot connect' "$scratch/err" 2>/dev/null | tail -5
  fi
  exit 1
}

# fresh: empty home and settings folders for the next case.
fresh() {
  rm -rf "$scratch/home" "$scratch/config" "$scratch/err"
  mkdir -p "$scratch/home" "$scratch/config"
  export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config"
  log=""
}
# log_shows <text> [seconds]: until the newest log holds the text (15 s at most); a case fails otherwise.
log_shows() { wait_for "$1" "${2:-15}" || fail "the log never showed: $1"; }
expect_log() { grep -qF -- "$1" "$log" || fail "missing in the log: $1"; }
# launch <args...>: starts the game in a window with the log on; stderr goes to $scratch/err.
launch() {
  # A script's background jobs start with SIGINT ignored: give the game the default, as a terminal would.
  "${runner[@]}" env --default-signal=INT "$game" --window --width 800 --height 450 --debug "$@" 2>"$scratch/err" &
  pid=$!
}
# stop_with <signal> [any]: the game must end cleanly, its log closed by "SDL2.0Main: Quitting."
# (with "any", by whatever the tear-down logged last).
stop_with() {
  kill -"$1" "$pid" 2>/dev/null || fail "the game had ended before SIG$1"
  local status=0
  wait "$pid" || status=$?
  [ $status -eq 0 ] || fail "exit status $status after SIG$1"
  if [ -n "$log" ] && [ -z "${2:-}" ]; then
    local last
    # A match left early still writes its replay when the play state is torn down, after the quit.
    last=$(grep -v $'^\t' "$log" | grep -v '^$' | grep -v '^GamePlayState: Replay written to ' | tail -1)
    [ "$last" = "SDL2.0Main: Quitting." ] || fail "after SIG$1 the log ends with: $last"
  fi
}
settings="$scratch/config/Rumblor!"
runner=()

# 1. SIGTERM and SIGINT on each screen; the settings files are whole afterwards.
for signal in TERM INT; do
  for screen in LoadingScreen OptionsScreen GamePlayState; do
    fresh
    launch
    log_shows "SDL2.0Application: Event loop started." 20  # the loading screen is the first state
    if [ "$screen" != LoadingScreen ]; then log_shows "First frame of OptionsScreen shown" 30; fi
    if [ "$screen" = GamePlayState ]; then
      xdotool search --sync --name '^Rumblor!$' windowfocus --sync mousemove --window %1 400 384 click 1
      log_shows "First update of GamePlayState done."
    fi
    stop_with "$signal"
    grep -q "^-w 800$" "$settings/config.txt" || fail "config.txt after SIG$signal on $screen"
    [ "$(grep -c . "$settings/keyconfig.txt")" -ge 50 ] || fail "keyconfig.txt after SIG$signal on $screen"
  done
done
echo "signals on every screen: ok"

# 2. Junk and binary settings files are read without harm and never rewritten.
fresh
mkdir -p "$settings"
head -c 3000 /dev/urandom > "$settings/config.txt"
printf '\xef\xbb\xbf-w 0\n-h -7\n-d \xff\xfe\n-a \n-oo :9000\n\x00\x01' >> "$settings/config.txt"
head -c 3000 /dev/urandom > "$settings/keyconfig.txt"
printf 'Escape\nP3Up\xc0\xaf w\n\n\n' >> "$settings/keyconfig.txt"
cp "$settings/config.txt" "$scratch/config.before"
cp "$settings/keyconfig.txt" "$scratch/keyconfig.before"
launch
log_shows "New state created: OptionsScreen" 30
stop_with TERM
cmp -s "$settings/config.txt" "$scratch/config.before" || fail "junk config.txt was changed"
cmp -s "$settings/keyconfig.txt" "$scratch/keyconfig.before" || fail "junk keyconfig.txt was changed"
echo "junk settings files: ok"

# 3. Window sides outside 1..16384 fall back to the desktop's, with a log entry.
fresh
"$game" --window --width 100000 --height 0 --debug 2>"$scratch/err" &
pid=$!
log_shows "New state created: OptionsScreen" 30
# The sides are handled before "--debug" turns the log on: the size used shows what became of them.
expect_log "SDL2.0Application: Screen width = 1280; Screen height = 720"
stop_with TERM
grep -q "^-w 100000$" "$settings/config.txt" || fail "config.txt keeps what was given"
rm -f "$HOME"/ZelkinDebugFile-*.txt
"$game" --window --debug 2>"$scratch/err" &  # the next start takes its sides from that config.txt
pid=$!
log_shows "New state created: OptionsScreen" 30
expect_log "SDL2.0Application: Screen width = 1280; Screen height = 720"
stop_with TERM
echo "window sides: ok"

# 4. A settings folder the game may not write: it runs, logs why, and writes nothing.
fresh
mkdir -p "$settings"
if [ "$(id -u)" -eq 0 ]; then
  # Root writes anywhere: the game runs as "nobody" against folders it does not own.
  cp "${XAUTHORITY:-/dev/null}" "$scratch/xauth" 2>/dev/null || true
  chmod 644 "$scratch/xauth" 2>/dev/null || true
  chown nobody "$HOME"
  runner=(setpriv --reuid=nobody --regid=nogroup --clear-groups env XAUTHORITY="$scratch/xauth")
else
  chmod 555 "$settings"
fi
launch
log_shows "New state created: OptionsScreen" 30
expect_log "UTF8File: Could not write file: $settings/config.txt"
stop_with TERM any  # the key file is written, and refused, after the last regular entry
expect_log "UTF8File: Could not write file: $settings/keyconfig.txt"
[ -z "$(ls -A "$settings")" ] || fail "files appeared in the read-only folder: $(ls -A "$settings")"

# 5. No home folder at all (HOME unset, and an account without one): no file anywhere, one line said.
fresh
if [ "$(id -u)" -eq 0 ]; then
  runner=(setpriv --reuid=nobody --regid=nogroup --clear-groups env -u HOME -u XDG_CONFIG_HOME XAUTHORITY="$scratch/xauth")
  "${runner[@]}" "$game" --window --width 800 --height 450 --debug 2>"$scratch/err" &
  pid=$!
  # Without a home folder there is no log: the window shows the game has started.
  wait_for_window 30 || fail "no window without a home folder"
  kill -0 $pid || fail "the game without a home folder ended"
  kill -TERM $pid
  status=0
  wait $pid || status=$?
  [ $status -eq 0 ] || fail "exit status $status without a home folder"
  [ "$(grep -c "no home folder" "$scratch/err")" -eq 1 ] || fail "not said once on stderr: $(cat "$scratch/err")"
  [ ! -e "/Rumblor!" ] && [ ! -e /nonexistent ] && ! ls /ZelkinDebugFile-* >/dev/null 2>&1 ||
    fail "files were written at the root"
  echo "no home folder: ok"
else
  echo "no home folder: skipped (needs root to run as an account without one)"
fi
runner=()
echo "read-only settings folder: ok"

# 6. A full disk while the settings are first written: nothing half-written stays, the next run writes them.
fresh
( trap '' XFSZ; ulimit -f 0; exec "$game" --window --width 800 --height 450 2>/dev/null ) &
pid=$!
# The log cannot be written either: the window shows the game has started, its settings written.
wait_for_window 30 || fail "no window on a full disk"
kill -0 $pid || fail "the game ended on a full disk"
stop_with TERM
[ -z "$(ls -A "$settings" 2>/dev/null)" ] || fail "a full disk left: $(ls -la "$settings")"
launch
log_shows "New state created: OptionsScreen" 30
stop_with TERM
grep -q "^-w 800$" "$settings/config.txt" || fail "config.txt not written after the full disk"
echo "full disk: ok"

# 7. Fonts and music missing or junk beside the program: it starts and runs; the causes are logged.
fresh
mkdir -p "$scratch/game/fonts" "$scratch/game/sounds"
cp "$game" "$scratch/game/Rumblor"
echo "this is not a font" > "$scratch/game/fonts/LeagueGothic-Italic.otf"
echo "not an ogg file" > "$scratch/game/sounds/Music.ogg"
game_copy="$scratch/game/Rumblor"
"$game_copy" --window --width 800 --height 450 --debug 2>"$scratch/err" &
pid=$!
log_shows "New state created: OptionsScreen" 30
expect_log "VorbisfileLoader: Could not open file: $scratch/game/sounds/Music.ogg"
expect_log "FreetypeFontAtlas: $scratch/game/fonts/LeagueGothic-Italic.otf is of an unknown format."
stop_with TERM
rm -rf "$scratch/game/fonts" "$scratch/game/sounds/Music.ogg"
fresh
env --default-signal=INT "$game_copy" --window --width 800 --height 450 --debug 2>"$scratch/err" &
pid=$!
log_shows "New state created: OptionsScreen" 30
expect_log "VorbisfileLoader: There was no file at: $scratch/game/sounds/Music.ogg"
stop_with INT
echo "fonts and music missing or junk: ok"

# 8. A sound system that cannot start: the game runs silent and logs SDL's reason; muted it opens nothing.
fresh
SDL_AUDIODRIVER=nosuchdriver launch
log_shows "New state created: OptionsScreen" 30
expect_log "SDL audio failed:"
stop_with TERM
fresh
SDL_AUDIODRIVER=nosuchdriver launch --mute
log_shows "New state created: OptionsScreen" 30
expect_log "SDL2.0Application: Muted: no audio device opened."
grep -qF "SDL audio failed" "$log" && fail "a muted game still started the sound system"
stop_with TERM
echo "bad audio driver: ok"

# 9. An OSC host that cannot be resolved: the game runs on and plays a match.
fresh
launch --oscOutput no-such-host.invalid:9000
log_shows "New state created: OptionsScreen" 30
xdotool search --sync --name '^Rumblor!$' windowfocus --sync mousemove --window %1 400 384 click 1
log_shows "First update of GamePlayState done."
sleep 1  # the match plays on for a second, its notes going nowhere
stop_with TERM
echo "unresolvable OSC host: ok"

# 10. Start-up failures end with a non-zero status and one line on standard error naming the cause.
fresh
status=0
SDL_VIDEODRIVER=nosuchdriver "$game" --window --debug 2>"$scratch/err" || status=$?
[ $status -ne 0 ] || fail "a video driver that does not exist gave status 0"
[ "$(wc -l < "$scratch/err")" -eq 1 ] && grep -q "^Rumblor!: could not start SDL: " "$scratch/err" ||
  fail "stderr was: $(cat "$scratch/err")"
log=$(ls "$HOME"/ZelkinDebugFile-*.txt)
expect_log "SDL2.0Application: Could not initialise SDL. Error: "
status=0
env -u DISPLAY -u SDL_VIDEODRIVER "$game" --window 2>"$scratch/err" || status=$?
[ $status -ne 0 ] || fail "without a display the game gave status 0"
grep -q "^Rumblor!: no display found" "$scratch/err" || fail "stderr was: $(cat "$scratch/err")"
echo "start-up failures: ok"
echo "fault matrix: ok"
