"""Prints levels of the shipped content for reading: show.py LANG PACK [FIRST [COUNT]]."""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import letters  # noqa: E402

REPO = os.path.normpath(os.path.join(HERE, "..", ".."))


def main():
    code, pack = sys.argv[1], sys.argv[2]
    first = int(sys.argv[3]) if len(sys.argv) > 3 else 0
    count = int(sys.argv[4]) if len(sys.argv) > 4 else 1000
    base = os.path.join(REPO, "assets", "Resources", "Locale", code, "Levels")
    with open(os.path.join(base, "words"), encoding="utf-8") as f:
        words = [w for w in f.read().split("\n") if w]
    with open(os.path.join(base, f"pack_{pack}"), encoding="utf-8") as f:
        lvs = json.load(f)["levels"]
    for i, lv in enumerate(lvs[first:first + count], first):
        ws = [words[j] for j in lv["words"]]
        mark = " (tutorial)" if lv.get("tutorial") else ""
        print(f"{i:3} {letters.calculate_set_letters(ws)}{mark}: {' '.join(ws)}")


if __name__ == "__main__":
    main()
