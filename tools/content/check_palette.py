#!/usr/bin/env python3
"""Checks the palettes and settings of assets/config/GameConfig.json.

Each theme must give every palette colour as [r, g, b, a] with components in 0..1, and a
"disable" factor in 0..1. Texts and icons must stand out from what they are drawn on: the pairs
below are checked with the WCAG contrast ratio (4.5 for text, 3 for shapes that must be seen).
Prints the table of ratios; exit status 1 on any problem.

Usage: check_palette.py [assets-folder]
"""
import json
import os
import sys

FIELDS = [
    "shadingBackground", "changeBackground", "primaryElement", "secondaryElement", "accent",
    "accentElement", "secondAccent", "secondAccentElement", "positive", "positiveElement",
    "attention", "attentionElement", "divider", "simpleBackground", "topBackground",
    "bottomBackground", "emptyLetterFieldBackground", "previewLetterFieldBackground",
    "previewLetterFieldElement", "errorLetterFieldBackground", "correctLetterFieldElement",
    "warningLetterFieldBackground", "extraLetterFieldBackground", "lightedLetterFieldElement",
    "starBackground", "starElement", "dialBackground", "dialLetterBackground",
    "screenTopBackground", "screenBottomBackground", "screenGlow", "panelBackground", "panelEdge",
    "shadow", "focusRing", "iconButtonBackground", "iconButtonElement",
]
# The screens' gradient ends: translucent colours are judged over each of them.
SCREEN = ["screenTopBackground", "screenBottomBackground"]
THEMES = ["Light", "Dark"]
TEXT, SHAPE = 4.5, 3.0

# (foreground, background, minimum ratio)
PAIRS = [
    ("primaryElement", "simpleBackground", TEXT),
    ("primaryElement", "topBackground", TEXT),
    ("primaryElement", "bottomBackground", TEXT),
    ("secondaryElement", "simpleBackground", TEXT),
    ("secondaryElement", "topBackground", TEXT),
    ("accentElement", "accent", TEXT),
    ("secondAccentElement", "secondAccent", TEXT),
    ("positiveElement", "positive", TEXT),
    ("attentionElement", "attention", TEXT),
    ("previewLetterFieldElement", "previewLetterFieldBackground", TEXT),
    ("primaryElement", "emptyLetterFieldBackground", TEXT),
    ("lightedLetterFieldElement", "correctLetterFieldElement", TEXT),
    ("lightedLetterFieldElement", "errorLetterFieldBackground", TEXT),
    ("lightedLetterFieldElement", "warningLetterFieldBackground", TEXT),
    ("lightedLetterFieldElement", "extraLetterFieldBackground", TEXT),
    ("accent", "simpleBackground", SHAPE),
    ("secondAccent", "simpleBackground", SHAPE),
    ("positive", "simpleBackground", SHAPE),
    ("attention", "simpleBackground", SHAPE),
    ("correctLetterFieldElement", "simpleBackground", SHAPE),
    ("previewLetterFieldBackground", "simpleBackground", SHAPE),
    ("starBackground", "simpleBackground", 2.0),
    ("primaryElement", "dialLetterBackground", TEXT),
    ("accent", "dialLetterBackground", SHAPE),
    ("primaryElement", "screenTopBackground", TEXT),
    ("primaryElement", "screenBottomBackground", TEXT),
    ("secondaryElement", "screenTopBackground", TEXT),
    ("secondaryElement", "screenBottomBackground", TEXT),
    ("primaryElement", "panelBackground", TEXT),
    ("secondaryElement", "panelBackground", TEXT),
    ("accent", "panelBackground", SHAPE),
    ("accent", "screenTopBackground", SHAPE),
    ("accent", "screenBottomBackground", SHAPE),
    ("iconButtonElement", "iconButtonBackground", TEXT),
    ("focusRing", "screenTopBackground", SHAPE),
    ("focusRing", "screenBottomBackground", SHAPE),
    ("focusRing", "panelBackground", SHAPE),
    ("primaryElement", "emptyLetterFieldBackground", TEXT),
]


def luminance(rgb):
    def lin(x):
        return x / 12.92 if x <= 0.03928 else ((x + 0.055) / 1.055) ** 2.4
    r, g, b = (lin(x) for x in rgb[:3])
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def over(top, below):
    """The colour of `top` drawn over the opaque colour `below`."""
    a = top[3] if len(top) > 3 else 1
    return [t * a + b * (1 - a) for t, b in zip(top[:3], below[:3])]


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets")
    path = os.path.join(assets, "config", "GameConfig.json")
    errors = []
    try:
        cfg = json.load(open(path, encoding="utf-8"))
    except (OSError, json.JSONDecodeError) as e:
        print(f"{path}: unreadable ({e})")
        return 1
    palettes = cfg.get("palettes", {})
    for theme in THEMES:
        p = palettes.get(theme)
        if not isinstance(p, dict):
            errors.append(f"{theme}: palette missing")
            continue
        for f in FIELDS:
            v = p.get(f)
            if not (isinstance(v, list) and len(v) == 4
                    and all(isinstance(x, (int, float)) and 0 <= x <= 1 for x in v)):
                errors.append(f"{theme}.{f}: expected [r, g, b, a] in 0..1")
        for k in p:
            if k not in FIELDS and k != "disable":
                errors.append(f"{theme}.{k}: not a palette field")
        d = p.get("disable")
        if not (isinstance(d, (int, float)) and 0 <= d <= 1):
            errors.append(f"{theme}.disable: expected a number in 0..1")
        for fg, bg, minimum in PAIRS:
            if not (isinstance(p.get(fg), list) and isinstance(p.get(bg), list)):
                continue
            # A translucent background is seen over the screen's gradient: its worst end counts.
            backs = [p[bg]] if p[bg][3] >= 1 else [over(p[bg], p[s]) for s in SCREEN if isinstance(p.get(s), list)]
            r = min(contrast(p[fg], b) for b in backs) if backs else contrast(p[fg], p[bg])
            mark = "ok" if r >= minimum else "LOW"
            print(f"{theme:5} {fg:28} on {bg:30} {r:5.2f} (>= {minimum}) {mark}")
            if r < minimum:
                errors.append(f"{theme}: {fg} on {bg} has contrast {r:.2f} < {minimum}")
    materials = cfg.get("materials", {})
    for m in ("simple", "grayscale", "halfGrayscale", "dynamicGrayscale"):
        if not isinstance(materials.get(m), str):
            errors.append(f"materials.{m}: missing")
    awards = cfg.get("monthAwards", {})
    months = awards.get("months")
    if not (isinstance(months, list) and len(months) == 12 and all(isinstance(m, str) for m in months)):
        errors.append("monthAwards.months: expected 12 picture names")
    if not isinstance(awards.get("hiddenMonth"), str):
        errors.append("monthAwards.hiddenMonth: expected a picture name")
    for e in errors:
        print(e)
    if errors:
        print(f"{len(errors)} problem(s)")
        return 1
    print("palettes ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
