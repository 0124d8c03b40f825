"""Draws a blind sample of the shipped targets for a reviewer: blind_sample.py LANG SEED [COUNT].

The sample is COUNT distinct targets (default 300) of packs 3-20 and the calendar, the packs the
full reading of packs 0-2 does not cover, drawn with the seed "LANG-SEED" from the sorted list
of those targets, and printed ten to a line without their levels, so that each word is judged
on its own. The same shipped files and seed give the same sample."""

import json
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))


def targets(code, assets):
    base = os.path.join(assets, "Resources", "Locale", code, "Levels")
    with open(os.path.join(base, "words"), encoding="utf-8") as f:
        words = [w for w in f.read().split("\n") if w]
    out = set()
    for name in sorted(os.listdir(base)):
        if not name.startswith("pack_"):
            continue
        pack = int(name[len("pack_"):])
        if 0 <= pack <= 2:
            continue  # read in full
        with open(os.path.join(base, name), encoding="utf-8") as f:
            for level in json.load(f)["levels"]:
                out.update(words[i] for i in level["words"])
    return sorted(out)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    code, seed = sys.argv[1], sys.argv[2]
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 300
    pool = targets(code, os.path.join(REPO, "assets"))
    sample = random.Random(f"{code}-{seed}").sample(pool, min(count, len(pool)))
    print(f"{code}: {len(sample)} of {len(pool)} distinct targets, seed {seed}")
    for i in range(0, len(sample), 10):
        print(f"{i:3}: " + " ".join(sample[i:i + 10]))


if __name__ == "__main__":
    main()
