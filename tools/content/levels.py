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
CALENDAR_LEVELS = 384  # 12 months x 32 slots: every month of the year has its own block
TUTORIAL_LEVELS = 3

# Dial size of each ordinary pack, in pack order; then the endless pack.
PACK_LETTERS = [4] * 1 + [5] * 4 + [6] * 7 + [7] * 8
INFINITY_LETTERS = 7
INFINITY_LEVELS = 40
CALENDAR_LETTERS = (5, 6, 7, 8)

# Targets per level by dial size: (fewest, most).
TARGETS = {4: (3, 6), 5: (3, 8), 6: (3, 10), 7: (3, 12), 8: (3, 12)}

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
    def __init__(self, key, words, score):
        self.key = key          # sorted letters of the dial
        self.words = words      # targets in field order
        self.score = score      # lower is easier / more common
        self.tutorial = False
        self.uses_twos = any(len(w) < 3 for w in words)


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
        if len(full) + len(rest) < lo:
            # Short of targets: hand-picked two-letter words may fill the level up.
            have = Counter(key)
            twos = sorted((w for w in pool.allow2_targets if not Counter(w) - have),
                          key=lambda w: (pool.allow2_targets[w], w))
            rest += twos[: lo - len(full) - len(rest)]
            if not full or len(full) + len(rest) < lo:
                continue
        chosen = full[:hi] + rest[: max(0, hi - len(full[:hi]))]
        ranks = sorted(rank[w] for w in chosen)
        # Lower is better: the commonness of the base word and of the rarest chosen word, worse
        # for a level with few targets, and much worse when it needs two-letter words.
        score = max(rank[full[0]], ranks[-1] * 0.5) * (1.0 + 2.0 / len(chosen))
        if any(len(w) < 3 for w in chosen):
            score += 1e6
        out.append(Level(key, field_order(chosen), score))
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
    built = {}

    # Packs: the most common letter sets of each size, ordered from fewer to more targets
    # across the packs of that size; the endless pack takes the last (richest) of its size.
    size_levels = {n: by_size[n][:need[n]] for n in need}
    for n, lvs in size_levels.items():
        lvs.sort(key=lambda lv: (lv.uses_twos, len(lv.words), sum(len(w) for w in lv.words),
                                 lv.score, lv.key))
    cursor = Counter()
    for pid, p in enumerate(packs):
        if p["Infinity"]:
            continue
        n, count = p["CountLetters"], p["CountLevels"]
        built[pid] = size_levels[n][cursor[n]:cursor[n] + count]
        cursor[n] += count
    for pid, p in enumerate(packs):
        if p["Infinity"]:
            n, count = p["CountLetters"], p["CountLevels"]
            built[pid] = size_levels[n][cursor[n]:cursor[n] + count]
            cursor[n] += count
    for lv in built[0][:TUTORIAL_LEVELS]:
        lv.tutorial = True

    # Calendar: the most common of the remaining sets of the everyday sizes; longer dials only
    # where a language runs short.
    rest = {n: by_size[n][need[n]:] for n in CALENDAR_LETTERS}
    def order(lvs):
        return sorted(lvs, key=lambda lv: (len(lv.words) < WISHED_TARGETS[len(lv.key)], lv.score,
                                           lv.key))
    everyday = order(lv for n in CALENDAR_LETTERS[:-1] for lv in rest[n])
    longest = order(rest[CALENDAR_LETTERS[-1]])
    chosen = ([lv for lv in everyday if not lv.uses_twos] +
              [lv for lv in longest if not lv.uses_twos] +
              [lv for lv in everyday + longest if lv.uses_twos])[:CALENDAR_LEVELS]
    if len(chosen) < CALENDAR_LEVELS:
        raise SystemExit(f"build_content: {pool.lang.code}: only {len(chosen)} calendar levels")
    # A fixed scramble, so neighbouring days differ in size and letters.
    chosen.sort(key=lambda lv: hashlib.sha1(lv.key.encode("utf-8")).hexdigest())
    built[-1] = chosen
    keys = [lv.key for lvs in built.values() for lv in lvs]
    assert len(keys) == len(set(keys)), "a letter set repeats"
    return built


def availability(pool):
    return {n: len(candidates(pool, n)) for n in range(4, MAX_LETTERS + 1)}
