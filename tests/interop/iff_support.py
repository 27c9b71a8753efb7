# Shared by the IFF interop tests: random pictures whose colours survive the program's
# 6-bit palette rounding (components 0 or 4k + 3), netpbm files, and running tools.
import os
import random
import subprocess
import sys
import tempfile

from PIL import Image

BUILD = os.environ.get("QP_BUILD", os.path.join(os.path.dirname(__file__), "..", "..", "build"))
IFFCONV = os.path.join(BUILD, "interop", "iffconv")


def component(rng):
    return rng.choice([0] + [4 * k + 3 for k in range(1, 64)])


def random_picture(rng, width, height, colours):
    palette = set()
    while len(palette) < colours:
        palette.add((component(rng), component(rng), component(rng)))
    palette = sorted(palette)
    image = Image.new("RGB", (width, height))
    image.putdata([rng.choice(palette) for _ in range(width * height)])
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
