"""Level packs: which letter sets become levels, which words each level asks for, in what order.

Every level is built around a base word that uses all the dial's letters; its targets are the
common words spellable from those letters. The dial the game derives from the targets is then
exactly the base word's letters.
"""

import hashlib
import json
from collections import Counter
from itertools import combinations

import calendar_days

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
# No calendar level asks for a word that a level the game may open fewer than this many days
# before or after it asks for: two weeks of daily puzzles never ask for the same word twice. A
# longer window costs targets: at 30 days the calendar's levels would ask for 0.3 to 0.7 fewer
# words in most languages, and rarer ones.
CALENDAR_WINDOW = 14

# The most levels of one pack a target may appear in, so that a pack does not ask for the same
# short words again and again: the first pack tighter where the pool allows. Where a language's
# pool cannot fill a pack at its limit, the builder raises that pack's limit one step at a time,
# up to REPEATS_MOST (the 4-letter dials of the first pack share most of their short words).
REPEATS_FIRST = 1
REPEATS = 2
REPEATS_MOST = 3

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
    def __init__(self, key, ranked, score, spellable):
        self.key = key          # sorted letters of the dial
        self.ranked = ranked    # targets: the full-dial words, then the others, most common first
        self.spellable = spellable  # every word the targets may come from, in the same order
        self.words = field_order(ranked)  # targets in field order
        self.score = score      # lower is easier / more common
        self.tutorial = False

    def full(self):
        return [w for w in self.spellable if len(w) == len(self.key)]

    def rest(self):
        return [w for w in self.spellable if len(w) < len(self.key)]

    def choose(self, ranked):
        self.ranked = ranked
        self.words = field_order(ranked)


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
        # Every spellable word stays on hand: where a pack has used a word up, the level asks for
        # its next most common word instead.
        out.append(Level(key, chosen, score, full[:hi] + rest))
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
    cal_picks = {}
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
        cal_picks[n] = [lv for i, lv in enumerate(take) if i in picks]
        calendar += cal_picks[n]
        size_levels[n] = [lv for i, lv in enumerate(take) if i not in picks]

    # The packs of a size, from easy to hard: common words and few targets first, rarer words and
    # more targets later (each level's place by commonness and by target count, averaged).
    for n, lvs in size_levels.items():
        by_score = {id(lv): i for i, lv in enumerate(sorted(lvs, key=lambda lv: (lv.score, lv.key)))}
        by_count = {id(lv): i for i, lv in enumerate(sorted(lvs, key=lambda lv: (len(lv.ranked), lv.key)))}
        lvs.sort(key=lambda lv: (by_score[id(lv)] + by_count[id(lv)], lv.key))
    # Each size's queue: its levels from easy to hard, then the candidates the packs and the
    # calendar did not take, for the levels a pack passes over, and last the calendar's levels
    # of that size, which the last pack of a size may take where nothing else fills it.
    queue = {n: lvs + by_size[n][need[n] + share.get(n, 0):] + cal_picks[n]
             for n, lvs in size_levels.items()}
    order = [pid for pid, p in enumerate(packs) if not p["Infinity"]]
    order += [pid for pid, p in enumerate(packs) if p["Infinity"]]
    limits = {}
    for pid in order:
        p = packs[pid]
        n, count = p["CountLetters"], p["CountLevels"]
        most = PACK_MOST_TARGETS[pid] if pid < len(PACK_MOST_TARGETS) and not p["Infinity"] \
            else INFINITY_MOST_TARGETS
        # The tightest limit from the pack's own upwards that still fills the pack.
        base = REPEATS_FIRST if pid == 0 else REPEATS
        limit = base
        while True:
            saved = [(lv, lv.ranked) for lv in queue[n]]
            lvs, rest = fill_pack(queue[n], count, most, base, limit, TARGETS[n][0])
            if len(lvs) == count:
                break
            for lv, ranked in saved:
                lv.choose(ranked)
            if limit == REPEATS_MOST:
                raise SystemExit(f"build_content: {pool.lang.code}: pack {pid} has only {len(lvs)} "
                                 f"levels with no target in more than {limit} of them")
            limit += 1
        queue[n] = rest
        limits[pid] = limit
        if not p["Infinity"]:
            # Within a pack, from fewer to more targets.
            lvs.sort(key=lambda lv: (len(lv.words), lv.score, lv.key))
        built[pid] = lvs
    for lv in built[0][:TUTORIAL_LEVELS]:
        lv.tutorial = True

    # The calendar keeps its levels that no pack took and makes up for those from the levels no
    # one took, the smaller dials first.
    in_packs = {id(lv) for lvs in built.values() for lv in lvs}
    calendar = [lv for lv in calendar if id(lv) not in in_packs]
    for n in CALENDAR_LETTERS:
        chosen = {id(lv) for lv in calendar}
        spare_levels = [lv for lv in queue.get(n, by_size[n]) if id(lv) not in chosen and id(lv) not in in_packs]
        calendar += spare_levels[:calendar_count - len(calendar)]
    # A fixed scramble, so neighbouring days differ in size and letters; the levels then keep
    # close to their places in it, moved and with words left out only so that no word comes
    # back within CALENDAR_WINDOW days.
    calendar.sort(key=lambda lv: hashlib.sha1(lv.key.encode("utf-8")).hexdigest())
    built[-1] = schedule_calendar(calendar, CALENDAR_WINDOW, CALENDAR_MOST_TARGETS, TARGETS[5][0])
    keys = [lv.key for lvs in built.values() for lv in lvs]
    assert len(keys) == len(set(keys)), "a letter set repeats"
    return built, limits


def calendar_targets(lv, forbidden, most, fewest):
    """The targets of calendar level `lv` without the words in `forbidden`: its full-dial words
    and its most common other words, at most `most`; None where a full-dial word is forbidden
    or fewer than `fewest` targets are left."""
    full = lv.full()[:most]
    if any(w in forbidden for w in full):
        return None
    rest = [w for w in lv.rest() if w not in forbidden]
    out = full + rest[:max(0, most - len(full))]
    return out if len(out) >= fewest else None


def schedule_calendar(lvs, window, most, fewest):
    """Orders the calendar's levels `lvs` (given in the scramble's order) and chooses their
    targets, so that no two levels the game may open fewer than `window` days apart ask for the
    same word (calendar_days.close_levels); returns the levels in calendar order.

    The levels with the fewest words to choose from go first: each takes, of the days still
    free, the one where it loses the fewest of its targets to the words of the days near it,
    the nearest to its place in the scramble among those (so the scramble's mix of dial sizes
    stays). A level that loses a full-dial word or falls under `fewest` targets on every free
    day takes the day where the fewest words must be given up by the days near it, each of
    which keeps `fewest` targets and its full-dial words. Last, every level tops up from the
    words its neighbours left free.
    """
    count = len(lvs)
    near = calendar_days.close_levels(count, window)
    wanted = {id(lv): len(calendar_targets(lv, set(), most, fewest) or ()) for lv in lvs}
    placed = [None] * count   # the level of each day
    chosen = [set()] * count  # its targets
    banned = [Counter() for _ in range(count)]  # words of the days near each day, with their count
    free = set(range(count))

    def take(i, w):
        for j in near[i]:
            banned[j][w] += 1

    def give_up(i, w):
        chosen[i] = chosen[i] - {w}
        for j in near[i]:
            banned[j][w] -= 1
            if not banned[j][w]:
                del banned[j][w]

    def make_room(lv, i):
        """The words that days near i must give up so that `lv` can go to day i, or None."""
        givers = {}
        for j in near[i]:
            if placed[j] is not None:
                for w in chosen[j]:
                    givers.setdefault(w, []).append(j)
        given = Counter()

        def give(w):
            if any(len(chosen[j]) - given[j] <= fewest or w in placed[j].full() for j in givers[w]):
                return False
            given.update(givers[w])
            return True

        need = [w for w in lv.full()[:most] if w in givers]
        if not all(give(w) for w in need):
            return None
        left = len(lv.full()[:most]) + sum(1 for w in lv.rest() if w not in givers)
        room = list(need)
        for w in sorted((w for w in lv.rest() if w in givers), key=lambda w: len(givers[w])):
            if left >= fewest:
                break
            if give(w):
                room.append(w)
                left += 1
        return [(w, j) for w in room for j in givers[w]] if left >= fewest else None

    order = sorted(range(count), key=lambda n: (len(lvs[n].spellable), n))
    for home in order:
        lv = lvs[home]
        best = None
        for i in sorted(free, key=lambda i: (min((i - home) % count, (home - i) % count), i)):
            targets = calendar_targets(lv, banned[i], most, fewest)
            if targets is not None and (best is None or wanted[id(lv)] - len(targets) < best[0]):
                best = (wanted[id(lv)] - len(targets), i)
                if best[0] == 0:
                    break
        if best is None:
            rooms = [(len(room), i, room) for i in sorted(free) if (room := make_room(lv, i)) is not None]
            if not rooms:
                raise SystemExit(f"build_content: the calendar has no day for {lv.key} clear of the words "
                                 f"of the {window - 1} days on either side")
            _, i, room = min(rooms, key=lambda r: r[:2])
            for w, j in room:
                give_up(j, w)
        else:
            i = best[1]
        free.remove(i)
        placed[i] = lv
        chosen[i] = set(calendar_targets(lv, banned[i], most, fewest))
        for w in chosen[i]:
            take(i, w)
    for i, lv in enumerate(placed):
        for w in chosen[i]:
            give_up(i, w)
        chosen[i] = set(calendar_targets(lv, banned[i], most, fewest))
        for w in chosen[i]:
            take(i, w)
        lv.choose([w for w in lv.spellable if w in chosen[i]])
    return placed


def fill_pack(queue, count, most, base, limit, fewest):
    """Takes `count` levels from the front of `queue` such that no target appears in more than
    `limit` of them, and only where the pack cannot fill otherwise in more than `base` of them;
    returns them and what is left of the queue, in its order.

    A level keeps its full-dial words (no other level of the pack can spell them) and asks for
    its most common shorter words that the pack has not used up. The first pass gives each level,
    in queue order, its `fewest` targets; where its words are used up it may move a level taken
    before to another of that level's words (an augmenting path, as in bipartite matching), and a
    level that still falls short waits for a later pack. The second pass adds words one level at
    a time, round and round, up to the size each level had before the limit.
    """
    uses = Counter()
    held = {}     # id(level) -> its shorter targets so far
    holders = {}  # word -> the levels holding it
    taken, left = [], []

    def give(lv, w):
        held[id(lv)].append(w)
        holders.setdefault(w, []).append(lv)
        uses[w] += 1

    def drop(lv, w):
        held[id(lv)].remove(w)
        holders[w].remove(lv)
        uses[w] -= 1

    def augment(lv, visited, most_uses):
        """Finds one more word for `lv`, moving other levels to other words where needed."""
        for w in lv.rest():
            if w in visited or w in held[id(lv)]:
                continue
            visited.add(w)
            if uses[w] < most_uses:
                give(lv, w)
                return True
            for other in list(holders.get(w, ())):
                if other is not lv and augment(other, visited, most_uses):
                    drop(other, w)
                    give(lv, w)
                    return True
        return False

    for lv in queue:
        if len(taken) == count:
            left.append(lv)
            continue
        full = lv.full()[:max(most, fewest)]
        saved = ({k: list(v) for k, v in held.items()}, {k: list(v) for k, v in holders.items()},
                 Counter(uses))
        held[id(lv)] = []
        if all(any(augment(lv, set(), m) for m in range(base, limit + 1))
               for _ in range(max(0, fewest - len(full)))):
            taken.append(lv)
        else:
            held, holders, uses = saved
            left.append(lv)
    # The size each level had before the limit: as many targets as the cap lets it have.
    wanted = {id(lv): len(lv.ranked[:max(most, fewest)]) - len(lv.full()[:max(most, fewest)])
              for lv in taken}
    top_up = min(limit, max(base, REPEATS))
    grew = True
    while grew:
        grew = False
        for lv in taken:
            have = held[id(lv)]
            if len(have) >= wanted[id(lv)]:
                continue
            more = next((w for w in lv.rest() if w not in have and uses[w] < top_up), None)
            if more is not None:
                give(lv, more)
                grew = True
    for lv in taken:
        keep = set(lv.full()[:max(most, fewest)]) | set(held[id(lv)])
        lv.choose([w for w in lv.spellable if w in keep])
    return taken, left


def availability(pool):
    return {n: len(candidates(pool, n)) for n in range(4, MAX_LETTERS + 1)}
