# The integration scripts' shared set-up; each script starts with
#   source "$(dirname "$0")/common.bash" "$@"
# It stops the script at the first failure, names the program under test ($game), makes a
# scratch folder ($scratch) removed on exit, and points HOME and XDG_CONFIG_HOME into it so
# the user's own settings are never touched.
set -euo pipefail
game="$1"
scratch=$(mktemp -d)
# The game ($pid, once started) and any other background job a failed script leaves running end with it.
pid=""
# stop_and_clean [pid...]: asks the processes (default: every background job) to end, newest first, waits up
# to 10 s for each (a game still writing its files on its way out would race the removal), kills what is left
# and removes the scratch folder.
stop_and_clean() {
  local pids=("$@") p i
  [ $# -gt 0 ] || mapfile -t pids < <(jobs -p)
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    p=${pids[i]}
    kill "$p" 2>/dev/null || continue
    for _ in $(seq 1 100); do kill -0 "$p" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$p" 2>/dev/null || true
  done
  rm -rf "$scratch" 2>/dev/null || { sleep 0.5; rm -rf "$scratch"; }
}
trap 'stop_and_clean' EXIT
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config"
mkdir -p "$HOME"

# need_display: the script drives a window, so it must run under xvfb-run.
need_display() { [ -n "${DISPLAY:-}" ] || { echo "needs a display (run under xvfb-run)"; exit 1; }; }

# use_settings <name>: a fresh settings folder of its own for one run of several.
use_settings() {
  export HOME="$scratch/$1/home" XDG_CONFIG_HOME="$scratch/$1/config"
  mkdir -p "$HOME"
}

# wait_for_window [seconds]: until the game's window exists (10 s at most); fails when it never comes.
wait_for_window() {
  for _ in $(seq 1 $(( ${1:-10} * 10 ))); do
    xdotool search --name '^Rumblor!$' >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# latest_log: the path of the newest debug log, or nothing.
latest_log() { ls "$HOME"/ZelkinDebugFile-*.txt 2>/dev/null | tail -1 || true; }

# wait_for <text> [seconds] [count]: until the newest log holds the text count times (1), at most
# seconds long (10), or until the game ($pid) has ended; leaves the log's path in $log. On failure it
# shows the log's last entries and returns 1.
log=""
wait_for() {
  local seconds="${2:-10}" count="${3:-1}"
  for _ in $(seq 1 $(( seconds * 10 ))); do
    log=$(latest_log)
    [ -n "$log" ] && [ "$(grep -cF -- "$1" "$log")" -ge "$count" ] && return 0
    [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null && break
    sleep 0.1
  done
  echo "the log never showed: $1"
  [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null && echo "(the game had ended)"
  [ -n "$log" ] && grep -v $'^\t' "$log" | grep -v '^$' | tail -15
  return 1
}

# last_log_entry <log>: the log's last entry (continuation lines and blank lines left out).
last_log_entry() { grep -v $'^\t' "$1" | grep -v '^$' | tail -1; }

# click <x> <y>: a left click at a point of the window.
click() { xdotool mousemove "$1" "$2"; sleep 0.1; xdotool click 1; sleep 0.2; }

# start_window_manager: full screen and focus changes need a window manager; bare Xvfb has none,
# so a small one (evilwm) is started unless one runs already; it joins $pids, which the script ends on exit.
start_window_manager() {
  wm_running && return 0
  command -v evilwm >/dev/null || { echo "needs evilwm (tools/install-deps.sh installs it)"; exit 1; }
  # -fn fixed: Xvfb has only its built-in core fonts.
  evilwm -bw 0 -fn fixed >"$scratch/wm.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 1 50); do
    wm_running && return 0
    sleep 0.1
  done
  echo "the window manager did not start:"
  cat "$scratch/wm.log"
  exit 1
}
# wm_running: a window manager announces itself on the root window (a stale note from one that died names no window).
wm_running() {
  local id
  id=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -o '0x[0-9a-f]*' || true)
  [ -n "$id" ] && xwininfo -id "$id" >/dev/null 2>&1
}
