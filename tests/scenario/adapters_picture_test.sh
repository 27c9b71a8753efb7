#!/bin/bash
# Every screen format a to w (the unlisted n too) starts on the adapter it was made for
# and shows the picture named with -f pixel for pixel in its page view: pictures of the
# format's size in colours its hardware shows exactly (the CGA's two palettes, the 16
# standard colours of the EGA's 200-line modes and the Tandy, 16 of the EGA's 64, colours
# of the 6-bit DAC; the Hercules, the CGA's 2-colour mode and the Amstrad show fixed
# colours). The CGA's modes start on the EGA and VGA too. The Amstrad's 320 x 200 picture fills the left
# half of its 640 x 200 screen; the right half stays black.
source "$(dirname "$0")/common.sh"
set -e
command -v ppmtoilbm >/dev/null || { echo "ppmtoilbm is not installed: skipped"; exit 77; }
PICTURES="$QP_SOURCE/tests/scenario/adapter_pictures.py"
printf 'shot shot.png\nend\n' >"$WORK/script.txt"

passed=0
while read -r name letter video pw ph colours sw sh; do
  dir="$WORK/$name"
  mkdir -p "$dir"
  "$PYTHON" "$PICTURES" make "$dir" "$pw" "$ph" "$colours"
  ppmtoilbm -maxplanes 8 -map "$dir/map.ppm" "$dir/pic.ppm" >"$dir/pic.lbm" 2>"$WORK/ppmtoilbm" ||
    fail "$name: ppmtoilbm: $(cat "$WORK/ppmtoilbm")"
  cd "$dir"
  run "$QP_BUILD/quolpaint" --headless --video "$video" --script "$WORK/script.txt" "$letter" -f pic.lbm \
    >"$WORK/stdout"
  [ $status -eq 0 ] || fail "$name: status $status: $(cat "$WORK/stderr")"
  printed_nothing
  message=$("$PYTHON" "$PICTURES" check "$letter" shot.png . "$sw" "$sh" "$pw" "$ph" 2>&1) || fail "$name: $message"
  passed=$((passed + 1))
done <<'CASES'
a_cga a cga 320 200 000000,55FFFF,FF55FF,FFFFFF 320 200
a_cga_palette0 a cga 320 200 0000AA,55FF55,FF5555,FFFF55 320 200
a_ega a ega 320 200 0000AA,55FF55,FF5555,FFFF55 320 200
a_vga a vga 320 200 AA0000,55FFFF,FF55FF,FFFFFF 320 200
b_cga b cga 640 200 000000,FFFFFF 640 200
b_vga b vga 640 200 000000,FFFFFF 640 200
c_ega c ega 320 200 std16mix 320 200
d_ega d ega 640 200 std16mix 640 200
e_ega e ega 640 350 ega64:16 640 350
f_mcga f mcga 320 200 dac:256 320 200
g_mcga g mcga 640 480 dac:2 640 480
h_vga h vga 320 200 dac:16 320 200
i_vga i vga 640 200 dac:16 640 200
j_vga j vga 640 350 dac:16 640 350
k_vga k vga 640 480 dac:16 640 480
l_hercules l hercules 720 348 000000,AAAAAA 720 348
m_tandy m tandy 320 200 std16mix 320 200
n_tandy n tandy 640 200 std16mix 640 200
o_amstrad o amstrad 320 200 std16 640 200
p_vesa p vga-vesa 640 400 dac:256 640 400
q_vesa q vga-vesa 640 480 dac:256 640 480
r_vesa r vga-vesa 800 600 dac:2 800 600
s_vesa s vga-vesa 800 600 dac:16 800 600
t_vesa t vga-vesa 800 600 dac:256 800 600
u_vesa u vga-vesa 1024 768 dac:2 1024 768
v_vesa v vga-vesa 1024 768 dac:16 1024 768
w_vesa w vga-vesa 1024 768 dac:256 1024 768
CASES
echo "$passed passed, 0 failed"
