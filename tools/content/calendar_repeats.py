"""Measures how soon the daily puzzles of the shipped calendar ask for the same word again:
calendar_repeats.py [--assets DIR] [--details N] [LANG...].

Per language, over the days of the calendar's first two years (October 2019 to September 2021,
731 days, in date order as the game opens them): how many days ask for a target that the day
before, one of the 7, 13 or 30 days before asked for; the shortest such gap over five years; the most calendar levels that ask for one word; and after how many days the same level
comes back. `--details N` lists the N closest recurrences of a language.
"""

import argparse
import json
import os
import sys
from collections import Counter

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import calendar_days  # noqa: E402
import languages  # noqa: E402

REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
TWO_YEARS = 24
FIVE_YEARS = 60


def read_calendar(assets, code):
    base = os.path.join(assets, "Resources", "Locale", code, "Levels")
    with open(os.path.join(base, "words"), encoding="utf-8") as f:
        words = [w for w in f.read().split("\n") if w]
    with open(os.path.join(base, "pack_-1"), encoding="utf-8") as f:
        lvs = json.load(f)["levels"]
    return [frozenset(words[i] for i in lv["words"]) for lv in lvs]


def measure(targets):
    two = calendar_days.day_gaps(targets, months=TWO_YEARS)
    five = calendar_days.day_gaps(targets, months=FIVE_YEARS)
    within = {n: sum(1 for _, _, g in two if g is not None and g <= n) for n in (1, 7, 13, 30)}
    gaps = [g for _, _, g in five if g is not None]
    uses = Counter(w for t in targets for w in t)
    word, most = max(uses.items(), key=lambda kv: (kv[1], kv[0])) if uses else ("", 0)
    seq = calendar_days.days(len(targets), months=FIVE_YEARS)
    seen, again = {}, None
    for i, (_, at) in enumerate(seq):
        if at in seen and (again is None or i - seen[at] < again):
            again = i - seen[at]
        seen[at] = i
    return {"levels": len(targets), "days": len(two), "within": within,
            "shortest": min(gaps) if gaps else None, "most": most, "word": word, "again": again}


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--assets", default=os.path.join(REPO, "assets"))
    ap.add_argument("--details", type=int, default=0, metavar="N")
    ap.add_argument("langs", nargs="*")
    args = ap.parse_args()
    codes = args.langs or languages.ORDER
    print("| Language | Levels | Days | Repeat of the day before | Within 7 days "
          "| Within 13 days | Within 30 days | Shortest gap | Most levels with one word | Same level again after |")
    print("|---|---|---|---|---|---|---|---|---|---|")
    for code in codes:
        targets = read_calendar(args.assets, code)
        m = measure(targets)
        print(f"| {code} | {m['levels']} | {m['days']} | {m['within'][1]} | {m['within'][7]} "
              f"| {m['within'][13]} | {m['within'][30]} | {m['shortest']} | {m['most']} ({m['word']}) | {m['again']} days |")
    for code in codes if args.details else ():
        targets = read_calendar(args.assets, code)
        rows = [r for r in calendar_days.day_gaps(targets, months=TWO_YEARS) if r[2] is not None]
        rows.sort(key=lambda r: (r[2], r[0]))
        print(f"\n{code}: the {args.details} closest recurrences (date, level, days back, words)")
        seq = calendar_days.days(len(targets), months=TWO_YEARS)
        index = {date: i for i, (date, _) in enumerate(seq)}
        for date, at, gap in rows[:args.details]:
            before = seq[index[date] - gap][1]
            print(f"  {date} level {at}: {gap} back (level {before}): "
                  f"{' '.join(sorted(targets[at] & targets[before]))}")


if __name__ == "__main__":
    main()
