#!/usr/bin/python3
# Every PCX the program writes (2 colours, 4 colours packed, 16 colours from planar and
# from packed layouts, 256 colours; odd widths, rows ending in runs and literals) is
# decoded pixel-exactly by netpbm's pcxtoppm, ffmpeg, ImageMagick and Pillow, as far as
# each reads that kind. Their quirks, checked as such:
# - ImageMagick shows one-bit files inverted (bit 0 white), whoever wrote them;
# - Pillow has no reader for 2 bits per pixel, and takes the planes of a line as packed
#   at the width's own byte count, so it reads 16-colour files only where the line needs
#   no pad byte (the width's bytes even);
# - none of them knows the CGA marks of the palette area that 320 x 200 four-colour and
#   640 x 200 two-colour screens write instead of colours (they read them as colours), so
#   those files are checked here for their pixels as indexes only (pcxtoppm's colours).
import io
import os
import random
import subprocess
import sys

from PIL import Image, ImageOps

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from iff_support import (PCXCONV, Failures, picture_of, random_palette, rgb_of_ppm,
                         row_end_picture, run, workdir)

WIDTHS = [1, 15, 16, 17, 319, 640, 641]
HEIGHT = 6
ROW_END_WIDTHS = [65, 67, 129, 131, 257, 641]
ROW_END_HEIGHT = 9
BLACK_AND_WHITE = [(0, 0, 0), (255, 255, 255)]
CGA = [(0, 0, 0), (0x55, 0xFF, 0xFF), (0xFF, 0x55, 0xFF), (0xFF, 0xFF, 0xFF)]

# name, colours (a count or the palette in index order), pcxconv options
KINDS = [
    ("2 colours", BLACK_AND_WHITE, ["--layout", "1", "1"]),
    ("4 colours packed", CGA, ["--layout", "2", "1"]),
    ("16 colours planar", 16, ["--layout", "1", "4"]),
    ("16 colours packed", 16, ["--layout", "4", "1"]),
    ("256 colours", 256, ["--layout", "8", "1"]),
]
# Screens whose palette area holds CGA marks.
CGA_SCREENS = [
    ("2 colours on a 640 x 200 screen", BLACK_AND_WHITE, ["--layout", "1", "1", "--screen", "640", "200"]),
    ("4 colours on a 320 x 200 screen", CGA, ["--layout", "2", "1", "--screen", "320", "200"]),
]


def image_of(data):
    return Image.open(io.BytesIO(data)).convert("RGB")


def pcxtoppm(path):
    return image_of(run(["pcxtoppm", path]).stdout)


def ffmpeg(path):
    raw = run(["ffmpeg", "-loglevel", "error", "-i", path, "-f", "rawvideo", "-pix_fmt", "rgb24", "-"]).stdout
    with open(path, "rb") as f:
        header = f.read(12)
    width = (header[8] | header[9] << 8) + 1
    height = (header[10] | header[11] << 8) + 1
    return Image.frombytes("RGB", (width, height), raw)


def imagemagick(path):
    return image_of(run(["convert", path, "-depth", "8", "ppm:-"]).stdout)


def pillow(path):
    with Image.open(path) as image:
        return image.convert("RGB")


def bits_of(path):
    with open(path, "rb") as f:
        header = f.read(68)
    return header[3], header[65], header[66] | header[67] << 8


# decoder name, decoder, which files it reads (bits, planes, bytes per line, width),
# what it shows of a picture of so many bits
DECODERS = [
    ("pcxtoppm", pcxtoppm, lambda bits, planes, bpl, w: True, lambda p, depth: p),
    ("ffmpeg", ffmpeg, lambda bits, planes, bpl, w: True, lambda p, depth: p),
    ("ImageMagick", imagemagick, lambda bits, planes, bpl, w: True,
     lambda p, depth: ImageOps.invert(p) if depth == 1 else p),
    ("Pillow", pillow, lambda bits, planes, bpl, w: bits != 2 and (planes == 1 or bpl == (w + 7) // 8),
     lambda p, depth: p),
]


def write(tmp, picture, palette, options):
    source = os.path.join(tmp, "in.ppm")
    picture.save(source)
    strip = Image.new("RGB", (len(palette), 1))
    strip.putdata(palette)
    strip_path = os.path.join(tmp, "map.ppm")
    strip.save(strip_path)
    pcx = os.path.join(tmp, "out.pcx")
    run([PCXCONV, "fromppm", source, pcx, "--map", strip_path] + options)
    return pcx


def check(tmp, failures, kind, picture, palette):
    """Writes the picture in this kind and decodes it; returns the number of checks."""
    name, _, options = kind
    width, _ = picture.size
    what = f"{name}, {width} x {picture.size[1]}"
    try:
        pcx = write(tmp, picture, palette, options)
    except subprocess.CalledProcessError as error:
        failures.check(False, f"{what}: {error.stderr.decode().strip()}")
        return 1
    bits, planes, bpl = bits_of(pcx)
    count = 0
    for decoder, decode, reads, shows in DECODERS:
        if not reads(bits, planes, bpl, width):
            continue
        count += 1
        try:
            got = decode(pcx).tobytes()
        except subprocess.CalledProcessError as error:
            failures.check(False, f"{decoder}: {what}: {error.stderr.decode().strip()}")
            continue
        failures.check(got == shows(picture, bits * planes).tobytes(), f"{decoder}: {what} ({bits} x {planes})")
    return count


def check_cga_screen(tmp, failures, kind, picture, palette):
    """The pixels as indexes: pcxtoppm's colours are those of the palette area's bytes."""
    name, _, options = kind
    what = f"{name}, {picture.size[0]} x {picture.size[1]}"
    pcx = write(tmp, picture, palette, options)
    with open(pcx, "rb") as f:
        area = f.read(64)[16:64]
    colours = [tuple(area[3 * i:3 * i + 3]) for i in range(len(palette))]
    mapped = Image.new("RGB", picture.size)
    mapped.putdata([colours[palette.index(c)] for c in picture.getdata()])
    failures.check(pcxtoppm(pcx).tobytes() == mapped.tobytes(), f"pcxtoppm: {what}, as indexes")
    return 1


def main():
    rng = random.Random(23)
    failures = Failures()
    count = 0
    with workdir() as tmp:
        for kind in KINDS + CGA_SCREENS:
            name, colours, _ = kind
            for maker, widths, height in [("random", WIDTHS, HEIGHT), ("row ends", ROW_END_WIDTHS, ROW_END_HEIGHT)]:
                for width in widths:
                    if isinstance(colours, int):
                        palette = random_palette(rng, min(colours, width * height))
                    else:
                        palette = colours
                    if maker == "random":
                        picture = picture_of(rng, width, height, palette)
                    else:
                        picture = row_end_picture(rng, width, height, len(palette), palette)
                    test = check_cga_screen if kind in CGA_SCREENS else check
                    count += test(tmp, failures, kind, picture, palette)
    failures.finish(count)


if __name__ == "__main__":
    main()
