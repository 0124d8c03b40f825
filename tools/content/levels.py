"""Level packs: which letter sets become levels, which words each level asks for, in what order.

Every level is built around a base word that uses all the dial's letters; its targets are the
common words spellable from those letters. The dial the game derives from the targets is then
exactly the base word's letters.
"""

import hashlib
import json
from collections import Counter
from itertools import combinations

MAX_LETTERS = 8  # the calendar may use 8-letter dials where a language's short words run out
LEVELS_PER_PACK = 40
# 24 months x 32 slots: the game reads slot day + month x 32 modulo the count, so no daily puzzle
# repeats within two years.
CALENDAR_LEVELS = 768
# A language whose pool cannot give that many (Russian) ships what it has, at least a year.
CALENDAR_FEWEST = 384
TUTORIAL_LEVELS = 3

# Dial size of each ordinary pack, in pack order; then the endless pack.
PACK_LETTERS = [4] * 1 + [5] * 4 + [6] * 7 + [7] * 8
INFINITY_LETTERS = 7
INFINITY_LEVELS = 40
CALENDAR_LETTERS = (5, 6, 7, 8)

# Targets per level by dial size: (fewest, most).
TARGETS = {4: (3, 6), 5: (3, 8), 6: (3, 10), 7: (3, 12), 8: (3, 12)}

# Most targets per level, by pack: the curve rises with the packs; the endless pack and the
# calendar (like the middle packs) after them.
PACK_MOST_TARGETS = [5, 5, 6, 6, 7, 6, 7, 7, 8, 8, 9, 9, 7, 8, 9, 9, 10, 10, 11, 12]
INFINITY_MOST_TARGETS = 12
CALENDAR_MOST_TARGETS = 8

# Targets a level of each dial size should have where the language allows.
WISHED_TARGETS = {4: 3, 5: 4, 6: 5, 7: 6, 8: 6}

# Pack colours (RGBA 0..1): hues walk round the wheel so neighbours differ.
COLORS = [
    (0.96, 0.62, 0.26), (0.30, 0.69, 0.93), (0.55, 0.80, 0.36), (0.91, 0.40, 0.48),
    (0.62, 0.49, 0.86), (0.98, 0.80, 0.25), (0.26, 0.74, 0.68), (0.93, 0.50, 0.33),
    (0.45, 0.58, 0.92), (0.78, 0.45, 0.80), (0.40, 0.75, 0.45), (0.95, 0.55, 0.65),
    (0.35, 0.64, 0.80), (0.87, 0.67, 0.30), (0.58, 0.70, 0.30), (0.70, 0.42, 0.62),
    (0.29, 0.60, 0.62), (0.90, 0.45, 0.28), (0.50, 0.52, 0.85), (0.80, 0.36, 0.40),
]
INFINITY_COLOR = (0.98, 0.72, 0.20)


def packs_config():
    packs = []
    for i, n in enumerate(PACK_LETTERS):
        packs.append({"Icon": f"packs/pack_{i}", "CountLetters": n, "CountLevels": LEVELS_PER_PACK,
                      "Color": [*COLORS[i % len(COLORS)], 1.0], "Infinity": False})
    i = len(PACK_LETTERS)
    packs.append({"Icon": f"packs/pack_{i}", "CountLetters": INFINITY_LETTERS,
                  "CountLevels": INFINITY_LEVELS, "Color": [*INFINITY_COLOR, 1.0], "Infinity": True})
    return packs


def write_packs_json(path):
    import os
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        lines = [json.dumps(p) for p in packs_config()]
        f.write("[\n  " + ",\n  ".join(lines) + "\n]\n")


class Level:
    def __init__(self, key, ranked, score):
        self.key = key          # sorted letters of the dial
        self.ranked = ranked    # targets: the full-dial words, then the others, most common first
        self.words = field_order(ranked)  # targets in field order
        self.score = score      # lower is easier / more common
        self.tutorial = False

    def cap(self, most):
        """Keeps the full-dial word and the most common others, at most `most` targets."""
        self.ranked = self.ranked[:max(most, 3)]
        self.words = field_order(self.ranked)


def plan():
    return packs_config()


def field_order(words):
    return sorted(words, key=lambda w: (len(w), w))


def candidates(pool, n):
    """Every level with a dial of n letters the pool can give, keyed by its sorted letters."""
    by_set = {}
    for w in pool.targets:
        by_set.setdefault("".join(sorted(w)), []).append(w)
    lo, hi = TARGETS[n]
    out = []
    rank = dict(pool.targets)
    rank.update(pool.allow2_targets)
    for key in sorted(k for k in by_set if len(k) == n):
        found = set()
        seen = set()
        for size in range(3, n + 1):
            for combo in combinations(key, size):
                sub = "".join(combo)
                if sub in seen:
                    continue
                seen.add(sub)
                found.update(by_set.get(sub, ()))
        full = sorted((w for w in found if len(w) == n), key=lambda w: (rank[w], w))
        rest = sorted((w for w in found if len(w) < n), key=lambda w: (rank[w], w))
        if not full or len(full) + len(rest) < lo:
            continue  # at least 3 real targets of 3 letters or more
        chosen = full[:hi] + rest[: max(0, hi - len(full[:hi]))]
        ranks = sorted(rank[w] for w in chosen)
        # Lower is better: the commonness of the base word and of the rarest chosen word, worse
        # for a level with few targets.
        score = max(rank[full[0]], ranks[-1] * 0.5) * (1.0 + 2.0 / len(chosen))
        out.append(Level(key, chosen, score))
    return out


def build(pool, packs):
    need = Counter()
    for p in packs:
        need[p["CountLetters"]] += p["CountLevels"]
    by_size = {}
    for n in sorted(set(need) | set(CALENDAR_LETTERS)):
        # Rich levels first (at least the wished-for number of targets), each group by score.
        by_size[n] = sorted(candidates(pool, n),
                            key=lambda lv: (len(lv.words) < WISHED_TARGETS[n], lv.score, lv.key))
        if len(by_size[n]) < need[n]:
            raise SystemExit(f"build_content: {pool.lang.code}: only {len(by_size[n])} levels of "
                             f"{n} letters, {need[n]} needed")

    # The calendar's share of each everyday dial size: an even split of what is left after the
    # packs, the larger sizes topping up the smaller; 8-letter dials only where they run short.
    spare = {n: len(by_size[n]) - need[n] for n in CALENDAR_LETTERS}
    everyday = CALENDAR_LETTERS[:-1]
    share = {n: 0 for n in CALENDAR_LETTERS}
    left = CALENDAR_LEVELS
    for i, n in enumerate(everyday):
        want = left // (len(everyday) - i)
        share[n] = min(want, spare[n])
        left -= share[n]
    for n in everyday + (CALENDAR_LETTERS[-1],):
        more = min(left, spare[n] - share[n])
        share[n] += more
        left -= more
    calendar_count = CALENDAR_LEVELS - left
    if calendar_count < CALENDAR_FEWEST:
        raise SystemExit(f"build_content: {pool.lang.code}: only {calendar_count} calendar levels")

    built = {}
    calendar = []
    size_levels = {}
    for n in sorted(by_size):
        take = by_size[n][:need[n] + share.get(n, 0)]
        # The calendar takes levels spread evenly over the commonness order of its size, so that
        # it reads like the middle packs; the packs take the rest, most common first.
        k = share.get(n, 0)
        picks = set()
        if k:
            step = len(take) / k
            picks = {int(i * step + step / 2) for i in range(k)}
        calendar += [lv for i, lv in enumerate(take) if i in picks]
        size_levels[n] = [lv for i, lv in enumerate(take) if i not in picks]

    # The packs of a size, from easy to hard: common words and few targets first, rarer words and
    # more targets later (each level's place by commonness and by target count, averaged).
    for n, lvs in size_levels.items():
        by_score = {id(lv): i for i, lv in enumerate(sorted(lvs, key=lambda lv: (lv.score, lv.key)))}
        by_count = {id(lv): i for i, lv in enumerate(sorted(lvs, key=lambda lv: (len(lv.ranked), lv.key)))}
        lvs.sort(key=lambda lv: (by_score[id(lv)] + by_count[id(lv)], lv.key))
    cursor = Counter()
    for pid, p in enumerate(packs):
        if p["Infinity"]:
            continue
        n, count = p["CountLetters"], p["CountLevels"]
        lvs = size_levels[n][cursor[n]:cursor[n] + count]
        cursor[n] += count
        for lv in lvs:
            lv.cap(PACK_MOST_TARGETS[pid] if pid < len(PACK_MOST_TARGETS) else INFINITY_MOST_TARGETS)
        # Within a pack, from fewer to more targets.
        lvs.sort(key=lambda lv: (len(lv.words), lv.score, lv.key))
        built[pid] = lvs
    for pid, p in enumerate(packs):
        if p["Infinity"]:
            n, count = p["CountLetters"], p["CountLevels"]
            lvs = size_levels[n][cursor[n]:cursor[n] + count]
            cursor[n] += count
            for lv in lvs:
                lv.cap(INFINITY_MOST_TARGETS)
            built[pid] = lvs
    for lv in built[0][:TUTORIAL_LEVELS]:
        lv.tutorial = True

    for lv in calendar:
        lv.cap(CALENDAR_MOST_TARGETS)
    # A fixed scramble, so neighbouring days differ in size and letters.
    calendar.sort(key=lambda lv: hashlib.sha1(lv.key.encode("utf-8")).hexdigest())
    built[-1] = calendar
    keys = [lv.key for lvs in built.values() for lv in lvs]
    assert len(keys) == len(set(keys)), "a letter set repeats"
    return built


def availability(pool):
    return {n: len(candidates(pool, n)) for n in range(4, MAX_LETTERS + 1)}
