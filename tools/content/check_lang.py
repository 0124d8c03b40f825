#!/usr/bin/env python3
"""Checks the localisation dictionaries assets/Resources/Locale/<code>/lang.

Every language must parse as UTF-8 JSON without a byte-order mark and have exactly the key
structure of the English dictionary: the same object members, the same length for the indexed
arrays (pack names, months, letter counts, weekdays), a non-empty list for the arrays of
alternative phrasings, and the same "{n}" placeholders in every text. Exit status 1 on any
problem, with one line per problem.

Usage: check_lang.py [assets-folder]   (default: the assets folder of this repository)
"""
import json
import os
import re
import sys

LANGUAGES = ["ru", "en", "fr", "it", "es", "pt", "pl", "de"]
REFERENCE = "en"

# Arrays addressed by index ("PACK[3]"); every language needs the same length.
INDEXED = {"PACK", "MONTH", "COUNT_LETTERS", "CALENDAR.WEEKDAY"}
FIXED_LENGTH = {"MONTH": 12, "CALENDAR.WEEKDAY": 7}
MIN_LENGTH = {"COUNT_LETTERS": 9}
DEFAULT_PACK_COUNT = 21

# Keys the program builds or names in its own code.
CODE_KEYS = [
    "COMMON.ABC",
    "DIALOG.NO_WORD.TEXT",
    "DIALOG.FIND_EXTRA_WORD.TEXT",
    "DIALOG.INFO_EXTRA_WORD.TEXT",
    "NOTIFICATION.DAILY.TITLE", "NOTIFICATION.DAILY.TEXT",
    "NOTIFICATION.3DAILY.TITLE", "NOTIFICATION.3DAILY.TEXT",
    "NOTIFICATION.WEEKLY.TITLE", "NOTIFICATION.WEEKLY.TEXT",
    "NOTIFICATION.MONTHLY.TITLE", "NOTIFICATION.MONTHLY.TEXT",
    "LANGUAGE_NAME",
]
# Placeholders each code key must carry, whatever the language.
CODE_PLACEHOLDERS = {"DIALOG.NO_WORD.TEXT": {"{0}"}}

PLACEHOLDER = re.compile(r"\{\d+\}")


def placeholders(text):
    return set(PLACEHOLDER.findall(text))


def lookup(root, key):
    node = root
    for piece in re.split(r"[.\[\]]", key):
        if not piece:
            continue
        if isinstance(node, list):
            try:
                node = node[int(piece)]
            except (ValueError, IndexError):
                return None
        elif isinstance(node, dict):
            if piece not in node:
                return None
            node = node[piece]
        else:
            return None
    return node


def load(path, errors):
    try:
        raw = open(path, "rb").read()
    except OSError as e:
        errors.append(f"{path}: cannot read ({e.strerror})")
        return None
    if raw.startswith(b"\xef\xbb\xbf"):
        errors.append(f"{path}: starts with a byte-order mark")
        raw = raw[3:]
    try:
        doc = json.loads(raw.decode("utf-8"))
    except (UnicodeDecodeError, json.JSONDecodeError) as e:
        errors.append(f"{path}: not UTF-8 JSON ({e})")
        return None
    if not isinstance(doc, dict):
        errors.append(f"{path}: the root is not an object")
        return None
    return doc


def compare(code, ref, other, path, errors):
    """Walks the English tree and the other language's tree side by side."""
    where = f"{code}: {path or '<root>'}"
    if isinstance(ref, dict):
        if not isinstance(other, dict):
            errors.append(f"{where}: expected an object")
            return
        for k in ref:
            if k not in other:
                errors.append(f"{where}: missing member {k}")
        for k in other:
            if k not in ref:
                errors.append(f"{where}: member {k} is not in the English dictionary")
        for k in ref:
            if k in other:
                compare(code, ref[k], other[k], f"{path}.{k}" if path else k, errors)
        return
    if isinstance(ref, list):
        if not isinstance(other, list):
            errors.append(f"{where}: expected an array")
            return
        if not other:
            errors.append(f"{where}: empty array")
            return
        if path in INDEXED:
            if len(other) != len(ref):
                errors.append(f"{where}: {len(other)} entries, English has {len(ref)}")
            for i, (r, o) in enumerate(zip(ref, other)):
                compare(code, r, o, f"{path}[{i}]", errors)
        else:
            # Alternative phrasings: any count, each with the English placeholders.
            wanted = placeholders(ref[0]) if ref and isinstance(ref[0], str) else set()
            for i, o in enumerate(other):
                if not isinstance(o, str):
                    errors.append(f"{where}[{i}]: a phrasing must be a text")
                    continue
                check_text(code, f"{path}[{i}]", o, wanted, errors)
        return
    if isinstance(ref, str):
        if not isinstance(other, str):
            errors.append(f"{where}: expected a text")
            return
        check_text(code, path, other, placeholders(ref), errors)
        return
    if type(ref) is not type(other):
        errors.append(f"{where}: expected a {type(ref).__name__}")


def check_text(code, path, text, wanted, errors):
    where = f"{code}: {path}"
    if not text.strip():
        errors.append(f"{where}: empty text")
    if text.strip() != text:
        errors.append(f"{where}: leading or trailing spaces")
    if "!!!" in text:
        errors.append(f"{where}: contains the missing-key marker")
    got = placeholders(text)
    if got != wanted:
        errors.append(f"{where}: placeholders {sorted(got)}, expected {sorted(wanted)}")


def check_language_rules(code, doc, pack_count, errors):
    for key in CODE_KEYS:
        node = lookup(doc, key)
        if node is None:
            errors.append(f"{code}: missing key {key}")
        for variant in (node if isinstance(node, list) else [node]):
            if isinstance(variant, str) and key in CODE_PLACEHOLDERS:
                if not CODE_PLACEHOLDERS[key] <= placeholders(variant):
                    errors.append(f"{code}: {key} lacks {sorted(CODE_PLACEHOLDERS[key])}")
    packs = lookup(doc, "PACK")
    if not isinstance(packs, list) or len(packs) != pack_count:
        errors.append(f"{code}: PACK must hold {pack_count} names")
    for key, n in FIXED_LENGTH.items():
        node = lookup(doc, key)
        if not isinstance(node, list) or len(node) != n:
            errors.append(f"{code}: {key} must hold {n} entries")
    for key, n in MIN_LENGTH.items():
        node = lookup(doc, key)
        if not isinstance(node, list) or len(node) < n:
            errors.append(f"{code}: {key} must hold at least {n} entries")
    abc = lookup(doc, "COMMON.ABC")
    if isinstance(abc, str):
        if abc != abc.upper():
            errors.append(f"{code}: COMMON.ABC is not in upper case")
        if len(set(abc)) != len(abc) or any(c.isspace() for c in abc):
            errors.append(f"{code}: COMMON.ABC repeats letters or holds spaces")
    names = lookup(doc, "LANGUAGES")
    if isinstance(names, dict):
        if sorted(names) != sorted(LANGUAGES):
            errors.append(f"{code}: LANGUAGES must name exactly {LANGUAGES}")
        if names.get(code) != doc.get("LANGUAGE_NAME"):
            errors.append(f"{code}: LANGUAGE_NAME differs from LANGUAGES.{code}")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets")
    errors = []
    pack_count = DEFAULT_PACK_COUNT
    packs_path = os.path.join(assets, "config", "Packs.json")
    if os.path.exists(packs_path):
        try:
            packs = json.load(open(packs_path, encoding="utf-8"))
            if isinstance(packs, dict):
                packs = packs.get("packs", packs)
            pack_count = len(packs)
        except (OSError, json.JSONDecodeError, TypeError) as e:
            errors.append(f"{packs_path}: unreadable ({e})")

    docs = {}
    for code in LANGUAGES:
        doc = load(os.path.join(assets, "Resources", "Locale", code, "lang"), errors)
        if doc is not None:
            docs[code] = doc
    ref = docs.get(REFERENCE)
    if ref is None:
        errors.append("the English dictionary is missing; nothing to compare against")
    else:
        for code, doc in docs.items():
            check_language_rules(code, doc, pack_count, errors)
            if code != REFERENCE:
                compare(code, ref, doc, "", errors)
    for e in errors:
        print(e)
    if errors:
        print(f"{len(errors)} problem(s)")
        return 1
    print(f"{len(docs)} dictionaries checked, {pack_count} packs: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
