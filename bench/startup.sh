#!/usr/bin/env bash
# Start-up to the first presented frame, and idle CPU at a still screen, under a virtual
# display: the game against a bare SDL window. Needs the release build of scripts/bench.sh and
# the packages xvfb and hyperfine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build/bench}
game="$build/game/lantrove"
bare="$build/bench/bench_bare_window"
scene=${SCENE:-}
run() {
  xvfb-run -a -s "-screen 0 1080x1920x24" bash -c "$*"
}
echo "== start-up to first presented frame (software framebuffer path)"
run "hyperfine -N --warmup 2 --runs 15 '$bare --software' '$game --software --frames 1 $scene --data-dir /tmp/lantrove-bench'"
echo "== peak memory (KB)"
run "/usr/bin/time -f 'bare %M' $bare --software; /usr/bin/time -f 'game %M' $game --software --frames 1 $scene --data-dir /tmp/lantrove-bench" 2>&1 | grep -E '^(bare|game) '
echo "== idle CPU over 10 s at a still screen"
run "$game --software $scene --data-dir /tmp/lantrove-bench & pid=\$!; sleep 3; a=\$(awk '{print \$14+\$15}' /proc/\$pid/stat); sleep 10; b=\$(awk '{print \$14+\$15}' /proc/\$pid/stat); kill \$pid; awk -v t=\$((b-a)) 'BEGIN { printf \"cpu: %d ticks in 10 s = %.1f%% of one core\\n\", t, t / 10 }'"
