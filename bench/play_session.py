#!/usr/bin/env python3
"""A scripted play session through the automation driver, for side-by-side comparisons.

  bench/play_session.py [--build DIR] [--lang CODE ...] [--runs N] [--memory] [--mappings N] [--levels N]

For each language, from a fresh data folder, headless at 540x960 with the software renderer and
a sound device that plays into /dev/null (SDL's disk driver): start, choose the language in the
first-start dialog, Play, finish pack 0 level 0 by typing its words, home from the completion
dialog, then switch between the level list and the game screen three times. Prints, per
language, a histogram of the frame times (the whole frame: events, update, draw; measured inside
the process), their median, p99 and worst, the p99 of the update alone (the application's step,
without drawing), the worst frame of each phase, and the process's peak
resident memory (VmHWM); with --memory also the peak after each phase and what is resident at
the end by kind of mapping (heap, other anonymous memory, the executable, shared libraries,
other files); --mappings N also the N files mapped in with the most resident memory at the end
(shared libraries and the executable), each with how much of it is written to (relocations and
data: private to the process) and the number of shared libraries. --levels N then plays levels 1 to N-1 of the pack as well and prints the resident
memory after each (memory that grows level by level is a leak). The release tree from
scripts/bench.sh (build/bench) is the default.
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile

import session_script

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LANGS = session_script.LANGS
BINS = [1, 2, 4, 8, 16.7, 33, 100]  # upper edges in ms; the last bin is everything above


class Game:
    def __init__(self, binary, data, log):
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE="/dev/null",
                   LANTROVE_ASSETS=os.path.join(ROOT, "assets"))
        self._log = open(log, "ab")
        self.proc = subprocess.Popen([binary, "--headless", "--automation", "--data-dir", data, "--size", "540x960"],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self._log, text=True,
                                     env=env)

    def send(self, command):
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        line = self.proc.stdout.readline()
        if not line:
            sys.exit(f"the game ended while answering '{command}'")
        answer = json.loads(line)
        if not answer.get("ok"):
            sys.exit(f"'{command}' failed: {line.strip()}")
        return answer

    def frames(self, n):
        self.send(f"frames {n}")

    def _status_mb(self, field):
        """The MiB the kernel's status file gives for `field` (VmHWM, VmRSS), NaN if absent."""
        with open(f"/proc/{self.proc.pid}/status") as f:
            for line in f:
                if line.startswith(field + ":"):
                    return int(line.split()[1]) / 1024
        return float("nan")

    def peak_rss_mb(self):
        return self._status_mb("VmHWM")

    def rss_mb(self):
        return self._status_mb("VmRSS")

    def resident_by_kind(self):
        """Resident MiB now by kind of mapping: heap, other anonymous memory (large allocations,
        thread stacks, other threads' arenas), the game's executable, shared libraries, other files."""
        kinds = {"heap": 0, "anon": 0, "exe": 0, "libs": 0, "files": 0}
        exe = os.path.realpath(f"/proc/{self.proc.pid}/exe")
        kind = "anon"
        with open(f"/proc/{self.proc.pid}/smaps") as f:
            for line in f:
                parts = line.split()
                if not parts[0].endswith(":"):
                    name = parts[5] if len(parts) > 5 else ""
                    kind = ("heap" if name == "[heap]" else "exe" if name == exe else
                            "libs" if ".so" in name else "files" if name.startswith("/") else "anon")
                elif parts[0] == "Rss:":
                    kinds[kind] += int(parts[1]) / 1024
        return kinds

    def resident_by_file(self):
        """Resident and privately written KiB now per mapped file."""
        files = {}
        name = ""
        with open(f"/proc/{self.proc.pid}/smaps") as f:
            for line in f:
                parts = line.split()
                if not parts[0].endswith(":"):
                    name = parts[5] if len(parts) > 5 and parts[5].startswith("/") else ""
                elif name and parts[0] in ("Rss:", "Private_Dirty:"):
                    rss, dirty = files.get(name, (0, 0))
                    files[name] = (rss + int(parts[1]), dirty) if parts[0] == "Rss:" else (rss, dirty + int(parts[1]))
        return files

    def quit(self):
        self.proc.stdin.write("quit\n")
        self.proc.stdin.flush()
        self.proc.wait(timeout=120)
        self._log.close()


def session(binary, content, lang, work, levels=1):
    """Runs the session; answers the frame times of each phase, the peak memory, the sound state."""
    log = os.path.join(work, f"{lang}.log")
    game = Game(binary, os.path.join(work, lang), log)
    phases = {}
    updates = []
    peaks = {}
    for name, commands in session_script.phases(content, lang):
        for command in commands:
            game.send(command)
        times = game.send("frametimes")
        phases[name] = times["ms"]
        updates += times.get("update", [])  # older trees time only the whole frame
        peaks[name] = game.peak_rss_mb()
    rss = game.peak_rss_mb()
    resident = game.resident_by_kind()
    files = game.resident_by_file()
    # Further levels of the pack, one after the other: memory that grows per level is a leak.
    after_levels = []
    for n in range(1, levels):
        game.send("click Canvas/Screens/SelectLevel/Play/Image")
        game.frames(60)
        for word in session_script.level_words(content, lang, n):
            game.send(f"text {word.lower()}")
            game.frames(2)
            game.send("key return")
            game.frames(30)
        game.frames(240)
        game.send("click Canvas/Dialogs/SimpleCompleteLevel/Content/Buttons/Home/Image")
        game.frames(60)
        after_levels.append(game.rss_mb())
    game.quit()
    with open(log, errors="replace") as f:
        audio = "no sound device" if "No audio" in f.read() else "sound on"
    return phases, updates, rss, audio, peaks, resident, after_levels, files


def p99(sorted_times):
    return sorted_times[min(len(sorted_times) - 1, int(0.99 * len(sorted_times)))] if sorted_times else float("nan")


def histogram(times):
    counts = [0] * (len(BINS) + 1)
    for t in times:
        i = 0
        while i < len(BINS) and t > BINS[i]:
            i += 1
        counts[i] += 1
    edges = ["<=%g" % b for b in BINS] + [">%g" % BINS[-1]]
    return " ".join(f"{e}:{c}" for e, c in zip(edges, counts))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "bench"))
    parser.add_argument("--lang", nargs="*", default=LANGS)
    parser.add_argument("--runs", type=int, default=1)
    parser.add_argument("--levels", type=int, default=1,
                        help="levels of pack 0 to play in all; the resident memory after each one past the first")
    parser.add_argument("--memory", action="store_true",
                        help="also the peak after each phase and the resident memory by kind at the end")
    parser.add_argument("--mappings", type=int, default=0,
                        help="also the N mapped files with the most resident memory at the end")
    args = parser.parse_args()
    binary = os.path.join(args.build, "game", "lantrove")
    content = os.path.join(args.build, "tools", "lantrove-content")
    print(f"load average {os.getloadavg()[0]:.1f}")
    print("lang  frames  median_ms  p99_ms  worst_ms  update_p99_ms  peak_rss_MiB  histogram_ms  "
          "worst frame per phase (ms)")
    for lang in args.lang:
        for _ in range(args.runs):
            with tempfile.TemporaryDirectory() as work:
                phases, updates, rss, audio, peaks, resident, after_levels, files = session(
                        binary, content, lang, work, args.levels)
            times = sorted(t for p in phases.values() for t in p)
            updates.sort()
            worst = ", ".join(f"{name} {max(p):.1f}" for name, p in phases.items() if p)
            print(f"{lang:4}  {len(times):6}  {statistics.median(times):9.2f}  {p99(times):6.2f}  {times[-1]:8.2f}  "
                  f"{p99(updates):13.2f}  {rss:12.1f}  {histogram(times)}  {worst}  ({audio})", flush=True)
            if args.memory:
                print("      peak RSS after each phase (MiB): " +
                      ", ".join(f"{name} {mb:.1f}" for name, mb in peaks.items()))
                print("      resident at the end by kind (MiB): " +
                      ", ".join(f"{kind} {mb:.1f}" for kind, mb in resident.items()), flush=True)
            if args.mappings:
                libraries = sum(1 for name in files if ".so" in name)
                print(f"      {libraries} shared libraries; the most resident files (MiB resident / written): " +
                      ", ".join(f"{os.path.basename(name)} {rss / 1024:.2f}/{dirty / 1024:.2f}" for name, (rss, dirty)
                                in sorted(files.items(), key=lambda kv: -kv[1][0])[:args.mappings]), flush=True)
            if after_levels:
                print("      resident after each further level (MiB): " +
                      " ".join(f"{mb:.1f}" for mb in after_levels), flush=True)

if __name__ == "__main__":
    main()
