# Shared by the interop tests: random pictures whose colours survive the program's 6-bit
# palette rounding of IFF colours (components 0 or 4k + 3), netpbm files, running tools.
import os
import random
import subprocess
import sys
import tempfile

from PIL import Image

BUILD = os.environ.get("QP_BUILD", os.path.join(os.path.dirname(__file__), "..", "..", "build"))
IFFCONV = os.path.join(BUILD, "interop", "iffconv")
PCXCONV = os.path.join(BUILD, "interop", "pcxconv")


def component(rng):
    return rng.choice([0] + [4 * k + 3 for k in range(1, 64)])


def random_palette(rng, colours):
    palette = set()
    while len(palette) < colours:
        palette.add((component(rng), component(rng), component(rng)))
    return sorted(palette)


def picture_of(rng, width, height, palette):
    image = Image.new("RGB", (width, height))
    image.putdata([rng.choice(palette) for _ in range(width * height)])
    return image


def random_picture(rng, width, height, colours):
    return picture_of(rng, width, height, random_palette(rng, colours))


# How rows end: a run of so many pixels (1 is a literal), or "after run", a literal of 128
# pixels after a run; the ends that matter to the pad byte of odd-width PBM rows.
ROW_ENDINGS = [1, 2, 3, 5, 127, 128, 129, 200, "after run"]


def _changing(rng, palette, count, first_not):
    """count colours, no two neighbours equal, the first different from first_not."""
    out = []
    for _ in range(count):
        previous = out[-1] if out else first_not
        out.append(rng.choice([c for c in palette if c != previous]))
    return out


def _row(rng, palette, width, ending):
    if ending == "after run" and width > 128:
        run_colour = rng.choice(palette)
        return [run_colour] * (width - 128) + _changing(rng, palette, 128, run_colour)
    length = min(1 if ending == "after run" else ending, width)
    head = _changing(rng, palette, width - length, None)
    tail = _changing(rng, palette, 1, head[-1] if head else None)
    return head + tail * length


def row_end_picture(rng, width, height, colours, palette=None):
    """Each row ends in the next of ROW_ENDINGS."""
    palette = palette or random_palette(rng, colours)
    image = Image.new("RGB", (width, height))
    pixels = []
    for y in range(height):
        pixels += _row(rng, palette, width, ROW_ENDINGS[y % len(ROW_ENDINGS)])
    image.putdata(pixels)
    return image


def random_mask(rng, width, height):
    mask = Image.new("L", (width, height))
    mask.putdata([rng.choice([0, 255]) for _ in range(width * height)])
    return mask


def run(args, **kwargs):
    return subprocess.run(args, check=True, capture_output=True, **kwargs)


def rgb_of_ppm(path):
    with Image.open(path) as image:
        return image.convert("RGB").tobytes()


def workdir():
    return tempfile.TemporaryDirectory(prefix="qp_iff_interop_")


class Failures:
    def __init__(self):
        self.failed = []

    def check(self, ok, what):
        if not ok:
            self.failed.append(what)
            print("FAIL", what)

    def finish(self, count):
        print(f"{count - len(self.failed)} of {count} cases passed")
        sys.exit(1 if self.failed else 0)
