"""Dial letters of a level, exactly as the game derives them.

The game works on UTF-16 code units; every letter of the shipped alphabets is one unit in the
Basic Multilingual Plane (word lists are NFC), so Python characters and game letters agree.
"""

MODULUS = 2147483647
SEED_CONSTANT = 161803398


class SubtractiveRandom:
    """Knuth's subtractive generator with the game's parameters (seeded once per shuffle)."""

    def __init__(self, seed):
        table = [0] * 56
        m = SEED_CONSTANT - min(abs(seed), MODULUS)
        table[55] = m
        k = 1
        for i in range(1, 55):
            at = (21 * i) % 55
            table[at] = k
            k = m - k
            if k < 0:
                k += MODULUS
            m = table[at]
        for _ in range(4):
            for i in range(1, 56):
                table[i] -= table[1 + (i + 30) % 55]
                if table[i] < 0:
                    table[i] += MODULUS
        self._table = table
        self._first = 0
        self._second = 21

    def next_value(self):
        self._first = 1 if self._first + 1 >= 56 else self._first + 1
        self._second = 1 if self._second + 1 >= 56 else self._second + 1
        value = self._table[self._first] - self._table[self._second]
        if value == MODULUS:
            value -= 1
        if value < 0:
            value += MODULUS
        self._table[self._first] = value
        return value

    def sample(self):
        return self.next_value() * (1.0 / MODULUS)

    def next(self, lo, hi):
        if hi <= lo:
            return lo
        return lo + int(self.sample() * (hi - lo))


def shuffle(text):
    """The fixed-seed shuffle: a new generator seeded with 1 for every call."""
    rng = SubtractiveRandom(1)
    a = list(text)
    out = []
    n = len(a)
    for i in range(n):
        j = rng.next(i, n)
        out.append(a[j])
        a[j] = a[i]
    return "".join(out)


def collect_set_letters(words):
    """Smallest multiset of letters that spells each word on its own, in first-appearance order."""
    needed = {}  # dicts keep insertion order: the order letters were first entered
    for word in words:
        counts = {}
        for ch in word:
            counts[ch] = counts.get(ch, 0) + 1
            if needed.get(ch, 0) < counts[ch]:
                needed[ch] = counts[ch]
    return "".join(ch * n for ch, n in needed.items())


def calculate_set_letters(words):
    return shuffle(collect_set_letters(words))


def self_test():
    r = SubtractiveRandom(1)
    assert [r.next_value() for _ in range(3)] == [534011718, 237820880, 1002897798]
    r = SubtractiveRandom(0)
    assert [r.next_value() for _ in range(2)] == [1559595546, 1755192844]
    assert collect_set_letters(["TEA", "EAT", "TEE"]) == "TEEA"
    assert sorted(calculate_set_letters(["TEA", "EAT", "TEE"])) == sorted("TEEA")
    assert shuffle("") == "" and shuffle("Z") == "Z"


if __name__ == "__main__":
    self_test()
    print("letters: ok")
