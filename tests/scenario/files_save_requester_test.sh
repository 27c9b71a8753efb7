#!/bin/bash
# The save requester's name rules, read back from the shots: a name with a space, one of
# the characters DOS refuses, a leading dot, or nothing at all gives "Not an acceptable" /
# "MS-DOS filename." and the requester stays; a 12-letter name is cut to 8 letters and a
# typed extension gives way to the format's; an existing file asks "Replace contents of"
# (cANCEl keeps the requester, OK replaces it); a directory of that name and a read-only
# file are refused with their alerts. The PCX button saves a PCX file; in 256 colours the
# oLd button saves ILBM instead of PBM and is remembered in the preferences.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/requesters.sh"
source "$(dirname "$0")/files.sh"
set -e

clear='key Backspace\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\n'
not_acceptable='Not an acceptable\nMS-DOS filename.\n[OK]\n'
passed=0

# Refusals, one after another in one requester; after each, OK and the field cleared.
# (Backslashes doubled for printf; the empty name is the cleared field.)
refused=("my cat" "a*b" "a+b" "a,b" "a/b" "a:b" "a;b" "a<b" "a>b" "a=b" "a?b" "a[b" "a]b" 'a\\b' 'a`b' "a|b" 'a"b' ".cat" "")
script="key S\nwait 1\n"
for i in "${!refused[@]}"; do
  typed=$([ -n "${refused[$i]}" ] && printf 'type %s\\n' "${refused[$i]}" || true)
  script+="${clear}${typed}key Enter\nwait 1\n${corner}shot refused$i.png\nkey Enter\nwait 1\n"
done
session refusals "${script}shot still.png\nkey Esc\nwait 1\nkey Q\n" k
printed_nothing
for i in "${!refused[@]}"; do
  shows "'${refused[$i]}'" "refused$i.png" "$not_acceptable"
  passed=$((passed + 1))
done
[ -z "$(ls "$WORK/refusals" | grep -v png)" ] || fail "a refused name was saved: $(ls)"
shows "the requester after the refusals" still.png "$(cat <<'TEXT'
A:
B:
C:
D:
E:
F:
Mavrin(.LBM)
PCX
c:\\
fILe nAMe:
[oPEn]
[cANCEl]
[SAVe]
TEXT
)\n"

# Names made DOS names: cut to 8, the format's extension; each save through Save As.
save_as=$(menu k 640 2 5)
session names "key S\nwait 1\ntype abcdefghijkl\nkey Enter\nwait 1\n${save_as}wait 1\n${clear}type dog.pcx\nkey Enter\nwait 1\nkey Q\n" k
printed_nothing
[ "$(ls "$WORK/names" | sort | tr '\n' ' ')" = "abcdefgh.lbm dog.lbm " ] || fail "names: saved $(ls "$WORK/names")"
head -c 4 "$WORK/names/dog.lbm" | grep -q FORM || fail "dog.lbm is no IFF file"
passed=$((passed + 1))

# An existing file: the question, cANCEl back to the requester, OK replaces the file.
mkdir -p "$WORK/replace"
printf 'old contents' >"$WORK/replace/cat.lbm"
session replace "key S\nwait 1\ntype cat\nkey Enter\nwait 1\n${corner}shot question.png\nkey Esc\nwait 1\nshot back.png\nkey Enter\nwait 1\nshot again.png\nkey Enter\nwait 1\nkey Q\n" k
shows "replace" question.png 'Replace contents of\ncat.lbm?\n[cANCEl]\n[OK]\n'
shows "replace, asked again" again.png 'Replace contents of\ncat.lbm?\n[cANCEl]\n[OK]\n'
has_text "$WORK/replace/back.png" SAVe ||
  fail "cANCEl did not go back to the save requester"
head -c 4 "$WORK/replace/cat.lbm" | grep -q FORM || fail "OK did not replace cat.lbm"
[ ! -e "$WORK/replace/old_bkup.lbm" ] || cmp -s "$WORK/replace/old_bkup.lbm" <(printf 'old contents') ||
  fail "the backup is not the old file"
passed=$((passed + 2))

# A directory and a read-only file of the name are refused, and stay as they were.
mkdir -p "$WORK/protected/box.lbm"
printf 'read only' >"$WORK/protected/ro.lbm"
chmod a-w "$WORK/protected/ro.lbm"
session protected "key S\nwait 1\ntype box\nkey Enter\nwait 1\n${corner}shot directory.png\nkey Enter\nwait 1\n${clear}type ro\nkey Enter\nwait 1\n${corner}shot readonly.png\nkey Enter\nwait 1\nkey Esc\nkey Q\n" k
shows "directory" directory.png "Can't replace directory.\n[OK]\n"
shows "read-only" readonly.png "File is write-protected.\n[OK]\n"
[ -d "$WORK/protected/box.lbm" ] && [ "$(cat "$WORK/protected/ro.lbm")" = "read only" ] ||
  fail "a refused name was written"
passed=$((passed + 2))

# The PCX button in k; the oLd button in f, remembered in the preferences.
session probe_k "key S\nwait 1\n${corner}shot probe.png\nkey Esc\nkey Q\n" k
pcx=$(where "$WORK/probe_k/probe.png" PCX)
session pcx "key S\nwait 1\nclick $pcx\ntype dog\nkey Enter\nwait 1\nkey Q\n" k
[ "$(head -c 1 "$WORK/pcx/dog.pcx" | od -An -tu1 | tr -d ' ')" = 10 ] || fail "dog.pcx is no PCX file: $(ls "$WORK/pcx")"
passed=$((passed + 1))
session probe_f "key S\nwait 1\nmove 319 199\nwait 1\nshot probe.png\nkey Esc\nkey Q\n" f
old=$(where "$WORK/probe_f/probe.png" oLd)
session older "key S\nwait 1\nclick $old\ntype old\nkey Enter\nwait 1\nkey S\nwait 1\nkey Esc\nkey Q\n" f
[ "$(head -c 12 "$WORK/older/old.lbm" | tail -c 4)" = ILBM ] || fail "oLd did not save ILBM"
[ -f "$WORK/older/quol-pnt" ] || fail "the choice was not remembered"
session older "$(menu f 320 2 5)wait 1\ntype new\nkey Enter\nwait 1\nkey Q\n" f
[ "$(head -c 12 "$WORK/older/new.lbm" | tail -c 4)" = ILBM ] || fail "the next run forgot oLd"
session plain_f "key S\nwait 1\ntype pbm\nkey Enter\nwait 1\nkey Q\n" f
[ "$(head -c 12 "$WORK/plain_f/pbm.lbm" | tail -c 4)" = "PBM " ] || fail "256 colours are PBM by default"
passed=$((passed + 2))
echo "$passed passed, 0 failed"
