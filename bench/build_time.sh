#!/usr/bin/env bash
# The clean build and the whole suite as a fresh machine runs them: clones the repository's HEAD
# into a scratch folder and runs scripts/test.sh there with ccache off, each compile wrapped in
# /usr/bin/time, then prints the wall time, the CPU seconds by phase and the slowest files
# (bench/build_time_report.py).
#   bench/build_time.sh [CORES]   CORES (for example 0,1) pins the run with taskset, so that the
#                                 build and the tests use as many jobs as those cores.
# The machine's load average before and after is printed too: other work on the same cores
# lengthens the wall time, and even the CPU seconds grow a little under heavy load. The clone and
# its builds are removed afterwards; the logs stay in the scratch folder, whose name is printed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/lantrove-build-time-XXXXXX")
git clone -q "$root" "$work/src"
cat > "$work/timed" <<'WRAP'
#!/usr/bin/env bash
out=""
prev=""
for a in "$@"; do
  [ "$prev" = "-o" ] && out=$a
  prev=$a
done
exec /usr/bin/time -a -o "$LANTROVE_CPU_LOG" -f "%U %S %M $out" "$@"
WRAP
chmod +x "$work/timed"
unset CMAKE_C_COMPILER_LAUNCHER
export CMAKE_CXX_COMPILER_LAUNCHER="$work/timed" LANTROVE_CPU_LOG="$work/cpu.log" CCACHE_DISABLE=1
pin=()
if [ $# -gt 0 ]; then
  pin=(taskset -c "$1")
  unset LANTROVE_JOBS
fi
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
status=0
/usr/bin/time -f "wall %e s, CPU %U s user + %S s system" -o "$work/total" \
  "${pin[@]}" "$work/src/scripts/test.sh" > "$work/test.log" 2>&1 || status=$?
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "scripts/test.sh: exit status $status, $(tr '\n' ' ' < "$work/total")"
if [ "$status" -ne 0 ]; then
  tail -n 30 "$work/test.log"
fi
grep -E 'Total Test time' "$work/test.log" | sed 's/^/  ctest: /' || true
[ -s "$work/cpu.log" ] && python3 "$root/bench/build_time_report.py" "$work/cpu.log"
# The two build folders take some gigabytes: only the logs stay.
rm -rf "$work/src"
echo "logs: $work"
exit $status
