#!/usr/bin/env python3
"""Checks for the end-to-end scripts: what a screenshot shows and what the log says.

  e2echeck.py screen SHOT.png [TREE.json CONFIG.json THEME PATH=COLOUR ...]
      The screenshot must not be blank (one colour over the whole frame), and for each
      PATH=COLOUR the object at PATH in the automation driver's `tree` answer (TREE.json holds
      that answer line) must be active, and at least half of the pixels inside its rectangle
      must show the palette colour COLOUR (a member of the theme's palette in CONFIG.json, the
      game configuration). A trailing @FRACTION (PATH=COLOUR@0.2) asks for another share.

  e2echeck.py log LOG [REGEX ...]
      Fails on any error line of the game's log (the "[error]" and "[critical]" levels) and on
      any sanitizer report, except lines matching one of the REGEXes (errors a test provokes
      on purpose).

Exit status 0 when every check holds; otherwise 1, with one line per fault on stderr.
Standard library only: the PNG decoder below reads the 8-bit RGB/RGBA files the game writes.
"""
import json
import re
import struct
import sys
import zlib

# Colour components are rounded differently on the way to the screen (blending, truncation).
TOLERANCE = 3
DEFAULT_SHARE = 0.5


def read_png(path):
    """Answers (width, height, rows), rows a list of bytes objects of RGBA pixels."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG file")
    pos, idat, header = 8, [], None
    while pos + 8 <= len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
    if header is None:
        raise ValueError(f"{path}: no IHDR chunk")
    width, height, depth, colour_type, _, _, interlace = header
    if depth != 8 or colour_type not in (2, 6) or interlace != 0:
        raise ValueError(f"{path}: only 8-bit RGB/RGBA non-interlaced PNGs are read "
                         f"(depth {depth}, colour type {colour_type}, interlace {interlace})")
    bpp = 4 if colour_type == 6 else 3
    raw = zlib.decompress(b"".join(idat))
    stride = width * bpp
    if len(raw) != height * (stride + 1):
        raise ValueError(f"{path}: image data has the wrong size")
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(height):
        kind = raw[i]
        line = bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        unfilter(kind, line, prev, bpp)
        if bpp == 3:
            rgba = bytearray(width * 4)
            rgba[0::4], rgba[1::4], rgba[2::4] = line[0::3], line[1::3], line[2::3]
            rgba[3::4] = b"\xff" * width
            rows.append(bytes(rgba))
        else:
            rows.append(bytes(line))
        prev = line
    return width, height, rows


def unfilter(kind, line, prev, bpp):
    n = len(line)
    if kind == 0:
        return
    if kind == 1:
        for x in range(bpp, n):
            line[x] = (line[x] + line[x - bpp]) & 0xFF
    elif kind == 2:
        for x in range(n):
            line[x] = (line[x] + prev[x]) & 0xFF
    elif kind == 3:
        for x in range(n):
            left = line[x - bpp] if x >= bpp else 0
            line[x] = (line[x] + ((left + prev[x]) >> 1)) & 0xFF
    elif kind == 4:
        for x in range(n):
            a = line[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
            line[x] = (line[x] + pred) & 0xFF
    else:
        raise ValueError(f"unknown PNG filter {kind}")


def palette_colour(config, theme, name):
    palettes = config.get("palettes", {})
    if theme not in palettes:
        raise ValueError(f"no palette '{theme}' in the game configuration")
    value = palettes[theme].get(name)
    if not isinstance(value, list) or len(value) != 4:
        raise ValueError(f"palette '{theme}' has no colour '{name}'")
    if value[3] < 1:
        raise ValueError(f"'{name}' is translucent: what shows depends on what is under it")
    return tuple(round(c * 255) for c in value[:3])


def find_object(tree, path):
    matches = [o for o in tree.get("objects", []) if o.get("path") == path and o.get("active")]
    if len(matches) != 1:
        raise ValueError(f"{len(matches)} active objects at '{path}' in the tree")
    return matches[0]


def share_of(rows, width, height, rect, colour):
    x, y, w, h = (round(v) for v in rect)
    x0, y0, x1, y1 = max(x, 0), max(y, 0), min(x + w, width), min(y + h, height)
    if x1 <= x0 or y1 <= y0:
        return 0.0, None
    hits, total, counts = 0, 0, {}
    for row in rows[y0:y1]:
        for i in range(x0 * 4, x1 * 4, 4):
            px = (row[i], row[i + 1], row[i + 2])
            total += 1
            counts[px] = counts.get(px, 0) + 1
            if all(abs(px[k] - colour[k]) <= TOLERANCE for k in range(3)):
                hits += 1
    common = max(counts, key=counts.get)
    return hits / total, common


def check_screen(args):
    if len(args) != 1 and len(args) < 5:
        raise SystemExit("usage: e2echeck.py screen SHOT.png [TREE.json CONFIG.json THEME PATH=COLOUR ...]")
    shot = args[0]
    faults = []
    width, height, rows = read_png(shot)
    first = rows[0][:4]
    if all(row == first * width for row in rows):
        faults.append(f"{shot}: blank, every pixel is {tuple(first)}")
    if len(args) == 1:
        return faults
    tree_path, config_path, theme = args[1:4]
    with open(tree_path, encoding="utf-8") as f:
        tree = json.load(f)
    with open(config_path, encoding="utf-8") as f:
        config = json.load(f)
    for spec in args[4:]:
        path, _, want = spec.partition("=")
        name, _, share = want.partition("@")
        need = float(share) if share else DEFAULT_SHARE
        try:
            colour = palette_colour(config, theme, name)
            rect = find_object(tree, path)["rect"]
        except ValueError as e:
            faults.append(f"{shot}: {e}")
            continue
        got, common = share_of(rows, width, height, rect, colour)
        if got < need:
            faults.append(f"{shot}: {path} {rect}: {got:.0%} of the pixels are {name} {colour} "
                          f"(wanted {need:.0%}; the most common is {common})")
    return faults


# The game's error levels as its log writes them, and the sanitizers' reports.
ERROR_LINE = re.compile(r"\[(error|critical)\]|runtime error:|ERROR: \w+Sanitizer|WARNING: \w+Sanitizer")


def check_log(args):
    if not args:
        raise SystemExit("usage: e2echeck.py log LOG [REGEX ...]")
    allowed = [re.compile(a) for a in args[1:]]
    faults = []
    with open(args[0], encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            if ERROR_LINE.search(line) and not any(a.search(line) for a in allowed):
                faults.append(f"{args[0]}:{number}: {line.rstrip()}")
    return faults


def main(argv):
    commands = {"screen": check_screen, "log": check_log}
    if len(argv) < 2 or argv[1] not in commands:
        raise SystemExit("usage: e2echeck.py screen|log ...")
    try:
        faults = commands[argv[1]](argv[2:])
    except (OSError, ValueError, json.JSONDecodeError, zlib.error) as e:
        faults = [str(e)]
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
