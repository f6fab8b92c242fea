#!/usr/bin/env bash
# Builds the unit tests with AddressSanitizer and UndefinedBehaviorSanitizer and runs them.
# Leak reports are off: the audio and GL drivers that SDL loads at run time keep
# allocations of their own until exit.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
source tools/ccache-launcher.bash
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DRUMBLOR_SANITIZE=ON "${launcher[@]}" >/dev/null
cmake --build build-sanitize -j"$(nproc)" --target unit_tests
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/config"
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
build-sanitize/tests/unit_tests --gtest_brief=1
