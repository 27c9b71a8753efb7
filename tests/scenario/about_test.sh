#!/bin/bash
# The about requester through the "?" menu in format k: it opens over the page view with
# the program's name, and Enter (its OK) closes it, leaving the screen as before.
source "$(dirname "$0")/common.sh"
set -e
session about 'move 30 24\nwait 1\nshot base.png\nmove 10 8\ndown\nwait 1\nmove 30 24\nwait 1\nup\nwait 2\nshot about.png\nkey Enter\nwait 1\nshot after.png\nkey Q\n' k
printed_nothing
message=$("$PYTHON" - <<'PY' 2>&1
from PIL import Image, ImageChops
base, about, after = (Image.open(f).convert("RGB") for f in ("base.png", "about.png", "after.png"))
# Around the view's middle, away from the pointer and the highlighted "?" title.
middle = (60, 100, 540, 400)
box = ImageChops.difference(base.crop(middle), about.crop(middle)).getbbox()
assert box and box[0] > 40 and box[2] < 440 and box[1] > 40, f"the requester is not in the view's middle: {box}"
assert ImageChops.difference(base, after).getbbox() is None, "the screen is not as before"
PY
) || fail "$message"
echo "1 passed, 0 failed"
