#!/usr/bin/env python3
"""Renders every screen and dialog of the game headless, in both themes and at several window
sizes, through the automation driver, and puts them on one contact sheet.

  screenshots.py --bin LANTROVE --out DIR [--sizes 540x960,1080x1920,1600x900]
                 [--themes light,dark] [--check] [--no-sheet]

Each theme and size is one run of the game from a fresh data folder (the theme set in its
preferences before the start), walking the steps in SHOTS: the first start's language dialog,
the select-level screen, the game screen, the dialogs opened from it. A step whose control is
not on screen (a screen that does not exist yet) is skipped with a note. Pictures are
DIR/<theme>-<size>-<step>.png; the contact sheet DIR/contact-sheet.png (ImageMagick montage).

--check (the test suite's smoke run) fails when a picture is blank, shows only a handful of
distinct colours, or a run's log holds an error line. Exit status 0 when all is well.
"""
import argparse
import json
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
import e2echeck  # noqa: E402  (the PNG reader and the log check of the end-to-end tests)

THEMES = {"light": 0, "dark": 1}
# A screen that draws its design shows far more colours than this (gradients, anti-aliased
# shapes and text); a failed draw shows a flat colour or two.
MIN_COLOURS = 24

# Each step: a name, the automation commands that lead to it, and the object that must be on
# screen for the step to run (None: always). "shot" takes the picture.
SHOTS = [
    ("language", ["frames 240"], None),
    ("select", ["click Canvas/Dialogs/Language/Container/en/Image", "frames 5",
                "click Canvas/Dialogs/Language/Container/Close/Image", "frames 45"], None),
    ("game", ["click Canvas/Screens/SelectLevel/Play/Image", "frames 70"], None),
    # The same non-word twice: the rejection shakes, then the simple dialog explains.
    ("dialog-not-a-word", ["text uyr", "key return", "frames 40", "text uyr", "key return", "frames 50"], None),
    ("game-found-word", ["key escape", "frames 40", "text our", "key return", "frames 60"], None),
]


class Game:
    def __init__(self, binary, data, size, log):
        self._log = open(log, "ab")
        self.proc = subprocess.Popen([binary, "--headless", "--automation", "--data-dir", data, "--size", size],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self._log, text=True)

    def send(self, command):
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        line = self.proc.stdout.readline()
        if not line:
            raise RuntimeError(f"the game ended while answering '{command}'")
        answer = json.loads(line)
        if not answer.get("ok"):
            raise RuntimeError(f"'{command}' failed: {line.strip()}")
        return answer

    def active(self, path):
        tree = self.send("tree")
        return any(o.get("path") == path and o.get("active") for o in tree.get("objects", []))

    def quit(self):
        try:
            self.proc.stdin.write("quit\n")
            self.proc.stdin.flush()
            self.proc.wait(timeout=120)
        finally:
            self._log.close()


def prepare_data(folder, theme):
    os.makedirs(folder, exist_ok=True)
    db = sqlite3.connect(os.path.join(folder, "prefs.db"))
    db.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID")
    db.execute("INSERT INTO prefs VALUES('settings', ?)", (json.dumps({"theme": theme}),))
    db.commit()
    db.close()


def distinct_colours(path):
    width, height, rows = e2echeck.read_png(path)
    seen = set()
    for row in rows:
        for i in range(0, width * 4, 4):
            seen.add(bytes(row[i:i + 3]))
            if len(seen) > 4096:
                return len(seen)
    return len(seen)


def run(binary, out, theme, size, work, check):
    name = f"{theme}-{size}"
    data = os.path.join(work, name)
    prepare_data(data, THEMES[theme])
    log = os.path.join(out, f"{name}.log")
    pictures, faults = [], []
    try:
        game = Game(binary, data, size, log)
    except OSError as e:
        return pictures, [f"{name}: cannot start {binary}: {e}"]
    try:
        for step, commands, needs in SHOTS:
            if needs is not None and not game.active(needs):
                print(f"{name}: {step} skipped ({needs} is not on screen)")
                continue
            for command in commands:
                game.send(command)
            path = os.path.join(out, f"{name}-{step}.png")
            game.send(f"screenshot {path}")
            pictures.append(path)
    except RuntimeError as e:
        faults.append(f"{name}: {e}")
    finally:
        game.quit()
    if check:
        for path in pictures:
            faults += e2echeck.check_screen([path])
            colours = distinct_colours(path)
            if colours < MIN_COLOURS:
                faults.append(f"{path}: only {colours} distinct colours")
        faults += e2echeck.check_log([log])
    return pictures, faults


def contact_sheet(out, pictures):
    """One PNG of every picture, labelled, six to a row, each fitted into 300 x 300."""
    montage = shutil.which("montage")
    if not montage:
        print("no ImageMagick montage: the contact sheet is not made (scripts/deps.sh installs imagemagick)")
        return True
    sheet = os.path.join(out, "contact-sheet.png")
    labelled = []
    for p in pictures:
        labelled += ["-label", os.path.splitext(os.path.basename(p))[0], p]
    font = os.path.join(HERE, "..", "assets", "fonts", "Comfortaa-Regular.ttf")
    cmd = [montage, "-font", font, "-background", "#303030", "-fill", "#f0f0f0", "-pointsize", "14", *labelled,
           "-tile", "6x", "-geometry", "300x300>+10+10", sheet]
    if subprocess.run(cmd).returncode != 0:
        print("montage failed")
        return False
    print(f"contact sheet: {sheet}")
    return True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--sizes", default="540x960,1080x1920,1600x900")
    parser.add_argument("--themes", default="light,dark")
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--no-sheet", action="store_true")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    pictures, faults = [], []
    with tempfile.TemporaryDirectory() as work:
        for theme in args.themes.split(","):
            if theme not in THEMES:
                parser.error(f"unknown theme '{theme}'")
            for size in args.sizes.split(","):
                got, bad = run(args.bin, args.out, theme, size, work, args.check)
                pictures += got
                faults += bad
    ok = not faults
    if pictures and not args.no_sheet:
        ok = contact_sheet(args.out, pictures) and ok
    for f in faults:
        print(f, file=sys.stderr)
    print(f"{len(pictures)} screenshots in {args.out}" + ("" if ok else f", {len(faults)} fault(s)"))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
