#!/usr/bin/env python3
"""Renders every screen and dialog of the game headless, in both themes and at several window
sizes, through the automation driver, and puts them on one contact sheet.

  screenshots.py --bin LANTROVE --out DIR [--sizes 480x640,540x960,1080x1920,1600x900,2560x1440]
                 [--themes light,dark] [--langs en,de] [--check] [--no-sheet]

Each theme, size and language is one run of the game from a fresh data folder (the theme, a
gift meter part way and a few solved days of February 2020 set in its preferences before the
start, the clock set to 2020-02-20), walking the steps in SHOTS: the first start's language
dialog, the select-level screen, the game screen and what it shows, then every dialog and
house ad opened through the driver's `open` and `housead` commands. A step whose control is not
on screen is skipped with a note. Pictures are DIR/<theme>-<size>-<step>.png (with the language
after the size when it is not English); the contact sheet DIR/contact-sheet.png (ImageMagick
montage).

--check (the test suite's smoke run) fails when a picture is blank, shows only a handful of
distinct colours, or a run's log holds an error line. Exit status 0 when all is well.
"""
import argparse
import datetime
import itertools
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
from play_level import shown_letters, tiles  # noqa: E402  (the dial's tiles and the field's letters)

THEMES = {"light": 0, "dark": 1}
# A screen that draws its design shows far more colours than this (gradients, anti-aliased
# shapes and text); a failed draw shows a flat colour or two.
MIN_COLOURS = 24

# The moment every run plays at: February 2020 (global month 13), day 20.
NOW = datetime.datetime(2020, 2, 20, 12, 0)
COMPLETE = "Canvas/Dialogs/SimpleCompleteLevel"
DAILY = "Canvas/Dialogs/DailyCompleteLevel"
GIFT = "Canvas/Dialogs/GettingGift"
CLOSE_CARD = "Canvas/HouseAds/Card/Panel/Close/Image"


def ticks(moment):
    """100 ns ticks since 0001-01-01 00:00."""
    delta = moment - datetime.datetime(1, 1, 1)
    return (delta.days * 86400 + delta.seconds) * 10_000_000


# Each step: a name, the automation commands that lead to it ("{lang}" is the run's language) or
# the name of a function in STEPS that plays it, and the object that must be on screen for the
# step to run (None: always). The picture is taken after the commands.
SHOTS = [
    ("language", [f"now {ticks(NOW)}", "frames 240"], None),
    ("select", ["click Canvas/Dialogs/Language/Container/{lang}/Image", "frames 5",
                "click Canvas/Dialogs/Language/Container/Close/Image", "frames 45"], None),
    ("game", ["click Canvas/Screens/SelectLevel/Play/Image", "frames 70"], None),
    # The same non-word twice: the rejection shakes, then the simple dialog explains.
    ("dialog-not-a-word", "not_a_word", None),
    ("game-found-word", "found_word", None),
    ("banner", ["housead banner 2", "frames 30"], None),
    ("settings", ["housead banner off", "open settings", "frames 40"], None),
    ("rate-us", ["key escape", "frames 40", "open rate-us", "frames 40"], None),
    ("confirm", ["key escape", "frames 40", "open confirm", "frames 40"], None),
    ("housead-interstitial", ["key escape", "frames 40", "housead interstitial 0", "frames 30"], None),
    ("housead-rewarded", ["frames 200", f"click {CLOSE_CARD}", "frames 10", "housead rewarded 1", "frames 150"],
     None),
    # The pack completion dialog with the gift meter, at the end of its sequence.
    ("complete", ["frames 400", "open complete 0 3 gift", "frames 420"], None),
    ("complete-daily", [f"click {COMPLETE}/Content/Buttons/Home/Image", "frames 90", "open daily 13 5",
                        "frames 480"], None),
    # The gift box flies in; a tap scatters its letters, which then fly into the meter.
    ("gift", [f"click {DAILY}/Content/Buttons/Home/Image", "frames 90", "open gift", "frames 60"], None),
    ("gift-letters", [f"click {GIFT}/Content/Gift", "frames 40"], None),
]


SIMPLE = "Canvas/Dialogs/Simple"


def dial_words(game, lengths):
    """Every arrangement of the dial's letters of the given lengths, in a fixed order."""
    letters = sorted(letter for letter, centres in tiles(game).items() for _ in centres)
    seen = set()
    for n in lengths:
        for word in itertools.permutations(letters, n):
            word = "".join(word).lower()
            if word not in seen:
                seen.add(word)
                yield word


def spell(game, word, frames=40):
    game.send(f"text {word}")
    game.send("frames 2")
    game.send("key return")
    game.send(f"frames {frames}")


def not_a_word(game):
    """Spells arrangements of the dial's letters until one is no word of the level or the
    language, then spells it again: the second rejection opens the simple dialog."""
    for word in dial_words(game, (3,)):
        before = shown_letters(game)
        spell(game, word)
        if game.active(SIMPLE):  # an extra word's explanation: close it, try the next one
            game.send("key escape")
            game.send("frames 40")
            continue
        if shown_letters(game) != before:
            continue  # a word of the level: try the next one
        spell(game, word, 50)
        if game.active(SIMPLE):
            return
    raise RuntimeError("no arrangement of the dial's letters opened the not-a-word dialog")


def found_word(game):
    """Closes the dialog, then spells arrangements of the dial's letters until one is a word of
    the level (its cells open in the field)."""
    game.send("key escape")
    game.send("frames 40")
    letters = sum(len(c) for c in tiles(game).values())
    for word in dial_words(game, range(3, letters + 1)):
        before = shown_letters(game)
        spell(game, word, 30)
        if game.active(SIMPLE):
            game.send("key escape")
            game.send("frames 40")
        if shown_letters(game) > before:
            game.send("frames 30")
            return
    raise RuntimeError("no arrangement of the dial's letters is a word of the level")


STEPS = {"not_a_word": not_a_word, "found_word": found_word}


def data_records(theme):
    """The stored records of a run: the theme, the gift meter at 4 of 8 and days 1, 2 and 5 of
    February 2020 solved (the completion dialogs find their level and day counted already)."""
    return {
        "settings": json.dumps({"theme": theme}),
        "gift": json.dumps({"current": 4, "max": 8}),
        "calendar_progress": json.dumps({"13": {"1": 100, "2": 100, "5": 100}}),
    }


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

    def tree(self):
        return self.send("tree")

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
    for key, value in data_records(theme).items():
        db.execute("INSERT INTO prefs VALUES(?, ?)", (key, value))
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


def run(binary, out, theme, size, lang, work, check):
    name = f"{theme}-{size}" + ("" if lang == "en" else f"-{lang}")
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
            if isinstance(commands, str):
                STEPS[commands](game)
            else:
                for command in commands:
                    game.send(command.replace("{lang}", lang))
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
    """One PNG of every picture, labelled, six to a row, each fitted into 300 x 300. The pictures
    are shrunk one by one first, so that a sheet of many large windows stays within ImageMagick's
    memory limits."""
    montage = shutil.which("montage")
    convert = shutil.which("convert")
    if not montage or not convert:
        print("no ImageMagick montage: the contact sheet is not made (scripts/deps.sh installs imagemagick)")
        return True
    sheet = os.path.join(out, "contact-sheet.png")
    with tempfile.TemporaryDirectory() as thumbs:
        labelled = []
        for i, p in enumerate(pictures):
            thumb = os.path.join(thumbs, f"{i:04d}.png")
            if subprocess.run([convert, p, "-thumbnail", "300x300>", thumb]).returncode != 0:
                print(f"could not shrink {p}")
                return False
            labelled += ["-label", os.path.splitext(os.path.basename(p))[0], thumb]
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
    parser.add_argument("--sizes", default="480x640,540x960,1080x1920,1600x900,2560x1440")
    parser.add_argument("--themes", default="light,dark")
    parser.add_argument("--langs", default="en", help="languages chosen in the first start's dialog")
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
                for lang in args.langs.split(","):
                    got, bad = run(args.bin, args.out, theme, size, lang, work, args.check)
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
