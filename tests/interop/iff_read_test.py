#!/usr/bin/python3
# Pictures written by netpbm's ppmtoilbm (2, 4, 16 and 256 colours, odd widths, with and
# without compression) are read pixel-exactly by the program, in the layout that fits
# them and in larger ones.
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from iff_support import Failures, IFFCONV, random_picture, rgb_of_ppm, run, workdir

WIDTHS = [1, 15, 17, 319, 641]
HEIGHT = 5
# colours, planes, extra layouts to read them in (bits per pixel, planes)
KINDS = [
    (2, 1, [(1, 4), (8, 1)]),
    (4, 2, [(1, 4), (8, 1)]),
    (16, 4, [(4, 1), (8, 1)]),
    (256, 8, []),
]


def main():
    rng = random.Random(7)
    failures = Failures()
    count = 0
    with workdir() as tmp:
        for colours, planes, layouts in KINDS:
            for width in WIDTHS:
                picture = random_picture(rng, width, HEIGHT, min(colours, width * HEIGHT))
                source = os.path.join(tmp, "in.ppm")
                picture.save(source)
                for compress in (True, False):
                    lbm = os.path.join(tmp, "in.lbm")
                    args = ["ppmtoilbm", "-maxplanes", str(planes)]
                    if not compress:
                        args.append("-nocompress")
                    with open(lbm, "wb") as out:
                        out.write(run(args + [source]).stdout)
                    for layout in [None] + layouts:
                        count += 1
                        got = os.path.join(tmp, "out.ppm")
                        extra = [str(layout[0]), str(layout[1])] if layout else []
                        what = f"{colours} colours, width {width}, compress {compress}, layout {layout}"
                        try:
                            run([IFFCONV, "toppm", lbm, got] + extra)
                        except Exception as error:  # noqa: BLE001 - reported as a failed case
                            failures.check(False, f"{what}: {error}")
                            continue
                        failures.check(rgb_of_ppm(got) == picture.tobytes(), what)
    failures.finish(count)


if __name__ == "__main__":
    main()
