"""Per-language settings of the content builder: alphabet, sources, and how a source word is
turned into the word the game shows (upper case, NFC)."""

import os
import unicodedata

import sources

LATIN = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"


def to_display(word, lang):
    """Source word -> the word as the dial shows it, or None when it cannot be one."""
    w = unicodedata.normalize("NFC", word.strip())
    if lang.code == "ru":
        w = w.replace("ё", "е").replace("Ё", "Е")
    # The capital of the sharp s is its own letter; str.upper() would write "SS".
    w = w.replace("ß", "ẞ")
    up = w.upper()
    if len(up) != len(w):
        return None
    up = unicodedata.normalize("NFC", up)
    if any(ch not in lang.alphabet_set for ch in up):
        return None
    return up


class Lang:
    def __init__(self, code, alphabet, vowels, hunspell, first_names=(), capitalised_nouns=False):
        self.code = code
        self.alphabet = alphabet
        self.alphabet_set = set(alphabet)
        self.vowels = set(vowels)
        self.hunspell = hunspell
        self.first_names = first_names
        # German writes nouns with a capital: such entries are words, not names.
        self.capitalised_nouns = capitalised_nouns

    def source_case_ok(self, word):
        """Whether a validity-list entry's case marks it as an ordinary word (not a name or an
        abbreviation)."""
        if word == word.lower():
            return True
        if self.capitalised_nouns and len(word) > 1:
            return word[0].isupper() and word[1:] == word[1:].lower()
        return False


LANGS = {
    "en": Lang("en", LATIN, "AEIOUY", "en_US", first_names=("language-en", "firstnames")),
    "ru": Lang("ru", "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", "АЕИОУЫЭЮЯ", "ru_RU"),
    "fr": Lang("fr", LATIN + "ÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ", "AEIOUYÀÂÆÉÈÊËÎÏÔŒÙÛÜŸ", "fr",
               first_names=("language-fr", "firstnames")),
    "it": Lang("it", LATIN + "ÀÈÉÌÍÎÒÓÙÚ", "AEIOUÀÈÉÌÍÎÒÓÙÚ", "it_IT",
               first_names=("language-it", "firstnames")),
    "es": Lang("es", LATIN + "ÁÉÍÓÚÜÑ", "AEIOUÁÉÍÓÚÜY", "es_ES",
               first_names=("language-es-es", "firstnames")),
    "pt": Lang("pt", LATIN + "ÁÂÃÀÉÊÍÓÔÕÚÜÇ", "AEIOUÁÂÃÀÉÊÍÓÔÕÚÜ", "pt_BR",
               first_names=("language-pt-br", "firstnames")),
    "pl": Lang("pl", LATIN + "ĄĆĘŁŃÓŚŹŻ", "AEIOUYĄĘÓ", "pl_PL",
               first_names=("language-pl", "femaleFirstnames", "maleFirstnames")),
    "de": Lang("de", LATIN + "ÄÖÜẞ", "AEIOUYÄÖÜ", "de_DE",
               first_names=("language-de", "firstnames"), capitalised_nouns=True),
}

ORDER = ["ru", "en", "fr", "it", "es", "pt", "pl", "de"]


def validity_raw(lang, args, keep):
    """Entries of the validity lists of a language (source spelling), filtered by keep."""
    d, h = args.dict_dir, args.hunspell_dir
    code = lang.code
    if code == "en":
        # American and British spellings are both accepted (COLOR, COLOUR; CENTER, CENTRE).
        return {w for w in sources.scowl(d, 70, ("english", "american", "british", "british_z"))
                if keep(w)}
    if code == "ru":
        words = {w for w in sources.aspell_expand("ru") if keep(w)}
        forms = sources.unmunch(h, "ru_RU", keep)
        return words | sources.hunspell_accepts(h, "ru_RU", forms)
    plain = {"fr": "french", "it": "italian", "es": "spanish", "pt": "brazilian",
             "pl": "polish", "de": "ngerman"}[code]
    words = {w for w in sources.read_lines(os.path.join(d, plain)) if keep(w)}
    if code == "fr":
        # The French list writes the ligature as "oe" (coeur); the hunspell dictionary has the
        # proper spelling (cœur), which the dial shows as one tile.
        oe = {w for w in words if "oe" in w}
        proper = sources.hunspell_accepts(h, lang.hunspell, {w.replace("oe", "œ") for w in oe})
        for w in oe:
            if w.replace("oe", "œ") in proper:
                words.discard(w)
                words.add(w.replace("oe", "œ"))
    if code in ("it", "es", "pt"):
        forms = sources.unmunch(h, lang.hunspell, keep)
        words |= sources.hunspell_accepts(h, lang.hunspell, forms - words)
    return words


def frequency(lang, args):
    """Common words of a language, most common first (source spelling, lower case)."""
    n = args.npm_dir
    if lang.code == "en":
        counts = sources.subtlex(n)
        return counts
    if lang.code == "ru":
        return sources.most_common_words(n, "russian")
    package = {"fr": "language-fr", "it": "language-it", "es": "language-es-es",
               "pt": "language-pt-br", "pl": "language-pl", "de": "language-de"}[lang.code]
    return sources.zxcvbn_list(n, package, "commonWords")


def first_names(lang, args):
    if not lang.first_names:
        return []
    package, *names = lang.first_names
    out = []
    for name in names:
        out.extend(sources.zxcvbn_list(args.npm_dir, package, name))
    return out
