#!/usr/bin/env python3
"""Builds the shipped word lists and level packs of every language from the word sources.

    python3 tools/content/build_content.py                 # every language
    python3 tools/content/build_content.py --lang en fr    # some languages
    python3 tools/content/build_content.py --check         # only validate what is shipped

The same sources and lists give byte-identical files. See docs/CONTENT.md.
"""

import argparse
import json
import os
import re
import sys
import unicodedata
from collections import Counter

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import dic_lemmas  # noqa: E402
import languages  # noqa: E402
import letters  # noqa: E402
import levels  # noqa: E402
import morphology  # noqa: E402
import screening  # noqa: E402
import sources  # noqa: E402

REPO = os.path.normpath(os.path.join(HERE, "..", ".."))

# Commonness cut-off: a target word must be among this many most frequent words of its
# language's frequency list.
COMMON_RANK = {"en": 16000, "ru": 10000, "fr": 22000, "it": 19600, "es": 26000, "pt": 26000,
               "pl": 32000, "de": 22000}

ROMAN = re.compile(r"^M{0,3}(CM|CD|D?C{0,3})(XC|XL|L?X{0,3})(IX|IV|V?I{0,3})$")


def read_list(code, name):
    """A hand-written list of tools/content/lists/<code>/<name>.txt: one word per line, '#'
    starts a comment. Words are normalised as the word list is."""
    path = os.path.join(HERE, "lists", code, name + ".txt")
    out = set()
    if not os.path.exists(path):
        return out
    lang = languages.LANGS[code]
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            text = line.split("#", 1)[0].strip()
            if not text:
                continue
            for word in text.split():
                d = languages.to_display(word, lang)
                if d is None:
                    sources.fail(f"{path}:{n}: '{word}' is not a word of the alphabet")
                out.add(d)
    return out


class Pool:
    """Everything the builder knows about one language's words."""

    def __init__(self, lang, args):
        self.lang = lang
        code = lang.code
        self.max_len = levels.MAX_LETTERS
        self.deny = read_list(code, "deny")
        self.not_target = read_list(code, "not_target")
        self.allow2 = read_list(code, "allow2")
        self.extra_targets = read_list(code, "targets")

        def keep(w):
            return 2 <= len(w) <= self.max_len and w.isalpha()

        raw = languages.validity_raw(lang, args, keep)
        forms = {}
        for w in raw:
            if not lang.source_case_ok(w):
                continue
            d = languages.to_display(w, lang)
            if d is None or len(d) > self.max_len:
                continue
            forms.setdefault(d, set()).add(w)
        self.forms = forms

        freq = languages.frequency(lang, args)
        self.name_like = set()
        rank = {}
        raw_of = {}
        if code == "en":
            scowl35 = {w for w in sources.scowl(args.dict_dir, 35)}
            ordered = sorted(freq.items(), key=lambda kv: (-(kv[1][0] + kv[1][1]), kv[0]))
            for i, (w, (lc, cc)) in enumerate(ordered):
                if w not in scowl35:
                    continue
                d = languages.to_display(w, lang)
                if d is None or d in rank:
                    continue
                rank[d] = i
                raw_of[d] = w
            # A first name that is not among the most basic words: the subtitles' count is
            # mostly the name's (Jack, Frank, Ray).
            basic = sources.scowl(args.dict_dir, 20)
            for w in sorted(languages.first_names(lang, args)):
                low = w.strip().lower()
                d = languages.to_display(low, lang)
                if d and low not in basic:
                    self.name_like.add(d)
        else:
            for i, w in enumerate(freq):
                w = w.strip().lower()
                d = languages.to_display(w, lang)
                if d is None or d in rank:
                    continue
                rank[d] = i
                raw_of[d] = w
        # A lemma is as common as its most common form: "делал" makes "делать" common.
        # A form shared by two words (a homograph) says nothing about the rarer one, so a lemma
        # not itself in the list needs two of its forms there.
        self.lemma_of_form = self.form_lemmas(args, rank, raw_of)
        derived = {}
        for d, lemmas in self.lemma_of_form.items():
            for lemma in lemmas:
                derived.setdefault(lemma, []).append(rank[d])
        for lemma, ranks in sorted(derived.items()):
            if lemma not in forms:
                continue
            ranks.sort()
            if lemma in rank and rank[lemma] < COMMON_RANK[code]:
                rank[lemma] = min(rank[lemma], ranks[0])
            elif code == "ru" and len(ranks) >= 2:
                # Elsewhere a form lends no rank to a dictionary form that the subtitles never
                # use (GAROTA would make the verb GAROTAR common).
                rank[lemma] = ranks[1]
                raw_of.setdefault(lemma, sorted(forms[lemma])[0])
        self.rank = rank
        names = set()
        for w in languages.first_names(lang, args):
            d = languages.to_display(w, lang)
            if d:
                names.add(d)
        self.first_names = names
        self.morph = morphology.load(lang, args)
        # Names of people from the password-strength lists (first names and surnames).
        self.people = set()
        for w in screening.name_seeds(code, args.npm_dir):
            d = languages.to_display(w, lang)
            if d:
                self.people.add(d)
        self.dropped_names = set()

        # The word list: every validity word of a usable length that is not denied.
        words = set()
        for d in forms:
            if d in self.deny:
                continue
            if code == "de" and d in self.people and not self.morph.known(d):
                # German names are capitalised like nouns; a name the noun, verb and adjective
                # dictionaries do not know is no extra word.
                self.dropped_names.add(d)
                continue
            if len(d) < 3 and d not in self.allow2:
                continue
            if not (set(d) & lang.vowels):
                continue
            if ROMAN.match(d) and len(d) > 1 and d not in rank:
                continue
            words.add(d)
        for d in self.allow2:
            if d in forms and d not in self.deny:
                words.add(d)
        self.words = words

        # Targets: common lemmas.
        cands = [d for d in words
                 if 3 <= len(d) <= self.max_len and d in rank and rank[d] < COMMON_RANK[code]]
        variants = {}
        for d in cands:
            vs = set(forms[d])
            vs.add(raw_of[d])
            variants[d] = vs
        all_variants = set().union(*variants.values()) if variants else set()
        if code == "ru":
            self.ru_flags = ru_root_flags()
            stems = {}
        else:
            stems = sources.hunspell_stems(args.hunspell_dir, lang.hunspell, all_variants)
        # The dictionary must take the word as written in lower case (names are capitalised
        # there: "lisa", "laura" drop out), for German in its own case.
        accepted = sources.hunspell_accepts(args.hunspell_dir, lang.hunspell, all_variants)
        english = self.english_ranks(args) if code != "en" else {}
        self.stems = stems
        self.accepted = accepted
        self.offensive = self.screen_offensive(args, cands, variants, stems)
        self.names = set()
        self.rejected = Counter()
        targets = {}
        for d in cands:
            reason = None
            if d in self.not_target:
                reason = "listed"
            elif d in self.offensive:
                reason = "offensive"
            elif d in self.people and not self.common_word(d) and d not in self.extra_targets:
                reason = "name"
                self.names.add(d)
            elif d not in self.extra_targets and not (variants[d] & accepted):
                reason = "unknown"
            elif d not in self.extra_targets and d in english and english[d] * 8 < rank[d]:
                reason = "english"
            elif d not in self.extra_targets and inflected_by_ending(code, d):
                reason = "ending"
            elif d in self.name_like:
                reason = "name"
                self.names.add(d)
            elif code == "de" and d in self.first_names and d not in self.extra_targets:
                # German writes names and nouns alike with a capital: a first name is a name.
                reason = "first-name"
                self.names.add(d)
            elif d not in self.extra_targets and not self.is_lemma(d, variants[d], stems):
                reason = "inflected"
            if reason:
                self.rejected[reason] += 1
                continue
            targets[d] = rank[d]
        for d in self.extra_targets:
            if d not in words:
                sources.fail(f"{code}: listed target {d} is not in the word list")
            targets.setdefault(d, rank.get(d, COMMON_RANK[code]))
        self.targets = targets  # display word -> frequency rank
        # Two-letter words a level may use to make up its fewest targets.
        self.allow2_targets = {d: rank.get(d, COMMON_RANK[code]) for d in self.allow2
                               if d in words and d not in self.not_target}

    def common_word(self, d):
        """Whether the morphological data know a word that a name list also holds (ROSA, PIERRE)."""
        if self.lang.code == "en":
            return True  # English has its own rule (name_like, below)
        if self.morph is None:
            return True  # Russian: no name list
        return self.morph.known(d)

    def screen_offensive(self, args, cands, variants, stems):
        """Offensive words among the word list and the target candidates: the listed words, their
        dictionary forms, every word whose dictionary form is one of them, and (German) compounds
        of one with another word."""
        lang = self.lang
        seeds_raw = screening.offensive_seeds(lang.code, args.npm_dir)
        seeds = {d for d in (languages.to_display(w, lang) for w in seeds_raw) if d}
        bad = set(seeds)
        if lang.code == "ru":
            for line in sources.aspell_expand_lines("ru"):
                ds = [languages.to_display(x, lang) for x in line]
                ds = [x for x in ds if x]
                if any(x in seeds for x in ds):
                    bad.update(ds)
        if self.morph is not None:
            # Every form of a listed dictionary form. (Not upwards: a listed slang form says
            # nothing of its dictionary form, MENATA of MENARE.)
            bad_lemmas = {d for d in bad if d in self.morph.lemmas}
            for form, lemmas in self.morph.form_of.items():
                if lemmas & bad_lemmas and form in self.words:
                    bad.add(form)
        # Ordinary words that the lists hold for a slang sense (LECHE, QUEUE, GOD): the review's
        # judgement, listed by hand.
        harmless = read_list(lang.code, "not_offensive")
        bad -= harmless
        bad |= self.deny
        out = {d for d in bad if d in self.words}
        long_bad = {b for b in bad if len(b) >= 5}
        for d in cands:
            if d in harmless:
                continue
            hit = d in bad
            for v in variants[d]:
                if hit or lang.code == "de":  # German stems are not dictionary forms
                    break
                hit = any(languages.to_display(x, lang) in bad for x in stems.get(v, ()))
            if not hit and lang.code == "de":
                for b in long_bad:
                    if d.startswith(b) and d[len(b):] in self.words and len(d) - len(b) >= 3:
                        hit = True
                    elif d.endswith(b) and d[: -len(b)] in self.words and len(d) - len(b) >= 3:
                        hit = True
            if hit:
                out.add(d)
        return out

    def form_lemmas(self, args, rank, raw_of):
        """Common word -> the dictionary forms it is an inflection of."""
        lang = self.lang
        cut = COMMON_RANK[lang.code]
        common = {d for d, r in rank.items() if r < cut}
        out = {}
        if lang.code == "ru":
            for line in sources.aspell_expand_lines("ru"):
                root = languages.to_display(line[0], lang)
                if not root:
                    continue
                for form in line[1:]:
                    d = languages.to_display(form, lang)
                    if d in common and d != root:
                        out.setdefault(d, set()).add(root)
            return out
        raws = {raw_of[d] for d in common}
        for d in common:
            raws.update(self.forms.get(d, ()))
        stems = sources.hunspell_stems(args.hunspell_dir, lang.hunspell, raws)
        for raw, ss in stems.items():
            d = languages.to_display(raw, lang)
            if d not in common:
                continue
            for s in ss:
                sd = languages.to_display(s, lang)
                if sd and sd != d:
                    out.setdefault(d, set()).add(sd)
        return out

    def english_ranks(self, args):
        """English words by subtitle frequency rank: a word far more frequent in English than
        in this language's subtitles is an English word quoted there (GIRL, FOR, NERD)."""
        en = languages.LANGS["en"]
        counts = sources.subtlex(args.npm_dir)
        scowl = sources.scowl(args.dict_dir, 50)
        ordered = sorted(counts.items(), key=lambda kv: (-(kv[1][0] + kv[1][1]), kv[0]))
        out = {}
        for i, (w, _) in enumerate(ordered):
            if w in scowl:
                d = languages.to_display(w, self.lang) if w.isascii() else None
                if d and d not in out and languages.to_display(w, en):
                    out[d] = i
        return out

    def en_inflection(self, d):
        """English -ING and -ED forms the dictionary also lists as words of their own
        (WINNING, WATCHED): inflections when the bare verb is a word."""
        for suffix in ("ING", "ED"):
            if d.endswith(suffix) and len(d) > len(suffix) + 2:
                stem = d[: -len(suffix)]
                if stem in self.words or stem + "E" in self.words:
                    return True
                if len(stem) > 2 and stem[-1] == stem[-2] and stem[:-1] in self.words:
                    return True
        return False

    def plural_attested(self, d):
        """Whether a plural of the word is itself a common word, and not much rarer than the word:
        the mark of a noun (CASA: CASAS) beside a verb form of the same spelling (ACHA, FALA:
        their -S forms are rare second persons)."""
        code = self.lang.code
        plurals = {d + "S"}
        if code in ("es", "pt", "fr"):
            plurals.add(d + "ES")
        if code == "fr":
            plurals.add(d + "X")
        if code == "pt":
            if d.endswith("ÃO"):
                plurals.update({d[:-2] + "ÕES", d[:-2] + "ÃES", d[:-2] + "ÃOS"})
            if d.endswith("L"):
                plurals.add(d[:-1] + "IS")
            if d.endswith("M"):
                plurals.add(d[:-1] + "NS")
        if code == "it" and self.morph is not None:
            plurals = {f for f, ls in self.morph.form_of.items() if d in ls} | {d[:-1] + "I", d[:-1] + "E"}
        own = self.rank.get(d, COMMON_RANK[code])
        limit = max(12 * own + 2000, 4000)
        return any(p in self.rank and self.rank[p] < COMMON_RANK[code] and self.rank[p] <= limit
                   for p in plurals if p != d)

    def feminine_form(self, d):
        """The feminine of an adjective or participle that is rarer than its masculine (NOVA of
        NOVO, MORTA of MORTO); a feminine noun more common than its masculine stays (CASA)."""
        code = self.lang.code
        if code not in ("pt", "es", "it") or not d.endswith("A") or len(d) < 4:
            return False
        masc = d[:-1] + "O"
        if masc not in self.words or masc not in self.rank:
            return False
        if code == "it" and masc not in self.morph.adjectives and d in self.morph.nouns:
            return False  # TELA beside the noun TELO, TEMA beside the verb form TEMO
        if code == "es" and masc not in self.morph.lemmas:
            return False  # an entry of the dictionary, not a verb form (TEMA, TEMO)
        return self.rank[masc] < self.rank.get(d, 1 << 30)

    def plural_form(self, d):
        """A plural of a common word (CASOS, SACOS): the singular is in the word list and common."""
        for cut in (1, 2):
            if len(d) > cut + 2 and d.endswith("ES"[-cut:] if cut == 1 else "ES"):
                single = d[:-cut]
                if single in self.words and self.rank.get(single, 1 << 30) < COMMON_RANK[self.lang.code]:
                    return True
        return False

    def common_lemma_of(self, d, variants, stems):
        """Dictionary forms of a common word other than itself that are common too."""
        lang = self.lang
        out = set()
        if self.morph is not None:
            out |= self.morph.form_of.get(d, set())
        for v in variants:
            for s in stems.get(v, ()):
                sd = languages.to_display(s, lang)
                if sd and sd != d:
                    out.add(sd)
        return {x for x in out if self.rank.get(x, 1 << 30) < COMMON_RANK[lang.code]}

    def is_lemma(self, d, variants, stems):
        lang = self.lang
        if lang.code == "ru":
            return ru_is_lemma(d, self.ru_flags.get(d))
        if lang.code != "en":
            return self.morph_is_lemma(d, variants, stems)
        return self.hunspell_is_lemma(d, variants, stems)

    def morph_is_lemma(self, d, variants, stems):
        """Dictionary forms from the morphological data. A dictionary form that is also a form of
        another common word (TIRE of TIRER, PORTA of PORTAR) counts when its plural is common."""
        code = self.lang.code
        m = self.morph
        homograph = self.common_lemma_of(d, variants, stems)
        if code in dic_lemmas.LANGS:
            verdict = dic_lemmas.judge(self, d, homograph)
            if verdict is not None:
                return verdict
        if self.feminine_form(d):
            return False
        if (d not in m.lemmas or code == "pt") and code in ("pt", "es", "fr") and self.plural_form(d):
            return False
        if d in m.lemmas:
            if code == "de":
                # ALTE of ALT, RATE of RATEN; participles the adjective data also list (ERHOFFT,
                # UMFASST) are forms of a verb, however rare the verb.
                return not homograph and not (d in m.form_of and d not in m.nouns)
            if code in ("it", "fr") and homograph and d not in m.nouns:
                return False  # a participle or verb form the data also list as an adjective (VINTO)
            if code == "it" and homograph and d in m.nouns and not d.endswith(("TO", "SO")):
                return True  # a noun beside a form of a verb (CENA of CENARE, ODIO of ODIARE)
            return not homograph or self.plural_attested(d)
        if code == "pt":
            # The Brazilian dictionary lists many nouns only as forms of verbs (CASA of CASAR,
            # JANELA of JANELAR) or through their plural entries (GAROTOS): a common word with a
            # common plural is a noun; infinitives are dictionary forms.
            all_stems = {languages.to_display(s, self.lang) for v in variants for s in stems.get(v, ())}
            if d in all_stems and d.endswith(("AR", "ER", "IR", "OR")):
                return True
            return bool(all_stems) and self.plural_attested(d)
        if d in m.form_of:
            return False
        if code in ("es", "pl", "de"):
            # Spanish, Polish: an entry of the dictionary, or the feminine of one that is more
            # common than it (feminine_form has sorted out the others).
            return code == "es" and d.endswith("A") and (d[:-1] + "O") in m.lemmas
        # Italian and French: words the data do not cover (adverbs, pronouns, prepositions)
        # are judged by the hunspell stems.
        return self.hunspell_is_lemma(d, variants, stems)

    def hunspell_is_lemma(self, d, variants, stems):
        lang = self.lang
        all_stems = set()
        for v in variants:
            for s in stems.get(v, ()):
                sd = languages.to_display(s, lang)
                if sd:
                    all_stems.add(sd)
        if not all_stems:
            # Unknown to the stemmer: only trust words that are plainly entries of the list.
            return False
        if d in all_stems:
            # A shorter stem beside the word itself marks an inflection (USED -> USE).
            if any(len(s) < len(d) for s in all_stems if s != d):
                return False
            if lang.code == "en" and self.en_inflection(d):
                return False
            return True
        if lang.code in ("it", "es", "pt"):
            # Gendered roots: the feminine singular of a masculine entry (caso -> casa).
            if d.endswith("A") and (d[:-1] + "O") in all_stems:
                return True
        return False


# Affix classes of the Russian aspell dictionary, read off its entries: noun and adjective
# classes mark a dictionary form; verb classes mark the infinitive only when it looks like one
# (the dictionary also lists imperatives and past forms as entries); the plural class and
# entries without classes (irregular forms, pronoun cases) are targets only when listed by hand.
RU_NOUN = set("KNJIFGH")
RU_ADJ = set("AESZ")
RU_VERB = set("BLMRYTUVWP")
RU_INFINITIVE = ("ТЬ", "ТИ", "ЧЬ", "ТЬСЯ", "ТИСЬ", "ЧЬСЯ")


def ru_root_flags():
    flags = {}
    for entry in sources.aspell_dump("ru"):
        word, _, f = entry.partition("/")
        d = languages.to_display(word, languages.LANGS["ru"])
        if d:
            flags.setdefault(d, set()).update(f)
    return flags


def ru_is_lemma(d, flags):
    if flags is None:
        return False
    if d.endswith(RU_INFINITIVE):
        return True
    if flags & RU_ADJ and d.endswith(("ЫЙ", "ИЙ", "ОЙ")):
        return True
    if flags & RU_NOUN:
        return True
    if "O" in flags and not d.endswith(("Ы", "И", "А", "Я")):
        return True
    return False


# Endings that only verb forms have (gerunds, conditionals, futures, imperfects, infinitives with
# a pronoun attached): such common words are inflections whatever the dictionary lists.
VERB_ENDINGS = {
    "it": ("ANDO", "ENDO", "REI", "RESTI", "REBBE", "REMMO", "RESTE", "REBBERO", "RANNO", "REMO",
           "RETE", "AVAMO", "AVATE", "AVANO", "EVAMO", "EVATE", "EVANO", "IVAMO", "IVATE", "IVANO",
           "IAMO", "IATE", "ARONO", "ERONO", "IRONO", "ISCA", "ISCO", "ISCANO", "ISCONO",
           "RLO", "RLA", "RLI", "RLE", "RMI", "RTI", "RCI", "RSI", "RNE", "MELO", "TELO", "CELO",
           "SELO", "GLIELO", "RÒ", "RÀ", "RAI", "ASTI", "ESTI", "ISTI", "AMMO", "EMMO", "IMMO"),
    "es": ("ANDO", "IENDO", "YENDO", "ABA", "ABAS", "ÁBAMOS", "ABAN", "ÍAMOS", "ÍAIS", "RÍA",
           "RÍAS", "RÍAMOS", "RÍAN", "RÁ", "RÁS", "REMOS", "RÁN", "ARON", "IERON", "ASTE",
           "ISTE", "RLO", "RLA", "RLOS", "RLAS", "RLE", "RLES", "RSE", "RTE", "RME", "RNOS",
           "NDOLO", "NDOLA", "NDOSE", "ÁRAMOS", "IÉRAMOS", "ASEN", "IESEN"),
    "pt": ("ANDO", "ENDO", "INDO", "AVA", "AVAM", "ÁVAMOS", "ÍAMOS", "RIA", "RIAM", "RÍAMOS",
           "RÃO", "RÁ", "RÁS", "REMOS", "ARAM", "ERAM", "IRAM", "ASTE", "ESTE", "ISTE", "ASSE",
           "ESSE", "ISSE", "ÁSSEMOS", "LO", "LA", "LOS", "LAS", "-SE", "ARMOS", "ERMOS", "IRMOS"),
    "pl": ("ŁAŚ", "ŁEŚ", "ŁEM", "ŁAM", "LIŚMY", "ŁYŚMY", "LIŚCIE", "SZŁA", "SZŁO", "SZEDŁ",
           "Ę", "Ą", "EGO", "EMU"),  # case endings (neuter nouns in -ę are listed)
    "de": ("NNTE", "NNTEN"),
    "fr": ("ERAIT", "ERAIS", "ERONT", "ERONS", "EREZ", "ERAI", "ERAS", "ERIONS", "ERIEZ",
           "AIENT", "ASSE", "ASSES", "ÂMES", "ÂTES", "ÈRENT"),
}


def inflected_by_ending(code, d):
    endings = VERB_ENDINGS.get(code)
    if not endings:
        return False
    for e in endings:
        if d.endswith(e) and len(d) >= len(e) + 2:
            if code == "pt" and e in ("LO", "LA", "LOS", "LAS"):
                # Infinitive with its pronoun: AMÁ-LO is written AMÁLO only in lists; FAZÊ-LO...
                if d[: -len(e)].endswith(("Á", "Ê", "I", "Ô")):
                    return True
                continue
            if code == "pt" and e in ("ESTE", "ESSE"):
                continue  # demonstratives and nouns (ESTE, ESSE, INTERESSE) share these
            return True
    return False


def write_lines(path, words):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        for w in words:
            f.write(w + "\n")


def pack_json(pack_levels, index):
    out = []
    for lv in pack_levels:
        obj = {"words": [index[w] for w in lv.words]}
        if lv.tutorial:
            obj["tutorial"] = True
        out.append(obj)
    return json.dumps({"levels": out}, ensure_ascii=False, separators=(",", ":")) + "\n"


def build_language(code, args, report):
    lang = languages.LANGS[code]
    pool = Pool(lang, args)
    plan = levels.plan()
    built, limits = levels.build(pool, plan)
    # Alphabetical (by code point): the list order depends on the content alone.
    ordered = sorted(pool.words)
    index = {w: i for i, w in enumerate(ordered)}
    base = os.path.join(args.assets, "Resources", "Locale", code, "Levels")
    os.makedirs(base, exist_ok=True)
    for name in os.listdir(base):
        if name.startswith("pack_"):
            os.remove(os.path.join(base, name))
    write_lines(os.path.join(base, "words"), ordered)
    for pack_id, pack_levels in built.items():
        with open(os.path.join(base, f"pack_{pack_id}"), "w", encoding="utf-8", newline="\n") as f:
            f.write(pack_json(pack_levels, index))
    lists = os.path.join(HERE, "lists", code)
    screening.write_list(os.path.join(lists, "offensive.txt"),
                         ["Offensive words of the word list and the target candidates: never targets.",
                          "From the bad-word lists named in assets/NOTICE, their dictionary forms and inflections."],
                         pool.offensive)
    screening.write_list(os.path.join(lists, "names.txt"),
                         ["Common words of the frequency list judged to be names: never targets."],
                         pool.names)
    used = {w for lvs in built.values() for lv in lvs for w in lv.words}
    table = []
    for pack_id in sorted(built, key=lambda k: (k < 0, k)):
        lvs = built[pack_id]
        ws = [w for lv in lvs for w in lv.words]
        table.append((pack_id, len(lvs), sum(len(lv.words) for lv in lvs) / len(lvs),
                      sum(len(w) for w in ws) / len(ws),
                      sum(pool.targets.get(w, COMMON_RANK[code]) for w in ws) / len(ws)))
    if args.report:
        print(f"| {code} pack | levels | mean targets | mean word length | mean commonness rank |")
        print("|---|---|---|---|---|")
        for pack_id, n, t, length, r in table:
            name = "calendar" if pack_id < 0 else str(pack_id)
            print(f"| {name} | {n} | {t:.1f} | {length:.2f} | {r:.0f} |")
    report[code] = {
        "words": len(ordered),
        "target_pool": len(pool.targets),
        "targets_used": len(used),
        "levels": {str(k): len(v) for k, v in built.items()},
        "rejected": dict(pool.rejected),
    }
    print(f"{code}: {len(ordered)} words, {len(pool.targets)} target pool, "
          f"{len(used)} used, {sum(len(v) for v in built.values())} levels "
          f"(rejected {dict(pool.rejected)})")
    return pool, built


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--lang", nargs="*", default=languages.ORDER)
    p.add_argument("--assets", default=os.path.join(REPO, "assets"))
    p.add_argument("--dict-dir", default="/usr/share/dict")
    p.add_argument("--hunspell-dir", default="/usr/share/hunspell")
    p.add_argument("--npm-dir", default="/work/scratch/npm/node_modules",
                   help="node_modules folder holding the frequency packages")
    p.add_argument("--check", action="store_true", help="only validate the shipped content")
    p.add_argument("--report", action="store_true",
                   help="print per pack the mean targets, word length and commonness rank")
    p.add_argument("--pool", metavar="CODE", help="print the target pool of one language and stop")
    args = p.parse_args()
    letters.self_test()
    if args.check:
        import check
        sys.exit(check.main(args.assets, args.lang))
    if args.pool:
        pool = Pool(languages.LANGS[args.pool], args)
        print("levels available by dial size:", levels.availability(pool), file=sys.stderr)
        for w, r in sorted(pool.targets.items(), key=lambda kv: kv[1]):
            print(r, w)
        return
    levels.write_packs_json(os.path.join(args.assets, "config", "Packs.json"))
    report = {}
    for code in args.lang:
        if code not in languages.LANGS:
            sources.fail(f"unknown language {code}")
        build_language(code, args, report)
    import check
    sys.exit(check.main(args.assets, args.lang))


if __name__ == "__main__":
    main()
