# Comparing shots of the same screen for the menu and key tests: where two shots differ,
# leaving out given rectangles (the pointer's places).
from PIL import Image


def load(path):
    return Image.open(path).convert("RGB")


def inside(rects, x, y):
    return any(rx <= x < rx + rw and ry <= y < ry + rh for rx, ry, rw, rh in rects)


def changed(a, b, ignore=(), rows=None):
    """(x1, y1, x2, y2) of the pixels that differ between shots a and b in the rows given
    (a range; all by default) outside the rectangles to ignore; None when none differ."""
    pa, pb = a.load(), b.load()
    w, h = a.size
    xs, ys = [], []
    for y in rows if rows is not None else range(h):
        for x in range(w):
            if pa[x, y] != pb[x, y] and not inside(ignore, x, y):
                xs.append(x)
                ys.append(y)
    return (min(xs), min(ys), max(xs), max(ys)) if xs else None


def pointer_at(x, y):
    return (x, y, 16, 16)
