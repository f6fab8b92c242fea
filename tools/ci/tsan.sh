#!/usr/bin/env bash
# The threaded tests under ThreadSanitizer: the mixer's audio, loader and main threads share the
# voices, and the start-up thread hands pictures, sounds and fonts to the main thread; a data race
# between them fails the run.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/install-deps.sh
source tools/ccache-launcher.bash
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUMBLOR_TSAN=ON "${launcher[@]}" >/dev/null
cmake --build build-tsan -j"$(nproc)" --target mixer_thread_tests preloader_thread_tests
# SDL is not built with ThreadSanitizer, so the locks inside it are invisible: its cache of pixel
# formats, shared by pictures decoded on two threads, would show as races inside SDL. The
# allocations SDL makes are left out; races in our code on SDL's threads are still found.
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ignore_noninstrumented_modules=1"
# Each test runs a few times: a race shows only when the threads happen to meet.
build-tsan/tests/mixer_thread_tests --gtest_repeat=3 --gtest_brief=1
build-tsan/tests/preloader_thread_tests --gtest_repeat=3 --gtest_brief=1
