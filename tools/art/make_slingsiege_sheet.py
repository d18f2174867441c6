#!/usr/bin/env python3
"""Draws the art of the Sling Siege demo and packs it into its atlas.

The shapes, trimming, turning and packing are those of make_sprite_sheets.py;
only the pictures differ: blocks of wood, stone and glass (whole and
cracked, in three shapes the game stretches to a block's size), the
critters with their blink, the stone the sling throws, the sling and a cloud.

    tools/art/make_slingsiege_sheet.py [output folder]

The default output is samples/demos/SlingSiege/qml/atlas.
"""

import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
import make_sprite_sheets as sheets  # noqa: E402
rgb = sheets.rgb

MATERIALS = {
    # fill, edge, detail
    "wood": ("#c8874a", "#7a4a22", "#a86a35"),
    "stone": ("#9aa3ab", "#5b636b", "#7d868e"),
    "glass": ("#a8e4f5", "#4aa8c8", "#e8fbff"),
}
SHAPES = {"h": (96, 12), "v": (12, 64), "s": (32, 32)}


def block(material, shape, cracked):
    """A block filling its whole frame, so that it stretches evenly."""
    fill, edge, detail = MATERIALS[material]
    width, height = SHAPES[shape]

    def draw(canvas):
        alpha = 0.75 if material == "glass" else 1.0
        canvas.box(width / 2, height / 2, width / 2, height / 2, 0, rgb(edge, alpha))
        canvas.box(width / 2, height / 2, width / 2 - 1.5, height / 2 - 1.5, 1, rgb(fill, alpha))
        rng = random.Random(sum(map(ord, material + shape)))
        if material == "wood":
            # Grain along the longer side.
            for k in range(1, 3):
                if width >= height:
                    y = height * k / 3
                    canvas.capsule(3, y, width - 3, y + 0.5, 0.4, rgb(detail))
                else:
                    x = width * k / 3
                    canvas.capsule(x, 3, x + 0.5, height - 3, 0.4, rgb(detail))
        elif material == "stone":
            for _ in range(max(2, (width * height) // 180)):
                canvas.circle(rng.uniform(3, width - 3), rng.uniform(3, height - 3), 1.1, rgb(detail))
        else:
            # A glint across the pane.
            canvas.capsule(width * 0.2, height * 0.8, width * 0.45, height * 0.2, 0.9, rgb(detail, 0.9))
        if cracked:
            x, y = width * 0.3, height * 0.1
            for _ in range(4):
                nx = min(width - 1, max(1, x + rng.uniform(-0.2, 0.35) * width))
                ny = min(height - 1, y + height * 0.25)
                canvas.capsule(x, y, nx, ny, 0.6, rgb("#2b1a10" if material == "wood" else "#263238"))
                x, y = nx, ny
    return draw


def critter(i, count=4):
    """A round green critter with a helmet; it blinks on the last frame.
    Logical 40 x 40."""
    def draw(canvas):
        bob = 0.8 * math.sin(2 * math.pi * i / count)
        canvas.circle(20, 21 + bob, 18, rgb("#3f8f2f"))
        canvas.circle(20, 21 + bob, 16.5, rgb("#6cc04a"))
        canvas.ellipse(20, 10 + bob, 14, 6, rgb("#8d6e63"))
        canvas.ellipse(20, 11 + bob, 12, 4, rgb("#a1887f"))
        if i == count - 1:
            for x in (14, 26):
                canvas.capsule(x - 3, 20 + bob, x + 3, 20 + bob, 0.9, rgb("#1b1b1b"))
        else:
            for x in (14, 26):
                canvas.circle(x, 20 + bob, 4, rgb("#ffffff"))
                canvas.circle(x + 1, 20.5 + bob, 2, rgb("#1b1b1b"))
        canvas.ellipse(20, 29 + bob, 5, 2.2, rgb("#2e6b22"))
        canvas.ellipse(8, 26 + bob, 2.5, 1.6, rgb("#f48fb1", 0.7))
        canvas.ellipse(32, 26 + bob, 2.5, 1.6, rgb("#f48fb1", 0.7))
    return draw


def shot(canvas):
    """The round stone of the sling. Logical 20 x 20."""
    canvas.circle(10, 10, 9.5, rgb("#37474f"))
    canvas.circle(10, 10, 8, rgb("#607d8b"))
    canvas.circle(7, 7, 2.5, rgb("#b0bec5", 0.8))


def sling(canvas):
    """The wooden fork, its arms' tips at (6, 6) and (26, 6). Logical 32 x 90."""
    wood, dark = rgb("#8d5a2b"), rgb("#5d3a1a")
    canvas.capsule(16, 88, 16, 40, 4.5, dark)
    canvas.capsule(16, 88, 16, 40, 3.2, wood)
    for tip in (6, 26):
        canvas.capsule(16, 44, tip, 6, 4.2, dark)
        canvas.capsule(16, 44, tip, 6, 3.0, wood)
    canvas.box(16, 50, 5, 3, 1, rgb("#3e2723"))


def cloud(canvas):
    """Logical 120 x 50."""
    for cx, cy, r in ((30, 32, 16), (55, 22, 20), (82, 28, 18), (100, 35, 13), (60, 36, 16)):
        canvas.circle(cx, cy, r, rgb("#ffffff", 0.9))


ART = (
    [("%s_%s%s" % (material, shape, "_cracked" if cracked else ""), SHAPES[shape], block(material, shape, cracked))
     for material in MATERIALS for shape in SHAPES for cracked in (False, True)]
    + [("critter_%d" % i, (40, 40), critter(i)) for i in range(4)]
    + [("shot", (20, 20), shot), ("sling", (32, 90), sling), ("cloud", (120, 50), cloud)]
)


def main():
    root = os.path.dirname(os.path.dirname(HERE))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "samples", "demos", "SlingSiege", "qml", "atlas")
    sheets.make_variants(out, ART, "sling-siege")


if __name__ == "__main__":
    main()
