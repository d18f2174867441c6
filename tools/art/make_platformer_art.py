#!/usr/bin/env python3
"""Draws the art of the Pebble Peaks demo from shapes: the mascot standing,
running, jumping and falling, a spinning coin, a walking beetle and its
flattened shell, and the goal flag waving, packed into a texture-packer
atlas in the three variants (with the kit's atlas packer), and the two far
layers of its parallax background.

    tools/art/make_platformer_art.py
"""

import math
import os

import make_sprite_sheets as sheets
from make_scenery_art import clouds, landscape
from make_sprite_sheets import rgb

SHEET_NAME = "peaks"


def run_frame(i, count=8):
    def draw(canvas):
        t = 2 * math.pi * i / count
        sheets.hero(canvas, swing=10 * math.sin(t), bob=-2 * abs(math.sin(t)), arm_swing=8 * math.sin(t))
    return draw


def jump_frame(canvas):
    """Rising: legs tucked apart, arms up and forward."""
    sheets.hero(canvas, swing=6, bob=-3, arm_swing=-7)


def fall_frame(canvas):
    """Coming down: legs stretched for the landing, arms out."""
    sheets.hero(canvas, swing=3, bob=1, arm_swing=9)


def beetle(i, count=4):
    """A round shelled beetle walking to the left. Logical 44 x 32."""
    def draw(canvas):
        t = 2 * math.pi * i / count
        for k, leg_x in enumerate((12, 22, 32)):
            step = 3 * math.sin(t + k * 2.1)
            canvas.capsule(leg_x, 22, leg_x + step, 30, 1.6, rgb("#2b2d42"))
        canvas.ellipse(24, 18, 17, 12, rgb("#6a1b9a"))
        canvas.ellipse(24, 16, 15, 10, rgb("#ab47bc"))
        canvas.capsule(24, 7, 24, 27, 0.9, rgb("#4a148c"))
        canvas.ellipse(18, 12, 4, 2.5, rgb("#ffffff", 0.45))
        canvas.circle(8, 20, 6, rgb("#2b2d42"))
        canvas.circle(6, 18, 2, rgb("#ffffff"))
        canvas.circle(5.5, 18, 1, rgb("#1b1b1b"))
    return draw


def squashed(canvas):
    """The beetle after a stomp: a flat shell."""
    canvas.ellipse(22, 27, 19, 5, rgb("#6a1b9a"))
    canvas.ellipse(22, 26, 17, 3.5, rgb("#ab47bc"))


def goal_flag(i, count=4):
    """The goal: a pole with a waving pennant. Logical 40 x 96."""
    def draw(canvas):
        t = 2 * math.pi * i / count
        canvas.box(8, 93, 7, 3, 1.5, rgb("#5d4037"))
        canvas.capsule(8, 6, 8, 92, 2, rgb("#cfd8dc"))
        canvas.circle(8, 5, 3.5, rgb("#ffd23f"))
        wave = [(9 + 28 * k / 6, 10 + 3 * math.sin(t + k * 0.9) + 9 * k / 6) for k in range(7)]
        lower = [(x, y + 20 - 18 * k / 6) for k, (x, y) in enumerate(wave)]
        canvas.polygon(wave + list(reversed(lower)), rgb("#ef476f"))
    return draw


ART = ([("hero_idle_%d" % i, (40, 56), sheets.hero_idle(i)) for i in range(4)]
       + [("hero_run_%d" % i, (40, 56), run_frame(i)) for i in range(8)]
       + [("hero_jump", (40, 56), jump_frame), ("hero_fall", (40, 56), fall_frame)]
       + [("coin_%d" % i, (32, 32), sheets.coin(i)) for i in range(8)]
       + [("beetle_%d" % i, (44, 32), beetle(i)) for i in range(4)]
       + [("beetle_flat", (44, 32), squashed)]
       + [("flag_%d" % i, (40, 96), goal_flag(i)) for i in range(4)])


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = os.path.join(root, "samples", "demos", "PebblePeaks", "qml", "art")
    sheets.make_variants(out, ART, SHEET_NAME)
    width = 800
    landscape(os.path.join(out, "mountains.png"), width, 300,
              lambda x: 170 + 80 * abs(math.sin(x / width * math.pi * 3)) + 25 * math.sin(x / width * 2 * math.pi * 7),
              rgb("#9fa8da"), rgb("#7986cb"))
    clouds(os.path.join(out, "clouds.png"), width, 160)
    print("%s: mountains.png, clouds.png" % out)


if __name__ == "__main__":
    main()
