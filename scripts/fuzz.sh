#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build (make fuzz) for a bounded time, a few at a time. Each
# starts from its seeds in tests/fuzz/corpus/<target>/ and keeps what it finds in the build
# folder, never in the tree. A line per target as it ends, then a table of executions; exits
# non-zero when any target found a fault, with the input that shows it.
#   scripts/fuzz.sh BUILD [SECONDS] [AT_ONCE]
set -uo pipefail
build=${1:-build-fuzz}
seconds=${2:-30}
at_once=${3:-$(nproc)}
root=$(cd "$(dirname "$0")/.." && pwd)
runs="$build/fuzz-runs"

shopt -s nullglob
targets=("$build"/tests/fuzz/fuzz_*)
if (( ${#targets[@]} == 0 )); then
  echo "fuzz: no targets in $build/tests/fuzz (build them with make fuzz)" >&2
  exit 1
fi

# One target: its log, its executions and its verdict in $runs/<name>/.
run_one() {
  local exe=$1 name=${1##*/fuzz_}
  local dir="$runs/$name"
  rm -rf "$dir/faults"
  mkdir -p "$dir/corpus" "$dir/faults"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$dir/faults/" "$dir/corpus" "$root/tests/fuzz/corpus/$name" >"$dir/log" 2>&1
  local rc=$?
  local executions
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log" | tail -1)
  local verdict=clean
  (( rc == 0 )) || verdict="FAULT (exit $rc; log $dir/log)"
  echo "${executions:-0}" >"$dir/executions"
  echo "$verdict" >"$dir/verdict"
  printf 'fuzz: %-16s %10s executions in %s s: %s\n' "$name" "${executions:-0}" "$seconds" "$verdict"
}

echo "fuzz: ${#targets[@]} targets, $seconds s each, $at_once at a time"
started=0
for exe in "${targets[@]}"; do
  while (( $(jobs -rp | wc -l) >= at_once )); do wait -n; done
  started=$((started + 1))
  echo "fuzz: [$started/${#targets[@]}] ${exe##*/fuzz_} started"
  run_one "$exe" &
done
wait

failed=0
printf '\n%-16s %12s %10s  %s\n' target executions "per s" result
for exe in "${targets[@]}"; do
  name=${exe##*/fuzz_}
  executions=$(cat "$runs/$name/executions")
  verdict=$(cat "$runs/$name/verdict")
  printf '%-16s %12s %10s  %s\n' "$name" "$executions" $((executions / seconds)) "$verdict"
  if [[ "$verdict" != clean ]]; then
    failed=1
    tail -n 40 "$runs/$name/log"
    for fault in "$runs/$name"/faults/*; do echo "input that shows it: $fault"; done
  fi
done
exit $failed
