#!/usr/bin/env bash
# Prints the performance figures of the game beside their goals, all from one run:
# the match update (quiet, saturated, chaos), the saturated and quiet frame with each
# renderer and the replayed batches, the start-up time to the options screen's first
# frame (median of 5) and the peak resident memory of a four-player match.
# Usage: tools/bench.sh [build folder]   (starts its own Xvfb; takes about three minutes)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
[ -x "$build/tests/MatchBench" ] || { echo "build first: tools/build.sh"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x720x24 -noreset" "$0" "$@"
fi
echo "load before the run: $(uptime | sed 's/.*load average: //')"

"$build/tests/MatchBench" --benchmark_filter='BM_Update|BM_RendererFrame' \
  --benchmark_out="$scratch/match.json" --benchmark_out_format=json >/dev/null 2>&1 || true
# The frames again with the software rasteriser on the calling thread: CPU time then counts the
# rasterising too and depends far less on what else the machine runs than wall time does.
LP_NUM_THREADS=0 "$build/tests/MatchBench" --benchmark_filter='BM_RendererFrame/saturated:1' \
  --benchmark_out="$scratch/frame-cpu.json" --benchmark_out_format=json >/dev/null 2>&1 || true

game="$build/game/Rumblor"

# Start-up: from process start to the options screen's first frame (the game logs that moment), 5 runs.
RAW=1 tools/bench/startup.sh "$game" 5 >"$scratch/startup" || true

# Peak memory of a four-player match, with where it goes (the graphics driver's share beside ours).
echo
MEMORY_PEAK_FILE="$scratch/peak" tools/bench/memory.sh "$build" || true
peak=$(cat "$scratch/peak" 2>/dev/null || echo 0)
layerPeak=$(cat "$scratch/peak.layer" 2>/dev/null || echo 0)
echo

python3 - "$scratch/match.json" "$scratch/startup" "$peak" "$scratch/frame-cpu.json" "$layerPeak" <<'PY'
import json, os, re, statistics, sys
def medians(path):
    found = {}
    if not os.path.exists(path): return found
    for b in json.load(open(path))["benchmarks"]:
        if b.get("aggregate_name") == "median":
            # Cases with their own repetition count carry it in the name ("/repeats:5").
            found[re.sub(r"/repeats:\d+$", "", b["run_name"])] = b
    return found
results = medians(sys.argv[1])
oneThread = medians(sys.argv[4])
def ms(name, key, source=results):
    b = source.get(name)
    if not b: return float("nan")
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0}[b["time_unit"]]
    return b[key] * scale
quiet = ms("BM_Update/arena:0/fullPass:0", "cpu_time")
saturated = ms("BM_Update/arena:1/fullPass:0", "cpu_time")
chaos = ms("BM_Update/arena:2/fullPass:0", "cpu_time")
fullpass = ms("BM_Update/arena:1/fullPass:1", "cpu_time")
frame = {(s, r): ms(f"BM_RendererFrame/saturated:{s}/renderer:{r}", "real_time") for s in (0, 1) for r in (0, 1, 2)}
cpuFrame = {r: ms(f"BM_RendererFrame/saturated:1/renderer:{r}", "cpu_time", oneThread) for r in (0, 1, 2)}
startup = [float(line) for line in open(sys.argv[2]) if line.strip() and line.strip() != "timeout"]
peak = int(sys.argv[3] or 0) / 1024.0
layerPeak = int(sys.argv[5] or 0) / 1024.0
rows = [
    ("saturated update, CPU median", f"{saturated:.3f} ms", "<= 1.0 ms", saturated <= 1.0),
    ("  (full pass, for reference)", f"{fullpass:.3f} ms", "", None),
    ("quiet update, CPU median", f"{quiet * 1000:.1f} us", "<= 10 us", quiet <= 0.010),
    ("chaos update (3,000 creatures + saturated)", f"{chaos:.3f} ms", "<= 4 ms", chaos <= 4.0),
    ("saturated frame, immediate renderer", f"{frame[1, 0]:.2f} ms", "", None),
    ("saturated frame, shader renderer", f"{frame[1, 1]:.2f} ms", "< immediate (aim 0.7x)", frame[1, 1] < frame[1, 0]),
    ("  shader / immediate", f"{frame[1, 1] / frame[1, 0]:.2f}", "<= 0.7 (aim)", frame[1, 1] / frame[1, 0] <= 0.7),
    ("  shader / replayed batches", f"{frame[1, 1] / frame[1, 2]:.2f}", "<= 1.1", frame[1, 1] / frame[1, 2] <= 1.1),
    ("saturated frame on one thread, CPU: immediate", f"{cpuFrame[0]:.2f} ms", "", None),
    ("  shader renderer", f"{cpuFrame[1]:.2f} ms", "", None),
    ("  shader / immediate", f"{cpuFrame[1] / cpuFrame[0]:.2f}", "<= 0.7 (aim)", cpuFrame[1] / cpuFrame[0] <= 0.7),
    ("  shader / replayed batches", f"{cpuFrame[1] / cpuFrame[2]:.2f}", "<= 1.1", cpuFrame[1] / cpuFrame[2] <= 1.1),
    ("quiet frame, shader renderer", f"{frame[0, 1]:.2f} ms", "<= 4.8 ms (before)", frame[0, 1] <= 4.8),
    ("quiet frame, immediate renderer", f"{frame[0, 0]:.2f} ms", "", None),
    ("start-up to options screen, median of 5",
     f"{statistics.median(startup):.2f} s" if startup else "n/a", "<= 1.2 s",
     bool(startup) and statistics.median(startup) <= 1.2),
    ("peak resident memory, four-player match", f"{peak:.0f} MB", "<= 110 MB", peak <= 110),
    ("  window + GL context alone (layer-only program)", f"{layerPeak:.0f} MB", "", None),
    ("  the match beyond that", f"{peak - layerPeak:.0f} MB", "", None),
]
for what, value, goal, ok in rows:
    mark = "" if ok is None else ("  ok" if ok else "  MISSED")
    print(f"{what:46} {value:>12}   {goal}{mark}")
PY
