#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) over our own sources and fails on any finding.
# Needs the compile database of a configured build (tools/build.sh makes ./build); generated
# sources (the built-in pictures) are left out. Runs on every core.
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build}"
[ -f "$build/compile_commands.json" ] || { echo "no $build/compile_commands.json: build first"; exit 1; }
files=$(git ls-files -- '*.cpp' | grep -E '^(helper|platform|SDL2\.0Backend|drawing|sound|widgets|src|tests|tools)/')
# run-clang-tidy takes regular expressions: one anchored alternative per file.
pattern="$(printf '%s\n' "$files" | sed -e 's/[.+]/\\&/g' -e "s|^|^$PWD/|" -e 's/$/$/' | paste -sd'|')"
start=$(date +%s)
run-clang-tidy -quiet -p "$build" -j "$(nproc)" "$pattern" > "$build/clang-tidy.log" 2>&1 || status=$?
grep -E '(warning|error): ' "$build/clang-tidy.log" | sort -u || true
echo "clang-tidy: $(printf '%s\n' "$files" | wc -l) files in $(( $(date +%s) - start )) s"
[ "${status:-0}" -eq 0 ] || { echo "clang-tidy found problems (full output: $build/clang-tidy.log)"; exit 1; }
