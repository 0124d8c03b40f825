#!/usr/bin/env python3
"""Instructions per frame of a scripted run, counted by callgrind: figures that hold on a loaded
machine, where frame times do not.

  bench/frame_instructions.py [--build DIR] [--lang CODE] [--script FILE] [--top N]

Runs the game headless at 540x960 with the software renderer and the SDL disk audio driver (sound
on) under callgrind, with one dump per frame (each call of Host::RunFrame), from a fresh data
folder. The automation commands come from --script (one per line; default: 60 frames of
start-up); --lang starts the game in that language as if chosen before. Prints the N frames with
the most instructions on the main thread (where frames run) and the total.
The release tree from scripts/bench.sh (build/bench) is the default.
"""
import argparse
import glob
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "bench"))
    parser.add_argument("--lang", default="")
    parser.add_argument("--script", default="")
    parser.add_argument("--top", type=int, default=5)
    args = parser.parse_args()
    binary = os.path.join(args.build, "game", "lantrove")
    script = open(args.script).read() if args.script else "frames 60\n"
    if not script.rstrip().endswith("quit"):
        script = script.rstrip("\n") + "\nquit\n"
    with tempfile.TemporaryDirectory() as work:
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE="/dev/null",
                   LANTROVE_ASSETS=os.path.join(ROOT, "assets"))
        command = ["valgrind", "--tool=callgrind", "--separate-threads=yes",
                   "--dump-before=Platform::Host::Host::RunFrame*",
                   f"--callgrind-out-file={work}/cg.out", binary, "--headless", "--automation", "--data-dir",
                   os.path.join(work, "data"), "--size", "540x960"]
        if args.lang:
            command += ["--lang", args.lang]
        run = subprocess.run(command, input=script, capture_output=True, text=True, env=env)
        if run.returncode != 0:
            sys.exit(f"the run failed:\n{run.stderr[-2000:]}")
        frames = []
        # The main thread's dumps only (cg.out.N-01): the mixer's thread decodes and mixes
        # beside the frames, in no frame's time.
        for path in glob.glob(f"{work}/cg.out.*-01"):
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
    top = sorted(per_frame, key=lambda f: -f[1])[: args.top]
    print(f"lang {args.lang or 'default'}: {len(per_frame)} frames, {sum(ir for _, ir in per_frame) / 1e6:.1f} M "
          f"instructions in all")
    for frame, ir in top:
        print(f"  frame {frame:4}: {ir / 1e6:8.2f} M instructions")


if __name__ == "__main__":
    main()
