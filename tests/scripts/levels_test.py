#!/usr/bin/env python3
"""How the level builder fills a pack so that no target repeats in too many of its levels, on
small hand-made levels (4-letter dials; the shorter words need not be real)."""
import os
import sys
import unittest
from collections import Counter

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "content"))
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


if __name__ == "__main__":
    unittest.main()
