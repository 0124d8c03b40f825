#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs them all (or those matching $1).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLANTROVE_TESTS=OFF -DLANTROVE_BENCH=ON >/dev/null
cmake --build "$build"
filter=${1:-.}
for b in "$build"/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_filter="$filter" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
done
