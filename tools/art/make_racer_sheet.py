#!/usr/bin/env python3
"""Draws the cars of the Circuit Rush demo and packs them into its atlas.

The shapes, trimming, turning and packing are those of make_sprite_sheets.py;
only the pictures differ: a race car from above, front to the right, in four
liveries, each in two frames whose exhaust flickers, and the red glow of
its brake lights.

    tools/art/make_racer_sheet.py [output folder]

The default output is samples/demos/CircuitRush/qml/atlas.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
import make_sprite_sheets as sheets  # noqa: E402
rgb = sheets.rgb

LIVERIES = {"amber": ("#ffb300", "#263238"), "red": ("#e53935", "#ffffff"),
            "blue": ("#1e88e5", "#ffeb3b"), "green": ("#43a047", "#ffffff")}


def darker(colour, factor=0.6):
    return tuple(c * factor for c in colour[:3]) + (colour[3],)


def car(livery, frame):
    """A race car from above, front to the right. Logical 52 x 28; the body
    is 44 x 22 round the middle, the exhaust puff reaches out behind."""
    paint, stripe = (rgb(c) for c in LIVERIES[livery])

    def draw(canvas):
        if frame == 1:
            canvas.circle(3.5, 14, 3, rgb("#cfd8dc", 0.6))
        canvas.circle(5.5, 14, 1.6 + frame, rgb("#ff9f1c", 0.8))
        tyre = rgb("#1b1b1b")
        for x in (12, 38):
            for y in (4.5, 23.5):
                canvas.box(x, y, 4.5, 2.5, 1, tyre)
        canvas.box(26, 14, 21, 9.5, 4, darker(paint))
        canvas.box(26, 14, 19.5, 8.2, 3.5, paint)
        canvas.polygon([(44, 8), (48, 10), (48, 18), (44, 20)], darker(paint, 0.8))
        canvas.box(26, 14, 20, 1.6, 0.8, stripe)
        canvas.box(29, 14, 4.5, 6, 2, rgb("#263238"))
        canvas.box(30.5, 14, 2, 4.5, 1.5, rgb("#90a4ae"))
        canvas.box(8, 14, 2, 9, 1, darker(paint, 0.45))
        canvas.circle(46, 9.5, 1.2, rgb("#fff9c4"))
        canvas.circle(46, 18.5, 1.2, rgb("#fff9c4"))
    return draw


def brake_glow(canvas):
    """The brake lights lit, to lay over the car's tail. Logical 52 x 28."""
    for y in (7.5, 20.5):
        canvas.circle(6.5, y, 3.2, rgb("#ff1744", 0.35))
        canvas.circle(6.5, y, 1.6, rgb("#ff5252"))


ART = ([("car_%s_%d" % (name, frame), (52, 28), car(name, frame)) for name in sorted(LIVERIES) for frame in range(2)]
       + [("brake", (52, 28), brake_glow)])


def main():
    root = os.path.dirname(os.path.dirname(HERE))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "samples", "demos", "CircuitRush", "qml", "atlas")
    sheets.make_variants(out, ART, "circuit-rush")


if __name__ == "__main__":
    main()
