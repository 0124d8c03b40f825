"""Which calendar level the game opens on which day, and how soon a day's targets come back.

The game opens day d of global month m (months since January 2019; the calendar starts at
month 9) as level (d + 32 m) modulo the number of calendar levels. Days of one month are
consecutive levels, a month's first day follows the last day of the month before one slot
later (slot 0 of every month and the slots past a short month's end are never opened), and the
calendar wraps round to level 0 after its last level. Two days n days apart are therefore at
least n slots apart, cyclically, so a rule over cyclic slot windows also holds for days.
"""

import calendar as gregorian
import datetime
import math

SLOTS_PER_MONTH = 32
FIRST_MONTH = 9  # October 2019


def slot(global_month, day):
    return day + global_month * SLOTS_PER_MONTH


def days(count, first_month=FIRST_MONTH, months=24 * 5):
    """The level index of every day from the first day of `first_month` on, for `months`
    months, in date order: [(date, level index), ...]."""
    out = []
    for m in range(first_month, first_month + months):
        year, month = 2019 + m // 12, m % 12 + 1
        for d in range(1, gregorian.monthrange(year, month)[1] + 1):
            out.append((datetime.date(year, month, d), slot(m, d) % count))
    return out


def _always_opened(day):
    return 1 <= day <= 28  # days 29 to 31 are skipped in some months, day 0 in every month


def close_levels(count, window):
    """For each of `count` calendar levels, the other levels that the game may open fewer than
    `window` days before or after it, in any month of any year: a list of sets.

    A level sits in the same place of every month only when `count` is a multiple of 32; else
    it moves through the days of the month from one round of the calendar to the next, and
    every place it can take counts. Days 29 to 31 count as days between two levels only where
    every month has them (never), so the answer holds for short months and February too.
    """
    near = [set() for _ in range(count)]
    step = math.gcd(count, SLOTS_PER_MONTH)
    for offset in range(0, SLOTS_PER_MONTH, step):
        for a in range(count):
            if (a + offset) % SLOTS_PER_MONTH == 0:
                continue  # never opened at this place
            between = 0  # days that certainly lie between a and the slot reached
            s = a
            while between + 1 < window:
                s += 1
                day = (s + offset) % SLOTS_PER_MONTH
                if day == 0:
                    continue
                b = s % count
                if b != a:
                    near[a].add(b)
                    near[b].add(a)
                if _always_opened(day):
                    between += 1
    return near


def cyclic_gaps(targets):
    """For each level of the calendar (a list of target sets, in slot order), the fewest slots
    back, cyclically, to another level asking for one of its targets (None when none does)."""
    count = len(targets)
    last = {}
    gaps = [None] * count
    # Two rounds, so the first levels see the last ones before the wrap.
    for i in range(2 * count):
        at = i % count
        for w in targets[at]:
            if w in last and last[w] != i:
                gap = i - last[w]
                if i >= count and gap < count and (gaps[at] is None or gap < gaps[at]):
                    gaps[at] = gap
            last[w] = i
    return gaps


def close_pairs(targets, window):
    """[(slot a, slot b, word)] for every word that two levels fewer than `window` slots apart
    (cyclically) ask for; each pair once, a < b."""
    count = len(targets)
    out = []
    for a in range(count):
        for k in range(1, min(window, count)):
            b = (a + k) % count
            for w in sorted(targets[a] & targets[b]):
                out.append((min(a, b), max(a, b), w))
    return sorted(set(out))


def day_gaps(targets, first_month=FIRST_MONTH, months=24 * 5):
    """For each day from `first_month` on (date order), the days back to the last day before it
    that asked for one of its targets, None when no day before did."""
    seq = days(len(targets), first_month, months)
    last = {}
    out = []
    for i, (date, at) in enumerate(seq):
        gap = None
        for w in targets[at]:
            if w in last and (gap is None or i - last[w] < gap):
                gap = i - last[w]
        for w in targets[at]:
            last[w] = i
        out.append((date, at, gap))
    return out
