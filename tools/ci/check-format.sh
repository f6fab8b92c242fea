#!/usr/bin/env bash
# Fails when a tracked C++ file differs from the repository's .clang-format
# (fix with: clang-format -i <file>).
set -euo pipefail
cd "$(dirname "$0")/../.."
git ls-files -z -- '*.cpp' '*.h' | xargs -0 -P"$(nproc)" -n 50 clang-format-14 --dry-run --Werror
echo "check-format: every C++ file is formatted"
