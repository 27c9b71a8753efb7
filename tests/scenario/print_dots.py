#!/usr/bin/python3
"""The printing tests' picture and the dots and bytes its prints must have.

print_dots.py picture DIR                      DIR/colours.ppm and DIR/map.ppm of the picture
print_dots.py render IMAGE X Y W H [SCALE LEFT TOP]
                                                the print of W x H dots at dot (X, Y) of a
                                                300-dpi rendering has exactly the expected
                                                dots; with SCALE, the rendering is SCALE
                                                pixels a dot and starts at pixel (LEFT, TOP),
                                                and each dot is read at its centre
print_dots.py bbox IMAGE                        the box of the inked pixels: X Y W H
print_dots.py pcl FILE W H                      FILE holds the PCL job of a W x H print
print_dots.py escp FILE W H                     FILE holds the colour ESC/P 24-pin job

The dots follow the program's rules: each palette colour becomes ink amounts 0-64, printed
row r shows page row r x 200 / H and dot c page column c x 320 / W, and a dot of an ink is
set where the 8 x 8 dither threshold at (r AND 7, c AND 7) is below the amount.
"""
import random
import sys

from PIL import Image

WIDTH, HEIGHT = 320, 200
FINE = [[4, 28, 12, 8, 7, 31, 15, 11], [36, 44, 16, 0, 39, 47, 19, 3],
        [48, 52, 60, 20, 51, 55, 63, 23], [40, 56, 32, 24, 43, 59, 35, 27],
        [13, 9, 6, 30, 14, 10, 5, 29], [17, 1, 38, 46, 18, 2, 37, 45],
        [61, 21, 50, 54, 62, 22, 49, 53], [33, 25, 42, 58, 34, 26, 41, 57]]
COARSE = [[16, 32, 28, 44, 19, 35, 31, 47], [48, 0, 60, 12, 51, 3, 63, 15],
          [24, 40, 20, 36, 27, 43, 23, 39], [56, 8, 52, 4, 59, 11, 55, 7],
          [18, 34, 30, 46, 17, 33, 29, 45], [50, 2, 62, 14, 49, 1, 61, 13],
          [26, 42, 22, 38, 25, 41, 21, 37], [58, 10, 54, 6, 57, 9, 53, 5]]


def palette():
    rng = random.Random(24)
    colours = [(0, 0, 0)]
    while len(colours) < 15:
        c = tuple(4 * rng.randrange(64) for _ in range(3))
        if c not in colours and c != (252, 252, 252):
            colours.append(c)
    return colours + [(252, 252, 252)]


def index(x, y):
    """Colour 0 (black) on the frame and in a 24 x 16 block at the top left corner."""
    if x in (0, WIDTH - 1) or y in (0, HEIGHT - 1) or (x < 24 and y < 16):
        return 0
    return (x // 8 + (y // 5) * 3) % 15 + 1


def inks(rgb, colour, correction):
    r, g, b = (0 if v == 0 else v // 4 + 1 for v in rgb)
    if not colour:
        r = g = b = (33 * r + 50 * g + 17 * b + 50) // 100
    m, big = min(r, g, b), max(r, g, b)
    rp, gp, bp, k = r - m, g - m, b - m, 64 - big
    c1, c2, c3 = min(bp, gp), min(bp, rp), min(gp, rp)
    pg, pr, pb = gp - c1 - c3, rp - c2 - c3, bp - c1 - c2
    a = c2
    if correction and colour:
        h = min(pb, c2)
        a = c2 + (pb + h) // 2
        c1 = h + bp - c2
        pb = 0
    return (pg + c1 + pb + k, a + pb + pr + k, rp + pg + k - c2)


def dots(w, h, colour=False, correction=False, matrix=FINE):
    """dots[r][c] = the inks set at printed row r, column c, as a tuple of three flags."""
    table = [inks(c, colour, correction) for c in palette()]
    out = []
    for r in range(h):
        y = r * HEIGHT // h
        row = []
        for c in range(w):
            amounts = table[index(c * WIDTH // w, y)]
            t = matrix[r & 7][c & 7]
            row.append(tuple(t < a for a in amounts))
        out.append(row)
    return out


def picture(directory):
    colours = palette()
    strip = Image.new("RGB", (16, 1))
    strip.putdata(colours)
    strip.save(f"{directory}/map.ppm")
    im = Image.new("RGB", (WIDTH, HEIGHT))
    im.putdata([colours[index(x, y)] for y in range(HEIGHT) for x in range(WIDTH)])
    im.save(f"{directory}/colours.ppm")


def render(path, x0, y0, w, h, scale=1, left=0, top=0, colour=False):
    """A rendering: black where a dot is (grey), or the inks' RGB (colour)."""
    im = Image.open(path).convert("RGB")
    px = im.load()
    expected = dots(w, h, colour, colour)
    def at(c, r):
        if scale == 1:
            return px[x0 + c, y0 + r]
        return px[int((x0 + c + 0.5) * scale) - left, int((y0 + r + 0.5) * scale) - top]
    bad = []
    for r in range(-2, h + 2):
        for c in range(-2, w + 2):
            inside = 0 <= r < h and 0 <= c < w
            flags = expected[r][c] if inside else (False, False, False)
            if not colour:
                flags = (flags[0],) * 3
            want = tuple(0 if f else 255 for f in flags)
            got = at(c, r)
            if tuple(0 if v < 128 else 255 for v in got) != want:
                bad.append((c, r, got, want))
    if bad:
        sys.exit(f"{len(bad)} dots differ, first {bad[:5]}")


def bbox(path):
    im = Image.open(path).convert("L").point(lambda v: 255 if v < 128 else 0)
    box = im.getbbox()
    print("none" if box is None else f"{box[0]} {box[1]} {box[2] - box[0]} {box[3] - box[1]}")


def pack(bits):
    out = bytearray()
    for i in range(0, len(bits), 8):
        byte = 0
        for k, bit in enumerate(bits[i:i + 8]):
            byte |= bit << (7 - k)
        out.append(byte)
    return bytes(out)


def pcl(w, h):
    d = dots(w, h)
    row_bytes = (w + 7) // 8
    job = b"\x1bE\x1b*t300R\x1b*p0x0Y\x1b*r1A"
    for r in range(h):
        job += b"\x1b*b%dW" % row_bytes + pack([int(f[0]) for f in d[r]] + [0] * (row_bytes * 8 - w))
    return job + b"\x1b*rB\x0c"


def escp(w, h, pins=24):
    """Colour ESC/P at 180 dpi (the coarse matrix): a pass an ink, cyan, magenta, yellow."""
    d = dots(w, h, True, True, COARSE)
    columns = (w + 7) // 8 * 8
    job = b"\x1b@"
    for top in range(0, h, pins):
        rows = min(pins, h - top)
        for plane, ribbon in ((0, 2), (1, 1), (2, 4)):
            job += b"\x1br" + bytes([ribbon]) + b"\x1b*\x27" + bytes([columns & 255, columns >> 8])
            for c in range(columns):
                bits = [int(c < w and k < rows and d[top + k][c][plane]) for k in range(pins)]
                job += pack(bits)
            job += b"\r"
        job += b"\x1br\x00\x1bJ" + bytes([rows])
    return job + b"\x0c"


def same_bytes(path, expected):
    got = open(path, "rb").read()
    if got != expected:
        at = next((i for i, (a, b) in enumerate(zip(got, expected)) if a != b), min(len(got), len(expected)))
        sys.exit(f"{path}: {len(got)} bytes, expected {len(expected)}; first difference at {at}: "
                 f"{got[at:at + 16]!r} for {expected[at:at + 16]!r}")


def main():
    what, args = sys.argv[1], sys.argv[2:]
    if what == "picture":
        picture(args[0])
    elif what == "render":
        render(args[0], *map(int, args[1:]))
    elif what == "bbox":
        bbox(args[0])
    elif what == "pcl":
        same_bytes(args[0], pcl(int(args[1]), int(args[2])))
    elif what == "escp":
        same_bytes(args[0], escp(int(args[1]), int(args[2])))


main()
