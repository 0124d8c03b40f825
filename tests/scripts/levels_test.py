#!/usr/bin/env python3
"""How the level builder fills a pack so that no target repeats in too many of its levels, and
orders the calendar so that no target comes back within days, on small hand-made levels (the
shorter words need not be real)."""
import os
import sys
import unittest
from collections import Counter

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "content"))
import calendar_days  # noqa: E402
import levels  # noqa: E402


def level(key, *rest, size=None):
    """A level of dial `key` whose full-dial word is the key itself and whose shorter words are
    `rest`, most common first; `size` is its target count before any limit (default: all)."""
    spellable = [key, *rest]
    return levels.Level(key, spellable[:size or len(spellable)], 0.0, spellable)


def uses(lvs):
    return Counter(w for lv in lvs for w in lv.words)


class FillPack(unittest.TestCase):
    def test_a_level_taken_earlier_moves_to_another_word(self):
        # Greedy would give AAAA its two most common words, EAT and SEA, and leave BBBB without
        # EAT; the augmenting path moves AAAA from EAT to TEA.
        first = level("AAAA", "EAT", "SEA", "TEA", size=3)
        second = level("BBBB", "EAT", "OAT", size=3)
        taken, left = levels.fill_pack([first, second], 2, 5, 1, 1, 3)
        self.assertEqual(taken, [first, second])
        self.assertEqual(left, [])
        self.assertEqual(first.words, ["SEA", "TEA", "AAAA"])
        self.assertEqual(second.words, ["EAT", "OAT", "BBBB"])

    def test_no_word_beyond_the_limit_and_a_short_level_waits(self):
        queue = [level("AAAA", "EAT", "SEA"), level("BBBB", "EAT", "SEA"), level("CCCC", "EAT", "SEA"),
                 level("DDDD", "OAT", "TOE")]
        taken, left = levels.fill_pack(queue, 3, 5, 2, 2, 3)
        self.assertEqual([lv.key for lv in taken], ["AAAA", "BBBB", "DDDD"])
        self.assertEqual([lv.key for lv in left], ["CCCC"])  # it waits for the next pack
        self.assertLessEqual(max(uses(taken).values()), 2)
        for lv in taken:
            self.assertGreaterEqual(len(lv.words), 3)

    def test_a_raised_limit_is_used_only_where_needed(self):
        # Three levels need ONE; at base 1 and limit 2 only the level without another word may
        # take it a second time.
        queue = [level("AAAA", "ONE", "TWO"), level("BBBB", "ONE", "SIX"), level("CCCC", "ONE", "TEN", "SIX")]
        taken, _ = levels.fill_pack(queue, 3, 5, 1, 2, 3)
        self.assertEqual(len(taken), 3)
        counts = uses(taken)
        self.assertLessEqual(max(counts.values()), 2)
        self.assertEqual(counts["ONE"], 2)
        self.assertEqual(sorted(queue[2].words), ["CCCC", "SIX", "TEN"])

    def test_levels_grow_round_by_round_to_their_size(self):
        # Once every level has 3 targets the others come one level at a time: AAAA takes SUN,
        # BBBB then SKY, which AAAA would otherwise have taken as its fifth.
        queue = [level("AAAA", "ONE", "TWO", "SUN", "SKY", size=5),
                 level("BBBB", "SIX", "TEN", "SKY", size=4)]
        taken, _ = levels.fill_pack(queue, 2, 5, 1, 1, 3)
        self.assertEqual(taken, queue)
        self.assertEqual(sorted(queue[0].words), ["AAAA", "ONE", "SUN", "TWO"])
        self.assertEqual(sorted(queue[1].words), ["BBBB", "SIX", "SKY", "TEN"])

    def test_the_cap_bounds_a_level(self):
        lv = level("AAAA", "ONE", "TWO", "SIX", "TEN", "SUN")
        taken, _ = levels.fill_pack([lv], 1, 4, 2, 2, 3)
        self.assertEqual(taken, [lv])
        self.assertEqual(sorted(lv.words), ["AAAA", "ONE", "SIX", "TWO"])


def close_repeats(lvs, window, months=48):
    """(date, word) for every day that asks for a word one of the `window` - 1 days before it
    asked for, on the days the game opens the calendar `lvs`."""
    last, out = {}, []
    for i, (date, at) in enumerate(calendar_days.days(len(lvs), months=months)):
        for w in lvs[at].words:
            if w in last and i - last[w] < window:
                out.append((date, w))
            last[w] = i
    return out


class ScheduleCalendar(unittest.TestCase):
    def test_a_window_of_one_day_keeps_the_scramble_and_the_words(self):
        lvs = [level("AAAA", "EAT", "SEA", "TEA"), level("BBBB", "EAT", "OAT", "TOE"), level("CCCC", "SEA", "SUN")]
        placed = levels.schedule_calendar(list(lvs), 1, 8, 3)
        self.assertEqual(placed, lvs)
        self.assertEqual([lv.words for lv in placed],
                         [["EAT", "SEA", "TEA", "AAAA"], ["EAT", "OAT", "TOE", "BBBB"], ["SEA", "SUN", "CCCC"]])

    def test_no_word_comes_back_within_the_window_on_any_day_the_game_opens(self):
        # 64 levels (two months of days) that all want the same five common words first; each
        # has other words of its own to fall back on.
        common = ["ONE", "TWO", "SIX", "TEN", "SUN"]
        lvs = [level(f"{chr(65 + i // 26)}{chr(65 + i % 26)}ZZ", *common, f"X{i:02}", f"Y{i:02}", f"W{i:02}", size=5)
               for i in range(64)]
        placed = levels.schedule_calendar(list(lvs), 7, 5, 3)
        self.assertCountEqual(placed, lvs)
        self.assertEqual(close_repeats(placed, 7), [])
        for lv in placed:
            self.assertIn(lv.key, lv.words)  # the full-dial word stays
            self.assertGreaterEqual(len(lv.words), 3)
            self.assertLessEqual(len(lv.words), 5)
        # The common words are still asked for, as often as the window lets them.
        uses = Counter(w for lv in placed for w in lv.words)
        for w in common:
            self.assertGreaterEqual(uses[w], 64 // 14)

    def test_a_level_with_no_word_to_spare_goes_first_and_keeps_its_words(self):
        # In the scramble the flexible levels come first and would take EAT and SEA; the levels
        # that have nothing else are placed first and the others do without them near them.
        flexible = [level(f"F{i:02}Z", "EAT", "SEA", "OAT", f"X{i:02}", f"Y{i:02}", size=4) for i in range(40)]
        tight = [level("TTTT", "EAT", "SEA"), level("UUUU", "EAT", "SEA")]
        placed = levels.schedule_calendar(flexible + tight, 7, 4, 3)
        self.assertEqual([sorted(lv.words) for lv in tight], [["EAT", "SEA", "TTTT"], ["EAT", "SEA", "UUUU"]])
        self.assertEqual(close_repeats(placed, 7), [])

    def test_a_neighbour_gives_up_a_word_that_is_another_level_s_full_dial_word(self):
        # AAAAAA, placed first, asks for BBBBB (its most common shorter word); the only day left
        # for BBBBB is next to it, so AAAAAA gives BBBBB up and keeps three targets.
        six = level("AAAAAA", "BBBBB", "PIG", "COW", size=4)
        five = level("BBBBB", "ANT", "BEE", "FLY", "OWL", size=4)
        placed = levels.schedule_calendar([six, five], 3, 8, 3)
        self.assertEqual(placed, [six, five])
        self.assertEqual(sorted(six.words), ["AAAAAA", "COW", "PIG"])
        self.assertEqual(sorted(five.words), ["ANT", "BBBBB", "BEE", "FLY", "OWL"])

    def test_the_builder_stops_where_no_day_can_be_kept_clear(self):
        six = level("AAAAAA", "BBBBB", "PIG")  # three targets: it cannot give BBBBB up
        five = level("BBBBB", "ANT", "BEE", "FLY", "OWL")
        with self.assertRaises(SystemExit):
            levels.schedule_calendar([six, five], 3, 8, 3)


class CloseLevels(unittest.TestCase):
    def test_every_pair_of_days_the_game_opens_close_together_is_known(self):
        # For calendars of whole months of slots and of any other length (then a level moves
        # through the days of the month from one round to the next), over a century of dates.
        for count, window in ((768, 14), (409, 14), (40, 30), (64, 7)):
            with self.subTest(count=count, window=window):
                near = calendar_days.close_levels(count, window)
                seq = [at for _, at in calendar_days.days(count, months=1200)]
                missed = [(seq[i], seq[i + k]) for i in range(len(seq)) for k in range(1, window)
                          if i + k < len(seq) and seq[i] != seq[i + k] and seq[i + k] not in near[seq[i]]]
                self.assertEqual(missed[:5], [])

    def test_a_whole_month_calendar_knows_its_month_ends(self):
        # 768 levels: level 60 is day 28 of a month (60 = 32 + 28), level 65 day 1 of the next;
        # in a February of 28 days they are one day apart, while level 40 (day 8) and level 60 are
        # twenty days apart in every month.
        near = calendar_days.close_levels(768, 14)
        self.assertIn(65, near[60])
        self.assertIn(74, near[60])  # day 10 of the next month: 10 days after a 28th of February
        self.assertNotIn(40, near[60])
        self.assertNotIn(64, near[60])  # slot 64 is day 0, never opened


if __name__ == "__main__":
    unittest.main()
