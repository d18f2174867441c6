#!/usr/bin/env python3
"""Draws the kit's sprite art and packs it into texture-packer atlases.

The frames are drawn from shapes (no source pictures), once per variant:
the plain sheet, "+hd" at twice the size and "+hd2" at four times. Each
variant is trimmed to its visible pixels, tall frames are stored turned
clockwise, and frames are packed on shelves into one sheet. The atlas is
the common texture-packer JSON hash layout ("frames" keyed by name).

    tools/art/make_sprite_sheets.py [output folder]

The default output is samples/examples/Sprites/common/atlas.
"""

import json
import math
import os
import struct
import sys
import zlib

SHEET_NAME = "nimbo-sprites"
VARIANTS = [("", 1), ("+hd", 2), ("+hd2", 4)]
PADDING = 2  # sheet pixels between frames, so filtering never reaches a neighbour


# --- pictures -------------------------------------------------------------

class Canvas:
    """Premultiplied RGBA pixels with anti-aliased shapes drawn over them."""

    def __init__(self, width, height, scale):
        self.width = width * scale
        self.height = height * scale
        self.scale = scale
        self.pixels = [[0.0, 0.0, 0.0, 0.0] for _ in range(self.width * self.height)]

    def _paint(self, bounds, distance, colour):
        """Covers every pixel in `bounds` (logical units) by how far inside
        the shape it is; `distance` is signed, in logical units."""
        s = self.scale
        x0 = max(int(math.floor(bounds[0] * s)) - 1, 0)
        y0 = max(int(math.floor(bounds[1] * s)) - 1, 0)
        x1 = min(int(math.ceil(bounds[2] * s)) + 1, self.width)
        y1 = min(int(math.ceil(bounds[3] * s)) + 1, self.height)
        r, g, b, a = colour
        for py in range(y0, y1):
            for px in range(x0, x1):
                d = distance((px + 0.5) / s, (py + 0.5) / s) * s
                coverage = min(max(0.5 - d, 0.0), 1.0) * a
                if coverage <= 0:
                    continue
                p = self.pixels[py * self.width + px]
                keep = 1.0 - coverage
                p[0] = r * coverage + p[0] * keep
                p[1] = g * coverage + p[1] * keep
                p[2] = b * coverage + p[2] * keep
                p[3] = coverage + p[3] * keep

    def circle(self, cx, cy, radius, colour):
        self.ellipse(cx, cy, radius, radius, colour)

    def ellipse(self, cx, cy, rx, ry, colour):
        rx, ry = max(rx, 0.01), max(ry, 0.01)
        def distance(x, y):
            k = math.hypot((x - cx) / rx, (y - cy) / ry)
            return (k - 1.0) * min(rx, ry)
        self._paint((cx - rx, cy - ry, cx + rx, cy + ry), distance, colour)

    def capsule(self, ax, ay, bx, by, radius, colour):
        def distance(x, y):
            dx, dy = bx - ax, by - ay
            length = dx * dx + dy * dy
            t = 0.0 if length == 0 else min(max(((x - ax) * dx + (y - ay) * dy) / length, 0.0), 1.0)
            return math.hypot(x - (ax + t * dx), y - (ay + t * dy)) - radius
        bounds = (min(ax, bx) - radius, min(ay, by) - radius, max(ax, bx) + radius, max(ay, by) + radius)
        self._paint(bounds, distance, colour)

    def box(self, cx, cy, half_width, half_height, corner, colour):
        def distance(x, y):
            qx = abs(x - cx) - half_width + corner
            qy = abs(y - cy) - half_height + corner
            outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
            return outside + min(max(qx, qy), 0.0) - corner
        self._paint((cx - half_width, cy - half_height, cx + half_width, cy + half_height), distance, colour)

    def polygon(self, points, colour):
        def distance(x, y):
            best = float("inf")
            inside = False
            for i in range(len(points)):
                ax, ay = points[i]
                bx, by = points[(i + 1) % len(points)]
                dx, dy = bx - ax, by - ay
                length = dx * dx + dy * dy
                t = min(max(((x - ax) * dx + (y - ay) * dy) / length, 0.0), 1.0)
                best = min(best, math.hypot(x - (ax + t * dx), y - (ay + t * dy)))
                if (ay > y) != (by > y) and x < ax + (y - ay) * dx / dy:
                    inside = not inside
            return -best if inside else best
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        self._paint((min(xs), min(ys), max(xs), max(ys)), distance, colour)


def rgb(text, alpha=1.0):
    value = int(text.lstrip("#"), 16)
    return ((value >> 16) / 255.0, ((value >> 8) & 255) / 255.0, (value & 255) / 255.0, alpha)


SKIN, HAIR, SHIRT, TROUSERS, SHOE, EYE = (rgb("#f2c29b"), rgb("#5b3a29"), rgb("#2e9c8f"),
                                           rgb("#34495e"), rgb("#1f2a33"), rgb("#1b1b1b"))


def hero(canvas, swing, bob, arm_swing):
    """The kit's mascot from the side, facing right: a round head, a teal
    shirt, swinging arms and legs. Logical frame 40 x 56."""
    hip_y = 36 + bob
    for direction, shade in ((-1, 0.75), (1, 1.0)):
        foot_x = 20 + direction * swing
        lift = max(0.0, direction * swing) * 0.25
        colour = tuple(c * shade for c in TROUSERS[:3]) + (1.0,)
        canvas.capsule(20, hip_y, foot_x, 50 - lift, 3.2, colour)
        canvas.capsule(foot_x, 51 - lift, foot_x + 4, 51 - lift, 2.4, SHOE)
    canvas.capsule(20, 26 + bob, 20 - arm_swing, 36 + bob, 2.4, tuple(c * 0.8 for c in SHIRT[:3]) + (1.0,))
    canvas.box(20, 29 + bob, 8, 9, 4, SHIRT)
    canvas.capsule(20, 26 + bob, 20 + arm_swing, 36 + bob, 2.4, SHIRT)
    canvas.circle(20 + arm_swing, 37 + bob, 2.6, SKIN)
    canvas.circle(21, 13 + bob, 9, SKIN)
    canvas.ellipse(19, 7 + bob, 9, 4.5, HAIR)
    canvas.circle(25, 12 + bob, 1.6, EYE)
    canvas.capsule(24, 17 + bob, 27, 16.5 + bob, 0.8, rgb("#b5654f"))


def hero_walk(i, count=8):
    def draw(canvas):
        t = 2 * math.pi * i / count
        hero(canvas, swing=8 * math.sin(t), bob=-1.5 * abs(math.sin(t)), arm_swing=6 * math.sin(t))
    return draw


def hero_idle(i, count=4):
    def draw(canvas):
        t = 2 * math.pi * i / count
        hero(canvas, swing=0.0, bob=0.8 * math.sin(t), arm_swing=0.6 * math.sin(t))
    return draw


def coin(i, count=8):
    """A spinning coin; side-on frames are tall and thin. Logical 32 x 32."""
    def draw(canvas):
        t = 2 * math.pi * i / count
        half = 12 * abs(math.cos(t)) + 1.5
        canvas.ellipse(16, 16, half, 13, rgb("#b8860b"))
        canvas.ellipse(16, 16, max(half - 2, 0.6), 11, rgb("#ffd23f"))
        canvas.ellipse(16 - half * 0.3, 11, max(half * 0.25, 0.4), 3, rgb("#fff4c2", 0.9))
    return draw


def arrow(canvas):
    """An upright arrow, tall: it shows at once whether a turned frame is
    drawn the right way up. Logical 24 x 56, drawn off-centre so that it is
    trimmed too."""
    canvas.polygon([(12, 6), (22, 20), (15, 20), (15, 44), (9, 44), (9, 20), (2, 20)], rgb("#e4572e"))
    canvas.box(12, 47, 6, 2.5, 1.2, rgb("#29335c"))


def gem(canvas):
    """A gem in the lower right corner of a large frame: mostly trimmed away.
    Logical 48 x 48."""
    canvas.polygon([(30, 24), (44, 24), (47, 29), (37, 44), (27, 29)], rgb("#3fa7d6"))
    canvas.polygon([(30, 24), (34, 29), (27, 29)], rgb("#9ad1ee"))
    canvas.polygon([(34, 29), (37, 44), (27, 29)], rgb("#2a7fa8"))


def flag(canvas):
    """A flag on a pole, wide: never turned. Logical 56 x 40."""
    canvas.capsule(6, 4, 6, 38, 1.5, rgb("#6d6d6d"))
    canvas.polygon([(7, 5), (52, 9), (40, 16), (52, 23), (7, 23)], rgb("#7bc950"))


ART = (
    [("hero_walk_%d" % i, (40, 56), hero_walk(i)) for i in range(8)]
    + [("hero_idle_%d" % i, (40, 56), hero_idle(i)) for i in range(4)]
    + [("coin_%d" % i, (32, 32), coin(i)) for i in range(8)]
    + [("arrow", (24, 56), arrow), ("gem", (48, 48), gem), ("flag", (56, 40), flag)]
)


# --- packing --------------------------------------------------------------

def trimmed(canvas):
    """The box of visible pixels: x, y, width, height."""
    xs, ys = [], []
    for y in range(canvas.height):
        for x in range(canvas.width):
            if canvas.pixels[y * canvas.width + x][3] > 1.0 / 255:
                xs.append(x)
                ys.append(y)
    if not xs:
        return 0, 0, 1, 1
    return min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1


def cut(canvas, box, rotate):
    """The pixels of `box`, turned clockwise when `rotate` (so the top-left
    corner lands at the top-right)."""
    x0, y0, w, h = box
    rows = [[canvas.pixels[(y0 + y) * canvas.width + x0 + x] for x in range(w)] for y in range(h)]
    if not rotate:
        return rows
    return [[rows[h - 1 - c][r] for c in range(h)] for r in range(w)]


def pack(frames, sheet_width):
    """Shelf packing, tallest first. Returns the placements and the sheet height."""
    order = sorted(frames, key=lambda f: -len(f["pixels"]))
    x = y = shelf = PADDING
    for frame in order:
        h, w = len(frame["pixels"]), len(frame["pixels"][0])
        if x + w + PADDING > sheet_width:
            x, y = PADDING, y + shelf + PADDING
            shelf = 0
        frame["at"] = (x, y)
        x += w + PADDING
        shelf = max(shelf, h)
    height = y + shelf + PADDING
    return order, (height + 3) // 4 * 4


def write_png(path, width, height, rows):
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for r, g, b, a in row:
            # Stored straight, as PNG wants; Qt premultiplies on upload.
            straight = (r / a, g / a, b / a) if a > 0 else (0, 0, 0)
            raw.extend(int(round(min(max(c, 0.0), 1.0) * 255)) for c in straight)
            raw.append(int(round(a * 255)))
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def make_variant(folder, scale, art=ART, sheet_name=SHEET_NAME, sheet_size=256):
    os.makedirs(folder, exist_ok=True)
    frames = []
    for name, (width, height), draw in art:
        canvas = Canvas(width, height, scale)
        draw(canvas)
        box = trimmed(canvas)
        # Tall frames lie on their side, so that shelves stay low.
        rotate = box[3] > box[2] * 1.25
        frames.append({"name": name, "source": (canvas.width, canvas.height), "box": box,
                       "rotated": rotate, "pixels": cut(canvas, box, rotate)})

    sheet_width = sheet_size * scale
    placed, sheet_height = pack(frames, sheet_width)
    sheet = [[(0.0, 0.0, 0.0, 0.0)] * sheet_width for _ in range(sheet_height)]
    for frame in placed:
        x, y = frame["at"]
        for dy, row in enumerate(frame["pixels"]):
            sheet[y + dy][x:x + len(row)] = [tuple(p) for p in row]

    atlas_frames = {}
    for frame in sorted(placed, key=lambda f: f["name"]):
        bx, by, bw, bh = frame["box"]
        sw, sh = frame["source"]
        atlas_frames[frame["name"]] = {
            # For a turned frame these stay the upright width and height.
            "frame": {"x": frame["at"][0], "y": frame["at"][1], "w": bw, "h": bh},
            "rotated": frame["rotated"],
            "trimmed": (bw, bh) != (sw, sh),
            "spriteSourceSize": {"x": bx, "y": by, "w": bw, "h": bh},
            "sourceSize": {"w": sw, "h": sh},
        }
    image = sheet_name + ".png"
    write_png(os.path.join(folder, image), sheet_width, sheet_height, sheet)
    atlas = {"frames": atlas_frames,
             "meta": {"app": "tools/art/make_sprite_sheets.py", "version": "1.0", "image": image,
                      "format": "RGBA8888", "size": {"w": sheet_width, "h": sheet_height},
                      "scale": str(scale), "smartupdate": ""}}
    with open(os.path.join(folder, sheet_name + ".json"), "w") as f:
        json.dump(atlas, f, indent=1, sort_keys=True)
        f.write("\n")
    turned = sum(1 for f in placed if f["rotated"])
    print("%s: %d x %d, %d frames, %d turned" % (folder, sheet_width, sheet_height, len(placed), turned))


def make_variants(out, art=ART, sheet_name=SHEET_NAME, sheet_size=256):
    """Every resolution of one sheet: `out` holds the base one, its +hd folders the others."""
    for folder, scale in VARIANTS:
        make_variant(os.path.join(out, folder) if folder else out, scale, art, sheet_name, sheet_size)


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "samples", "examples", "Sprites",
                                                             "common", "atlas")
    make_variants(out)


if __name__ == "__main__":
    main()
