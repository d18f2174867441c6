#!/usr/bin/env python3
"""Draws the game demos' sprite art and packs one atlas per demo, with the
shapes and packing of make_sprite_sheets.py (plain, "+hd" and "+hd2").

    tools/art/make_game_sheets.py [demo ...]   (every demo when none is named)

Each atlas goes to samples/demos/DEMO/qml/atlas/.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sprite_sheets import VARIANTS, make_variant, rgb  # noqa: E402


def shade(colour, factor):
    return tuple(min(1.0, c * factor) for c in colour[:3]) + (colour[3],)


# --- Balloon Pop ------------------------------------------------------------

BALLOON_COLOURS = {"red": "#e63946", "blue": "#3a86ff", "green": "#2a9d8f", "gold": "#ffbe0b"}


def balloon(colour, i, count=4):
    """A balloon on its string, swaying: frame i of count. Logical 48 x 80."""
    def draw(canvas):
        t = 2 * math.pi * i / count
        sway = 4 * math.sin(t)
        body = rgb(colour)
        # The string hangs from the knot in three segments that bend with the sway.
        points = [(24, 58), (24 + sway * 0.5, 66), (24 - sway * 0.4, 72), (24 + sway, 79)]
        for (ax, ay), (bx, by) in zip(points, points[1:]):
            canvas.capsule(ax, ay, bx, by, 0.7, rgb("#5c5c5c"))
        canvas.polygon([(21, 59), (27, 59), (24, 54)], shade(body, 0.7))
        squash = 0.6 * math.cos(t)
        canvas.ellipse(24, 30, 20 + squash, 26 - squash, shade(body, 0.75))
        canvas.ellipse(23, 29, 18.5 + squash, 24.5 - squash, body)
        canvas.ellipse(16, 18, 4.5, 7.5, rgb("#ffffff", 0.55))
        canvas.circle(17.5, 28, 1.8, rgb("#ffffff", 0.35))
        if colour == BALLOON_COLOURS["gold"]:
            # A star on the gold one: it is worth more.
            star = [(24 + r * math.sin(k * math.pi / 5), 32 - r * math.cos(k * math.pi / 5))
                    for k, r in zip(range(10), [8, 3.4] * 5)]
            canvas.polygon(star, rgb("#fff3b0"))
    return draw


def spike(canvas):
    """A spiked ball that must not be popped. Logical 48 x 48."""
    for k in range(12):
        a = k * math.pi / 6
        tip = (24 + 22 * math.cos(a), 24 + 22 * math.sin(a))
        left = (24 + 13 * math.cos(a - 0.28), 24 + 13 * math.sin(a - 0.28))
        right = (24 + 13 * math.cos(a + 0.28), 24 + 13 * math.sin(a + 0.28))
        canvas.polygon([left, tip, right], rgb("#3d3d3d"))
    canvas.circle(24, 24, 14, rgb("#2b2b2b"))
    canvas.circle(24, 24, 12.5, rgb("#4a4e69"))
    canvas.circle(19, 19, 3.5, rgb("#ffffff", 0.35))


BALLOON_POP = ([("balloon_%s_%d" % (name, i), (48, 80), balloon(colour, i))
                for name, colour in sorted(BALLOON_COLOURS.items()) for i in range(4)]
               + [("spike", (48, 48), spike)])


GAMES = {
    "BalloonPop": ("balloonpop", BALLOON_POP, 256),
}


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    for game in sys.argv[1:] or sorted(GAMES):
        sheet_name, art, sheet_size = GAMES[game]
        out = os.path.join(root, "samples", "demos", game, "qml", "atlas")
        for folder, scale in VARIANTS:
            make_variant(os.path.join(out, folder) if folder else out, scale, art, sheet_name, sheet_size)


if __name__ == "__main__":
    main()
