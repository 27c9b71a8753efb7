#!/usr/bin/python3
"""The texts of the requester in a shot, read back with the program's 8 x 8 font.

requester_text.py FONT_SOURCE SHOT prints one line per run of text inside the requester
(the white area), top to bottom and left to right; button texts come in brackets. With
--at after SHOT each line also gives the screen point at the middle of the text. The
font is the build's generated code-page table (generated/fonts/cp437_fonts.cpp). The
pointer must not be over the requester.
"""
import re
import sys

from PIL import Image

WHITE = (255, 255, 255)


def font_cells(source):
    text = open(source).read()
    body = text.split("kCp437Font8x8[256 * 8] = {", 1)[1].split("};", 1)[0]
    values = [int(v, 16) for v in re.findall(r"0x[0-9A-Fa-f]{2}", body)]
    cells = {}
    for code in range(0x20, 0x7F):
        cells.setdefault(tuple(values[code * 8:code * 8 + 8]), chr(code))
    return cells


def white_component(px, w, h, start, seen):
    """Bounding box (x0, y0, x1, y1) of the white area joined to start."""
    todo = [start]
    seen.add(start)
    x0, y0, x1, y1 = start[0], start[1], start[0] + 1, start[1] + 1
    while todo:
        x, y = todo.pop()
        x0, y0, x1, y1 = min(x0, x), min(y0, y), max(x1, x + 1), max(y1, y + 1)
        for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if 0 <= n[0] < w and 0 <= n[1] < h and n not in seen and px[n] == WHITE:
                seen.add(n)
                todo.append(n)
    return x0, y0, x1, y1


def requester_box(im):
    """The requester's body: of the white areas the screen's middle row crosses, the one
    with the largest bounding box (it holds the gadgets' own white insides), leaving out
    the menu bar at the top and the toolbox at the right edge."""
    w, h = im.size
    px = im.load()
    seen = set()
    best = None
    for x in range(w):
        if px[x, h // 2] != WHITE or (x, h // 2) in seen:
            continue
        box = white_component(px, w, h, (x, h // 2), seen)
        if box[1] == 0 or box[2] == w:
            continue
        if best is None or (box[2] - box[0]) * (box[3] - box[1]) > (best[2] - best[0]) * (best[3] - best[1]):
            best = box
    if best is None:
        sys.exit("no requester in the shot")
    return best


def runs(im, box, cells):
    x0, y0, x1, y1 = box
    px = im.load()
    ink = [[sum(px[x, y]) < 384 for x in range(x0, x1)] for y in range(y0, y1)]
    found = []
    for y in range(0, y1 - y0 - 7):
        for offset in range(8):
            text, start = "", None
            for left in range(offset, x1 - x0 - 7, 8):
                cell = tuple(sum(ink[y + k][left + i] << (7 - i) for i in range(8)) for k in range(8))
                char = cells.get(cell)
                if char is not None and (char != " " or text):
                    start = left if start is None else start
                    text += char
                    continue
                found.append((text.rstrip(), y, start))
                text, start = "", None
            found.append((text.rstrip(), y, start))
    # Two letters at least; a button's lines read as underscores.
    return [f for f in found if len(f[0].replace(" ", "").replace("_", "")) >= 2]


def in_button(im, box, y, x, length):
    """A button's text has the button's top line three or five rows above it."""
    x0, y0 = box[0], box[1]
    px = im.load()
    for above in (3, 5):
        row = y0 + y - above
        if row >= y0 and all(sum(px[x0 + x + i, row]) < 384 for i in range(0, 8 * length, 3)):
            return True
    return False


def main():
    cells = font_cells(sys.argv[1])
    im = Image.open(sys.argv[2]).convert("RGB")
    box = requester_box(im)
    taken = []
    for text, y, x in sorted(runs(im, box, cells), key=lambda f: -len(f[0])):
        width = 8 * len(text)
        if any(y < ty + 8 and ty < y + 8 and x < tx + tw and tx < x + width for ty, tx, tw, _ in taken):
            continue
        taken.append((y, x, width, text))
    at = sys.argv[3:] == ["--at"]
    for y, x, width, text in sorted(taken):
        shown = f"[{text}]" if in_button(im, box, y, x, len(text)) else text
        print(f"{shown}\t{box[0] + x + width // 2} {box[1] + y + 4}" if at else shown)


if __name__ == "__main__":
    main()
