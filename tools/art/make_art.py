#!/usr/bin/env python3
"""Writes the game's SVG pictures into assets/art/.

All pictures are drawn on a 128 x 128 canvas with plain paths, circles, ellipses, rectangles and
polygons (fills, strokes, opacity, transforms): the subset the game's SVG renderer reads. Icons
that the game tints are white; their details are white at lower opacity so that a tint keeps
them visible. The month awards, the gift box and the hand pointer carry their own colours.

Usage: make_art.py [assets-folder]
"""
import math
import os
import sys

W = "#FFFFFF"


def svg(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" '
            'viewBox="0 0 128 128">\n' + body.strip() + '\n</svg>\n')


def line(d, width=10, color=W, opacity=1.0, cap="round"):
    op = f' stroke-opacity="{opacity}"' if opacity != 1.0 else ""
    return (f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width}" '
            f'stroke-linecap="{cap}" stroke-linejoin="round"{op}/>')


def fill(d, color=W, opacity=1.0, rule=None):
    op = f' fill-opacity="{opacity}"' if opacity != 1.0 else ""
    fr = f' fill-rule="{rule}"' if rule else ""
    return f'<path d="{d}" fill="{color}"{op}{fr}/>'


def circle(cx, cy, r, color=W, opacity=1.0):
    op = f' fill-opacity="{opacity}"' if opacity != 1.0 else ""
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{color}"{op}/>'


def ring(cx, cy, r, width, color=W, opacity=1.0):
    op = f' stroke-opacity="{opacity}"' if opacity != 1.0 else ""
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{color}" '
            f'stroke-width="{width}"{op}/>')


def rect(x, y, w, h, rx=0, color=W, opacity=1.0):
    op = f' fill-opacity="{opacity}"' if opacity != 1.0 else ""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{color}"{op}/>'


def ellipse(cx, cy, rx, ry, color=W, opacity=1.0, rotate=0):
    op = f' fill-opacity="{opacity}"' if opacity != 1.0 else ""
    tr = f' transform="rotate({rotate} {cx} {cy})"' if rotate else ""
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{color}"{op}{tr}/>'


def poly(points, color=W, opacity=1.0):
    op = f' fill-opacity="{opacity}"' if opacity != 1.0 else ""
    pts = " ".join(f"{x:g},{y:g}" for x, y in points)
    return f'<polygon points="{pts}" fill="{color}"{op}/>'


def star_points(cx, cy, r_out, r_in, n=5, start=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(start + i * 180 / n)
        pts.append((round(cx + r * math.cos(a), 2), round(cy + r * math.sin(a), 2)))
    return pts


def rays(cx, cy, r1, r2, n, width=8, color=W, opacity=1.0, start=0, span=360):
    out = []
    for i in range(n):
        a = math.radians(start + (i * span / (n - 1) if span < 360 else i * 360 / n))
        x1, y1 = cx + r1 * math.cos(a), cy + r1 * math.sin(a)
        x2, y2 = cx + r2 * math.cos(a), cy + r2 * math.sin(a)
        out.append(line(f"M{x1:.1f},{y1:.1f} L{x2:.1f},{y2:.1f}", width, color, opacity))
    return "\n".join(out)


def gear_path(cx, cy, r_out, r_in, teeth, hole):
    pts = []
    step = 360 / teeth
    for i in range(teeth):
        base = i * step
        for a, r in ((base - step * 0.22, r_out), (base + step * 0.22, r_out),
                     (base + step * 0.32, r_in), (base + step * 0.68, r_in)):
            t = math.radians(a)
            pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    d = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in pts) + " Z"
    d += (f" M{cx + hole},{cy} A{hole},{hole} 0 1 0 {cx - hole},{cy}"
          f" A{hole},{hole} 0 1 0 {cx + hole},{cy} Z")
    return d


def crescent(cx, cy, r, cut_dx, cut_r, color=W, opacity=1.0):
    """A crescent: the disc (cx, cy, r) minus the disc of radius cut_r whose centre lies
    cut_dx to the right of and cut_dx / 2 above (cx, cy)."""
    ox, oy = cx + cut_dx, cy - cut_dx / 2
    d = math.hypot(ox - cx, oy - cy)
    # intersection points of the two circles
    a = (r * r - cut_r * cut_r + d * d) / (2 * d)
    h = math.sqrt(max(r * r - a * a, 0.0))
    ux, uy = (ox - cx) / d, (oy - cy) / d
    px, py = cx + a * ux, cy + a * uy
    x1, y1 = px - h * uy, py + h * ux
    x2, y2 = px + h * uy, py - h * ux
    path = (f"M{x1:.2f},{y1:.2f} A{r},{r} 0 1 1 {x2:.2f},{y2:.2f} "
            f"A{cut_r},{cut_r} 0 0 0 {x1:.2f},{y1:.2f} Z")
    return fill(path, color, opacity)


def hole_circle(cx, cy, r):
    """A circle sub-path, for holes in an even-odd filled path."""
    return f" M{cx + r},{cy} A{r},{r} 0 1 0 {cx - r},{cy} A{r},{r} 0 1 0 {cx + r},{cy} Z"


# ---------------------------------------------------------------------------------------------
# Pack icons (white, tinted by the game)

PACKS = {}

PACKS[0] = "\n".join([  # sunrise
    fill("M28,84 A36,36 0 0 1 100,84 Z"),
    rays(64, 84, 46, 58, 5, 9, start=-170, span=160),
    rect(12, 92, 104, 9, 4.5),
    rect(34, 108, 60, 8, 4, opacity=0.55),
])

PACKS[1] = "\n".join(  # meadow daisy
    [f'<ellipse cx="64" cy="25" rx="9" ry="14" fill="{W}" transform="rotate({a} 64 50)"/>'
     for a in range(0, 360, 45)]
    + [circle(64, 50, 8),
       line("M64,78 L64,118", 8),
       ellipse(80, 102, 14, 6, rotate=-30, opacity=0.55),
       ellipse(48, 106, 14, 6, rotate=30, opacity=0.55)])

PACKS[2] = "\n".join([  # forest pine
    poly([(64, 8), (94, 46), (78, 46), (102, 78), (82, 78), (110, 104), (18, 104), (46, 78),
          (26, 78), (50, 46), (34, 46)]),
    rect(56, 104, 16, 18, 3, opacity=0.55),
])

PACKS[3] = "\n".join([  # river waves
    line("M14,40 Q26,28 38,40 T62,40 T86,40 T110,40", 10),
    line("M14,66 Q26,54 38,66 T62,66 T86,66 T110,66", 10, opacity=0.75),
    line("M14,92 Q26,80 38,92 T62,92 T86,92 T110,92", 10, opacity=0.5),
])

PACKS[4] = "\n".join([  # mountains
    poly([(50, 30), (63.2, 52), (56, 47), (50, 53), (44, 47), (37.6, 52)]),
    poly([(6, 108), (34.8, 57), (44, 52), (50, 58), (56, 52), (66.2, 57), (74, 70), (88, 52),
          (122, 108)]),
])

PACKS[5] = "\n".join([  # orchard apple
    fill("M64,42 C44,28 16,38 18,70 C20,100 42,120 64,110 C86,120 108,100 110,70 "
         "C112,38 84,28 64,42 Z M38,70 C38,58 44,52 50,50 C46,56 44,62 44,72 Z",
         rule="evenodd"),
    line("M64,42 C64,30 68,22 74,16", 7),
    ellipse(86, 24, 14, 7, rotate=-25, opacity=0.6),
])

PACKS[6] = "\n".join([  # flower garden tulip
    fill("M38,26 L52,42 L64,22 L76,42 L90,26 L90,56 C90,74 78,84 64,84 "
         "C50,84 38,74 38,56 Z"),
    line("M64,84 L64,120", 8),
    fill("M64,116 C50,112 38,100 36,84 C50,86 62,96 64,116 Z", opacity=0.55),
    fill("M64,110 C76,106 88,96 92,80 C78,82 66,92 64,110 Z", opacity=0.55),
])

PACKS[7] = "\n".join([  # harbour anchor
    ring(64, 22, 10, 8),
    rect(58, 32, 12, 76, 6),
    rect(38, 44, 52, 10, 5),
    line("M22,74 C24,98 42,112 64,112 C86,112 104,98 106,74", 10),
    poly([(12, 80), (22, 62), (34, 80)]),
    poly([(94, 80), (106, 62), (116, 80)]),
])

PACKS[8] = "\n".join([  # lighthouse
    poly([(10, 18), (46, 30), (46, 38), (10, 50)], opacity=0.45),
    poly([(118, 18), (82, 30), (82, 38), (118, 50)], opacity=0.45),
    poly([(44, 22), (64, 6), (84, 22)]),
    rect(50, 24, 28, 20, 3, opacity=0.6),
    rect(46, 44, 36, 6, 2),
    poly([(50, 54), (78, 54), (79.9, 66), (48.1, 66)]),
    poly([(47.3, 71), (80.7, 71), (83.1, 86), (44.9, 86)], opacity=0.6),
    poly([(44.1, 91), (83.9, 91), (87, 110), (41, 110)]),
    rect(28, 112, 72, 8, 4),
])

PACKS[9] = "\n".join([  # open sea sailboat
    poly([(60, 12), (60, 78), (22, 78)]),
    poly([(68, 26), (68, 78), (100, 78)], opacity=0.7),
    fill("M14,84 L114,84 L98,104 L30,104 Z"),
    line("M10,116 Q22,108 34,116 T58,116 T82,116 T106,116 T118,116", 6, opacity=0.55),
])

PACKS[10] = "\n".join([  # desert cactus
    rect(52, 14, 24, 98, 12),
    line("M52,74 L36,74 Q30,74 30,68 L30,48", 14),
    line("M76,60 L92,60 Q98,60 98,54 L98,36", 14),
    rect(16, 110, 96, 8, 4, opacity=0.55),
])

PACKS[11] = "\n".join([  # autumn mushroom
    fill("M12,64 C12,26 116,26 116,64 Z" + hole_circle(40, 50, 7) + hole_circle(66, 38, 8)
         + hole_circle(90, 52, 6), rule="evenodd"),
    fill("M46,70 L82,70 L86,108 Q64,118 42,108 Z", opacity=0.75),
])

_flake = []
for a in range(0, 360, 60):
    _flake.append(f'<g transform="rotate({a} 64 64)">'
                  + line("M64,64 L64,14", 9)
                  + line("M64,34 L52,22 M64,34 L76,22", 7)
                  + "</g>")
PACKS[12] = "\n".join(_flake + [circle(64, 64, 9)])  # snowfall

PACKS[13] = "\n".join([  # starry night
    crescent(56, 68, 44, 26, 38),
    poly(star_points(98, 30, 14, 6)),
    poly(star_points(106, 76, 9, 4), opacity=0.6),
    poly(star_points(80, 104, 7, 3), opacity=0.5),
])

PACKS[14] = "\n".join([  # lanterns
    ring(64, 14, 7, 5),
    fill("M44,28 L84,28 L76,20 L52,20 Z"),
    rect(40, 28, 48, 8, 3),
    fill("M42,36 L86,36 L82,96 L46,96 Z M52,44 L54,88 L74,88 L76,44 Z", rule="evenodd"),
    fill("M64,54 C72,64 72,74 64,82 C56,74 56,64 64,54 Z"),
    rect(40, 96, 48, 8, 3),
    rect(50, 104, 28, 10, 3, opacity=0.7),
])

PACKS[15] = "\n".join([  # library open book
    fill("M60,40 C46,30 28,28 10,34 L10,108 C28,102 46,104 60,114 Z", opacity=0.5),
    fill("M68,40 C82,30 100,28 118,34 L118,108 C100,102 82,104 68,114 Z", opacity=0.5),
    fill("M60,28 C46,18 28,16 14,22 L14,96 C28,90 46,92 60,102 Z"),
    fill("M68,28 C82,18 100,16 114,22 L114,96 C100,90 82,92 68,102 Z"),
])

PACKS[16] = "\n".join([  # castle
    fill("M16,112 L16,30 L26,30 L26,40 L34,40 L34,30 L44,30 L44,56 L84,56 L84,30 L94,30 "
         "L94,40 L102,40 L102,30 L112,30 L112,112 Z "
         "M52,112 L52,90 C52,76 76,76 76,90 L76,112 Z "
         "M26,76 L26,66 C26,60 34,60 34,66 L34,76 Z M94,76 L94,66 C94,60 102,60 102,66 L102,76 Z",
         rule="evenodd"),
    rect(56, 44, 16, 12, 0, opacity=0.6),
    line("M64,44 L64,16", 4),
    poly([(64, 16), (82, 22), (64, 28)]),
])

PACKS[17] = "\n".join([  # clouds
    circle(92, 40, 16, opacity=0.5), circle(104, 52, 12, opacity=0.5),
    rect(82, 46, 34, 18, 9, opacity=0.5),
    circle(44, 72, 22), circle(70, 60, 28), circle(94, 80, 18),
    rect(22, 74, 90, 24, 12),
])

PACKS[18] = "\n".join([  # rainbow
    line("M12,100 A52,52 0 0 1 116,100", 11),
    line("M28,100 A36,36 0 0 1 100,100", 11, opacity=0.72),
    line("M44,100 A20,20 0 0 1 84,100", 11, opacity=0.45),
])

PACKS[19] = "\n".join([  # cosmos planet
    circle(64, 64, 30),
    f'<ellipse cx="64" cy="64" rx="54" ry="16" fill="none" stroke="{W}" stroke-width="7" '
    f'stroke-opacity="0.6" transform="rotate(-20 64 64)"/>',
    poly(star_points(20, 24, 8, 3)),
    poly(star_points(108, 104, 7, 3), opacity=0.6),
    circle(104, 20, 4, opacity=0.6),
])

PACKS[20] = "\n".join([  # endless journey
    line("M64,64 C52,44 18,40 18,64 C18,88 52,84 64,64 C76,44 110,40 110,64 "
         "C110,88 76,84 64,64 Z", 13),
])

# ---------------------------------------------------------------------------------------------
# Month awards (own colours). File month_<m> is calendar month m, 0 = January.

GOLD, GOLD_DARK, CREAM = "#F2C14E", "#C98A12", "#FFF6DF"


def medal(color, emblem):
    return "\n".join([
        circle(64, 64, 62, GOLD_DARK),
        circle(64, 64, 58, GOLD),
        circle(64, 64, 50, color),
        ring(64, 64, 45, 2, CREAM, 0.5),
        emblem,
    ])


AWARDS = {}
AWARDS[0] = medal("#3C6E9F", "\n".join([  # January: snowman
    circle(64, 86, 20, "#FFFFFF"), circle(64, 56, 14, "#FFFFFF"),
    rect(50, 38, 28, 5, 2, "#2B2D42"), rect(55, 22, 18, 18, 2, "#2B2D42"),
    poly([(64, 56), (80, 60), (64, 61)], "#F28C38"),
    circle(59, 52, 2, "#2B2D42"), circle(69, 52, 2, "#2B2D42"),
    circle(64, 80, 2.5, "#2B2D42"), circle(64, 90, 2.5, "#2B2D42"),
    circle(30, 40, 3, "#FFFFFF", 0.7), circle(98, 36, 3, "#FFFFFF", 0.7),
    circle(96, 76, 2.5, "#FFFFFF", 0.7),
]))
AWARDS[1] = medal("#C8486B", "\n".join([  # February: heart
    fill("M64,98 C40,80 28,68 28,52 C28,40 38,32 48,32 C56,32 61,36 64,42 "
         "C67,36 72,32 80,32 C90,32 100,40 100,52 C100,68 88,80 64,98 Z", "#FFFFFF"),
    ellipse(46, 50, 6, 9, "#F7B4C6", 1.0, rotate=30),
]))
AWARDS[2] = medal("#5E9E4B", "\n".join([  # March: sprout
    fill("M30,96 C40,84 88,84 98,96 Z", "#7A5230"),
    line("M64,90 L64,58", 6, "#FFFFFF"),
    fill("M64,62 C46,64 34,54 32,38 C50,36 62,46 64,62 Z", "#D8F0C8"),
    fill("M64,56 C80,56 92,44 94,28 C76,28 66,40 64,56 Z", "#FFFFFF"),
]))
AWARDS[3] = medal("#3F8FA6", "\n".join([  # April: umbrella
    fill("M24,66 C24,38 104,38 104,66 C98,60 90,60 84,66 C78,60 70,60 64,66 "
         "C58,60 50,60 44,66 C38,60 30,60 24,66 Z", "#F2795B"),
    line("M64,40 L64,30", 4, "#FFFFFF"),
    line("M64,66 L64,94 C64,102 52,102 52,94", 5, "#FFFFFF"),
    fill("M32,80 C32,86 38,86 38,80 L35,74 Z", "#FFFFFF", 0.8),
    fill("M90,84 C90,90 96,90 96,84 L93,78 Z", "#FFFFFF", 0.8),
    fill("M80,98 C80,104 86,104 86,98 L83,92 Z", "#FFFFFF", 0.8),
]))
AWARDS[4] = medal("#8A62B8", "\n".join([  # May: tulip
    line("M64,72 L64,102", 5, "#7FC46A"),
    fill("M64,102 C52,98 42,88 40,74 C52,76 62,86 64,102 Z", "#7FC46A"),
    fill("M64,96 C74,92 84,84 88,70 C76,72 66,80 64,96 Z", "#7FC46A"),
    fill("M44,30 L54,42 L64,26 L74,42 L84,30 L84,54 C84,66 76,74 64,74 "
         "C52,74 44,66 44,54 Z", "#F46A8E"),
    fill("M64,26 L74,42 L72,70 C70,72 66,74 64,74 Z", "#FF9BB5"),
]))
AWARDS[5] = medal("#4DA3D9", "\n".join([  # June: sun
    rays(64, 64, 26, 38, 12, 6, "#FFE9A0"),
    circle(64, 64, 20, "#FFD24A"),
    circle(58, 58, 6, "#FFF1B8"),
]))
AWARDS[6] = medal("#E07A5F", "\n".join([  # July: ice cream
    poly([(44, 62), (84, 62), (64, 106)], "#E9C38A"),
    line("M50,72 L74,94 M78,72 L58,92", 3, "#C99A5B"),
    circle(54, 56, 14, "#F7A1C4"),
    circle(74, 56, 14, "#9FE0C9"),
    circle(64, 40, 14, "#FFF3D6"),
    circle(66, 26, 4, "#D94A5B"),
]))
AWARDS[7] = medal("#2F7CB8", "\n".join([  # August: sailboat
    poly([(62, 26), (62, 78), (34, 78)], "#FFFFFF"),
    poly([(68, 36), (68, 78), (92, 78)], "#FFE3B3"),
    fill("M28,82 L100,82 L88,98 L40,98 Z", "#B5452F"),
    line("M26,106 Q36,100 46,106 T66,106 T86,106 T102,106", 4, "#FFFFFF", 0.8),
]))
AWARDS[8] = medal("#C2843C", "\n".join([  # September: apple
    fill("M64,44 C48,34 28,42 30,66 C32,88 48,102 64,96 C80,102 96,88 98,66 "
         "C100,42 80,34 64,44 Z", "#D8433B"),
    line("M64,44 C64,36 66,30 70,26", 4, "#6B3E1F"),
    ellipse(80, 30, 11, 5, "#7FC46A", 1.0, rotate=-25),
    ellipse(46, 62, 5, 9, "#F28C84", 1.0, rotate=20),
]))
AWARDS[9] = medal("#5B4A8A", "\n".join([  # October: pumpkin
    ellipse(50, 72, 18, 24, "#E8792B"), ellipse(78, 72, 18, 24, "#E8792B"),
    ellipse(64, 72, 16, 26, "#F59A3E"),
    line("M64,46 C64,38 68,32 74,30", 6, "#5E8C3A"),
    ellipse(84, 40, 8, 4, "#7FC46A", 1.0, rotate=-20),
]))
AWARDS[10] = medal("#8C5A3C", "\n".join([  # November: tea cup
    line("M52,44 C46,38 58,32 52,24 M66,44 C60,38 72,32 66,24 M80,44 C74,38 86,32 80,24",
         4, "#FFFFFF", 0.75),
    fill("M36,52 L92,52 L88,84 C86,94 78,98 64,98 C50,98 42,94 40,84 Z", "#FFF6DF"),
    ring(94, 66, 9, 6, "#FFF6DF"),
    rect(36, 52, 56, 8, 3, "#E9C38A"),
    rect(30, 100, 68, 6, 3, "#FFF6DF"),
]))
AWARDS[11] = medal("#1F4E79", "\n".join([  # December: fir tree
    poly([(64, 26), (86, 56), (76, 56), (94, 82), (34, 82), (52, 56), (42, 56)], "#4CAF6A"),
    rect(58, 82, 12, 14, 2, "#8C5A3C"),
    poly(star_points(64, 26, 10, 4), "#FFD24A"),
    circle(56, 64, 4, "#F46A6A"), circle(74, 72, 4, "#FFD24A"), circle(62, 76, 3.5, "#9FE0FF"),
    circle(70, 52, 3.5, "#F46A6A"),
]))

HIDDEN = "\n".join([  # white, tinted with its configured colour
    fill("M126,64 A62,62 0 1 0 2,64 A62,62 0 1 0 126,64 Z "
         "M116,64 A52,52 0 1 1 12,64 A52,52 0 1 1 116,64 Z", rule="evenodd"),
    circle(64, 64, 46, opacity=0.3),
    line("M48,50 C48,32 80,32 80,50 C80,62 64,62 64,76", 11),
    circle(64, 94, 7),
])

# ---------------------------------------------------------------------------------------------
# Interface pictures

UI = {}
UI["gift"] = "\n".join([  # own colours
    ellipse(64, 118, 44, 6, "#000000", 0.15),
    rect(18, 56, 92, 60, 8, "#D9534F"),
    rect(12, 40, 104, 22, 6, "#E8675F"),
    rect(56, 40, 16, 76, 0, "#F4C542"),
    rect(12, 54, 104, 8, 0, "#B8403C", 0.35),
    fill("M64,40 C48,14 24,18 30,32 C34,40 50,40 64,40 Z", "#F4C542"),
    fill("M64,40 C80,14 104,18 98,32 C94,40 78,40 64,40 Z", "#F4C542"),
    fill("M62,38 C52,26 38,24 36,30 C36,34 48,38 62,38 Z", "#D9A11E"),
    fill("M66,38 C76,26 90,24 92,30 C92,34 80,38 66,38 Z", "#D9A11E"),
    circle(64, 39, 7, "#FFD866"),
])
UI["hand"] = "\n".join([  # own colours: white with a slate outline
    '<path d="M56,18 C56,8 72,8 72,18 L72,58 C72,50 86,50 86,58 L86,64 C86,56 100,56 100,64 '
    'L100,70 C100,62 112,62 112,72 L112,94 C112,112 100,122 82,122 L70,122 C58,122 50,116 44,106 '
    'L26,80 C20,70 32,62 40,70 L56,86 Z" fill="#FFFFFF" stroke="#2B2D42" stroke-width="5" '
    'stroke-linejoin="round"/>',
    line("M72,58 L72,76 M86,64 L86,78 M100,70 L100,80", 4, "#2B2D42"),
])
UI["star"] = (f'<polygon points="{" ".join(f"{x:g},{y:g}" for x, y in star_points(64, 68, 56, 24))}" '
              f'fill="{W}" stroke="{W}" stroke-width="8" stroke-linejoin="round"/>')
UI["hint"] = "\n".join([
    fill("M64,14 C40,14 26,32 26,50 C26,64 34,72 42,80 C46,84 48,88 48,94 L80,94 "
         "C80,88 82,84 86,80 C94,72 102,64 102,50 C102,32 88,14 64,14 Z"),
    rect(48, 98, 32, 8, 4, opacity=0.7),
    rect(52, 108, 24, 8, 4, opacity=0.7),
])
UI["shuffle"] = "\n".join([
    line("M14,38 L38,38 C62,38 66,90 90,90 L104,90", 10),
    line("M14,90 L38,90 C50,90 56,78 60,68", 10),
    line("M68,56 C72,48 78,38 90,38 L104,38", 10),
    poly([(100, 22), (122, 38), (100, 54)]),
    poly([(100, 74), (122, 90), (100, 106)]),
])
UI["settings"] = fill(gear_path(64, 64, 58, 44, 8, 18), rule="evenodd")
_speaker = fill("M14,48 L38,48 L66,22 L66,106 L38,80 L14,80 Z")
UI["sound_on"] = "\n".join([
    _speaker,
    line("M80,48 C88,56 88,72 80,80", 9),
    line("M94,34 C110,50 110,78 94,94", 9),
])
UI["sound_off"] = "\n".join([
    _speaker,
    line("M82,48 L114,80 M114,48 L82,80", 10),
])
_note = "\n".join([
    ellipse(40, 96, 16, 12, rotate=-20),
    ellipse(92, 84, 16, 12, rotate=-20),
    rect(48, 28, 9, 70),
    rect(100, 16, 9, 70),
    fill("M48,28 L109,16 L109,32 L48,44 Z"),
])
UI["music_on"] = _note
UI["music_off"] = "\n".join([
    _note.replace(f'fill="{W}"', f'fill="{W}" fill-opacity="0.45"'),
    line("M16,16 L112,112", 11),
])
UI["theme_light"] = "\n".join([circle(64, 64, 26), rays(64, 64, 38, 54, 8, 9)])
UI["theme_dark"] = crescent(60, 68, 48, 30, 42)
UI["language"] = "\n".join([
    ring(64, 64, 52, 8),
    f'<ellipse cx="64" cy="64" rx="22" ry="52" fill="none" stroke="{W}" stroke-width="7"/>',
    line("M12,64 L116,64", 7),
    line("M22,38 L106,38 M22,90 L106,90", 6),
])
UI["back"] = line("M104,64 L28,64 M60,30 L26,64 L60,98", 14)
UI["close"] = line("M28,28 L100,100 M100,28 L28,100", 14)
UI["home"] = "\n".join([
    fill("M64,14 L118,60 L104,60 L104,112 L76,112 L76,80 L52,80 L52,112 L24,112 L24,60 "
         "L10,60 Z"),
])
UI["play"] = fill("M40,20 C40,14 46,12 50,15 L108,56 C114,60 114,68 108,72 L50,113 "
                  "C46,116 40,114 40,108 Z")
UI["lock"] = "\n".join([
    line("M40,58 L40,42 C40,12 88,12 88,42 L88,58", 12, cap="butt"),
    fill("M20,62 C20,58 24,56 28,56 L100,56 C104,56 108,58 108,62 L108,110 C108,116 104,118 "
         "100,118 L28,118 C24,118 20,116 20,110 Z "
         "M64,74 C56,74 54,84 60,88 L58,102 L70,102 L68,88 C74,84 72,74 64,74 Z",
         rule="evenodd"),
])
UI["check"] = line("M20,66 L50,96 L108,34", 16)
UI["video"] = "\n".join([
    fill("M10,36 C10,30 14,26 20,26 L84,26 C90,26 94,30 94,36 L94,92 C94,98 90,102 84,102 "
         "L20,102 C14,102 10,98 10,92 Z M42,46 L42,82 L68,64 Z", rule="evenodd"),
    poly([(98, 54), (120, 38), (120, 90), (98, 74)]),
])
UI["trophy"] = "\n".join([
    fill("M32,14 L96,14 L96,44 C96,64 82,78 64,78 C46,78 32,64 32,44 Z M"
         + " L".join(f"{x:g},{y:g}" for x, y in star_points(64, 44, 16, 7)) + " Z",
         rule="evenodd"),
    line("M32,26 L16,26 C16,48 24,56 36,58 M96,26 L112,26 C112,48 104,56 92,58", 8),
    rect(56, 76, 16, 20, 0, opacity=0.75),
    rect(36, 96, 56, 18, 5),
])
UI["leaderboard"] = "\n".join([
    rect(50, 28, 28, 88, 5),
    rect(14, 58, 28, 58, 5, opacity=0.75),
    rect(86, 74, 28, 42, 5, opacity=0.55),
])
UI["dial"] = circle(64, 64, 64)
UI["tile"] = rect(0, 0, 128, 128, 28)
# A word cell: a rounded square (corner radius 20 % of the side) whose 3-unit rim is a shade
# darker than its face, so a tinted cell keeps a soft inner edge.
UI["cell"] = "\n".join([
    rect(0, 0, 128, 128, 25.6, color="#D6D6D6"),
    rect(3, 3, 122, 122, 22.6),
])

# Pictures with their own colours; everything else is white for tinting.
COLOURED = {"ui/gift", "ui/hand"} | {f"awards/month_{i}" for i in range(12)}


def all_pictures():
    pics = {}
    for i, body in PACKS.items():
        pics[f"packs/pack_{i}"] = body
    for i, body in AWARDS.items():
        pics[f"awards/month_{i}"] = body
    pics["awards/hidden"] = HIDDEN
    for name, body in UI.items():
        pics[f"ui/{name}"] = body
    return pics


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets")
    for name, body in all_pictures().items():
        path = os.path.join(assets, "art", name + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(svg(body))
    print(f"{len(all_pictures())} pictures written")


if __name__ == "__main__":
    main()
