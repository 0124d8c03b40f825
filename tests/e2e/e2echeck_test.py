#!/usr/bin/env python3
"""Tests of e2echeck.py: PNG rows written with every filter decode to the pixels put in, the
screen check finds palette colours by rectangle and sees a blank frame, and the log check
catches error lines unless a pattern allows them."""
import json
import os
import struct
import sys
import tempfile
import unittest
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2echeck  # noqa: E402


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else (b if pb <= pc else c)


def encode_png(path, width, height, pixel, bpp=4):
    """Writes pixel(x, y) -> (r, g, b, a); row y uses filter y % 5."""
    rows, prev = b"", bytes(width * bpp)
    for y in range(height):
        line = bytes(c for x in range(width) for c in pixel(x, y)[:bpp])
        kind = y % 5
        out = bytearray()
        for i, v in enumerate(line):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            pred = [0, a, b, (a + b) >> 1, paeth(a, b, c)][kind]
            out.append((v - pred) & 0xFF)
        rows += bytes([kind]) + bytes(out)
        prev = line

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6 if bpp == 4 else 2, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) +
                chunk(b"IEND", b""))


# A 20x10 frame: the "button" rectangle (5, 2, 10, 6) is blue, the rest dark, a few noisy pixels.
BLUE, DARK = (40, 120, 200, 255), (10, 20, 30, 255)


def frame(x, y):
    if (x * 7 + y * 3) % 11 == 0:
        return (x * 13 % 256, y * 29 % 256, (x + y) * 5 % 256, 255)
    return BLUE if 5 <= x < 15 and 2 <= y < 8 else DARK


class E2eCheckTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    def path(self, name):
        return os.path.join(self.dir.name, name)

    def test_every_filter_decodes_to_the_pixels_written(self):
        for bpp in (3, 4):
            encode_png(self.path("f.png"), 20, 10, frame, bpp)
            width, height, rows = e2echeck.read_png(self.path("f.png"))
            self.assertEqual((width, height), (20, 10))
            for y in range(height):
                for x in range(width):
                    want = frame(x, y)[:3] + ((255,) if bpp == 3 else frame(x, y)[3:])
                    self.assertEqual(tuple(rows[y][x * 4:x * 4 + 4]), want, (bpp, x, y))

    def screen(self, *specs, pixel=frame):
        encode_png(self.path("s.png"), 20, 10, pixel)
        tree = {"ok": True, "objects": [
            {"path": "Screen", "active": True, "rect": [0, 0, 20, 10]},
            {"path": "Screen/Button", "active": True, "rect": [5, 2, 10, 6]},
            {"path": "Screen/Hidden", "active": False, "rect": [0, 0, 4, 4]},
        ]}
        with open(self.path("tree.json"), "w") as f:
            json.dump(tree, f)
        palette = {"blue": [v / 255 for v in BLUE], "dark": [v / 255 for v in DARK],
                   "glass": [0.5, 0.5, 0.5, 0.5]}
        with open(self.path("config.json"), "w") as f:
            json.dump({"palettes": {"Dark": palette}}, f)
        return e2echeck.check_screen([self.path("s.png"), self.path("tree.json"), self.path("config.json"),
                                      "Dark", *specs])

    def test_screen_cases(self):
        cases = [
            (("Screen/Button=blue", "Screen=dark"), 0),
            (("Screen/Button=dark",), 1),            # the wrong colour inside the rectangle
            (("Screen=blue",), 1),                   # blue covers only 30% of the screen
            (("Screen=blue@0.25",), 0),              # ... which is enough when asked for
            (("Screen/Hidden=dark",), 1),            # not active
            (("Screen/Missing=dark",), 1),
            (("Screen=nosuchcolour",), 1),
            (("Screen=glass",), 1),                  # translucent: not checkable
        ]
        for specs, faults in cases:
            self.assertEqual(len(self.screen(*specs)), faults, specs)

    def test_a_frame_of_one_colour_is_blank(self):
        faults = self.screen("Screen=dark", pixel=lambda x, y: DARK)
        self.assertTrue(any("blank" in f for f in faults), faults)
        encode_png(self.path("b.png"), 4, 4, lambda x, y: (0, 0, 0, 255))
        self.assertEqual(len(e2echeck.check_screen([self.path("b.png")])), 1)
        self.assertEqual(self.screen("Screen=dark"), [])
        self.assertEqual(e2echeck.check_screen([self.path("s.png")]), [])

    def test_log_cases(self):
        lines = [
            ("[2026-01-01 10:00:00.000] [lantrove] [info] renderer: software", 0),
            ("[10:00:00.000] [warning] a warning is not an error", 0),
            ("[2026-01-01 10:00:00.000] [lantrove] [error] screenshot failed", 1),
            ("[10:00:00.000] [critical] out of memory  (Host.cpp:12)", 1),
            ("Game.cpp:10:5: runtime error: signed integer overflow", 1),
            ("==123==ERROR: AddressSanitizer: heap-use-after-free", 1),
            ("[10:00:00.000] [error] automation: unknown command 'bogus'", 0),  # allowed below
        ]
        for line, faults in lines:
            with open(self.path("log"), "w") as f:
                f.write(line + "\n")
            self.assertEqual(len(e2echeck.check_log([self.path("log"), r"unknown command 'bogus'"])), faults, line)


if __name__ == "__main__":
    unittest.main()
