#!/usr/bin/env bash
# Prints where the resident memory of a four-player match goes: the peak (VmHWM) and, at the
# sample with the most resident memory, the mappings grouped by who owns them. The same groups
# are measured for the application layer's smallest program (one window and GL context at the
# same size, drawing a rectangle), so the graphics driver's and windowing's share shows beside ours.
# Usage: tools/bench/memory.sh [build folder]   (starts its own Xvfb; about half a minute)
# With MEMORY_PEAK_FILE set, the match's peak in kB is written there and the small program's
# beside it with '.layer' appended (tools/bench.sh reads both).
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build}"
[ -x "$build/game/Rumblor" ] || { echo "build first: tools/build.sh"; exit 1; }
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x720x24 -noreset" "$0" "$@"
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" SDL_AUDIODRIVER=dummy
mkdir -p "$HOME"

wait_log() {  # wait_log <text> <seconds>: waits until the game's log holds the text
  local deadline=$((SECONDS + $2))
  until grep -qsF -- "$1" "$HOME"/ZelkinDebugFile-*.txt; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.05
  done
}
# sample <pid> <seconds> <out>: copies smaps every half second, keeping the copy with the most resident memory.
sample() {
  local pid=$1 end=$((SECONDS + $2)) best=0 rss
  while [ $SECONDS -lt $end ] && kill -0 "$pid" 2>/dev/null; do
    if cp "/proc/$pid/smaps" "$scratch/now" 2>/dev/null; then
      rss=$(awk '/^Rss:/ {s += $2} END {print s + 0}' "$scratch/now")
      if [ "$rss" -gt "$best" ]; then best=$rss; cp "$scratch/now" "$3"; fi
    fi
    grep -s '^VmHWM' "/proc/$pid/status" | awk '{print $2}' >"$3.hwm" || true
    sleep 0.5
  done
}

# The match: the same as tools/bench.sh's, four players, two of them driving and firing from the keyboard.
"$build/game/Rumblor" --window --width 1280 --height 720 --debug >/dev/null 2>&1 &
pid=$!
wait_log "New state created: OptionsScreen" 30 || true
sleep 0.5
xdotool mousemove 640 615 click 1
wait_log "New state created: GamePlayState" 30 || true
xdotool keydown w keydown c keydown Up keydown KP_7 2>/dev/null || true
sample $pid 5 "$scratch/match"
xdotool keyup w keyup c keyup Up keyup KP_7 2>/dev/null || true
kill -TERM $pid 2>/dev/null; wait $pid 2>/dev/null || true

# The smallest program on the same layer: window, GL context and shader renderer, one rectangle a frame.
LAYER_ONLY_FRAMES=100000 "$build/tests/layer_only_program" --window --width 1280 --height 720 --mute \
  >/dev/null 2>&1 &
pid=$!
sleep 1
sample $pid 3 "$scratch/layer"
kill -TERM $pid 2>/dev/null; wait $pid 2>/dev/null || true

if [ -n "${MEMORY_PEAK_FILE:-}" ]; then
  cp "$scratch/match.hwm" "$MEMORY_PEAK_FILE"
  cp "$scratch/layer.hwm" "$MEMORY_PEAK_FILE.layer"
fi
python3 - "$scratch/match" "$scratch/layer" <<'PY'
import re, sys
# Mapping name -> group. Libraries the Mesa software renderer loads (and LLVM's own) are the driver's.
DRIVER = re.compile(r"(libLLVM|/dri/|swrast|libgallium|libGLX|libGL\.|libEGL|libglapi|libGLdispatch|libOpenGL|"
                    r"libdrm|libgbm|libz3|libelf|libsensors|libxml2|libedit|libffi|libtinfo|libicu|libvulkan|"
                    r"libLTO|libclang)")
WINDOW = re.compile(r"(libSDL2|libX|libxcb|libxkb|libwayland|libdecor|libdbus|libudev|libsystemd|libpulse|"
                    r"libasound|libportaudio|libjack|libsndfile)")
def group(name, program):
    if name in ("[heap]", ""): return "anonymous memory (malloc heap, driver heaps, thread stacks)"
    if name.startswith("[stack"): return "main stack"
    if name.startswith("[") : return "kernel pages ([vdso], [vvar])"
    if name.startswith(("/memfd:", "/dev/shm", "/SYSV", "/dev/dri")) or "(deleted)" in name:
        return "shared memory (X images, memfd)"
    if name == program or name.endswith(("/Rumblor", "/layer_only_program")): return "the program itself"
    if DRIVER.search(name): return "graphics driver libraries (Mesa, LLVM)"
    if WINDOW.search(name): return "window, input and sound libraries (SDL, X, audio)"
    if ".so" in name: return "other libraries (C++, FreeType, Vorbis, ...)"
    return "other mapped files (fonts, locale, shader cache)"
def read(path):
    groups, name = {}, ""
    try:
        lines = open(path).read().splitlines()
    except FileNotFoundError:
        return groups, 0
    for line in lines:
        parts = line.split()
        if re.match(r"^[0-9a-f]+-[0-9a-f]+ ", line):
            name = parts[5] if len(parts) > 5 else ""
            if len(parts) > 6: name += " " + " ".join(parts[6:])
        elif parts and parts[0] == "Rss:":
            g = group(name, "")
            groups[g] = groups.get(g, 0) + int(parts[1])
    try:
        hwm = int(open(path + ".hwm").read().strip() or 0)
    except (FileNotFoundError, ValueError):
        hwm = 0
    return groups, hwm
match, matchPeak = read(sys.argv[1])
layer, layerPeak = read(sys.argv[2])
mb = lambda kb: f"{kb / 1024:8.1f}"
print(f"{'resident memory, MB':58} {'match':>8} {'layer':>8} {'match-layer':>11}")
for g in sorted(set(match) | set(layer), key=lambda g: -match.get(g, 0)):
    m, l = match.get(g, 0), layer.get(g, 0)
    print(f"{g:58} {mb(m)} {mb(l)} {mb(m - l):>11}")
tm, tl = sum(match.values()), sum(layer.values())
print(f"{'total at the sample with the most':58} {mb(tm)} {mb(tl)} {mb(tm - tl):>11}")
print(f"{'peak (VmHWM)':58} {mb(matchPeak)} {mb(layerPeak)} {mb(matchPeak - layerPeak):>11}")
PY
