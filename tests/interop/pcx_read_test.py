#!/usr/bin/python3
# PCX files written by netpbm's ppmtopcx (1 bit in 1 to 4 planes, 2 and 4 bits packed, 8
# bits; odd widths give odd bytes per line), ImageMagick (8 bits, odd bytes per line),
# Pillow (1 and 8 bits, even bytes per line) and ffmpeg (1 and 8 bits) are read
# pixel-exactly by the program, in the layout that fits them and in larger ones. Files of
# one bit in one plane are black and white (their header palette is not used), and those
# of 2 bits the four CGA colours, so those pictures use just these colours. ImageMagick's
# true-colour files (8 bits in 3 planes) are refused.
import os
import random
import subprocess
import sys

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from iff_support import PCXCONV, Failures, picture_of, random_palette, rgb_of_ppm, run, workdir

WIDTHS = [1, 15, 17, 319, 641]
HEIGHT = 5
BLACK_AND_WHITE = [(0, 0, 0), (255, 255, 255)]
CGA = [(0, 0, 0), (0x55, 0xFF, 0xFF), (0xFF, 0x55, 0xFF), (0xFF, 0xFF, 0xFF)]
# Layouts (bits per pixel, planes) to read a file of so many bits in, besides its own.
LARGER = {1: [(2, 1), (1, 4), (4, 1), (8, 1)], 2: [(1, 4), (4, 1), (8, 1)],
          3: [(4, 1), (8, 1)], 4: [(4, 1), (8, 1)], 8: []}


def indexed(picture, palette, mode="P"):
    """The picture as an image of palette indexes (mode P, L or 1)."""
    index = {c: i for i, c in enumerate(palette)}
    image = Image.new(mode, picture.size)
    image.putdata([index[c] * (255 if mode == "1" else 1) for c in picture.getdata()])
    if mode == "P":
        image.putpalette([v for c in palette for v in c] + [0] * (768 - 3 * len(palette)))
    return image


def strip(palette, path):
    image = Image.new("RGB", (len(palette), 1))
    image.putdata(palette)
    image.save(path)
    return path


def ppmtopcx(*options):
    def write(tmp, picture, palette, out):
        source = os.path.join(tmp, "in.ppm")
        picture.save(source)
        args = ["ppmtopcx", *options]
        if "-palette" in options:  # the colours in index order
            args[args.index("-palette")] = "-palette=" + strip(palette, os.path.join(tmp, "map.ppm"))
        with open(out, "wb") as f:
            f.write(run(args + [source]).stdout)
    return write


def imagemagick(tmp, picture, palette, out):
    source = os.path.join(tmp, "in.ppm")
    picture.save(source)
    run(["convert", source, "-type", "Palette", "pcx:" + out])


def pillow(mode):
    def write(tmp, picture, palette, out):
        indexed(picture, palette, mode).save(out, format="PCX")
    return write


def ffmpeg(pix_fmt, mode):
    def write(tmp, picture, palette, out):
        source = os.path.join(tmp, "in.png")
        indexed(picture, palette, mode).save(source)
        run(["ffmpeg", "-loglevel", "error", "-y", "-i", source, "-pix_fmt", pix_fmt, "-f", "image2",
             "-c:v", "pcx", out])
    return write


GREYS = [(v, v, v) for v in range(256)]
# name, colours (a count, or the fixed palette), writer
CASES = [
    ("ppmtopcx 2 colours", BLACK_AND_WHITE, ppmtopcx()),
    ("ppmtopcx 4 colours in planes", 4, ppmtopcx()),
    ("ppmtopcx 8 colours in planes", 8, ppmtopcx()),
    ("ppmtopcx 16 colours in planes", 16, ppmtopcx()),
    ("ppmtopcx CGA packed", CGA, ppmtopcx("-packed", "-palette")),
    ("ppmtopcx 16 colours packed", 16, ppmtopcx("-packed")),
    ("ppmtopcx 16 colours as 8 bits", 16, ppmtopcx("-8bit")),
    ("ppmtopcx 256 colours", 256, ppmtopcx()),
    ("ImageMagick 2 colours", 2, imagemagick),
    ("ImageMagick 16 colours", 16, imagemagick),
    ("ImageMagick 256 colours", 256, imagemagick),
    ("Pillow black and white", BLACK_AND_WHITE, pillow("1")),
    ("Pillow 16 colours", 16, pillow("P")),
    ("Pillow 256 colours", 256, pillow("P")),
    ("Pillow greys", GREYS, pillow("L")),
    ("ffmpeg black and white", BLACK_AND_WHITE, ffmpeg("monob", "1")),
    ("ffmpeg 256 colours", 256, ffmpeg("pal8", "P")),
    ("ffmpeg greys", GREYS, ffmpeg("gray", "L")),
]


def depth(path):
    with open(path, "rb") as f:
        header = f.read(66)
    return header[3] * header[65]


def read_back(tmp, failures, path, picture, what):
    """Reads the file in its layout and the larger ones; returns the number of checks."""
    bits = depth(path)
    count = 0
    for layout in [None] + LARGER.get(bits, []):
        count += 1
        got = os.path.join(tmp, "out.ppm")
        extra = [str(layout[0]), str(layout[1])] if layout else []
        try:
            run([PCXCONV, "toppm", path, got] + extra)
        except subprocess.CalledProcessError as error:
            failures.check(False, f"{what}, layout {layout}: {error.stderr.decode().strip()}")
            continue
        failures.check(rgb_of_ppm(got) == picture.tobytes(), f"{what} ({bits} bits), layout {layout}")
    return count


def true_colour_refused(tmp, rng, failures):
    picture = picture_of(rng, 17, 3, random_palette(rng, 300))
    source = os.path.join(tmp, "rgb.ppm")
    picture.save(source)
    pcx = os.path.join(tmp, "rgb.pcx")
    run(["convert", source, "pcx:" + pcx])
    result = subprocess.run([PCXCONV, "toppm", pcx, os.path.join(tmp, "out.ppm")], capture_output=True)
    failures.check(depth(pcx) == 24 and result.returncode == 1 and b"result 1" in result.stderr,
                   f"ImageMagick true colour refused: {result.stderr.decode().strip()}")


def main():
    rng = random.Random(17)
    failures = Failures()
    count = 0
    with workdir() as tmp:
        for name, colours, write in CASES:
            for width in WIDTHS:
                if isinstance(colours, int):
                    palette = random_palette(rng, min(colours, width * HEIGHT))
                else:
                    palette = colours
                picture = picture_of(rng, width, HEIGHT, palette)
                # Every colour at least once, so that the writers keep the whole palette.
                picture.putdata(palette[:width * HEIGHT] + list(picture.getdata())[len(palette):])
                path = os.path.join(tmp, "in.pcx")
                what = f"{name}, width {width}"
                try:
                    write(tmp, picture, palette, path)
                except subprocess.CalledProcessError as error:
                    failures.check(False, f"{what}: writing: {error.stderr.decode().strip()}")
                    continue
                count += read_back(tmp, failures, path, picture, what)
        true_colour_refused(tmp, rng, failures)
        count += 1
    failures.finish(count)


if __name__ == "__main__":
    main()
