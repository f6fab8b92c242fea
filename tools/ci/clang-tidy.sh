#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) over the application layer and the game and fails
# on any finding. Needs the compile database of a configured build (tools/build.sh makes ./build).
# Tests, tools and generated sources (the built-in pictures) are left out to keep CI within its
# time (about 10 CPU minutes: 5 on 2 idle cores); their headers from the layer and the game are still checked.
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build}"
[ -f "$build/compile_commands.json" ] || { echo "no $build/compile_commands.json: build first"; exit 1; }
files=$(git ls-files -- '*.cpp' | grep -E '^(helper|platform|SDL2\.0Backend|drawing|sound|widgets|src)/')
# run-clang-tidy takes regular expressions: one anchored alternative per file.
pattern="$(printf '%s\n' "$files" | sed -e 's/[.+]/\\&/g' -e "s|^|^$PWD/|" -e 's/$/$/' | paste -sd'|')"
start=$(date +%s)
run-clang-tidy -quiet -p "$build" -j "$(nproc)" "$pattern" > "$build/clang-tidy.log" 2>&1 || status=$?
sed 's/\x1b\[[0-9;]*m//g' "$build/clang-tidy.log" | grep -E '(warning|error): ' | sort -u || true
echo "clang-tidy: $(printf '%s\n' "$files" | wc -l) files in $(( $(date +%s) - start )) s"
[ "${status:-0}" -eq 0 ] || { echo "clang-tidy found problems (full output: $build/clang-tidy.log)"; exit 1; }
