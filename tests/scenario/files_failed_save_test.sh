#!/bin/bash
# A save never loses the picture that was there. With the backup on (the default) saving
# over CAT.LBM leaves the old file as old_bkup.lbm and DOG.PCX as old_bkup.pcx; with it off
# ("bACKUp pICt" in the preferences menu) the file is replaced and no backup made. A save
# into a read-only directory shows "cAN't sAVe fILe:" / "dISk iS wRITE-PROTECTEd." and
# changes nothing there; on a full drive (--drive-kb) the failing write shows its message
# and the old picture survives: as old_bkup.lbm with the backup on, under its own name with
# it off; over a read-only file with the backup off the save fails and the file stays. No
# failed save leaves a partial or scratch file behind.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/pictures.sh"
source "$(dirname "$0")/requesters.sh"
source "$(dirname "$0")/files.sh"
set -e

backup_off=$(menu k 640 8 7)
# S asks "Save latest changes" of a picture with a name; Enter is its OK.
save="key S\nwait 1\nkey Enter\nwait 1\n"
passed=0

# picture DIR NAME: a 640 x 480 picture of 16 colours as DIR/NAME, and a copy to compare.
picture() {
  make_picture "$WORK/pictures" 640 480 16
  mkdir -p "$1"
  cp "$WORK/pictures/pic.lbm" "$1/$2"
  cp "$WORK/pictures/pic.lbm" "$WORK/old.lbm"
}

# nothing_left DIR FILES: DIR holds exactly FILES (host names, any case), besides shots.
holds() {
  local got
  got=$(ls "$1" | grep -v '\.png$' | tr 'A-Z' 'a-z' | sort | tr '\n' ' ')
  [ "$got" = "$2 " ] || fail "$(basename "$1"): holds '$got', expected '$2 '"
}

same_file() {
  cmp -s "$1" "$2" || fail "$(basename "$(dirname "$1")"): $(basename "$1") is not the old picture"
}

# The backup rule, on: the old file under old_bkup and the extension kept.
picture "$WORK/backup" CAT.LBM
session backup "${stroke}${save}key Q\n" k -f CAT.LBM
printed_nothing
holds "$WORK/backup" "cat.lbm old_bkup.lbm"
same_file "$WORK/backup/old_bkup.lbm" "$WORK/old.lbm"
cmp -s "$WORK/backup/"[cC][aA][tT].[lL][bB][mM] "$WORK/old.lbm" && fail "backup: CAT.LBM was not saved"
passed=$((passed + 1))
mkdir -p "$WORK/backup_pcx"
session backup_pcx "${stroke}key S\nwait 1\ntype dog\nkey Enter\nwait 1\nkey Q\n" k
cp "$WORK/backup_pcx/dog.lbm" "$WORK/backup_pcx/DOG.PCX"
rm "$WORK/backup_pcx/dog.lbm"
cp "$WORK/backup_pcx/DOG.PCX" "$WORK/old.pcx"
session backup_pcx "${stroke}${save}key Q\n" k -f DOG.PCX
holds "$WORK/backup_pcx" "dog.pcx old_bkup.pcx"
same_file "$WORK/backup_pcx/old_bkup.pcx" "$WORK/old.pcx"
passed=$((passed + 1))

# The backup off: replaced in place, nothing else.
picture "$WORK/nobackup" CAT.LBM
session nobackup "${backup_off}${stroke}${save}key Q\n" k -f CAT.LBM
holds "$WORK/nobackup" "cat.lbm quol-pnt"
cmp -s "$WORK/nobackup/CAT.LBM" "$WORK/old.lbm" && fail "nobackup: CAT.LBM was not saved"
passed=$((passed + 1))

# A read-only directory: the create fails as write-protected.
picture "$WORK/readonly_dir" cat.lbm
chmod a-w "$WORK/readonly_dir"
session readonly_dir "${stroke}${save}${corner}shot alert.png\nkey Enter\nwait 1\nkey Q\nwait 1\nkey d\n" k -f cat.lbm
chmod u+w "$WORK/readonly_dir"
shows "read-only directory" "$WORK/readonly_dir/alert.png" "cAN't sAVe fILe:\ndISk iS wRITE-PROTECTEd.\n[OK]\n"
holds "$WORK/readonly_dir" "cat.lbm"
same_file "$WORK/readonly_dir/cat.lbm" "$WORK/old.lbm"
passed=$((passed + 1))

# A full drive: 8 KB free for the new file. With the backup on the old picture is the
# backup; with it off it keeps its name.
full_drive() {
  session "$1" "$2${stroke}${save}${corner}shot alert.png\nkey Enter\nwait 1\nkey Q\nwait 1\nkey d\n" --drive-kb C=8 k -f cat.lbm
  shows "full drive ($1)" "$WORK/$1/alert.png" "cAN't sAVe fILe:\nI/O eRROr.\n[OK]\n"
}
picture "$WORK/full_backup" cat.lbm
full_drive full_backup ""
holds "$WORK/full_backup" "old_bkup.lbm"
same_file "$WORK/full_backup/old_bkup.lbm" "$WORK/old.lbm"
passed=$((passed + 1))
picture "$WORK/full" cat.lbm
full_drive full "$backup_off"
holds "$WORK/full" "cat.lbm quol-pnt"
same_file "$WORK/full/cat.lbm" "$WORK/old.lbm"
passed=$((passed + 1))

# A read-only file with the backup off: written under the scratch name, refused the name.
picture "$WORK/readonly_file" cat.lbm
chmod a-w "$WORK/readonly_file/cat.lbm"
session readonly_file "${backup_off}${stroke}${save}${corner}shot alert.png\nkey Enter\nwait 1\nkey Q\nwait 1\nkey d\n" k -f cat.lbm
shows "read-only file" "$WORK/readonly_file/alert.png" "cAN't sAVe fILe:\nI/O eRROr.\n[OK]\n"
holds "$WORK/readonly_file" "cat.lbm quol-pnt"
same_file "$WORK/readonly_file/cat.lbm" "$WORK/old.lbm"
passed=$((passed + 1))
echo "$passed passed, 0 failed"
