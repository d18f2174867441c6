#!/usr/bin/env python3
"""Draws Mole Mayhem's mole and packs it into an atlas, with the same
shapes, variants and layout as the kit's sprite sheet.

    tools/art/make_mole_sheet.py [output folder]

The default output is samples/demos/MoleMayhem/qml/atlas. Frames are 64 x 64;
the bottom edge is the rim of the hole, so a rising mole is cut off there.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_sprite_sheets as sheets  # noqa: E402

rgb = sheets.rgb
SNOUT, NOSE, EYE, TOOTH, STAR = rgb("#e8c39e"), rgb("#e0707a"), rgb("#1b1b1b"), rgb("#fffdf5"), rgb("#ffd23f")
# Fur and its shade: the common brown mole and the rare golden one.
FURS = {"mole": (rgb("#8d5a3b"), rgb("#6b4029")), "gold": (rgb("#f2b632"), rgb("#c98a12"))}


def mole(canvas, fur, rise, look=0.0, dizzy=False, spin=0.0):
    """The mole `rise` of the way out of its hole (0 to 1); `look` moves its
    eyes sideways, `dizzy` crosses them and circles stars round its head."""
    FUR, FUR_DARK = FURS[fur]
    top = 64 - 58 * rise
    cx = 32
    canvas.ellipse(cx, top + 34, 22, 32, FUR_DARK)
    canvas.ellipse(cx, top + 33, 20, 30, FUR)
    canvas.ellipse(cx - 17, top + 34, 5, 3.5, SNOUT)   # paws on the rim
    canvas.ellipse(cx + 17, top + 34, 5, 3.5, SNOUT)
    canvas.ellipse(cx, top + 22, 11, 8, SNOUT)
    canvas.box(cx - 2.2, top + 30, 2, 3, 0.8, TOOTH)
    canvas.box(cx + 2.2, top + 30, 2, 3, 0.8, TOOTH)
    canvas.ellipse(cx, top + 17, 4.5, 3.2, NOSE)
    for side in (-1, 1):
        ex, ey = cx + side * 8, top + 10
        if dizzy:
            canvas.capsule(ex - 2.5, ey - 2.5, ex + 2.5, ey + 2.5, 1, EYE)
            canvas.capsule(ex - 2.5, ey + 2.5, ex + 2.5, ey - 2.5, 1, EYE)
        else:
            canvas.circle(ex, ey, 3.4, TOOTH)
            canvas.circle(ex + look * 1.6, ey, 1.9, EYE)
    if dizzy:
        for k in range(3):
            angle = spin + k * 2 * math.pi / 3
            sx, sy = cx + 20 * math.cos(angle), top + 2 + 5 * math.sin(angle)
            points = []
            for j in range(10):
                r = 4.5 if j % 2 == 0 else 2
                a = -math.pi / 2 + j * math.pi / 5
                points.append((sx + r * math.cos(a), sy + r * math.sin(a)))
            canvas.polygon(points, STAR)


def rise(fur, i, count=4):
    return lambda canvas: mole(canvas, fur, (i + 1) / count)


def look(fur, i):
    return lambda canvas: mole(canvas, fur, 1.0, look=(-1, 0, 1, 0)[i])


def bonk(fur, i, count=4):
    return lambda canvas: mole(canvas, fur, 0.85, dizzy=True, spin=2 * math.pi * i / count)


# "mole_rise_0" .. "gold_bonk_3": four frames of each animation for each fur.
ART = [("%s_%s_%d" % (fur, name, i), (64, 64), frame(fur, i))
       for fur in sorted(FURS) for name, frame in (("rise", rise), ("look", look), ("bonk", bonk))
       for i in range(4)]


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "samples", "demos", "MoleMayhem", "qml", "atlas")
    sheets.make_variants(out, ART, "mole")


if __name__ == "__main__":
    main()
