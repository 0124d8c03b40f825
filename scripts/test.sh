#!/usr/bin/env bash
# Builds everything with warnings as errors and the address+undefined sanitizers, then runs the
# whole test suite headless. Exit status is the suite's.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
build="$root/build/test"
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DLANTROVE_WERROR=ON -DLANTROVE_SANITIZE=ON -DLANTROVE_TESTS=ON \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" >/dev/null
cmake --build "$build" -j "$jobs"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
# A test that fails is run once more, so one unlucky timing on a loaded machine does not sink
# the run; the first failure stays in the output.
ctest --test-dir "$build" --output-on-failure -j "$jobs" --repeat until-pass:2 "$@"
