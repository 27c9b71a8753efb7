#!/usr/bin/python3
# A 4000 x 4000 picture in 256 colours written by netpbm's ppmtoilbm is larger than any
# raster (16,000,000 bytes in one plane): loaded as the program loads it at start-up on a
# 1024 x 768 screen, it lives in the page file behind a window, and every row read back
# from the page is the source's.
import os
import random
import sys

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from iff_support import Failures, IFFCONV, random_palette, rgb_of_ppm, run, workdir

SIDE = 4000


def picture(rng):
    """Bands that move from row to row, noise in the middle third, a flat right part."""
    palette = random_palette(rng, 256)
    base = bytes(range(256)) * (SIDE // 256 + 2)
    noise = rng.randbytes(SIDE * 64)
    rows = []
    for y in range(SIDE):
        band = base[y % 256:y % 256 + SIDE // 3]
        middle = noise[(y % 64) * SIDE:(y % 64) * SIDE + SIDE // 3]
        rows.append(band + middle + bytes([y % 256]) * (SIDE - 2 * (SIDE // 3)))
    image = Image.frombytes("P", (SIDE, SIDE), b"".join(rows))
    image.putpalette([c for rgb in palette for c in rgb])
    return image.convert("RGB")


def main():
    failures = Failures()
    with workdir() as tmp:
        source = os.path.join(tmp, "in.ppm")
        image = picture(random.Random(4000))
        image.save(source)
        lbm = os.path.join(tmp, "in.lbm")
        with open(lbm, "wb") as out:
            out.write(run(["ppmtoilbm", "-maxplanes", "8", source]).stdout)
        got = os.path.join(tmp, "out.ppm")
        placed = run([IFFCONV, "toppm", "--page", lbm, got]).stderr.decode().strip()
        failures.check(placed == "picture 4000x4000, window 1024x768 of the page file", f"placed as: {placed}")
        want = image.tobytes()
        rows = rgb_of_ppm(got)
        row = SIDE * 3
        wrong = [y for y in range(SIDE) if rows[y * row:(y + 1) * row] != want[y * row:(y + 1) * row]]
        failures.check(not wrong, f"{len(wrong)} rows differ, the first {wrong[:5]}")
    failures.finish(2)


if __name__ == "__main__":
    main()
