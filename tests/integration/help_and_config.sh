#!/usr/bin/env bash
# "--help" prints the help, opens no window, exits 0 and logs the quit; the first run
# writes config.txt exactly, and a later run never rewrites it.
source "$(dirname "$0")/common.bash" "$@"

out=$(DISPLAY= "$game" --help --debug)
expected=$'\nRumblor!\n\nUsage:\nRumblor!.exe -help -w [val] -h [val] -win -m -d [val] -a [val] -debug -help -oo [val] -rp [val] -version\n\nFlags:'
case "$out" in "$expected"*) ;; *) echo "help text starts wrongly:"; printf '%s\n' "$out" | head -8; exit 1;; esac
[ "$(printf '%s\n' "$out" | wc -l)" -eq 15 ] || { echo "help has $(printf '%s\n' "$out" | wc -l) lines"; exit 1; }

log=$(ls "$HOME"/ZelkinDebugFile-*.txt)
grep -q "SDL2.0Main: Quitting." "$log" || { echo "no quit entry in the log"; exit 1; }
grep -q "Window constructed" "$log" && { echo "help opened a window"; exit 1; }

config="$XDG_CONFIG_HOME/Rumblor!/config.txt"
printf '\xEF\xBB\xBF-a SDL\n-d 0\n-debug 1\n-h -1\n-help 0\n-m 0\n-oo -1\n-w -1\n-win 0\n' > "$scratch/expected"
cmp "$config" "$scratch/expected" || { echo "config.txt differs:"; cat -A "$config"; exit 1; }

rm "$log"
DISPLAY= "$game" --help --width 5 >/dev/null
cmp "$config" "$scratch/expected" || { echo "config.txt was rewritten"; exit 1; }
ls "$HOME"/ZelkinDebugFile-*.txt >/dev/null 2>&1 && { echo "a log appeared without --debug"; exit 1; }
echo "help and config: ok"
