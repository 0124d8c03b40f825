#!/usr/bin/env bash
# Builds everything with warnings as errors and the address+undefined sanitizers, then runs the
# whole test suite headless; then builds the project a second time with clang and runs the fuzz
# targets' corpora and a few seconds of fuzzing each (scripts/fuzz.sh). Arguments go to the
# first suite's ctest (then the fuzz run is left out, as it is with LANTROVE_FUZZ_SUITE=0).
# Exit status is the suites'.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
build="$root/build/test"
# LANTROVE_JOBS, when set, caps the build and test jobs (a machine shared with others).
jobs=${LANTROVE_JOBS:-$(nproc 2>/dev/null || echo 2)}
# Where ccache is the compiler launcher: files compiled with a precompiled header (the test
# binaries, the larger modules) are cached too. The header is always passed with -include, first,
# and ccache hashes the precompiled file itself.
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros}
# -g1 (line tables only): the sanitizers' reports keep every frame's file and line, inlined ones
# included, and the build spends a third less time than with full debug information.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DLANTROVE_WERROR=ON -DLANTROVE_SANITIZE=ON -DLANTROVE_TESTS=ON -DLANTROVE_FATAL_CHECKS=ON \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" >/dev/null
cmake --build "$build" -j "$jobs"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
# A test without a time-out of its own (the unit-test binaries) is stopped and failed after 30
# minutes instead of holding the run for ever: a test that waits on a thread or a child process
# may hang where it would otherwise fail. The slowest, test_game, takes about a minute.
ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 1800 "$@"
if [ $# -eq 0 ] && [ "${LANTROVE_FUZZ_SUITE:-1}" != 0 ]; then
  "$root/scripts/fuzz.sh"
fi
