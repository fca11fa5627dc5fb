#!/usr/bin/env python3
"""Draws Tarvex's pictures and writes them into res/pictures/.

The flags are Windows bitmaps (the window paints them pixel for pixel); the
logo is a bitmap with an alpha channel, transparent around the coin, so that
it sits on the window's face colour whatever the theme; the window's icon is
a bitmap too, and the hand pointer a PNG file. What the window shows at its
start at the normal size is thus read without a decompressor. Screens that
scale by two get a drawing of each flag, the logo and the icon at twice the
size ("<name>@2x.png", full colour with smoothed edges; the icon's is
tarvex-64), and the desktop's icon theme gets the icon as PNG files at 16,
32, 48, 64, 128 and 256 pixels. Only the standard library is used, and the
output is byte-for-byte the same on every run, so the files can be committed
and checked against the script.

    python3 res/draw_pictures.py [output directory]
"""

import functools
import itertools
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


def bmp_truecolour_bytes(width, height, pixels, opaque=None):
    """An uncompressed bottom-up BMP in full colour; pixels rows of (r, g, b).

    Without opaque: 24 bits a pixel and a BITMAPINFOHEADER. With opaque (rows
    of booleans, False: that pixel is transparent): 32 bits a pixel with an
    alpha channel, which needs a BITMAPV4HEADER and its colour masks."""
    bits = 24 if opaque is None else 32
    stride = ((width * bits + 31) // 32) * 4
    body = bytearray()
    for y in reversed(range(height)):
        packed = bytearray()
        for x, (r, g, b) in enumerate(pixels[y]):
            if opaque is None:
                packed.extend((b, g, r))
            elif opaque[y][x]:
                packed.extend((b, g, r, 255))
            else:
                packed.extend((0, 0, 0, 0))
        packed.extend(b"\0" * (stride - len(packed)))
        body.extend(packed)
    if opaque is None:
        info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(body),
                           3780, 3780, 0, 0)
    else:
        bi_bitfields = 3
        info = struct.pack("<IiiHHIIiiII", 108, width, height, 1, bits, bi_bitfields, len(body),
                           3780, 3780, 0, 0)
        info += struct.pack("<IIII", 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)
        # The colour space "sRGB" ('sRGB' read as a little-endian number);
        # its end points and gamma are then unused.
        info += struct.pack("<I", 0x73524742) + b"\0" * 48
    offset = 14 + len(info)
    header = struct.pack("<2sIHHI", b"BM", offset + len(body), 0, 0, offset)
    return header + info + bytes(body)


def png_chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data +
            struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))


def png_rgb_bytes(width, height, pixels):
    """A truecolour PNG without alpha; pixels is a list of rows of (r, g, b)."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)  # filter: none
        raw.extend(itertools.chain.from_iterable(row))
    out = b"\x89PNG\r\n\x1a\n"
    out += png_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    out += png_chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    out += png_chunk(b"IEND", b"")
    return out


def png_rgba_bytes(width, height, pixels, opaque):
    """A truecolour PNG with alpha; pixels rows of (r, g, b), opaque rows of
    booleans (False: that pixel is transparent)."""
    raw = bytearray()
    for row, keep in zip(pixels, opaque):
        raw.append(0)  # filter: none
        for (r, g, b), o in zip(row, keep):
            raw.extend((r, g, b, 255) if o else (0, 0, 0, 0))
    out = b"\x89PNG\r\n\x1a\n"
    out += png_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    out += png_chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    out += png_chunk(b"IEND", b"")
    return out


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

# How far a shape's box reaches beyond the shape, in normal-size pixels. The
# box only lets drawing skip pixels that cannot be hit; the margin keeps it
# safe from rounding at the shape's edge.
BOX_MARGIN = 1.0


def bounded(inside, left, top, right, bottom):
    """Gives the point test `inside` a box (x0, y0, x1, y1) in normal-size
    coordinates outside which it is never true, widened by BOX_MARGIN. Pixels
    beyond the box are not sampled at all; a test without a box is sampled
    over the whole picture."""
    inside.bbox = (left - BOX_MARGIN, top - BOX_MARGIN, right + BOX_MARGIN, bottom + BOX_MARGIN)
    return inside


def pixel_span(box, scale, size):
    """The pixels 0 <= p < size of a `scale` times drawing that reach into
    [box_low, box_high] along one axis: pixel p covers p/scale .. (p+1)/scale."""
    low, high = box
    return range(max(0, math.floor(low * scale) - 1), min(size, math.ceil(high * scale) + 1))


def pixel_box(inside, scale, width, height):
    """The columns and rows of a width x height picture that `inside` can hit."""
    box = getattr(inside, "bbox", None)
    if box is None:
        return range(width), range(height)
    x0, y0, x1, y1 = box
    return pixel_span((x0, x1), scale, width), pixel_span((y0, y1), scale, height)


@functools.lru_cache(maxsize=None)
def sample_offsets(samples):
    """Where the samples sit inside a pixel, as fractions of it."""
    return [(i + 0.5) / samples for i in range(samples)]


def coverage(inside, x, y, scale=1, samples=SUPERSAMPLE):
    """Share of pixel (x, y) that the shape `inside` covers, by supersampling
    with samples x samples points.

    Shapes are given in the coordinates of the picture at its normal size; a
    picture drawn `scale` times as large asks for its pixel (x, y), which
    covers 1/scale of a normal pixel each way. A pixel outside the shape's
    box is not sampled: it is not covered."""
    box = getattr(inside, "bbox", None)
    if box is not None and not (box[0] * scale - 1 <= x <= box[2] * scale and
                                box[1] * scale - 1 <= y <= box[3] * scale):
        return 0.0
    offsets = sample_offsets(samples)
    xs = [(x + o) / scale for o in offsets]
    ys = [(y + o) / scale for o in offsets]
    hits = sum([inside(px, py) for py in ys for px in xs])
    return hits / (samples * samples)


@functools.lru_cache(maxsize=None)
def sample_columns(columns, scale, samples):
    """The x of every sample across the pixels `columns`, as coverage() takes them."""
    return [(x + o) / scale for x in columns for o in sample_offsets(samples)]


def row_coverage(inside, y, columns, scale=1, samples=SUPERSAMPLE):
    """coverage() of the pixels `columns` of row y, all at once: the same
    samples, taken a line of samples across the row at a time."""
    xs = sample_columns(columns, scale, samples)
    if samples == 1:
        # A master's pixels are sampled once, at their centres.
        py = (y + 0.5) / scale
        return [1.0 if inside(px, py) else 0.0 for px in xs]
    strands = []
    for o in sample_offsets(samples):
        py = (y + o) / scale
        line = [inside(px, py) for px in xs]
        # A pixel's samples on the line sit next to each other.
        strands.extend(line[i::samples] for i in range(samples))
    return [sum(hits) / (samples * samples) for hits in zip(*strands)]


def euro_sign(cx, cy, r):
    """The euro sign as a point test: an open C crossed by two bars."""
    inner = r * 0.68
    bar = r * 0.17
    bar_offsets = (-r * 0.2, r * 0.2)
    bar_reach = bar / 2 + 0.35
    bars_left, top_bar_right, bottom_bar_right = cx - r * 1.22, cx + r * 0.45, cx + r * 0.32

    def inside(x, y):
        dx, dy = x - cx, y - cy
        d = math.hypot(dx, dy)
        if inner <= d <= r:
            angle = math.degrees(math.atan2(-dy, dx))
            if not -42 < angle < 42:
                return True
        for off in bar_offsets:
            if abs(dy - off) <= bar_reach and bars_left <= x <= top_bar_right:
                if off < 0 or x <= bottom_bar_right:
                    return True
        return False

    # The C reaches r from the centre, the bars reach left of it and up and
    # down by their offset and half width.
    half_height = max(r, r * 0.2 + bar_reach)
    return bounded(inside, bars_left, cy - half_height, cx + r, cy + half_height)


def ellipse(cx, cy, a, b, angle_deg=0.0):
    """Point test for a rotated ellipse with semi-axes a (along the angle) and b."""
    t = math.radians(angle_deg)
    c, s = math.cos(t), math.sin(t)

    def inside(x, y):
        dx, dy = x - cx, y - cy
        u = dx * c + dy * s
        v = -dx * s + dy * c
        return (u / a) ** 2 + (v / b) ** 2 <= 1.0

    # The half width and half height of the turned ellipse's upright box.
    half_w = math.hypot(a * c, b * s)
    half_h = math.hypot(a * s, b * c)
    return bounded(inside, cx - half_w, cy - half_h, cx + half_w, cy + half_h)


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
    """Point test for a simple polygon (even-odd rule).

    The samples of a picture come in rows, so where the edges cross each
    sample row is worked out once and kept."""
    n = len(points)
    edges = [points[i] + points[(i + 1) % n] for i in range(n)]
    crossings_at = {}

    def crossings(y):
        return [x1 + (y - y1) * (x2 - x1) / (y2 - y1)
                for x1, y1, x2, y2 in edges if (y1 > y) != (y2 > y)]

    def inside(x, y):
        xs = crossings_at.get(y)
        if xs is None:
            xs = crossings_at[y] = crossings(y)
        result = False
        for xi in xs:
            if x < xi:
                result = not result
        return result

    xs = [x for x, _ in points]
    ys = [y for _, y in points]
    return bounded(inside, min(xs), min(ys), max(xs), max(ys))


def fill(pixels, inside, index, threshold=0.5, scale=1):
    """Paints index wherever the shape covers at least `threshold` of a pixel.

    At a scale above 1 each pixel is tested at its centre only: such a drawing
    is a master that downsample() smooths."""
    samples = SUPERSAMPLE if scale == 1 else 1
    columns, rows = pixel_box(inside, scale, len(pixels[0]), len(pixels))
    for y in rows:
        row = pixels[y]
        for x, share in zip(columns, row_coverage(inside, y, columns, scale, samples)):
            if share >= threshold:
                row[x] = index


# ---------------------------------------------------------------- the flags
#
# Every flag is drawn k times its normal size in palette indices: k = 1 is the
# bitmap the window shows on an ordinary screen; the picture for screens that
# scale by two is drawn at k = 8 and averaged down by four (downsample), which
# smooths the euro sign and the coat of arms, and turns the Irish dither into
# the orange it stands for.

MASTER_SCALE = 8


def blank(width, height, index):
    return [[index] * width for _ in range(height)]


def horizontal(colours, weights=None, k=1):
    """A flag of horizontal stripes; weights give their relative heights."""
    weights = weights or [1] * len(colours)
    total = sum(weights)
    width, height = FLAG_W * k, FLAG_H * k
    pixels = blank(width, height, WHITE)
    for y in range(height):
        pos = (y + 0.5) * total / height
        acc = 0
        for colour, w in zip(colours, weights):
            acc += w
            if pos < acc:
                pixels[y] = [colour] * width
                break
    return pixels


def vertical(colours, k=1):
    width, height = FLAG_W * k, FLAG_H * k
    n = len(colours)
    row = [colours[min(n - 1, int((x + 0.5) * n / width))] for x in range(width)]
    return [list(row) for _ in range(height)]


def with_border(pixels, k=1):
    """A black border one normal pixel wide (k pixels of a k-times drawing)."""
    h, w = len(pixels), len(pixels[0])
    for t in range(k):
        for x in range(w):
            pixels[t][x] = pixels[h - 1 - t][x] = BLACK
        for y in range(h):
            pixels[y][t] = pixels[y][w - 1 - t] = BLACK
    return pixels


def flag_ireland(k=1):
    pixels = vertical([DARK_GREEN, WHITE, None], k)
    # Orange is not among the sixteen colours: a red and yellow checkerboard stands for it.
    width = FLAG_W * k
    checkers = [[RED if (x + y) % 2 == 0 else YELLOW for x in range(width)] for y in (0, 1)]
    return [[checker if c is None else c for c, checker in zip(row, checkers[y % 2])]
            for y, row in enumerate(pixels)]


def flag_portugal(k=1):
    split = 20  # the green part takes two fifths
    pixels = blank(FLAG_W * k, FLAG_H * k, RED)
    for row in pixels:
        row[:split * k] = [DARK_GREEN] * (split * k)
    cx, cy = split, FLAG_H / 2
    # The armillary sphere: a yellow ring with an equator band.
    ring = lambda x, y: 4.6 <= math.hypot(x - cx, y - cy) <= 6.6
    fill(pixels, bounded(ring, cx - 6.6, cy - 6.6, cx + 6.6, cy + 6.6), YELLOW, scale=k)
    band = lambda x, y: abs(y - cy) <= 0.9 and abs(x - cx) <= 6
    fill(pixels, bounded(band, cx - 6, cy - 0.9, cx + 6, cy + 0.9), YELLOW, scale=k)
    # The shield in front: red edge, white field, five blue shields in a cross.
    shield = polygon([(cx - 3.5, cy - 4.5), (cx + 3.5, cy - 4.5), (cx + 3.5, cy + 1.5),
                      (cx, cy + 5), (cx - 3.5, cy + 1.5)])
    fill(pixels, shield, RED, scale=k)
    inner = polygon([(cx - 2.5, cy - 3.5), (cx + 2.5, cy - 3.5), (cx + 2.5, cy + 1.2),
                     (cx, cy + 3.6), (cx - 2.5, cy + 1.2)])
    fill(pixels, inner, WHITE, scale=k)
    ix, iy = int(cx), int(cy)
    for dx, dy in ((0, -2), (-1, 0), (0, 0), (1, 0), (0, 2)):
        for j in range(k):
            for i in range(k):
                pixels[(iy + dy - 1) * k + j][(ix + dx) * k + i] = DARK_BLUE
    return pixels


def flag_finland(k=1):
    pixels = blank(FLAG_W * k, FLAG_H * k, WHITE)
    for y, row in enumerate(pixels):
        if 10 * k <= y < 18 * k:
            row[:] = [DARK_BLUE] * len(row)
        else:
            row[14 * k:22 * k] = [DARK_BLUE] * (8 * k)
    return pixels


def flag_europe(k=1):
    pixels = blank(FLAG_W * k, FLAG_H * k, DARK_BLUE)
    fill(pixels, euro_sign(26.5, 14.0, 10.5), YELLOW, scale=k)
    return pixels


def flag_greece(k=1):
    pixels = horizontal([BLUE, WHITE] * 4 + [BLUE], k=k)
    canton = 16 * k  # five stripes high, and square
    for y in range(canton):
        if 6 * k <= y < 10 * k:
            pixels[y][:canton] = [WHITE] * canton
        else:
            pixels[y][:canton] = [BLUE] * (6 * k) + [WHITE] * (4 * k) + [BLUE] * (6 * k)
    return pixels


FLAGS = [
    (129, "dem", lambda k: with_border(horizontal([BLACK, RED, YELLOW], k=k), k)),
    (130, "bef", lambda k: with_border(vertical([BLACK, YELLOW, RED], k), k)),
    (131, "esp", lambda k: with_border(horizontal([RED, YELLOW, RED], [1, 2, 1], k), k)),
    (132, "frf", lambda k: with_border(vertical([BLUE, WHITE, RED], k), k)),
    (133, "iep", lambda k: with_border(flag_ireland(k), k)),
    (134, "itl", lambda k: with_border(vertical([DARK_GREEN, WHITE, RED], k), k)),
    (135, "luf", lambda k: with_border(horizontal([RED, WHITE, CYAN], k=k), k)),
    (136, "nlg", lambda k: with_border(horizontal([RED, WHITE, DARK_BLUE], k=k), k)),
    (137, "ats", lambda k: with_border(horizontal([RED, WHITE, RED], k=k), k)),
    (138, "pte", lambda k: with_border(flag_portugal(k), k)),
    (139, "fim", lambda k: with_border(flag_finland(k), k)),
    (140, "eur", flag_europe),
    (141, "grd", flag_greece),
]


# The later members' flags. Their arms are what 50 x 28 pixels can show: a
# shield's outline and colours with its main charge, no finer detail.

def shield(x0, y0, w, h):
    """Point test for a heater shield: straight top, sides, a pointed base."""
    return polygon([(x0, y0), (x0 + w, y0), (x0 + w, y0 + h * 0.6),
                    (x0 + w / 2, y0 + h), (x0, y0 + h * 0.6)])


def flag_slovenia(k=1):
    pixels = horizontal([WHITE, BLUE, RED], k=k)
    # The arms at the hoist, across the white and blue: a blue shield edged
    # in red with the white peak of Triglav.
    fill(pixels, shield(9, 4, 9, 11), RED, scale=k)
    fill(pixels, shield(10, 5, 7, 9), BLUE, scale=k)
    fill(pixels, polygon([(10.5, 11.5), (13.5, 7), (16.5, 11.5)]), WHITE, scale=k)
    return pixels


def flag_cyprus(k=1):
    pixels = blank(FLAG_W * k, FLAG_H * k, WHITE)
    # The island in copper above two olive branches.
    island = polygon([(12, 13), (17, 9), (26, 8), (37, 5), (33, 9), (36, 12), (27, 14),
                      (19, 15)])
    fill(pixels, island, DARK_YELLOW, scale=k)
    fill(pixels, ellipse(20, 19.5, 6, 1.6, 20), DARK_GREEN, scale=k)
    fill(pixels, ellipse(30, 19.5, 6, 1.6, -20), DARK_GREEN, scale=k)
    return pixels


def flag_malta(k=1):
    pixels = vertical([WHITE, RED], k)
    # The George Cross at the upper hoist, grey edged in red.
    cx, cy = 7, 7

    def cross(arm, half_width):
        inside = lambda x, y: ((abs(x - cx) <= arm and abs(y - cy) <= half_width) or
                               (abs(y - cy) <= arm and abs(x - cx) <= half_width))
        return bounded(inside, cx - arm, cy - arm, cx + arm, cy + arm)

    fill(pixels, cross(4, 1.6), RED, scale=k)
    fill(pixels, cross(3.2, 0.9), GREY, scale=k)
    return pixels


def flag_slovakia(k=1):
    pixels = horizontal([WHITE, BLUE, RED], k=k)
    # The arms towards the hoist: a white-edged red shield, the white double
    # cross standing on blue hills.
    fill(pixels, shield(10, 5, 13, 18), WHITE, scale=k)
    fill(pixels, shield(11, 6, 11, 16), RED, scale=k)
    hills = lambda x, y: y >= 16.5 and y <= 22 - abs(x - 16.5) * 0.45 and 11 <= x <= 22
    fill(pixels, bounded(hills, 11, 16.5, 22, 22), BLUE, scale=k)
    upright = lambda x, y: abs(x - 16.5) <= 0.8 and 7.5 <= y <= 17
    fill(pixels, bounded(upright, 15.7, 7.5, 17.3, 17), WHITE, scale=k)
    upper_bar = lambda x, y: abs(y - 10) <= 0.7 and abs(x - 16.5) <= 2.6
    fill(pixels, bounded(upper_bar, 13.9, 9.3, 19.1, 10.7), WHITE, scale=k)
    lower_bar = lambda x, y: abs(y - 13) <= 0.7 and abs(x - 16.5) <= 3.6
    fill(pixels, bounded(lower_bar, 12.9, 12.3, 20.1, 13.7), WHITE, scale=k)
    return pixels


def flag_croatia(k=1):
    pixels = horizontal([RED, WHITE, BLUE], k=k)
    # The chequy shield in the middle, red and white, five squares across.
    x0, y0, size = 20, 7, 2
    board = shield(x0, y0, 5 * size, 14)
    fill(pixels, board, WHITE, scale=k)

    def red_square(x, y):
        if not board(x, y):
            return False
        return (int((x - x0) // size) + int((y - y0) // size)) % 2 == 0

    red_square.bbox = board.bbox  # a square is only ever red on the board
    fill(pixels, red_square, RED, scale=k)
    return pixels


LATER_FLAGS = [
    (143, "sit", lambda k: with_border(flag_slovenia(k), k)),
    (144, "cyp", lambda k: with_border(flag_cyprus(k), k)),
    (145, "mtl", lambda k: with_border(flag_malta(k), k)),
    (146, "skk", lambda k: with_border(flag_slovakia(k), k)),
    (147, "eek", lambda k: with_border(horizontal([BLUE, BLACK, WHITE], k=k), k)),
    (148, "lvl", lambda k: with_border(horizontal([DARK_RED, WHITE, DARK_RED], [2, 1, 2], k), k)),
    (149, "ltl", lambda k: with_border(horizontal([YELLOW, DARK_GREEN, RED], k=k), k)),
    (150, "hrk", lambda k: with_border(flag_croatia(k), k)),
    (151, "bgn", lambda k: with_border(horizontal([WHITE, DARK_GREEN, RED], k=k), k)),
]


def downsample(pixels, factor):
    """Averages factor x factor blocks of palette indices into RGB colours."""
    h = len(pixels) // factor
    area = factor * factor
    # One table per colour channel: palette index -> that channel's level.
    levels = [[colour[c] for colour in PALETTE16] for c in range(3)]
    # A flag repeats the same lines down a stripe: each distinct band of
    # lines is averaged once.
    averaged = {}
    out = []
    for y in range(h):
        lines = tuple(tuple(line) for line in pixels[y * factor:(y + 1) * factor])
        row = averaged.get(lines)
        if row is None:
            # Every i-th pixel of every line of the band: zipped together,
            # these give each block's factor x factor indices.
            strands = [line[i::factor] for line in lines for i in range(factor)]
            sums = [list(map(sum, zip(*(map(level.__getitem__, strand) for strand in strands))))
                    for level in levels]
            row = averaged[lines] = [tuple((v + area // 2) // area for v in block)
                                     for block in zip(*sums)]
        out.append(list(row))
    return out


# ---------------------------------------------------------------- the logo

def mix(c1, c2, t):
    return tuple(round(a + (b - a) * t) for a, b in zip(c1, c2))


def snap(colour, step=8):
    """Rounds a shading colour so the logo stays well inside 256 colours."""
    return tuple(min(255, round(v / step) * step) for v in colour)


def draw_logo(scale=1):
    """The logo at its normal size, or `scale` times as large for scaled screens."""
    width, height = LOGO_W * scale, LOGO_H * scale
    img = [[LOGO_BACKGROUND] * width for _ in range(height)]

    # A corner of the European flag, seen at the coin's slant.
    field = polygon([(40, 10), (61, 6), (61, 31), (35, 31)])
    field_blue = (0, 51, 153)
    columns, rows = pixel_box(field, scale, width, height)
    for y in rows:
        for x, share in zip(columns, row_coverage(field, y, columns, scale)):
            if share >= 0.5:
                img[y][x] = field_blue
    star_yellow = (255, 204, 0)
    stars = []
    for k in range(12):
        a = math.radians(k * 30)
        stars.append(star(56 + 13 * math.cos(a), 31 + 11 * math.sin(a), 2.7))
    # Each pixel of the field takes the largest share any star covers of it.
    shine = {}
    for s in stars:
        columns, rows = pixel_box(s, scale, width, height)
        for y in rows:
            for x, c in zip(columns, row_coverage(s, y, columns, scale)):
                if c > shine.get((x, y), 0):
                    shine[x, y] = c
    for (x, y), c in shine.items():
        if img[y][x] == field_blue:
            img[y][x] = snap(mix(field_blue, star_yellow, c))

    # The coin, tilted; its rim shows as a darker band below and to the right.
    cx, cy, a, b, tilt = 18.0, 13.2, 17.0, 12.0, 30.0
    rim = ellipse(cx + 1.3, cy + 1.4, a, b, tilt)
    face = ellipse(cx, cy, a, b, tilt)
    centre = ellipse(cx, cy, a * 0.68, b * 0.68, tilt)
    centre_edge = ellipse(cx, cy, a * 0.73, b * 0.73, tilt)
    # The sign on the centre, squashed along the same slant.
    t = math.radians(tilt)
    cos_t, sin_t = math.cos(t), math.sin(t)
    sign_shape = euro_sign(0, 0, 6.2)

    def sign(x, y):
        dx, dy = x - cx, y - cy
        u = dx * cos_t + dy * sin_t
        v = -dx * sin_t + dy * cos_t
        v = v * a / b  # undo the squash of the slant, then turn back upright
        return sign_shape(u * cos_t - v * sin_t, u * sin_t + v * cos_t)

    gold_light, gold, gold_dark = (255, 224, 96), (216, 168, 32), (136, 96, 16)
    silver_light, silver_dark = (248, 248, 248), (144, 144, 152)
    # Only pixels the face or the rim can reach are drawn.
    face_columns, face_rows = pixel_box(face, scale, width, height)
    rim_columns, rim_rows = pixel_box(rim, scale, width, height)
    columns = range(min(face_columns.start, rim_columns.start),
                    max(face_columns.stop, rim_columns.stop))
    rows = range(min(face_rows.start, rim_rows.start), max(face_rows.stop, rim_rows.stop))
    for y in rows:
        shares = zip(columns, row_coverage(face, y, columns, scale),
                     row_coverage(rim, y, columns, scale),
                     row_coverage(centre, y, columns, scale),
                     row_coverage(centre_edge, y, columns, scale))
        for x, c_face, c_rim, c_in, c_edge in shares:
            px, py = (x + 0.5) / scale, (y + 0.5) / scale
            on_face = c_face >= 0.5
            on_rim = c_rim >= 0.5
            if not on_face and not on_rim:
                continue
            if not on_face:
                img[y][x] = gold_dark
                continue
            # Light comes from the upper left.
            shade = max(0.0, min(1.0, ((px - cx) + (py - cy)) / (a + b) + 0.5))
            ring_colour = snap(mix(gold_light, gold, shade) if shade < 0.5 else
                               mix(gold, gold_dark, (shade - 0.5) * 1.2))
            if c_in >= 0.5:
                # The silver centre is plain light grey with a highlight and a
                # sunken sign, so some of it has the background's colour.
                colour = LOGO_BACKGROUND
                if shade < 0.3:
                    colour = snap(mix(silver_light, LOGO_BACKGROUND, shade / 0.3))
                c_sign = coverage(sign, x, y, scale)
                if c_sign > 0:
                    colour = snap(mix(colour, silver_dark, c_sign))
                img[y][x] = colour
            elif c_edge > 0:
                img[y][x] = snap(mix(ring_colour, gold_dark, 0.55))
            else:
                img[y][x] = ring_colour
    return img


def check_background(img):
    """The background is the grey connected to the top-left pixel, which the
    picture leaves transparent; grey that touches the picture's edge elsewhere
    but is cut off from that corner would stay grey on a dark face, so such a
    drawing is refused. Returns which pixels stay: everything but the
    background."""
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
    return [[(x, y) not in seen for x in range(w)] for y in range(h)]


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


# The larger icons (the 32-pixel icon at twice the size, and the desktop's
# icon theme sizes) are the 32-pixel drawing's sign scaled up, in full colour
# with smoothed edges.
LARGE_ICON_SIZES = (48, 64, 128, 256)
# The window's icon at twice the size, among the large ones.
ICON_TWICE = 64


def draw_large_icon(size):
    scale = size / 32
    sign = euro_sign(32 / 2 + 1.5, 32 / 2, 32 * 0.36)
    # At 128 pixels and above a pixel is small enough for four samples.
    samples = 2 if size >= 128 else SUPERSAMPLE
    blue, yellow = PALETTE16[DARK_BLUE], PALETTE16[YELLOW]
    # A pixel's colour depends only on how many of its samples hit.
    count = samples * samples
    tints = {hits / count: mix(blue, yellow, hits / count) for hits in range(count + 1)}
    pixels = [[blue] * size for _ in range(size)]
    columns, rows = pixel_box(sign, scale, size, size)
    for y in rows:
        pixels[y][columns.start:columns.stop] = [
            tints[share] for share in row_coverage(sign, y, columns, scale, samples)]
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

    for _number, code, draw in FLAGS + LATER_FLAGS:
        write("flag-%s.bmp" % code, bmp_bytes(FLAG_W, FLAG_H, 4, PALETTE16, draw(1)))
        twice = downsample(draw(MASTER_SCALE), MASTER_SCALE // 2)
        write("flag-%s@2x.png" % code, png_rgb_bytes(FLAG_W * 2, FLAG_H * 2, twice))

    # The logo sits on the window's face, whatever the theme: its background
    # is transparent, the coin's own grey stays.
    # What the window shows at its start at the normal size is a bitmap, which
    # Qt reads without a decompressor: the logo, and the icon the window
    # hands the desktop. The icon theme's copies stay PNG files.
    logo = draw_logo()
    write("logo.bmp", bmp_truecolour_bytes(LOGO_W, LOGO_H, logo, check_background(logo)))
    logo_twice = draw_logo(2)
    write("logo@2x.png",
          png_rgba_bytes(LOGO_W * 2, LOGO_H * 2, logo_twice, check_background(logo_twice)))

    for size in (32, 16):
        icon = draw_icon(size)
        write("tarvex-%d.png" % size, png_indexed_bytes(size, size, 4, PALETTE16, None, icon))
        write("tarvex-%d.bmp" % size, bmp_bytes(size, size, 4, PALETTE16, icon))
    for size in LARGE_ICON_SIZES:
        icon = draw_large_icon(size)
        write("tarvex-%d.png" % size, png_rgb_bytes(size, size, icon))
        if size == ICON_TWICE:
            write("tarvex-%d.bmp" % size, bmp_truecolour_bytes(size, size, icon))

    hand_palette = [(0, 0, 0), (0, 0, 0), (255, 255, 255)]
    write("hand.png", png_indexed_bytes(32, 32, 2, hand_palette, [0, 255, 255], draw_hand()))


if __name__ == "__main__":
    main()
