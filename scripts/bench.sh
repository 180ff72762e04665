#!/usr/bin/env bash
# Runs every benchmark binary that the build produced under bench/.
set -euo pipefail
build=${1:-build}
shopt -s nullglob
for exe in "$build"/bench/bench_*; do
  [[ -x "$exe" ]] || continue
  echo "== $(basename "$exe")"
  "$exe"
done
