#!/usr/bin/python3
"""Draws the demo's picture (640 x 480, 16 colours) and writes it as an IFF ILBM file with
netpbm's ppmtoilbm: data/demo/demo.lbm is this script's output, committed.

    tools/demo_picture.py data/demo/demo.lbm
"""
import os
import subprocess
import sys
import tempfile

from PIL import Image, ImageDraw

# Index order is the file's palette order: black first and white last keep the program's
# menu colours apart.
COLOURS = [
    (0, 0, 0),        # 0 night
    (24, 40, 96),     # 1 high sky
    (44, 72, 144),    # 2
    (72, 108, 184),   # 3
    (112, 148, 212),  # 4
    (164, 188, 228),  # 5 low sky
    (252, 212, 84),   # 6 sun
    (236, 140, 52),   # 7 sun rim
    (84, 72, 96),     # 8 far hills
    (52, 100, 56),    # 9 near hills
    (32, 68, 36),     # 10 shadow
    (40, 84, 140),    # 11 lake
    (96, 148, 196),   # 12 glint
    (140, 84, 44),    # 13 house
    (196, 52, 44),    # 14 roof
    (255, 255, 255),  # 15 white
]
WIDTH, HEIGHT = 640, 480


def draw(image):
    d = ImageDraw.Draw(image)
    for band in range(5):
        d.rectangle([0, band * 56, WIDTH, 340 if band == 4 else band * 56 + 55], fill=1 + band)
    d.ellipse([450, 60, 570, 180], fill=7)
    d.ellipse([458, 68, 562, 172], fill=6)
    d.polygon([(0, 300), (90, 190), (170, 250), (260, 160), (360, 260), (440, 200),
               (540, 270), (640, 220), (640, 330), (0, 330)], fill=8)
    d.polygon([(0, 330), (120, 270), (260, 320), (400, 280), (640, 340), (640, 400),
               (0, 400)], fill=9)
    d.rectangle([0, 400, WIDTH, HEIGHT], fill=11)
    for row in range(410, 480, 14):
        d.line([(300 + row // 3, row), (420 - row // 5, row)], fill=12, width=2)
    d.polygon([(0, 400), (0, 360), (160, 380), (220, 400)], fill=10)
    d.rectangle([120, 300, 200, 360], fill=13)
    d.polygon([(110, 300), (160, 260), (210, 300)], fill=14)
    d.rectangle([150, 330, 170, 360], fill=0)
    d.rectangle([130, 312, 146, 326], fill=15)
    for x, y in [(40, 30), (120, 70), (230, 24), (330, 52), (400, 18), (610, 40)]:
        d.rectangle([x, y, x + 1, y + 1], fill=15)


def main(out):
    picture = Image.new("P", (WIDTH, HEIGHT))
    picture.putpalette([v for c in COLOURS for v in c])
    draw(picture)
    strip = Image.new("RGB", (len(COLOURS), 1))
    strip.putdata(COLOURS)
    with tempfile.TemporaryDirectory() as tmp:
        ppm = os.path.join(tmp, "demo.ppm")
        colour_map = os.path.join(tmp, "map.ppm")
        picture.convert("RGB").save(ppm)
        strip.save(colour_map)
        with open(out, "wb") as f:
            subprocess.run(["ppmtoilbm", "-map", colour_map, ppm], stdout=f, check=True,
                           stderr=subprocess.DEVNULL)


if __name__ == "__main__":
    main(sys.argv[1])
