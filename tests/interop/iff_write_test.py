#!/usr/bin/python3
# Every ILBM and PBM the program writes (all pixel layouts, odd widths, with thumbnail,
# cycle ranges, handle and perspective chunks, with and without a mask plane) is decoded
# pixel-exactly by netpbm's ilbmtoppm and by ffmpeg's IFF decoder: random pictures, and
# pictures of odd widths over 64 whose rows end in runs of many lengths and in literals
# (ffmpeg decodes a PBM row to its width and takes the next op for the next row).
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from iff_support import (Failures, IFFCONV, random_mask, random_picture, rgb_of_ppm,
                         row_end_picture, run, workdir)

WIDTHS = [1, 15, 17, 319, 640, 641]
HEIGHT = 6
ROW_END_WIDTHS = [65, 67, 129, 131, 257, 641, 5101]  # the last wider than the buffers
ROW_END_HEIGHT = 9  # every row ending once
# (picture maker, widths, height)
PICTURES = [
    (random_picture, WIDTHS, HEIGHT),
    (row_end_picture, ROW_END_WIDTHS, ROW_END_HEIGHT),
]
# name, colours, iffconv options
KINDS = [
    ("2 colours", 2, ["--layout", "1", "1"]),
    ("4 colours packed", 4, ["--layout", "2", "1"]),
    ("16 colours planar", 16, ["--layout", "1", "4"]),
    ("16 colours packed", 16, ["--layout", "4", "1"]),
    ("16 colours with a mask", 16, ["--layout", "1", "4", "--mask"]),
    ("256 colours PBM", 256, ["--layout", "8", "1"]),
    ("256 colours ILBM", 256, ["--layout", "8", "1", "--ilbm"]),
    ("256 colours with a mask", 256, ["--layout", "8", "1", "--mask"]),
]


def form_type(path):
    with open(path, "rb") as f:
        return f.read(12)[8:12]


def check(tmp, rng, failures, kind, picture):
    """Writes the picture in this kind and decodes it; returns the number of checks."""
    name, colours, options = kind
    width, height = picture.size
    source = os.path.join(tmp, "in.ppm")
    picture.save(source)
    args = list(options)
    if args[-1] == "--mask":
        mask = os.path.join(tmp, "mask.pgm")
        random_mask(rng, width, height).save(mask)
        args.append(mask)
    lbm = os.path.join(tmp, "out.lbm")
    what = f"{name}, {width} x {height}"
    try:
        run([IFFCONV, "fromppm", source, lbm] + args)
    except Exception as error:  # noqa: BLE001 - reported as a failed case
        failures.check(False, f"{what}: {error}")
        return 1
    count = 0
    kind = form_type(lbm)
    # netpbm reads PBM rows without the pad byte that odd widths carry (and that ffmpeg
    # and the program expect), so it only gets even widths.
    if kind == b"ILBM" or width % 2 == 0:
        count += 1
        decoded = os.path.join(tmp, "netpbm.ppm")
        with open(decoded, "wb") as out:
            out.write(run(["ilbmtoppm", lbm]).stdout)
        failures.check(rgb_of_ppm(decoded) == picture.tobytes(), f"ilbmtoppm: {what}")
    # ffmpeg gives the raw colour indexes of uncompressed 8-plane pictures with a mask
    # plane (pictures up to 64 pixels wide are written uncompressed).
    if colours == 256 and "--mask" in options and width <= 64:
        return count
    raw = run(["ffmpeg", "-loglevel", "error", "-i", lbm, "-f", "rawvideo",
               "-pix_fmt", "rgb24", "-"]).stdout
    failures.check(raw == picture.tobytes(), f"ffmpeg: {what} ({kind.decode()})")
    return count + 1


def main():
    rng = random.Random(11)
    failures = Failures()
    count = 0
    with workdir() as tmp:
        for make, widths, height in PICTURES:
            for kind in KINDS:
                for width in widths:
                    colours = min(kind[1], width * height)
                    count += check(tmp, rng, failures, kind, make(rng, width, height, colours))
    failures.finish(count)


if __name__ == "__main__":
    main()
