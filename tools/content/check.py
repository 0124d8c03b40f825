"""Validates the shipped word lists and packs against the rules of the content (no sources
needed). Prints every fault; answers the number of faults (0 = good)."""

import json
import os
import sys
import unicodedata
from collections import Counter

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import calendar_days  # noqa: E402
import languages  # noqa: E402
import letters  # noqa: E402
import levels  # noqa: E402

# The calendar is checked on the days the game opens from its first month on, for so many months.
CALENDAR_CHECKED_MONTHS = 50 * 12
# The most calendar repeats one language reports before it only counts them.
CALENDAR_REPEATS_SHOWN = 5


def read_allow2(code, lang):
    p = os.path.join(HERE, "lists", code, "allow2.txt")
    out = set()
    if os.path.exists(p):
        with open(p, encoding="utf-8") as f:
            for line in f:
                out.update(languages.to_display(t, lang) for t in line.split("#", 1)[0].split())
    return out


def check_language(assets, code, packs, faults):
    lang = languages.LANGS[code]
    base = os.path.join(assets, "Resources", "Locale", code, "Levels")
    path = os.path.join(base, "words")
    if not os.path.exists(path):
        faults.append(f"{code}: no word list at {path}")
        return
    with open(path, "rb") as f:
        raw = f.read()
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        faults.append(f"{code}: word list is not UTF-8 ({e})")
        return
    words = [w for w in text.replace("\r", "\n").split("\n") if w]
    index = {}
    allow2 = read_allow2(code, lang)
    for i, w in enumerate(words):
        if w in index:
            faults.append(f"{code}: word {w} repeats (lines {index[w] + 1} and {i + 1})")
            continue
        index[w] = i
        if unicodedata.normalize("NFC", w) != w:
            faults.append(f"{code}: word {w} is not NFC")
        if any(ch not in lang.alphabet_set for ch in w):
            faults.append(f"{code}: word {w} has letters outside the alphabet")
        if (len(w) < 3 and w not in allow2) or len(w) > levels.MAX_LETTERS:
            faults.append(f"{code}: word {w} has length {len(w)}")
    deny = set()
    lists = os.path.join(HERE, "lists", code)
    for name in ("deny", "not_target", "offensive", "names"):
        p = os.path.join(lists, name + ".txt")
        if os.path.exists(p):
            with open(p, encoding="utf-8") as f:
                for line in f:
                    for t in line.split("#", 1)[0].split():
                        d = languages.to_display(t, lang)
                        if d:
                            deny.add((name, d))
    denied = {d for name, d in deny if name == "deny"}
    not_target = {d for name, d in deny if name == "not_target"}
    offensive = {d for name, d in deny if name in ("deny", "offensive")}
    names = {d for name, d in deny if name == "names"}
    calendar_fewest = levels.CALENDAR_FEWEST if code == "ru" else levels.CALENDAR_LEVELS
    for w in index:
        if w in denied:
            faults.append(f"{code}: denied word {w} is in the word list")
    seen_sets = {}
    pack_ids = list(range(len(packs))) + [-1]
    for pid in pack_ids:
        p = os.path.join(base, f"pack_{pid}")
        where = f"{code}/pack_{pid}"
        if not os.path.exists(p):
            faults.append(f"{where}: missing")
            continue
        try:
            with open(p, encoding="utf-8") as f:
                doc = json.load(f)
        except (OSError, ValueError) as e:
            faults.append(f"{where}: unreadable ({e})")
            continue
        lvs = doc.get("levels") if isinstance(doc, dict) else None
        if not isinstance(lvs, list) or not lvs:
            faults.append(f"{where}: no levels")
            continue
        if pid >= 0 and len(lvs) != packs[pid]["CountLevels"]:
            faults.append(f"{where}: {len(lvs)} levels, Packs.json says {packs[pid]['CountLevels']}")
        if pid < 0 and len(lvs) < calendar_fewest:
            faults.append(f"{where}: only {len(lvs)} calendar levels (want {calendar_fewest})")
        uses = Counter()
        day_targets = []
        for li, lv in enumerate(lvs):
            at = f"{where} level {li}"
            idx = lv.get("words") if isinstance(lv, dict) else None
            if not isinstance(idx, list):
                faults.append(f"{at}: no words")
                continue
            if any(not isinstance(i, int) or i < 0 or i >= len(words) for i in idx):
                faults.append(f"{at}: word index outside the list")
                continue
            ws = [words[i] for i in idx]
            day_targets.append(frozenset(ws))
            if not 3 <= len(ws) <= 12:
                faults.append(f"{at}: {len(ws)} targets")
            if len(set(ws)) != len(ws):
                faults.append(f"{at}: a target repeats")
            for w in ws:
                if len(w) < 3 and w not in allow2:
                    faults.append(f"{at}: target {w} is shorter than 3 letters")
                if w in not_target:
                    faults.append(f"{at}: target {w} is listed as not a target")
                if w in offensive:
                    faults.append(f"{at}: target {w} is on a list of offensive words")
                if w in names:
                    faults.append(f"{at}: target {w} is a name")
            if sum(1 for w in ws if len(w) >= 3) < 3:
                faults.append(f"{at}: fewer than 3 targets of 3 letters or more")
            uses.update(set(ws))
            tutorial = lv.get("tutorial", False)
            if not isinstance(tutorial, bool):
                faults.append(f"{at}: tutorial is not a boolean")
            elif tutorial and (pid != 0 or li >= levels.TUTORIAL_LEVELS):
                faults.append(f"{at}: tutorial flag outside the first levels of pack 0")
            dial = letters.calculate_set_letters(ws)
            if sorted(dial) != sorted(letters.collect_set_letters(ws)):
                faults.append(f"{at}: shuffle lost letters")
            if pid >= 0 and len(dial) != packs[pid]["CountLetters"]:
                faults.append(f"{at}: dial of {len(dial)} letters, pack has "
                              f"{packs[pid]['CountLetters']}")
            key = "".join(sorted(dial))
            if key in seen_sets:
                faults.append(f"{at}: same letters as {seen_sets[key]}")
            else:
                seen_sets[key] = at
        if pid < 0 and len(day_targets) == len(lvs):
            check_calendar_days(where, day_targets, faults)
        if pid >= 0:
            for w, n in sorted(uses.items()):
                if n > levels.REPEATS_MOST:
                    faults.append(f"{where}: target {w} in {n} levels (at most {levels.REPEATS_MOST})")
    if os.path.exists(os.path.join(base, "pack_0")):
        with open(os.path.join(base, "pack_0"), encoding="utf-8") as f:
            first = json.load(f).get("levels", [])
        if not first or not first[0].get("tutorial", False):
            faults.append(f"{code}/pack_0: level 0 is not a tutorial level")


def check_calendar_days(where, targets, faults):
    """No day of the calendar asks for a word that one of the CALENDAR_WINDOW - 1 days before it
    asked for, on the days the game opens (calendar_days.days)."""
    seq = calendar_days.days(len(targets), months=CALENDAR_CHECKED_MONTHS)
    last = {}
    repeats = 0
    for i, (date, at) in enumerate(seq):
        for w in sorted(targets[at]):
            if w in last and i - last[w] < levels.CALENDAR_WINDOW:
                repeats += 1
                if repeats <= CALENDAR_REPEATS_SHOWN:
                    gap = i - last[w]
                    faults.append(f"{where}: {w} on {date} (level {at}) again after {gap} day{'s' * (gap > 1)} "
                                  f"(at least {levels.CALENDAR_WINDOW} wanted)")
            last[w] = i
    if repeats > CALENDAR_REPEATS_SHOWN:
        faults.append(f"{where}: {repeats - CALENDAR_REPEATS_SHOWN} more words asked for again within "
                      f"{levels.CALENDAR_WINDOW - 1} days")


def main(assets, codes):
    faults = []
    packs_path = os.path.join(assets, "config", "Packs.json")
    try:
        with open(packs_path, encoding="utf-8") as f:
            packs = json.load(f)
    except (OSError, ValueError) as e:
        print(f"check: cannot read {packs_path}: {e}")
        return 1
    if len(packs) < 21 or not packs[-1].get("Infinity") or any(p.get("Infinity") for p in packs[:-1]):
        faults.append("Packs.json: want at least 20 ordinary packs then one endless pack")
    prev = 0
    for i, p in enumerate(packs):
        if p.get("Icon") != f"packs/pack_{i}":
            faults.append(f"Packs.json pack {i}: icon {p.get('Icon')}")
        if not p.get("Infinity") and p.get("CountLetters", 0) < prev:
            faults.append(f"Packs.json pack {i}: fewer letters than the pack before")
        prev = p.get("CountLetters", 0)
        c = p.get("Color")
        if not (isinstance(c, list) and len(c) == 4 and all(0 <= x <= 1 for x in c)):
            faults.append(f"Packs.json pack {i}: colour {c}")
    for code in codes:
        check_language(assets, code, packs, faults)
    for fault in faults:
        print("fault:", fault)
    print(f"check: {len(codes)} languages, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    repo = os.path.normpath(os.path.join(HERE, "..", ".."))
    sys.exit(main(os.path.join(repo, "assets"), sys.argv[1:] or languages.ORDER))
