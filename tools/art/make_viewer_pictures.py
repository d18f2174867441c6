#!/usr/bin/env python3
"""Draws the Photo Viewer's own pictures, the folder it opens at first start.

Each picture is a landscape of simple shapes written as SVG and rendered by
nimbo-svg2png at 1200 x 800, so zooming in has pixels to show.

    tools/art/make_viewer_pictures.py BUILD_DIR

The pictures go to samples/appdemos/PhotoViewer/pictures/.
"""

import math
import os
import random
import subprocess
import sys
import tempfile

WIDTH, HEIGHT = 1200, 800
HERE = os.path.dirname(os.path.abspath(__file__))
OUTPUT = os.path.join(HERE, "..", "..", "samples", "appdemos", "PhotoViewer", "pictures")


def svg(body, defs=""):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '<defs>%s</defs>%s</svg>' % (WIDTH, HEIGHT, WIDTH, HEIGHT, defs, body))


def vertical(name, stops):
    parts = "".join('<stop offset="%g" stop-color="%s"/>' % stop for stop in stops)
    return '<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">%s</linearGradient>' % (name, parts)


def hills(y, amplitude, waves, phase, colour, seed_step=40):
    points = ["0,%d" % HEIGHT]
    for x in range(0, WIDTH + seed_step, seed_step):
        h = y - amplitude * math.sin(x / WIDTH * math.pi * waves + phase)
        points.append("%d,%.1f" % (x, h))
    points.append("%d,%d" % (WIDTH, HEIGHT))
    return '<polygon points="%s" fill="%s"/>' % (" ".join(points), colour)


def waves(y, amplitude, count, phase):
    points = " ".join("%d,%.1f" % (x, y - amplitude * math.sin(x / WIDTH * math.pi * count + phase))
                      for x in range(0, WIDTH + 20, 20))
    return '<polyline points="%s" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="3"/>' % points


def sunrise():
    body = '<rect width="%d" height="%d"' % (WIDTH, HEIGHT) + ' fill="url(#sky)"/>'
    body += '<circle cx="820" cy="430" r="110" fill="#ffe9a8"/>'
    body += hills(520, 60, 2.2, 0.4, "#c46a5a")
    body += hills(600, 50, 3.1, 1.7, "#8e4a5e")
    body += hills(690, 35, 4.3, 0.2, "#4f2f4f")
    return svg(body, vertical("sky", [(0, "#2b3a67"), (0.55, "#f28f6b"), (1, "#ffd29b")]))


def night():
    random.seed(7)
    body = '<rect width="%d" height="%d"' % (WIDTH, HEIGHT) + ' fill="url(#sky)"/>'
    for _ in range(260):
        body += '<circle cx="%d" cy="%d" r="%.1f" fill="#ffffff" opacity="%.2f"/>' % (
            random.uniform(0, WIDTH), random.uniform(0, HEIGHT * 0.7), random.uniform(0.6, 2.2),
            random.uniform(0.4, 1))
    body += '<circle cx="300" cy="180" r="70" fill="#f4f1de"/><circle cx="330" cy="160" r="64" fill="#0d1b3a"/>'
    body += hills(650, 40, 1.6, 2.0, "#101820")
    return svg(body, vertical("sky", [(0, "#0d1b3a"), (1, "#3d5a80")]))


def sea():
    body = '<rect width="%d" height="%d"' % (WIDTH, HEIGHT) + ' fill="url(#sky)"/>'
    body += '<rect y="430" width="%d" height="370" fill="url(#water)"/>' % WIDTH
    for row in range(9):
        y = 450 + row * 40
        body += waves(y, 6 + row, 14 - row, row)
    body += '<polygon points="520,430 560,330 600,430" fill="#ffffff"/><rect x="555" y="330" width="6" height="100" fill="#5c4033"/>'
    body += '<polygon points="500,430 640,430 620,452 520,452" fill="#8b5e3c"/>'
    return svg(body, vertical("sky", [(0, "#8ecae6"), (1, "#e0f4ff")])
               + vertical("water", [(0, "#219ebc"), (1, "#023047")]))


def dunes():
    body = '<rect width="%d" height="%d"' % (WIDTH, HEIGHT) + ' fill="url(#sky)"/>'
    body += '<circle cx="260" cy="200" r="80" fill="#fff3b0"/>'
    body += hills(560, 80, 1.4, 0.6, "#e9c46a")
    body += hills(640, 70, 2.0, 2.4, "#f4a261")
    body += hills(730, 45, 2.6, 1.0, "#e76f51")
    return svg(body, vertical("sky", [(0, "#f8edeb"), (1, "#fcd5ce")]))


def forest():
    random.seed(3)
    body = '<rect width="%d" height="%d"' % (WIDTH, HEIGHT) + ' fill="url(#sky)"/>'
    for layer, colour in enumerate(["#84a98c", "#52796f", "#354f52"]):
        base = 520 + layer * 100
        for _ in range(26):
            x = random.uniform(-40, WIDTH + 40)
            h = random.uniform(140, 260)
            body += '<polygon points="%.0f,%.0f %.0f,%.0f %.0f,%.0f" fill="%s"/>' % (
                x - h * 0.28, base, x, base - h, x + h * 0.28, base, colour)
        body += '<rect y="%d" width="%d" height="%d" fill="%s"/>' % (base - 2, WIDTH, HEIGHT - base + 2, colour)
    return svg(body, vertical("sky", [(0, "#cad2c5"), (1, "#e9f5db")]))


def circles():
    random.seed(11)
    colours = ["#01a3d4", "#8fd50f", "#e63946", "#f4a261", "#6d597a", "#ffb703"]
    body = '<rect width="%d" height="%d"' % (WIDTH, HEIGHT) + ' fill="#1d1d28"/>'
    for _ in range(70):
        body += '<circle cx="%d" cy="%d" r="%d" fill="%s" opacity="%.2f"/>' % (
            random.uniform(0, WIDTH), random.uniform(0, HEIGHT), random.uniform(20, 150),
            random.choice(colours), random.uniform(0.35, 0.85))
    return svg(body)


PICTURES = [("sunrise", sunrise), ("night-sky", night), ("sailing", sea), ("dunes", dunes),
            ("forest", forest), ("circles", circles)]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    svg2png = os.path.join(sys.argv[1], "bin", "nimbo-svg2png")
    os.makedirs(OUTPUT, exist_ok=True)
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    with tempfile.TemporaryDirectory() as scratch:
        for name, draw in PICTURES:
            source = os.path.join(scratch, name + ".svg")
            with open(source, "w") as out:
                out.write(draw())
            target = os.path.join(OUTPUT, name + ".png")
            subprocess.run([svg2png, source, target], check=True, env=environment)
            print("drew", os.path.relpath(target, os.path.join(HERE, "..", "..")))


if __name__ == "__main__":
    main()
