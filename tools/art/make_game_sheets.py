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
from make_sprite_sheets import coin, make_variants, rgb  # noqa: E402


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


# --- Tower Stack --------------------------------------------------------------

CRATE_COLOURS = {"amber": "#e9a23b", "teal": "#3c9d9b", "plum": "#9b5de5", "coral": "#f15bb5"}


def crate(colour):
    """A painted wooden crate with planks and a cross brace. Logical 80 x 40."""
    def draw(canvas):
        base = rgb(colour)
        canvas.box(40, 20, 40, 20, 3, shade(base, 0.55))
        canvas.box(40, 20, 37, 17, 2, base)
        for y in (13, 27):
            canvas.capsule(5, y, 75, y, 0.6, shade(base, 0.8))
        canvas.capsule(8, 6, 72, 34, 2.6, shade(base, 0.7))
        canvas.box(40, 4.5, 36, 1.5, 1, rgb("#ffffff", 0.3))
        for x in (7, 73):
            for y in (7, 33):
                canvas.circle(x, y, 1.6, shade(base, 0.45))
    return draw


def star(i, count=6):
    """A twinkling star, turning and growing: frame i of count. Logical 48 x 48."""
    def draw(canvas):
        t = i / (count - 1)
        size = 10 + 12 * math.sin(t * math.pi)
        turn = t * math.pi / 2
        points = [(24 + r * math.sin(turn + k * math.pi / 4), 24 - r * math.cos(turn + k * math.pi / 4))
                  for k, r in zip(range(8), [size, size * 0.35] * 4)]
        canvas.polygon(points, rgb("#fff3b0"))
        canvas.circle(24, 24, size * 0.22, rgb("#ffffff"))
    return draw


def hook(opened):
    """The crane's claw, shut round a crate or opened to let it go. Logical 64 x 40."""
    def draw(canvas):
        steel, dark = rgb("#8d99ae"), rgb("#2b2d42")
        canvas.capsule(32, 0, 32, 12, 2.2, dark)
        canvas.box(32, 14, 16, 5, 2, steel)
        spread = 10 if opened else 0
        canvas.capsule(20, 16, 14 - spread, 34, 2.6, steel)
        canvas.capsule(44, 16, 50 + spread, 34, 2.6, steel)
        canvas.capsule(14 - spread, 34, 19 - spread, 39, 2.4, dark)
        canvas.capsule(50 + spread, 34, 45 + spread, 39, 2.4, dark)
    return draw


TOWER_STACK = ([("crate_%s" % name, (80, 40), crate(colour)) for name, colour in sorted(CRATE_COLOURS.items())]
               + [("star_%d" % i, (48, 48), star(i)) for i in range(6)]
               + [("hook_shut", (64, 40), hook(False)), ("hook_open", (64, 40), hook(True))])


# --- Pong ---------------------------------------------------------------------

def pong_ball(i, count=6):
    """A glowing ball with a seam that turns: frame i of count. Logical 24 x 24."""
    def draw(canvas):
        canvas.circle(12, 12, 11, rgb("#fefae0", 0.35))
        canvas.circle(12, 12, 9, rgb("#fefae0"))
        a = math.pi * i / count
        dx, dy = 7 * math.cos(a), 7 * math.sin(a)
        canvas.capsule(12 - dx, 12 - dy, 12 + dx, 12 + dy, 1.1, rgb("#e9c46a"))
        canvas.circle(9, 8, 2.2, rgb("#ffffff", 0.8))
    return draw


def paddle(colour):
    """A player's bat with a bright edge. Logical 16 x 100."""
    def draw(canvas):
        base = rgb(colour)
        canvas.box(8, 50, 8, 50, 6, shade(base, 0.6))
        canvas.box(8, 50, 6, 48, 5, base)
        canvas.box(6, 50, 1.5, 42, 1.5, rgb("#ffffff", 0.45))
    return draw


PONG = ([("ball_%d" % i, (24, 24), pong_ball(i)) for i in range(6)]
        + [("paddle_left", (16, 100), paddle("#4cc9f0")), ("paddle_right", (16, 100), paddle("#f77f00"))])


# --- Snake --------------------------------------------------------------------

SNAKE_GREEN, SNAKE_DARK = rgb("#80b918"), rgb("#2b9348")


def snake_head(i, count=4):
    """The head, facing right, flicking its tongue: frame i of count. Logical 24 x 24."""
    def draw(canvas):
        tongue = [0, 4, 7, 4][i % count]
        if tongue:
            canvas.capsule(20, 12, 20 + tongue * 0.5, 12, 0.8, rgb("#d00000"))
            canvas.capsule(20 + tongue * 0.5, 12, 21 + tongue * 0.5, 10.5, 0.6, rgb("#d00000"))
            canvas.capsule(20 + tongue * 0.5, 12, 21 + tongue * 0.5, 13.5, 0.6, rgb("#d00000"))
        canvas.box(11, 12, 10, 10, 6, SNAKE_DARK)
        canvas.box(11, 12, 8.5, 8.5, 5, SNAKE_GREEN)
        for y in (7, 17):
            canvas.circle(14, y, 2.8, rgb("#ffffff"))
            canvas.circle(15, y, 1.5, rgb("#1b1b1b"))
    return draw


def snake_body(light):
    """One segment of the body; the stripes alternate. Logical 24 x 24."""
    def draw(canvas):
        canvas.box(12, 12, 10.5, 10.5, 5, SNAKE_DARK)
        canvas.box(12, 12, 9, 9, 4, SNAKE_GREEN if light else shade(SNAKE_GREEN, 0.85))
        canvas.circle(12, 12, 3, rgb("#d4f28b", 0.8))
    return draw


def apple(i, count=4):
    """An apple with a glint that travels: frame i of count. Logical 24 x 24."""
    def draw(canvas):
        canvas.capsule(12, 7, 13, 2, 1, rgb("#6f4518"))
        canvas.ellipse(16, 4, 4, 2, rgb("#55a630"))
        canvas.circle(12, 14, 9, rgb("#9d0208"))
        canvas.circle(11.5, 13.5, 8, rgb("#e63946"))
        t = i / count
        canvas.ellipse(7 + 3 * t, 10 + 2 * t, 1.6, 2.8, rgb("#ffffff", 0.8 - 0.5 * t))
    return draw


SNAKE = ([("head_%d" % i, (24, 24), snake_head(i)) for i in range(4)]
         + [("body_light", (24, 24), snake_body(True)), ("body_dark", (24, 24), snake_body(False))]
         + [("apple_%d" % i, (24, 24), apple(i)) for i in range(4)])


# --- Chopper ------------------------------------------------------------------

def chopper(i, count=4):
    """A little helicopter facing right, its rotor turning: frame i of count.
    Logical 72 x 40."""
    def draw(canvas):
        body, dark, glass = rgb("#f4a261"), rgb("#9c4f1d"), rgb("#a8dadc")
        # The rotor seen from the side: a blade whose length swings.
        half = 30 * abs(math.cos(math.pi * i / count)) + 4
        canvas.capsule(34 - half, 4, 34 + half, 4, 1.6, rgb("#343a40"))
        canvas.capsule(34, 4, 34, 11, 1.5, rgb("#343a40"))
        canvas.capsule(6, 18, 26, 20, 3, dark)
        canvas.circle(5, 17, 4.5 if i % 2 else 3.5, rgb("#343a40", 0.8))
        canvas.ellipse(40, 21, 19, 11, dark)
        canvas.ellipse(40, 20, 17.5, 9.5, body)
        canvas.ellipse(48, 17, 8, 5.5, glass)
        canvas.capsule(28, 35, 54, 35, 1.4, rgb("#343a40"))
        canvas.capsule(33, 30, 31, 35, 1, rgb("#343a40"))
        canvas.capsule(49, 30, 51, 35, 1, rgb("#343a40"))
    return draw


CHOPPER = ([("chopper_%d" % i, (72, 40), chopper(i)) for i in range(4)]
           + [("coin_%d" % i, (32, 32), coin(i)) for i in range(8)])


# --- Memory -------------------------------------------------------------------

def card_face(symbol):
    """A card turned up, showing one of the eight symbols. Logical 100 x 120."""
    def draw(canvas):
        canvas.box(50, 60, 49, 59, 10, rgb("#adb5bd"))
        canvas.box(50, 60, 46, 56, 8, rgb("#f8f9fa"))
        symbol(canvas, 50, 60)
    return draw


def star_symbol(canvas, cx, cy):
    points = [(cx + r * math.sin(k * math.pi / 5), cy - r * math.cos(k * math.pi / 5))
              for k, r in zip(range(10), [32, 13] * 5)]
    canvas.polygon(points, rgb("#ffb703"))


def heart_symbol(canvas, cx, cy):
    canvas.circle(cx - 13, cy - 8, 15, rgb("#e63946"))
    canvas.circle(cx + 13, cy - 8, 15, rgb("#e63946"))
    canvas.polygon([(cx - 27, cy - 1), (cx + 27, cy - 1), (cx, cy + 30)], rgb("#e63946"))


def moon_symbol(canvas, cx, cy):
    canvas.circle(cx, cy, 28, rgb("#4361ee"))
    canvas.circle(cx + 13, cy - 9, 23, rgb("#f8f9fa"))


def sun_symbol(canvas, cx, cy):
    for k in range(8):
        a = k * math.pi / 4
        canvas.capsule(cx + 22 * math.cos(a), cy + 22 * math.sin(a), cx + 32 * math.cos(a), cy + 32 * math.sin(a),
                       3, rgb("#fb8500"))
    canvas.circle(cx, cy, 17, rgb("#fb8500"))


def drop_symbol(canvas, cx, cy):
    canvas.circle(cx, cy + 10, 20, rgb("#00b4d8"))
    canvas.polygon([(cx - 18, cy + 2), (cx + 18, cy + 2), (cx, cy - 32)], rgb("#00b4d8"))
    canvas.ellipse(cx - 8, cy + 8, 4, 7, rgb("#ffffff", 0.7))


def leaf_symbol(canvas, cx, cy):
    canvas.ellipse(cx, cy, 17, 30, rgb("#2a9d8f"))
    canvas.capsule(cx, cy - 24, cx, cy + 34, 1.6, rgb("#1d6f65"))


def bolt_symbol(canvas, cx, cy):
    canvas.polygon([(cx + 6, cy - 34), (cx - 18, cy + 4), (cx - 2, cy + 4), (cx - 8, cy + 34), (cx + 18, cy - 6),
                    (cx + 2, cy - 6)], rgb("#7209b7"))


def gem_symbol(canvas, cx, cy):
    canvas.polygon([(cx - 26, cy - 10), (cx - 14, cy - 24), (cx + 14, cy - 24), (cx + 26, cy - 10), (cx, cy + 28)],
                   rgb("#d00070"))
    canvas.polygon([(cx - 14, cy - 24), (cx + 14, cy - 24), (cx, cy - 10)], rgb("#ff70a6"))


def card_back(canvas):
    canvas.box(50, 60, 49, 59, 10, rgb("#1d3557"))
    canvas.box(50, 60, 45, 55, 8, rgb("#457b9d"))
    for row in range(5):
        for column in range(4):
            canvas.circle(20 + column * 20, 20 + row * 20, 4, rgb("#a8dadc", 0.6))


MEMORY_SYMBOLS = {"star": star_symbol, "heart": heart_symbol, "moon": moon_symbol, "sun": sun_symbol,
                  "drop": drop_symbol, "leaf": leaf_symbol, "bolt": bolt_symbol, "gem": gem_symbol}
MEMORY = ([("card_%s" % name, (100, 120), card_face(symbol)) for name, symbol in sorted(MEMORY_SYMBOLS.items())]
          + [("card_back", (100, 120), card_back)])


# --- Match-3 ------------------------------------------------------------------

def jewel(shape, colour):
    """One of the six jewels, cut with a light and a dark facet. Logical 56 x 56."""
    def draw(canvas):
        base = rgb(colour)
        c = 28
        if shape == "round":
            canvas.circle(c, c, 24, shade(base, 0.6))
            canvas.circle(c, c, 21, base)
        elif shape == "square":
            canvas.box(c, c, 22, 22, 5, shade(base, 0.6))
            canvas.box(c, c, 19, 19, 4, base)
        else:
            corners = {"triangle": 3, "diamond": 4, "hexagon": 6, "star": 10}[shape]
            turn = {"triangle": 0, "diamond": 0, "hexagon": math.pi / 6, "star": 0}[shape]
            radii = [25, 11] * 5 if shape == "star" else [25] * corners
            outer = [(c + r * math.sin(turn + k * 2 * math.pi / corners), c + 3 - r * math.cos(turn + k * 2 * math.pi / corners))
                     for k, r in zip(range(corners), radii)]
            canvas.polygon(outer, shade(base, 0.6))
            inner = [(c + (x - c) * 0.85, c + 3 + (y - c - 3) * 0.85) for x, y in outer]
            canvas.polygon(inner, base)
        canvas.ellipse(c - 8, c - 9, 6, 4, rgb("#ffffff", 0.6))
    return draw


def ring(i, count=4):
    """The glow behind a chosen jewel, pulsing: frame i of count. Logical 64 x 64."""
    def draw(canvas):
        t = math.sin(math.pi * i / count)
        canvas.box(32, 32, 27 + t, 27 + t, 12, rgb("#fff3b0", 0.25 + 0.2 * t))
    return draw


JEWELS = {"ruby": ("round", "#e63946"), "sapphire": ("square", "#3a86ff"), "emerald": ("triangle", "#2a9d8f"),
          "amethyst": ("diamond", "#9b5de5"), "amber": ("hexagon", "#fb8500"), "topaz": ("star", "#ffd60a")}
MATCH3 = ([("jewel_%s" % name, (56, 56), jewel(*look)) for name, look in sorted(JEWELS.items())]
          + [("ring_%d" % i, (64, 64), ring(i)) for i in range(4)])


GAMES = {
    "Match3": ("match3", MATCH3, 256),
    "Memory": ("memory", MEMORY, 512),
    "Chopper": ("chopper", CHOPPER, 256),
    "Snake": ("snake", SNAKE, 128),
    "Pong": ("pong", PONG, 128),
    "BalloonPop": ("balloonpop", BALLOON_POP, 256),
    "TowerStack": ("towerstack", TOWER_STACK, 256),
}


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    for game in sys.argv[1:] or sorted(GAMES):
        sheet_name, art, sheet_size = GAMES[game]
        out = os.path.join(root, "samples", "demos", game, "qml", "atlas")
        make_variants(out, art, sheet_name, sheet_size)


if __name__ == "__main__":
    main()
