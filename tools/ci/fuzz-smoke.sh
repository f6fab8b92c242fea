#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) and runs each
# for a short, fixed time from its seed corpus. A crash, a hang, a leak or a sanitizer report fails.
# FUZZ_SECONDS sets the time per target (default 20).
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/install-deps.sh
source tools/ccache-launcher.bash
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DRUMBLOR_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
cmake --build build-fuzz -j"$(nproc)"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
for target in settings utf8 osc text image vorbis replay net; do
  mkdir -p "$scratch/$target"
  # Shared replays run to megabytes; the replay target explores inputs up to 64 KB (its largest seed is 45 KB).
  extra=()
  [ "$target" = replay ] && extra=(-max_len=65536)
  # New inputs go to the scratch folder; the seeds in the repository stay as they are.
  build-fuzz/tests/fuzz/fuzz_$target -max_total_time="${FUZZ_SECONDS:-20}" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "${extra[@]}" "$scratch/$target" "tests/fuzz/corpus/$target" > "$scratch/$target.log" 2>&1 || {
    tail -40 "$scratch/$target.log"
    echo "fuzz target $target failed"
    exit 1
  }
  echo "fuzz_$target: $(grep -o 'stat::number_of_executed_units: [0-9]*' "$scratch/$target.log" | grep -o '[0-9]*$') runs, no finding"
done
