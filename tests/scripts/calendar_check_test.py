#!/usr/bin/env python3
"""The content checks refuse a calendar whose daily puzzles ask for the same word on nearby days:
the shipped English calendar with two levels that share a word moved onto 1 and 2 October 2019.

calendar_check_test.py [LANTROVE_CONTENT]: with the path of the lantrove-content binary, its
`check` is held to the same fixture as check.py."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))
import calendar_days  # noqa: E402
import check  # noqa: E402

BINARY = sys.argv.pop(1) if len(sys.argv) > 1 else None


def damaged_assets(folder):
    """An assets folder like the shipped one (links) but for the English calendar, whose first
    day (1 October 2019) and second day ask for a common word; answers that word."""
    os.makedirs(os.path.join(folder, "config"))
    os.symlink(os.path.join(ASSETS, "config", "Packs.json"), os.path.join(folder, "config", "Packs.json"))
    locale = os.path.join(ASSETS, "Resources", "Locale")
    for code in os.listdir(locale):
        if code != "en":
            os.makedirs(os.path.join(folder, "Resources", "Locale"), exist_ok=True)
            os.symlink(os.path.join(locale, code), os.path.join(folder, "Resources", "Locale", code))
    levels_dir = os.path.join(folder, "Resources", "Locale", "en", "Levels")
    os.makedirs(levels_dir)
    os.symlink(os.path.join(locale, "en", "lang"), os.path.join(folder, "Resources", "Locale", "en", "lang"))
    for name in os.listdir(os.path.join(locale, "en", "Levels")):
        if name != "pack_-1":
            os.symlink(os.path.join(locale, "en", "Levels", name), os.path.join(levels_dir, name))
    with open(os.path.join(locale, "en", "Levels", "pack_-1"), encoding="utf-8") as f:
        doc = json.load(f)
    lvs = doc["levels"]
    first = calendar_days.slot(calendar_days.FIRST_MONTH, 1) % len(lvs)
    second = first + 1
    other = next(j for j in range(len(lvs)) if abs(j - first) > 40 and set(lvs[j]["words"]) & set(lvs[first]["words"]))
    lvs[second], lvs[other] = lvs[other], lvs[second]
    with open(os.path.join(levels_dir, "pack_-1"), "w", encoding="utf-8") as f:
        json.dump(doc, f)
    with open(os.path.join(locale, "en", "Levels", "words"), encoding="utf-8") as f:
        words = [w for w in f.read().split("\n") if w]
    shared = sorted(words[i] for i in set(lvs[first]["words"]) & set(lvs[second]["words"]))
    return shared[0]


class CalendarCheck(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="calendar-check-")
        cls.word = damaged_assets(os.path.join(cls.folder, "assets"))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder)

    def test_check_py_names_the_word_and_the_day(self):
        with open(os.path.join(ASSETS, "config", "Packs.json"), encoding="utf-8") as f:
            packs = json.load(f)
        faults = []
        check.check_language(os.path.join(self.folder, "assets"), "en", packs, faults)
        self.assertTrue(any(f.startswith(f"en/pack_-1: {self.word} on 2019-10-02") and "after 1 day " in f
                            for f in faults), faults)

    @unittest.skipUnless(BINARY, "no lantrove-content binary given")
    def test_the_game_s_loaders_see_the_same_repeat(self):
        run = subprocess.run([BINARY, "--assets", os.path.join(self.folder, "assets"),
                              "--lists", os.path.join(ROOT, "tools", "content", "lists"), "check"],
                             capture_output=True, text=True, check=False)
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        faults = [line for line in run.stdout.splitlines() if line.startswith("fault: ")]
        self.assertIn(f"fault: en calendar: {self.word} on day 2 of global month 9 again after 1 day "
                      f"(at least 14 wanted)", faults)
        # Nothing else of the content is faulted: the fixture differs from the shipped files only
        # in the order of the English calendar.
        self.assertEqual([f for f in faults if not f.startswith("fault: en calendar: ")], [])


if __name__ == "__main__":
    unittest.main()
