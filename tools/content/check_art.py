#!/usr/bin/env python3
"""Checks the SVG pictures in assets/art/.

Every picture the configuration names must exist (the pack icons "packs/pack_<n>" of
assets/config/Packs.json, or pack_0 .. pack_20 while that file is absent; the month awards and
the hidden month of assets/config/GameConfig.json; the interface pictures listed below). Every
SVG must parse as XML and keep to what the game's SVG renderer draws: svg, g, path, circle,
ellipse, rect, polygon, polyline and line, with no text, filters, style sheets, gradients, images
or references to other files. Exit status 1 on any problem.

Usage: check_art.py [assets-folder]
"""
import json
import os
import sys
import xml.etree.ElementTree as ET

ALLOWED = {"svg", "g", "path", "circle", "ellipse", "rect", "polygon", "polyline", "line"}
FORBIDDEN_ATTRS = {"style", "class", "filter", "mask", "clip-path", "href"}
UI = ["gift", "hand", "star", "hint", "shuffle", "settings", "sound_on", "sound_off", "music_on",
      "music_off", "theme_light", "theme_dark", "language", "back", "close", "home", "play",
      "lock", "check", "video", "trophy", "leaderboard", "dial", "tile", "cell"]
DEFAULT_PACKS = 21


def check_svg(path, errors):
    try:
        root = ET.parse(path).getroot()
    except (ET.ParseError, OSError) as e:
        errors.append(f"{path}: not readable SVG ({e})")
        return
    for el in root.iter():
        tag = el.tag.split("}")[-1]
        if tag not in ALLOWED:
            errors.append(f"{path}: element <{tag}> is not drawn by the game's renderer")
        for attr in el.attrib:
            if attr.split("}")[-1] in FORBIDDEN_ATTRS:
                errors.append(f"{path}: attribute {attr} on <{tag}>")
    if root.get("viewBox") is None:
        errors.append(f"{path}: no viewBox")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets")
    art = os.path.join(assets, "art")
    errors = []
    wanted = [f"ui/{n}" for n in UI]
    packs_path = os.path.join(assets, "config", "Packs.json")
    icons = [f"packs/pack_{i}" for i in range(DEFAULT_PACKS)]
    if os.path.exists(packs_path):
        try:
            packs = json.load(open(packs_path, encoding="utf-8"))
            if isinstance(packs, dict):
                packs = packs.get("packs", [])
            icons = [p.get("Icon") or p.get("icon") for p in packs if isinstance(p, dict)]
        except (OSError, json.JSONDecodeError) as e:
            errors.append(f"{packs_path}: unreadable ({e})")
    wanted += [i for i in icons if i]
    try:
        cfg = json.load(open(os.path.join(assets, "config", "GameConfig.json"), encoding="utf-8"))
        awards = cfg.get("monthAwards", {})
        wanted += list(awards.get("months", [])) + [awards.get("hiddenMonth", "")]
    except (OSError, json.JSONDecodeError) as e:
        errors.append(f"GameConfig.json: unreadable ({e})")
    for name in wanted:
        if not os.path.exists(os.path.join(art, f"{name}.svg")):
            errors.append(f"art/{name}.svg: missing")
    count = 0
    for dirpath, _, files in os.walk(art):
        for f in sorted(files):
            if f.endswith(".svg"):
                check_svg(os.path.join(dirpath, f), errors)
                count += 1
    for e in errors:
        print(e)
    if errors:
        print(f"{len(errors)} problem(s)")
        return 1
    print(f"{count} pictures checked: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
