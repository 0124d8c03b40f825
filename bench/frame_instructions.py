#!/usr/bin/env python3
"""Instructions per frame of a scripted run, counted by callgrind: figures that hold on a loaded
machine, where frame times do not.

  bench/frame_instructions.py [--build DIR] [--lang CODE] [--script FILE] [--top N] [--keep DIR]
  bench/frame_instructions.py --session CODE [--build DIR] [--keep DIR]

Runs the game headless at 540x960 with the software renderer and the SDL disk audio driver (sound
on) under callgrind, with one dump per frame (each call of Host::RunFrame), from a fresh data
folder. The automation commands come from --script (one per line; default: 60 frames of
start-up); --lang starts the game in that language as if chosen before. Prints the N frames with
the most instructions on the main thread (where frames run) and the total.
--session CODE runs bench/play_session.py's session instead (a first start, choosing CODE in the
language dialog, a level played to its end, screen switches) and prints the heaviest frames of
each phase. --keep DIR keeps the per-frame dumps there (cg.out.N-01 is frame N - 1) for
callgrind_annotate. The release tree from scripts/bench.sh (build/bench) is the default.
"""
import argparse
import glob
import os
import re
import subprocess
import sys
import tempfile

import session_script

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "bench"))
    parser.add_argument("--lang", default="")
    parser.add_argument("--script", default="")
    parser.add_argument("--session", default="", metavar="CODE")
    parser.add_argument("--top", type=int, default=5)
    parser.add_argument("--keep", default="")
    args = parser.parse_args()
    binary = os.path.join(args.build, "game", "lantrove")
    # Phases as (name, first frame, last frame); frames past the last are the quit.
    phases = []
    if args.session:
        lines = []
        frame = 0
        for name, commands in session_script.phases(os.path.join(args.build, "tools", "lantrove-content"),
                                                    args.session):
            first = frame + 1
            for command in commands:
                frame += session_script.frames_of(command)
            lines += commands
            phases.append((name, first, frame))
        script = "\n".join(lines) + "\n"
    else:
        script = open(args.script).read() if args.script else "frames 60\n"
    if not script.rstrip().endswith("quit"):
        script = script.rstrip("\n") + "\nquit\n"
    with tempfile.TemporaryDirectory() as work:
        out = args.keep or work
        os.makedirs(out, exist_ok=True)
        for old in glob.glob(f"{out}/cg.out*"):
            os.remove(old)
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE="/dev/null",
                   LANTROVE_ASSETS=os.path.join(ROOT, "assets"))
        command = ["valgrind", "--tool=callgrind", "--separate-threads=yes",
                   "--dump-before=Platform::Host::Host::RunFrame*",
                   f"--callgrind-out-file={out}/cg.out", binary, "--headless", "--automation", "--data-dir",
                   os.path.join(work, "data"), "--size", "540x960"]
        if args.lang:
            command += ["--lang", args.lang]
        run = subprocess.run(command, input=script, capture_output=True, text=True, env=env)
        if run.returncode != 0:
            sys.exit(f"the run failed:\n{run.stderr[-2000:]}")
        frames = []
        # The main thread's dumps only (cg.out.N-01): the mixer's thread decodes and mixes
        # beside the frames, in no frame's time.
        for path in glob.glob(f"{out}/cg.out.*-01"):
            number = int(path.rsplit(".", 1)[1].split("-")[0])
            with open(path) as f:
                text = f.read()
            m = re.search(r"^(?:summary|totals): (\d+)", text, re.M)
            if m:
                frames.append((number, int(m.group(1))))
    frames.sort()
    # Dump n holds what ran since dump n - 1: dump 1 is start-up before the first frame, dump
    # n + 1 is frame n.
    per_frame = [(n - 1, ir) for n, ir in frames if n >= 2]
    label = args.session or args.lang or "default"
    print(f"lang {label}: {len(per_frame)} frames, {sum(ir for _, ir in per_frame) / 1e6:.1f} M "
          f"instructions in all")
    if not phases:
        phases = [("all", 1, len(per_frame))]
    for name, first, last in phases:
        inside = [f for f in per_frame if first <= f[0] <= last]
        top = sorted(inside, key=lambda f: -f[1])[: args.top]
        print(f"  {name} (frames {first}-{last}): " +
              ", ".join(f"frame {frame} {ir / 1e6:.1f} M" for frame, ir in top))


if __name__ == "__main__":
    main()
