#!/usr/bin/env python3
"""Pictures for the adapter tests, drawn in colours the format's hardware shows exactly.

  adapter_pictures.py make DIR WIDTH HEIGHT COLOURS
      DIR/pic.ppm and DIR/map.ppm (the colours in index order, for ppmtoilbm -map).
      COLOURS: std16 (the 16 standard colours in order), std16mix (the same shuffled),
      ega64:N (N colours of the EGA's 64), dac:N (N colours the 6-bit DAC shows as they
      are), or a comma list of RRGGBB.
  adapter_pictures.py check LETTER SHOT DIR WIDTH HEIGHT [SCREEN-WIDTH SCREEN-HEIGHT]
      The shot is WIDTH x HEIGHT; the page view of the program's screen in format LETTER
      (the whole shot unless given) shows the picture at its top left pixel for pixel and
      colour 0 beyond it, but for the pointer and the brush at the centre. Columns right of
      the program's screen show colour 0; rows below it are not looked at (a card's mode
      may show more rows than the program's screen has).
"""
import os
import random
import sys

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from main_screen import Layout, under_brush  # noqa: E402

STANDARD = [0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
            0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF]


def rgb(value):
    return (value >> 16 & 255, value >> 8 & 255, value & 255)


def dac8(v):
    return (v * 255 + 31) // 63


def contrast(a, b):
    return sum(abs(x - y) for x, y in zip(a, b))


def distinct(rng, count, pick):
    # The first and the last colour draw the menus, and the program keeps them apart
    # (a sum of component differences of 255 or more): the darkest goes first, the
    # lightest last, and a choice they are too near in is drawn again.
    while True:
        chosen = []
        while len(chosen) < count:
            c = pick(rng)
            if c not in chosen:
                chosen.append(c)
        chosen.sort(key=sum)
        if contrast(chosen[0], chosen[-1]) >= 255:
            break
    middle = chosen[1:-1]
    rng.shuffle(middle)
    return [chosen[0]] + middle + [chosen[-1]]


def colours_of(palette_name, seed):
    rng = random.Random(seed)
    if palette_name == "std16":
        return [rgb(c) for c in STANDARD]
    if palette_name == "std16mix":
        return distinct(rng, 16, lambda r: rgb(r.choice(STANDARD)))
    kind, _, count = palette_name.partition(":")
    if kind == "ega64":
        return distinct(rng, int(count), lambda r: tuple(r.choice((0, 0x55, 0xAA, 0xFF)) for _ in range(3)))
    if kind == "dac":
        return distinct(rng, int(count), lambda r: tuple(dac8(r.randrange(64)) for _ in range(3)))
    return [rgb(int(c, 16)) for c in palette_name.split(",")]


def save(directory, width, height, colours):
    # DIR/map.ppm, the colours in index order, and DIR/pic.ppm, every colour used in a
    # pattern that changes from pixel to pixel.
    count = len(colours)
    strip = Image.new("RGB", (count, 1))
    strip.putdata(colours)
    strip.save(f"{directory}/map.ppm")
    picture = Image.new("RGB", (width, height))
    picture.putdata([colours[(x * 7 + y * 3 + (x * y >> 6)) % count]
                     for y in range(height) for x in range(width)])
    picture.save(f"{directory}/pic.ppm")


def make(directory, width, height, palette_name):
    save(directory, width, height, colours_of(palette_name, width * 131 + height + len(palette_name)))


def check(letter, shot, directory, width, height, screen_width, screen_height):
    shown = Image.open(shot).convert("RGB")
    if shown.size != (width, height):
        sys.exit(f"shot size {shown.size}, expected {(width, height)}")
    picture = Image.open(f"{directory}/pic.ppm").convert("RGB")
    background = Image.open(f"{directory}/map.ppm").convert("RGB").getpixel((0, 0))
    view = Layout(letter, screen_width, screen_height, 16)
    vx, vy = view.view[:2]
    cx, cy = screen_width // 2, screen_height // 2
    expected = Image.new("RGB", (width, height), background)
    expected.paste(picture, (vx, vy))
    got, want = shown.load(), expected.load()

    def compared(x, y):
        if x >= screen_width:
            return True
        if not view.in_view(x, y) or under_brush(x, y, cx, cy):
            return False
        return not (cx <= x < cx + 16 and cy <= y < cy + 16)

    wrong = [(x, y) for y in range(screen_height) for x in range(width)
             if compared(x, y) and got[x, y] != want[x, y]]
    if wrong:
        x, y = wrong[0]
        sys.exit(f"{len(wrong)} pixels differ; first at {(x, y)}: shown {got[x, y]}, expected {want[x, y]}")


if __name__ == "__main__":
    if sys.argv[1] == "make":
        make(sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), sys.argv[5])
    else:
        size = [int(v) for v in sys.argv[5:]]
        check(sys.argv[2], sys.argv[3], sys.argv[4], *size[:2], *(size[2:] or size[:2]))
