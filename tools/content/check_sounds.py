#!/usr/bin/env python3
"""Checks assets/sounds/: every sound the game's scenes use is there as an Ogg Vorbis file, and
the folder stays small. (Levels and peaks are measured when the sounds are made; see
tools/sounds/make_sounds.py and docs/CONTENT.md.)

Usage: check_sounds.py [assets-folder]
"""
import os
import sys

SOUNDS = (["click", "click_up", "correct", "extra", "warning", "mistake", "hint", "coin", "gift",
           "pop", "star", "complete", "screen_show", "screen_hide", "toggle_on", "toggle_off",
           "music_calm", "music_dreamy"] + [f"pick_{i}" for i in range(7)])
MAX_TOTAL = 2 * 1024 * 1024


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets")
    folder = os.path.join(assets, "sounds")
    errors = []
    for name in SOUNDS:
        path = os.path.join(folder, name + ".ogg")
        try:
            with open(path, "rb") as f:
                head = f.read(64)
        except OSError:
            errors.append(f"sounds/{name}.ogg: missing")
            continue
        if not head.startswith(b"OggS") or b"vorbis" not in head:
            errors.append(f"sounds/{name}.ogg: not an Ogg Vorbis file")
    total = sum(os.path.getsize(os.path.join(folder, f)) for f in os.listdir(folder)) \
        if os.path.isdir(folder) else 0
    if total > MAX_TOTAL:
        errors.append(f"sounds/: {total} bytes, more than {MAX_TOTAL}")
    for e in errors:
        print(e)
    if errors:
        print(f"{len(errors)} problem(s)")
        return 1
    print(f"{len(SOUNDS)} sounds checked, {total // 1024} KB: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
