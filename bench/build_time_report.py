#!/usr/bin/env python3
"""Sums a build_time.sh compile log: CPU seconds by phase and the slowest files.

  build_time_report.py CPU_LOG [COUNT]

Each line of the log is one compile: user and system seconds, peak memory in KB and the output
file. scripts/test.sh builds twice (build/test with gcc, then build/fuzz with clang); the second
build starts at the first output that repeats.
"""
import collections
import sys


def read(path):
    rows = []
    for line in open(path):
        parts = line.split()
        if len(parts) < 4:
            continue
        try:
            rows.append((float(parts[0]) + float(parts[1]), int(parts[2]) // 1024, parts[3]))
        except ValueError:
            continue
    seen = set()
    for i, (_, _, out) in enumerate(rows):
        if out in seen:
            return rows[:i], rows[i:]
        seen.add(out)
    return rows, []


def phase(out):
    parts = out.split("/")
    if out.startswith("tests/CMakeFiles/") and len(parts) > 2:
        return "tests: " + parts[2].removesuffix(".dir")
    if out.startswith("tests/fuzz/"):
        return "fuzz targets"
    return parts[0]


def main():
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 12
    for name, rows in zip(("gcc build (build/test)", "clang build (build/fuzz)"), read(sys.argv[1])):
        total = sum(r[0] for r in rows)
        print(f"{name}: {len(rows)} compiles, {total:.0f} CPU s")
        by_phase = collections.Counter()
        files = collections.Counter()
        for seconds, _, out in rows:
            by_phase[phase(out)] += seconds
            files[phase(out)] += 1
        for key, seconds in by_phase.most_common():
            print(f"  {seconds:7.1f} s {files[key]:4d} files  {key}")
        print("  slowest:")
        for seconds, megabytes, out in sorted(rows, reverse=True)[:count]:
            print(f"  {seconds:7.1f} s {megabytes:5d} MB  {out}")


if __name__ == "__main__":
    main()
