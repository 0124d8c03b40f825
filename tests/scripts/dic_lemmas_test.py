#!/usr/bin/env python3
"""The dictionary-form rules of Polish, Spanish and Portuguese on small hand-made .dic entry sets."""
import os
import sys
import types
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "content"))
import dic_lemmas  # noqa: E402


def pool(code, entries):
    """A stand-in for the builder's pool: only what the rules read (the language code and the
    flags of each .dic entry, "" for a bare entry)."""
    flags = {}
    for word, f in entries:
        flags.setdefault(word, set()).add(f)
    return types.SimpleNamespace(lang=types.SimpleNamespace(code=code),
                                 morph=types.SimpleNamespace(flags=flags))


PL = pool("pl", [("TERAZ", ""), ("JESTEM", ""), ("PROSTO", ""), ("PROSTY", "XbxY"), ("DOBRZE", ""),
                 ("DOBRY", "XYbx"), ("CIEKAWIE", ""), ("CIEKAWY", "XYbxy"), ("TABLETKI", "fW"),
                 ("TABLETKA", "MmN"), ("URODZINY", "fW"), ("WYPADKI", "lW"), ("WYPADEK", "RSzZ"),
                 ("NOWA", "K"), ("NOWY", "XYbxy"), ("TAKA", "MNn"), ("TAKI", "xXY"), ("CEL", "NQsT"),
                 ("CELA", "MNn"), ("DOM", "NsT")])
ES = pool("es", [("HEMOS", ""), ("NOVIO", "GS"), ("GUSTO", "NHS"), ("CASA", "LNS"), ("BUENO", "GS")])
PT = pool("pt", [("DEIXAR", "ajkLMY"), ("CASAR", "ajkLMY"), ("LAR", "B"), ("QUE", "")])

CASES = [
    # (pool, word, homographs, verdict)
    (PL, "DOM", (), True),            # an entry with flags: an inflecting base
    (PL, "DOMU", (), False),          # not an entry: a case form
    (PL, "TERAZ", (), False),         # a bare entry is left to the hand list
    (PL, "JESTEM", (), False),
    (PL, "PROSTO", (), True),         # adverbs of adjective entries
    (PL, "DOBRZE", (), True),
    (PL, "CIEKAWIE", (), True),
    (PL, "TABLETKI", (), False),      # a plural entry beside its singular
    (PL, "WYPADKI", (), False),
    (PL, "URODZINY", (), True),       # a plural-only noun
    (PL, "NOWA", (), False),          # the feminine of an adjective entry
    (PL, "TAKA", ("TAKI",), False),   # a noun entry that is also a form of an adjective
    (PL, "CEL", ("CELA",), True),     # a noun that is also a genitive plural of another noun
    (ES, "HEMOS", (), False),         # a bare entry: an irregular verb form
    (ES, "ALGUNA", (), False),        # the feminine of an entry that inflects for gender
    (ES, "GUSTA", (), False),         # a verb form beside a noun
    (ES, "CASA", (), None),           # an entry with flags: left to the general test
    (PT, "DESTA", (), False),         # contractions
    (PT, "NAQUELA", (), False),
    (PT, "PELO", (), False),
    (PT, "DEIXADO", (), False),       # the participle of a verb entry
    (PT, "LADO", (), None),           # too short to be read as one
    (PT, "QUE", (), None),
]


class DicLemmasTest(unittest.TestCase):
    def test_cases(self):
        for p, word, homographs, verdict in CASES:
            with self.subTest(lang=p.lang.code, word=word):
                self.assertIs(dic_lemmas.judge(p, word, homographs), verdict)

    def test_other_languages_are_left_alone(self):
        self.assertIsNone(dic_lemmas.judge(pool("fr", []), "MAISON", ()))


if __name__ == "__main__":
    unittest.main()
