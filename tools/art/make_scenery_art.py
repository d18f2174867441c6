#!/usr/bin/env python3
"""Draws the scrolling art of the Meadow Dash demo and the Parallax Layers
example from shapes: the mascot's run cycle and jump, a spinning coin and
a crate, packed into a texture-packer atlas in the three variants (with
the kit's atlas packer), and the landscape and cloud layers of their
parallax backgrounds.

    tools/art/make_scenery_art.py
"""

import math
import os

import make_sprite_sheets as sheets
from make_sprite_sheets import Canvas, rgb

SHEET_NAME = "runner"


def run_frame(i, count=8):
    """Running: long strides, arms swinging wide, a bounce on each step."""
    def draw(canvas):
        t = 2 * math.pi * i / count
        sheets.hero(canvas, swing=11 * math.sin(t), bob=-2.5 * abs(math.sin(t)), arm_swing=9 * math.sin(t))
    return draw


def jump_frame(canvas):
    """In the air: legs apart, arms forward."""
    sheets.hero(canvas, swing=7, bob=-3, arm_swing=8)


def crate(canvas):
    """A wooden crate with a cross brace. Logical 40 x 40."""
    canvas.box(20, 20, 19, 19, 2, rgb("#6d4c2f"))
    canvas.box(20, 20, 15, 15, 1, rgb("#b07a45"))
    canvas.capsule(7, 7, 33, 33, 2.6, rgb("#6d4c2f"))
    canvas.capsule(7, 33, 33, 7, 2.6, rgb("#6d4c2f"))


ART = ([("runner_run_%d" % i, (40, 56), run_frame(i)) for i in range(8)]
       + [("runner_jump", (40, 56), jump_frame), ("crate", (40, 40), crate)]
       + [("coin_%d" % i, (32, 32), sheets.coin(i)) for i in range(8)])


def landscape(path, width, height, ridge, colour, shade):
    """A transparent picture with a filled skyline: `ridge(x)` is the height
    of the land above the bottom edge at column x. Both ends meet the same
    height, so a mirrored copy continues it without a step."""
    r, g, b, _ = colour
    sr, sg, sb, _ = shade
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            top = height - ridge(x + 0.5)
            coverage = min(max(y + 1 - top, 0.0), 1.0)
            # Darker towards the bottom, for a little depth.
            k = min(max((y - top) / max(height - top, 1), 0.0), 1.0)
            row.append(((r + (sr - r) * k) * coverage, (g + (sg - g) * k) * coverage,
                        (b + (sb - b) * k) * coverage, coverage))
        rows.append(row)
    sheets.write_png(path, width, height, rows)


def clouds(path, width, height):
    """A band of soft clouds on a transparent picture, none cut by its ends."""
    canvas = Canvas(width, height, 1)
    white, shadow = rgb("#ffffff", 0.92), rgb("#dfe8f2", 0.92)
    for i in range(5):
        cx = width * (i + 0.5) / 5 + 30 * math.sin(i * 2.1)
        cy = height * 0.45 + 22 * math.sin(i * 1.3)
        for dx, dy, rx, ry, colour in ((-38, 10, 34, 20, shadow), (36, 10, 36, 21, shadow),
                                       (0, 4, 52, 28, white), (-30, 0, 30, 22, white), (28, -6, 34, 26, white)):
            canvas.ellipse(cx + dx, cy + dy, rx, ry, colour)
    rows = [canvas.pixels[y * width:(y + 1) * width] for y in range(height)]
    sheets.write_png(path, width, height, rows)


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = os.path.join(root, "samples", "demos", "MeadowDash", "qml", "art")
    sheets.make_variants(out, ART, SHEET_NAME)
    width = 800
    landscape(os.path.join(out, "mountains.png"), width, 260,
              lambda x: 150 + 60 * math.sin(x / width * 2 * math.pi * 2) + 35 * math.sin(x / width * 2 * math.pi * 5 + 1),
              rgb("#7986cb"), rgb("#5c6bc0"))
    landscape(os.path.join(out, "hills.png"), width, 180,
              lambda x: 90 + 35 * math.sin(x / width * 2 * math.pi * 3 + 0.5) + 15 * math.sin(x / width * 2 * math.pi * 7),
              rgb("#81c784"), rgb("#388e3c"))
    clouds(os.path.join(out, "clouds.png"), width, 160)
    print("%s: mountains.png, hills.png, clouds.png" % out)
    example = os.path.join(root, "samples", "examples", "SoundPathsCamera", "ParallaxLayers")
    clouds(os.path.join(example, "clouds.png"), width, 160)
    print("%s: clouds.png" % example)


if __name__ == "__main__":
    main()
