#!/usr/bin/env bash
# Builds the fuzz targets with clang (build/fuzz) and then either
#   scripts/fuzz.sh              runs them as the test command does: each target's corpus once,
#                                then a few seconds of fuzzing (ctest in build/fuzz);
#   scripts/fuzz.sh NAME SECONDS fuzzes one target (json, player_records, short_merge,
#                                level_progress, level_pack, remote_config, notifications,
#                                window_settings, mediation, server_envelope, server_requests)
#                                for longer. New inputs that reach new code are added to a scratch
#                                copy; an input that crashes is written into tests/fuzz/corpus/NAME/,
#                                so it becomes a regression test once the fault is mended.
# The build is the fuzz targets and the modules they link (the platform, the framework and the
# game's lower modules) with clang and the address and undefined-behaviour sanitizers, so those
# also keep building with a second compiler; LANTROVE_FUZZ_ALL=1 builds the whole project.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
build="$root/build/fuzz"
jobs=${LANTROVE_JOBS:-$(nproc 2>/dev/null || echo 2)}
CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DLANTROVE_WERROR=ON -DLANTROVE_FUZZ=ON -DLANTROVE_TESTS=OFF -DLANTROVE_FATAL_CHECKS=ON -DLANTROVE_PCH=OFF \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" >/dev/null
if [ "${LANTROVE_FUZZ_ALL:-0}" != 0 ]; then
  cmake --build "$build" -j "$jobs"
else
  cmake --build "$build" -j "$jobs" --target fuzz_targets
fi
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
if [ $# -eq 0 ]; then
  exec ctest --test-dir "$build" --output-on-failure -j "$jobs"
fi
name=$1
seconds=${2:-60}
target="$build/tests/fuzz/fuzz_$name"
corpus="$root/tests/fuzz/corpus/$name"
[ -x "$target" ] || { echo "error: no fuzz target named $name" >&2; exit 2; }
scratch=$(mktemp -d "${TMPDIR:-/tmp}/lantrove-fuzz-XXXXXX")
cp "$corpus"/* "$scratch/"
echo "fuzzing $name for $seconds s; the grown corpus is in $scratch"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
"$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=20 -max_len=65536 \
  -artifact_prefix="$corpus/" -print_final_stats=1 "$scratch"
