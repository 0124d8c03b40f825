"""Dictionary forms of Polish, Spanish and Portuguese read off the affix flags of the hunspell
.dic entries.

These dictionaries list inflecting bases with their affix flags (a noun in the nominative
singular, an infinitive, an adjective in the masculine singular) and list irregular forms as bare
entries without flags beside the invariable words: pl JESTEM, SYNOWI, DOMU; es HEMOS, SOY, DEL.
An entry with flags is a dictionary form; a bare entry only when the language's rule below or the
hand list `lists/<code>/targets.txt` says so, since nothing in the data tells the adverb TERAZ
from the verb form JESTEŚ.

judge(pool, d, homographs) answers True or False, or None to leave the word to the general test;
homographs are the other common dictionary forms the word is also a form of.
"""

LANGS = ("pl", "es", "pt")


def judge(pool, d, homographs):
    code = pool.lang.code
    if code == "pl":
        return _pl(pool, d, homographs)
    if code == "es":
        return _es(pool, d)
    if code == "pt":
        return _pt(pool, d)
    return None


def _flags(pool, d):
    return pool.morph.flags.get(d)


def _flagged(pool, d):
    fl = _flags(pool, d)
    return bool(fl) and any(fl)


# Polish: adjective entries carry the flag X (their case endings).
def _pl_adjective(pool, d):
    fl = _flags(pool, d)
    return bool(fl) and any("X" in f for f in fl)


def _pl(pool, d, homographs):
    fl = _flags(pool, d)
    if fl is None:
        return False  # not an entry: an inflected form
    if not any(fl):
        # A bare entry: an adverb of an adjective entry (PROSTO of PROSTY, CIEKAWIE of CIEKAWY,
        # DOBRZE of DOBRY) counts; other bare entries are invariable words or irregular forms,
        # told apart by the hand list only.
        if d.endswith("O") and (_pl_adjective(pool, d[:-1] + "Y") or _pl_adjective(pool, d[:-1] + "I")):
            return True
        if d.endswith("IE") and _pl_adjective(pool, d[:-2] + "Y"):
            return True
        if d.endswith("RZE") and _pl_adjective(pool, d[:-3] + "RY"):
            return True
        return False
    if any("W" in f for f in fl) and d.endswith(("I", "Y", "E", "A")):
        # The flag W gives the plural cases: an entry in the plural. Plural-only nouns count
        # (URODZINY, WAKACJE); the plural of a noun that has its own singular entry does not
        # (TABLETKI of TABLETKA, WĄSY of WĄS, WYPADKI of WYPADEK).
        for single in (d[:-1] + "A", d[:-1], d[:-1] + "O", d[:-2] + "EK"):
            if single != d and _flagged(pool, single):
                return False
    if all(set(f) <= set("Ka") for f in fl) and (_pl_adjective(pool, d[:-1] + "Y") or _pl_adjective(pool, d[:-1] + "I")):
        # Nouns declined as adjectives (K, a) that are the feminine or plural of an adjective
        # entry (NOWA, MAŁE of NOWY, MAŁY).
        return False
    if any(_pl_adjective(pool, h) for h in homographs):
        return False  # also a form of an adjective (TAKA of TAKI)
    # Any other entry with flags is an inflecting base. A noun that is also the genitive plural
    # of another noun (CEL of CELA, LIST of LISTA) is still a dictionary form.
    return True


def _es(pool, d):
    fl = _flags(pool, d)
    if fl is None:
        # Not an entry: the feminine of a noun or adjective entry that inflects for gender (the
        # flag G: NOVIA of NOVIO). A verb form that looks like one (GUSTA beside the noun GUSTO,
        # which has no G) does not count.
        masc = d[:-1] + "O"
        return d.endswith("A") and any("G" in f for f in pool.morph.flags.get(masc, ()))
    if not any(fl):
        # A bare entry: irregular verb forms (HEMOS, SOY, VAMOS), contractions (DEL), clitic forms
        # (DÍMELO) beside invariable words. Only the hand list tells them apart.
        return False
    return None


# Portuguese contractions of a preposition with an article, pronoun, demonstrative or adverb.
_PT_BASES = ("O", "A", "OS", "AS", "UM", "UMA", "UNS", "UMAS", "ELE", "ELA", "ELES", "ELAS",
             "ESTE", "ESTA", "ESTES", "ESTAS", "ISTO", "ESSE", "ESSA", "ESSES", "ESSAS", "ISSO",
             "AQUELE", "AQUELA", "AQUELES", "AQUELAS", "AQUILO", "AQUI", "AÍ", "ALI", "OUTRO",
             "OUTRA", "OUTROS", "OUTRAS", "ONDE")
PT_CONTRACTIONS = ({"D" + b for b in _PT_BASES} | {"N" + b for b in _PT_BASES}
                   | {"À" + b[1:] for b in _PT_BASES if b.startswith("AQU")}
                   | {"PELO", "PELA", "PELOS", "PELAS", "PRO", "PRA", "PROS", "PRAS", "AO", "AOS",
                      "ÀS", "COA", "COAS", "NUNS", "NUMAS", "DUNS", "DUMAS"})


def _pt(pool, d):
    if d in PT_CONTRACTIONS:
        return False
    fl = _flags(pool, d)
    if fl is None and len(d) >= 6 and d.endswith(("ADO", "IDO")):
        # Not an entry: the past participle of a verb entry (DEIXADO, COLOCADO). Those used as
        # adjectives or nouns (CANSADO, SOLDADO) are listed by hand.
        infinitive = d[:-3] + ("AR" if d.endswith("ADO") else "ER")
        if pool.morph.flags.get(infinitive) or pool.morph.flags.get(d[:-3] + "IR"):
            return False
    return None
