#!/usr/bin/env bash
# The mixer's threaded tests under ThreadSanitizer: the audio thread, the loader thread and the
# main thread share the voices, and a data race between them fails the run.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/install-deps.sh
source tools/ccache-launcher.bash
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUMBLOR_TSAN=ON "${launcher[@]}" >/dev/null
cmake --build build-tsan -j"$(nproc)" --target mixer_thread_tests
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1"
# Each test runs a few times: a race shows only when the threads happen to meet.
build-tsan/tests/mixer_thread_tests --gtest_repeat=3 --gtest_brief=1
