#!/usr/bin/env bash
# run_fuzz.sh TARGET CORPUS SECONDS: runs every corpus file once (a regression test), then fuzzes
# for SECONDS on a scratch copy of the corpus, so the committed corpus only grows by hand. A
# crash fails the test and leaves its input in the scratch folder, named in the output.
set -euo pipefail
target=$1
corpus=$2
seconds=$3
shopt -s nullglob
files=("$corpus"/*)
if [ ${#files[@]} -eq 0 ]; then
  echo "error: no corpus files in $corpus" >&2
  exit 1
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
echo "== ${#files[@]} corpus files"
"$target" -rss_limit_mb=2048 -timeout=20 "${files[@]}" 2>&1 | tail -n 3
[ "${PIPESTATUS[0]}" -eq 0 ] || exit 1
if [ "$seconds" -gt 0 ]; then
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/lantrove-fuzz-XXXXXX")
  mkdir "$scratch/corpus" "$scratch/found"
  cp "${files[@]}" "$scratch/corpus/"
  echo "== fuzzing for $seconds s in $scratch"
  if ! "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=20 -max_len=65536 \
      -artifact_prefix="$scratch/found/" -print_final_stats=1 "$scratch/corpus" > "$scratch/log" 2>&1; then
    tail -n 60 "$scratch/log"
    echo "error: the fuzzer found a failing input; it is in $scratch/found/ (add it to $corpus once mended)" >&2
    exit 1
  fi
  grep -E '^stat::number_of_executed_units|^#[0-9]+ *DONE' "$scratch/log" || true
  rm -rf "$scratch"
fi
