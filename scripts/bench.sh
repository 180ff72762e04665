#!/usr/bin/env bash
# Runs every benchmark binary that the build produced under bench/. Without a display the
# window benchmarks run on a virtual one (Xvfb).
set -euo pipefail
build=${1:-build}
display=()
if [[ -z "${DISPLAY:-}" ]] && command -v xvfb-run >/dev/null 2>&1; then
  display=(xvfb-run -a -s "-screen 0 1280x720x24")
fi
shopt -s nullglob
for exe in "$build"/bench/bench_*; do
  [[ -x "$exe" ]] || continue
  echo "== $(basename "$exe")"
  "${display[@]}" "$exe"
done
if [[ -x "$build/bench/swarm/swarm" ]]; then
  echo "== swarm"
  "$build/bench/swarm/swarm"
fi
