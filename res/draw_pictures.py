#!/usr/bin/env python3
"""Draws Tarvex's pictures and writes them into res/pictures/.

The flags and the logo are Windows bitmaps (the window paints them pixel for
pixel), the icon and the hand pointer are PNG files (Qt reads them directly
and the desktop installs the icon). Only the standard library is used, and the
output is byte-for-byte the same on every run, so the files can be committed
and checked against the script.

    python3 res/draw_pictures.py [output directory]
"""

import math
import os
import struct
import sys
import zlib

# The standard 16-colour palette, in its usual index order.
PALETTE16 = [
    (0, 0, 0),        # 0 black
    (128, 0, 0),      # 1 dark red
    (0, 128, 0),      # 2 dark green
    (128, 128, 0),    # 3 dark yellow
    (0, 0, 128),      # 4 dark blue
    (128, 0, 128),    # 5 dark magenta
    (0, 128, 128),    # 6 dark cyan
    (192, 192, 192),  # 7 light grey
    (128, 128, 128),  # 8 grey
    (255, 0, 0),      # 9 red
    (0, 255, 0),      # 10 green
    (255, 255, 0),    # 11 yellow
    (0, 0, 255),      # 12 blue
    (255, 0, 255),    # 13 magenta
    (0, 255, 255),    # 14 cyan
    (255, 255, 255),  # 15 white
]
BLACK, DARK_RED, DARK_GREEN, DARK_YELLOW, DARK_BLUE = 0, 1, 2, 3, 4
LIGHT_GREY, GREY, RED, GREEN, YELLOW, BLUE, WHITE = 7, 8, 9, 10, 11, 12, 15
CYAN = 14

FLAG_W, FLAG_H = 50, 28
LOGO_W, LOGO_H = 61, 31
LOGO_BACKGROUND = (192, 192, 192)


# ---------------------------------------------------------------- file writers

def bmp_bytes(width, height, bits, palette, pixels):
    """An uncompressed bottom-up BMP with a BITMAPINFOHEADER and a palette.

    pixels is a list of rows (top row first) of palette indices."""
    row_bits = width * bits
    stride = ((row_bits + 31) // 32) * 4
    body = bytearray()
    for row in reversed(pixels):
        packed = bytearray()
        if bits == 8:
            packed.extend(row)
        elif bits == 4:
            for x in range(0, width, 2):
                hi = row[x]
                lo = row[x + 1] if x + 1 < width else 0
                packed.append((hi << 4) | lo)
        else:
            raise ValueError("unsupported depth")
        packed.extend(b"\0" * (stride - len(packed)))
        body.extend(packed)
    colours = len(palette)
    pal = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in palette)
    offset = 14 + 40 + len(pal)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(body),
                       3780, 3780, colours, 0)
    header = struct.pack("<2sIHHI", b"BM", offset + len(body), 0, 0, offset)
    return header + info + pal + bytes(body)


def png_chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data +
            struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))


def png_indexed_bytes(width, height, bits, palette, alphas, pixels):
    """A palette PNG; alphas (or None) gives the transparency of the first entries."""
    raw = bytearray()
    per_byte = 8 // bits
    for row in pixels:
        raw.append(0)  # filter: none
        for x in range(0, width, per_byte):
            byte = 0
            for k in range(per_byte):
                value = row[x + k] if x + k < width else 0
                byte |= value << (8 - bits * (k + 1))
            raw.append(byte)
    out = b"\x89PNG\r\n\x1a\n"
    out += png_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, bits, 3, 0, 0, 0))
    out += png_chunk(b"PLTE", b"".join(bytes(c) for c in palette))
    if alphas is not None:
        out += png_chunk(b"tRNS", bytes(alphas))
    out += png_chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    out += png_chunk(b"IEND", b"")
    return out


# ---------------------------------------------------------------- drawing aids

SUPERSAMPLE = 4


def coverage(inside, x, y):
    """Share of pixel (x, y) that the shape `inside` covers, by supersampling."""
    hits = 0
    for j in range(SUPERSAMPLE):
        for i in range(SUPERSAMPLE):
            if inside(x + (i + 0.5) / SUPERSAMPLE, y + (j + 0.5) / SUPERSAMPLE):
                hits += 1
    return hits / (SUPERSAMPLE * SUPERSAMPLE)


def euro_sign(cx, cy, r):
    """The euro sign as a point test: an open C crossed by two bars."""
    inner = r * 0.68
    bar = r * 0.17
    bar_offsets = (-r * 0.2, r * 0.2)

    def inside(x, y):
        dx, dy = x - cx, y - cy
        d = math.hypot(dx, dy)
        if inner <= d <= r:
            angle = math.degrees(math.atan2(-dy, dx))
            if not -42 < angle < 42:
                return True
        for off in bar_offsets:
            if abs(dy - off) <= bar / 2 + 0.35 and cx - r * 1.22 <= x <= cx + r * 0.45:
                if off < 0 or x <= cx + r * 0.32:
                    return True
        return False

    return inside


def ellipse(cx, cy, a, b, angle_deg=0.0):
    """Point test for a rotated ellipse with semi-axes a (along the angle) and b."""
    t = math.radians(angle_deg)
    c, s = math.cos(t), math.sin(t)

    def inside(x, y):
        dx, dy = x - cx, y - cy
        u = dx * c + dy * s
        v = -dx * s + dy * c
        return (u / a) ** 2 + (v / b) ** 2 <= 1.0

    return inside


def star(cx, cy, r_outer, r_inner=None, rotation=-90.0):
    """Point test for a five-pointed star."""
    if r_inner is None:
        r_inner = r_outer * 0.42
    points = []
    for k in range(10):
        radius = r_outer if k % 2 == 0 else r_inner
        a = math.radians(rotation + k * 36)
        points.append((cx + radius * math.cos(a), cy + radius * math.sin(a)))
    return polygon(points)


def polygon(points):
    """Point test for a simple polygon (even-odd rule)."""

    def inside(x, y):
        result = False
        n = len(points)
        for i in range(n):
            x1, y1 = points[i]
            x2, y2 = points[(i + 1) % n]
            if (y1 > y) != (y2 > y):
                xi = x1 + (y - y1) * (x2 - x1) / (y2 - y1)
                if x < xi:
                    result = not result
        return result

    return inside


def fill(pixels, inside, index, threshold=0.5):
    """Paints index wherever the shape covers at least `threshold` of a pixel."""
    for y, row in enumerate(pixels):
        for x in range(len(row)):
            if coverage(inside, x, y) >= threshold:
                row[x] = index


# ---------------------------------------------------------------- the flags

def blank(width, height, index):
    return [[index] * width for _ in range(height)]


def horizontal(colours, weights=None):
    """A flag of horizontal stripes; weights give their relative heights."""
    weights = weights or [1] * len(colours)
    total = sum(weights)
    pixels = blank(FLAG_W, FLAG_H, WHITE)
    for y in range(FLAG_H):
        pos = (y + 0.5) * total / FLAG_H
        acc = 0
        for colour, w in zip(colours, weights):
            acc += w
            if pos < acc:
                pixels[y] = [colour] * FLAG_W
                break
    return pixels


def vertical(colours):
    pixels = blank(FLAG_W, FLAG_H, WHITE)
    n = len(colours)
    for y in range(FLAG_H):
        for x in range(FLAG_W):
            pixels[y][x] = colours[min(n - 1, int((x + 0.5) * n / FLAG_W))]
    return pixels


def with_border(pixels):
    h, w = len(pixels), len(pixels[0])
    for x in range(w):
        pixels[0][x] = pixels[h - 1][x] = BLACK
    for y in range(h):
        pixels[y][0] = pixels[y][w - 1] = BLACK
    return pixels


def flag_ireland():
    pixels = vertical([DARK_GREEN, WHITE, None])
    # Orange is not among the sixteen colours: a red and yellow checkerboard stands for it.
    for y in range(FLAG_H):
        for x in range(FLAG_W):
            if pixels[y][x] is None:
                pixels[y][x] = RED if (x + y) % 2 == 0 else YELLOW
    return pixels


def flag_portugal():
    split = 20  # the green part takes two fifths
    pixels = blank(FLAG_W, FLAG_H, RED)
    for y in range(FLAG_H):
        for x in range(split):
            pixels[y][x] = DARK_GREEN
    cx, cy = split, FLAG_H / 2
    # The armillary sphere: a yellow ring with an equator band.
    ring = lambda x, y: 4.6 <= math.hypot(x - cx, y - cy) <= 6.6
    fill(pixels, ring, YELLOW)
    band = lambda x, y: abs(y - cy) <= 0.9 and abs(x - cx) <= 6
    fill(pixels, band, YELLOW)
    # The shield in front: red edge, white field, five blue shields in a cross.
    shield = polygon([(cx - 3.5, cy - 4.5), (cx + 3.5, cy - 4.5), (cx + 3.5, cy + 1.5),
                      (cx, cy + 5), (cx - 3.5, cy + 1.5)])
    fill(pixels, shield, RED)
    inner = polygon([(cx - 2.5, cy - 3.5), (cx + 2.5, cy - 3.5), (cx + 2.5, cy + 1.2),
                     (cx, cy + 3.6), (cx - 2.5, cy + 1.2)])
    fill(pixels, inner, WHITE)
    ix, iy = int(cx), int(cy)
    for dx, dy in ((0, -2), (-1, 0), (0, 0), (1, 0), (0, 2)):
        pixels[iy + dy - 1][ix + dx] = DARK_BLUE
    return pixels


def flag_finland():
    pixels = blank(FLAG_W, FLAG_H, WHITE)
    for y in range(FLAG_H):
        for x in range(FLAG_W):
            if 14 <= x < 22 or 10 <= y < 18:
                pixels[y][x] = DARK_BLUE
    return pixels


def flag_europe():
    pixels = blank(FLAG_W, FLAG_H, DARK_BLUE)
    fill(pixels, euro_sign(26.5, 14.0, 10.5), YELLOW)
    return pixels


def flag_greece():
    pixels = horizontal([BLUE, WHITE] * 4 + [BLUE])
    canton = 16  # five stripes high, and square
    for y in range(canton):
        for x in range(canton):
            cross = 6 <= x < 10 or 6 <= y < 10
            pixels[y][x] = WHITE if cross else BLUE
    return pixels


FLAGS = [
    (129, "dem", lambda: with_border(horizontal([BLACK, RED, YELLOW]))),
    (130, "bef", lambda: with_border(vertical([BLACK, YELLOW, RED]))),
    (131, "esp", lambda: with_border(horizontal([RED, YELLOW, RED], [1, 2, 1]))),
    (132, "frf", lambda: with_border(vertical([BLUE, WHITE, RED]))),
    (133, "iep", lambda: with_border(flag_ireland())),
    (134, "itl", lambda: with_border(vertical([DARK_GREEN, WHITE, RED]))),
    (135, "luf", lambda: with_border(horizontal([RED, WHITE, CYAN]))),
    (136, "nlg", lambda: with_border(horizontal([RED, WHITE, DARK_BLUE]))),
    (137, "ats", lambda: with_border(horizontal([RED, WHITE, RED]))),
    (138, "pte", lambda: with_border(flag_portugal())),
    (139, "fim", lambda: with_border(flag_finland())),
    (140, "eur", flag_europe),
    (141, "grd", flag_greece),
]


# ---------------------------------------------------------------- the logo

def mix(c1, c2, t):
    return tuple(round(a + (b - a) * t) for a, b in zip(c1, c2))


def snap(colour, step=8):
    """Rounds a shading colour so the logo stays well inside 256 colours."""
    return tuple(min(255, round(v / step) * step) for v in colour)


def draw_logo():
    img = [[LOGO_BACKGROUND] * LOGO_W for _ in range(LOGO_H)]

    # A corner of the European flag, seen at the coin's slant.
    field = polygon([(40, 10), (61, 6), (61, 31), (35, 31)])
    field_blue = (0, 51, 153)
    for y in range(LOGO_H):
        for x in range(LOGO_W):
            if coverage(field, x, y) >= 0.5:
                img[y][x] = field_blue
    star_yellow = (255, 204, 0)
    stars = []
    for k in range(12):
        a = math.radians(k * 30)
        stars.append(star(56 + 13 * math.cos(a), 31 + 11 * math.sin(a), 2.7))
    for y in range(LOGO_H):
        for x in range(LOGO_W):
            if img[y][x] != field_blue:
                continue
            c = max(coverage(s, x, y) for s in stars)
            if c > 0:
                img[y][x] = snap(mix(field_blue, star_yellow, c))

    # The coin, tilted; its rim shows as a darker band below and to the right.
    cx, cy, a, b, tilt = 18.0, 13.2, 17.0, 12.0, 30.0
    rim = ellipse(cx + 1.3, cy + 1.4, a, b, tilt)
    face = ellipse(cx, cy, a, b, tilt)
    centre = ellipse(cx, cy, a * 0.68, b * 0.68, tilt)
    centre_edge = ellipse(cx, cy, a * 0.73, b * 0.73, tilt)
    # The sign on the centre, squashed along the same slant.
    t = math.radians(tilt)
    sign_shape = euro_sign(0, 0, 6.2)

    def sign(x, y):
        dx, dy = x - cx, y - cy
        u = dx * math.cos(t) + dy * math.sin(t)
        v = -dx * math.sin(t) + dy * math.cos(t)
        v = v * a / b  # undo the squash of the slant, then turn back upright
        return sign_shape(u * math.cos(t) - v * math.sin(t), u * math.sin(t) + v * math.cos(t))

    gold_light, gold, gold_dark = (255, 224, 96), (216, 168, 32), (136, 96, 16)
    silver_light, silver_dark = (248, 248, 248), (144, 144, 152)
    for y in range(LOGO_H):
        for x in range(LOGO_W):
            px, py = x + 0.5, y + 0.5
            on_face = coverage(face, x, y) >= 0.5
            on_rim = coverage(rim, x, y) >= 0.5
            if not on_face and not on_rim:
                continue
            if not on_face:
                img[y][x] = gold_dark
                continue
            # Light comes from the upper left.
            shade = max(0.0, min(1.0, ((px - cx) + (py - cy)) / (a + b) + 0.5))
            ring_colour = snap(mix(gold_light, gold, shade) if shade < 0.5 else
                               mix(gold, gold_dark, (shade - 0.5) * 1.2))
            c_in = coverage(centre, x, y)
            c_edge = coverage(centre_edge, x, y)
            if c_in >= 0.5:
                # The silver centre is plain light grey with a highlight and a
                # sunken sign, so some of it has the background's colour.
                colour = LOGO_BACKGROUND
                if shade < 0.3:
                    colour = snap(mix(silver_light, LOGO_BACKGROUND, shade / 0.3))
                c_sign = coverage(sign, x, y)
                if c_sign > 0:
                    colour = snap(mix(colour, silver_dark, c_sign))
                img[y][x] = colour
            elif c_edge > 0:
                img[y][x] = snap(mix(ring_colour, gold_dark, 0.55))
            else:
                img[y][x] = ring_colour
    return img


def check_background(img):
    """The window repaints the grey connected to the top-left pixel; grey that
    touches the picture's edge elsewhere but is cut off from that corner would
    stay grey on a dark face, so such a drawing is refused."""
    h, w = len(img), len(img[0])
    seen = {(0, 0)}
    todo = [(0, 0)]
    while todo:
        x, y = todo.pop()
        for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if 0 <= nx < w and 0 <= ny < h and (nx, ny) not in seen and \
                    img[ny][nx] == LOGO_BACKGROUND:
                seen.add((nx, ny))
                todo.append((nx, ny))
    for y in range(h):
        for x in range(w):
            edge = x in (0, w - 1) or y in (0, h - 1)
            if edge and img[y][x] == LOGO_BACKGROUND and (x, y) not in seen:
                raise SystemExit("logo background at %d,%d is cut off from the corner" % (x, y))


def palette_of(img):
    """The logo's palette: colours in order of first appearance, padded to 256."""
    colours = []
    seen = {}
    for row in img:
        for c in row:
            if c not in seen:
                seen[c] = len(colours)
                colours.append(c)
    if len(colours) > 256:
        raise SystemExit("logo uses %d colours" % len(colours))
    indices = [[seen[c] for c in row] for row in img]
    return colours + [(0, 0, 0)] * (256 - len(colours)), indices


# ---------------------------------------------------------------- the icon

# At 16 pixels a computed sign runs its bars into the C, so that size is drawn
# pixel by pixel; Y is yellow, anything else the blue ground.
SMALL_EURO = [
    "................",
    "................",
    ".......YYYYY....",
    ".....YYYYYYYY...",
    "....YYY.....Y...",
    "....YY..........",
    "..YYYYYYYYY.....",
    "...YY...........",
    "...YY...........",
    "..YYYYYYYYY.....",
    "....YY..........",
    "....YYY.....Y...",
    ".....YYYYYYYY...",
    ".......YYYYY....",
    "................",
    "................",
]


def draw_icon(size):
    if size == 16:
        return [[YELLOW if ch == "Y" else DARK_BLUE for ch in line] for line in SMALL_EURO]
    pixels = blank(size, size, DARK_BLUE)
    fill(pixels, euro_sign(size / 2 + 1.5, size / 2, size * 0.36), YELLOW)
    return pixels


# ---------------------------------------------------------------- the pointer

# A pointing hand, drawn pixel by pixel. B is black, W white, anything else
# transparent. The first row's left black pixel is the fingertip.
HAND = [
    "      BB",
    "     BWWB",
    "     BWWB",
    "     BWWB",
    "     BWWB",
    "     BWWBBB",
    "     BWWBWWBBB",
    "     BWWBWWBWWBB",
    "     BWWBWWBWWBWWB",
    "     BWWBWWBWWBWWB",
    " BB  BWWWWWWWWWWWB",
    "BWWB BWWWWWWWWWWWB",
    "BWWWBBWWWWWWWWWWWB",
    " BWWWBWWWWWWWWWWWB",
    " BWWWWWWWWWWWWWWWB",
    "  BWWWWWWWWWWWWWWB",
    "  BWWWWWWWWWWWWWB",
    "   BWWWWWWWWWWWWB",
    "   BWWWWWWWWWWWWB",
    "    BWWWWWWWWWWB",
    "    BWWWWWWWWWWB",
    "    BBBBBBBBBBBB",
    "    BBBBBBBBBBBB",
    "    BBBBBBBBBBBB",
    "    BBBBBBBBBBBB",
]
HOT_SPOT = (14, 5)


def draw_hand():
    tip_x = HAND[0].index("B")
    ox, oy = HOT_SPOT[0] - tip_x, HOT_SPOT[1]
    pixels = blank(32, 32, 0)
    for j, line in enumerate(HAND):
        for i, ch in enumerate(line):
            if ch in "BW":
                pixels[oy + j][ox + i] = 1 if ch == "B" else 2
    return pixels


# ---------------------------------------------------------------- main

def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "pictures")
    os.makedirs(out, exist_ok=True)

    def write(name, data):
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)

    for _number, code, draw in FLAGS:
        write("flag-%s.bmp" % code, bmp_bytes(FLAG_W, FLAG_H, 4, PALETTE16, draw()))

    logo = draw_logo()
    check_background(logo)
    palette, indices = palette_of(logo)
    write("logo.bmp", bmp_bytes(LOGO_W, LOGO_H, 8, palette, indices))

    for size in (32, 16):
        write("tarvex-%d.png" % size,
              png_indexed_bytes(size, size, 4, PALETTE16, None, draw_icon(size)))

    hand_palette = [(0, 0, 0), (0, 0, 0), (255, 255, 255)]
    write("hand.png", png_indexed_bytes(32, 32, 2, hand_palette, [0, 255, 255], draw_hand()))


if __name__ == "__main__":
    main()
