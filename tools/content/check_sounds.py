#!/usr/bin/env python3
"""Checks assets/sounds/: every sound the game's scenes use is there as an Ogg Vorbis file, the
folder stays small, and (decoded with sox) every effect peaks at or below -3 dBFS and every
music loop at or below -2 dBFS, so that effects played together over the music keep clear of
full scale. (How the sounds are made: tools/sounds/make_sounds.py and docs/CONTENT.md.)

Usage: check_sounds.py [assets-folder]
"""
import math
import os
import shutil
import subprocess
import sys

SOUNDS = (["click", "click_up", "correct", "extra", "warning", "mistake", "hint", "coin", "gift",
           "pop", "star", "complete", "screen_show", "screen_hide", "toggle_on", "toggle_off",
           "music_calm", "music_dreamy"] + [f"pick_{i}" for i in range(7)])
MAX_TOTAL = 2 * 1024 * 1024
MAX_PEAK_DB_EFFECT = -3.0
MAX_PEAK_DB_MUSIC = -2.0


def peak_db(path):
    """The decoded file's peak in dBFS (sox's maximum amplitude), or None when sox cannot tell."""
    result = subprocess.run(["sox", path, "-n", "stat"], capture_output=True, text=True)
    for line in result.stderr.splitlines():
        if line.startswith("Maximum amplitude"):
            value = float(line.split(":")[1])
            return 20 * math.log10(value) if value > 0 else -math.inf
    return None


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets")
    folder = os.path.join(assets, "sounds")
    errors = []
    sox = shutil.which("sox") is not None
    if not sox:
        print("sox not found: peaks not measured")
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
            continue
        if sox:
            ceiling = MAX_PEAK_DB_MUSIC if name.startswith("music_") else MAX_PEAK_DB_EFFECT
            peak = peak_db(path)
            if peak is None:
                errors.append(f"sounds/{name}.ogg: sox could not decode it")
            elif peak > ceiling:
                errors.append(f"sounds/{name}.ogg: peaks at {peak:.1f} dBFS, above {ceiling:.0f} dBFS")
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
