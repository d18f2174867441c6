#!/usr/bin/env python3
"""Draws the art of the Nebula Strike demo and packs it into its atlas.

The shapes, trimming, turning and packing are those of make_sprite_sheets.py;
only the pictures differ: the player's ship with its flame, two kinds of
enemy, the boss, shots, and the power-ups.

    tools/art/make_shooter_sheet.py [output folder]

The default output is samples/demos/NebulaStrike/qml/atlas.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
import make_sprite_sheets as sheets  # noqa: E402
rgb = sheets.rgb


def player(flame):
    """The player's ship from the side, nose to the right. Logical 56 x 32."""
    def draw(canvas):
        length = 9 + 5 * flame
        canvas.polygon([(12, 11), (12 - length, 16), (12, 21)], rgb("#ff9f1c"))
        canvas.polygon([(12, 13), (12 - length * 0.6, 16), (12, 19)], rgb("#fff3b0"))
        canvas.polygon([(14, 4), (30, 12), (30, 20), (14, 28), (18, 16)], rgb("#1d5d9b"))
        canvas.polygon([(10, 10), (50, 14), (54, 16), (50, 18), (10, 22)], rgb("#dde6ed"))
        canvas.polygon([(10, 16), (52, 16), (50, 18), (10, 22)], rgb("#9db2bf"))
        canvas.ellipse(36, 14.5, 7, 3.2, rgb("#4cc9f0"))
        canvas.ellipse(38, 13.5, 3, 1.2, rgb("#ffffff", 0.8))
    return draw


def fighter(canvas):
    """An enemy fighter, nose to the left. Logical 44 x 32."""
    canvas.polygon([(30, 2), (40, 2), (34, 14)], rgb("#8d0801"))
    canvas.polygon([(30, 30), (40, 30), (34, 18)], rgb("#8d0801"))
    canvas.polygon([(2, 16), (16, 9), (42, 11), (42, 21), (16, 23)], rgb("#e63946"))
    canvas.polygon([(2, 16), (42, 16), (42, 21), (16, 23)], rgb("#a4161a"))
    canvas.ellipse(17, 14, 5, 2.6, rgb("#ffd60a"))


def drone(i, count=4):
    """A spinning mine with spikes. Logical 32 x 32."""
    def draw(canvas):
        turn = 2 * math.pi * i / count / 4
        for k in range(6):
            a = turn + k * math.pi / 3
            canvas.capsule(16, 16, 16 + 14 * math.cos(a), 16 + 14 * math.sin(a), 1.6, rgb("#7b2cbf"))
        canvas.circle(16, 16, 10, rgb("#5a189a"))
        canvas.circle(16, 16, 7, rgb("#9d4edd"))
        canvas.circle(16, 16, 3 + (i % 2), rgb("#f72585"))
    return draw


def boss(canvas):
    """The mothership at the end of every stage, nose to the left. Logical 150 x 110."""
    canvas.polygon([(60, 4), (120, 4), (146, 30), (90, 40)], rgb("#3c096c"))
    canvas.polygon([(60, 106), (120, 106), (146, 80), (90, 70)], rgb("#3c096c"))
    canvas.polygon([(4, 55), (40, 28), (140, 30), (148, 55), (140, 80), (40, 82)], rgb("#6a040f"))
    canvas.polygon([(4, 55), (148, 55), (140, 80), (40, 82)], rgb("#370617"))
    canvas.box(90, 55, 30, 12, 6, rgb("#9d0208"))
    for k in range(4):
        canvas.circle(60 + k * 20, 55, 4, rgb("#ffba08"))
    canvas.ellipse(30, 50, 12, 6, rgb("#f48c06"))
    canvas.ellipse(28, 48, 5, 2, rgb("#ffffff", 0.7))
    canvas.box(36, 20, 10, 4, 2, rgb("#6c757d"))
    canvas.box(36, 90, 10, 4, 2, rgb("#6c757d"))


def laser(canvas):
    """The player's shot. Logical 20 x 8."""
    canvas.capsule(4, 4, 16, 4, 3, rgb("#ffea00", 0.5))
    canvas.capsule(4, 4, 16, 4, 1.6, rgb("#fffde7"))


def orb(canvas):
    """An enemy shot. Logical 14 x 14."""
    canvas.circle(7, 7, 6, rgb("#ff4d6d", 0.6))
    canvas.circle(7, 7, 3.5, rgb("#ffccd5"))


def power_up(colour, mark):
    """A power-up capsule with its sign. Logical 28 x 28."""
    def draw(canvas):
        canvas.circle(14, 14, 13, rgb("#ffffff", 0.35))
        canvas.circle(14, 14, 11, rgb(colour))
        mark(canvas)
    return draw


def spread_mark(canvas):
    for dy in (-5, 0, 5):
        canvas.capsule(8, 14, 20, 14 + dy, 1.4, rgb("#ffffff"))


def shield_mark(canvas):
    canvas.polygon([(14, 6), (21, 9), (20, 16), (14, 22), (8, 16), (7, 9)], rgb("#ffffff"))
    canvas.polygon([(14, 9), (18, 11), (17.5, 15.5), (14, 19), (10.5, 15.5), (10, 11)], rgb("#0096c7"))


def life_mark(canvas):
    canvas.circle(11, 12, 3.6, rgb("#ffffff"))
    canvas.circle(17, 12, 3.6, rgb("#ffffff"))
    canvas.polygon([(7.6, 13.4), (20.4, 13.4), (14, 21)], rgb("#ffffff"))


ART = (
    [("player_%d" % i, (56, 32), player(i)) for i in range(2)]
    + [("drone_%d" % i, (32, 32), drone(i)) for i in range(4)]
    + [("fighter", (44, 32), fighter), ("boss", (150, 110), boss), ("laser", (20, 8), laser), ("orb", (14, 14), orb),
       ("power_spread", (28, 28), power_up("#f77f00", spread_mark)),
       ("power_shield", (28, 28), power_up("#0077b6", shield_mark)),
       ("power_life", (28, 28), power_up("#2a9d8f", life_mark))]
)


def main():
    root = os.path.dirname(os.path.dirname(HERE))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "samples", "demos", "NebulaStrike", "qml", "atlas")
    sheets.make_variants(out, ART, "nebula-strike")


if __name__ == "__main__":
    main()
