#!/bin/bash
# A real print queue: the test starts its own CUPS daemon in a temporary directory with a
# PDF printer (printer-driver-cups-pdf), the program prints the test picture through
# --lpt1 '|lp -d qptest' with the PostScript module, and the PDF that arrives, turned into
# an image with pdftoppm, shows the program's dots. The daemon runs in a mount namespace
# of its own, where the PDF printer's configuration directory is the test's, so nothing of
# the machine's own CUPS set-up is read or written.
source "$(dirname "$0")/common.sh"
set -e
source "$(dirname "$0")/printing.sh"

for tool in cupsd lpadmin lp pdftoppm gs unshare; do
  command -v "$tool" >/dev/null || [ -x "/usr/sbin/$tool" ] || { echo "$tool is not installed: skipped"; exit 77; }
done
[ -x /usr/lib/cups/backend/cups-pdf ] || { echo "the cups-pdf backend is not installed: skipped"; exit 77; }
[ "$(id -u)" = 0 ] || { echo "the PDF printer's backend runs only under a root daemon: skipped"; exit 77; }
unshare --mount --propagation private true 2>/dev/null ||
  { echo "no mount namespace can be made here: skipped"; exit 77; }

CUPS="$WORK/cups"
mkdir -p "$CUPS"/{root,etc,spool,tmp,state,cache,log,out,pdfspool}
chmod 755 "$WORK" "$CUPS" "$CUPS"/*
chmod 1777 "$CUPS/tmp" "$CUPS/out" "$CUPS/pdfspool"
cat >"$CUPS/root/cupsd.conf" <<CONF
Listen $CUPS/cups.sock
LogLevel info
Browsing Off
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
CONF
cat >"$CUPS/root/cups-files.conf" <<CONF
ServerRoot $CUPS/root
RequestRoot $CUPS/spool
TempDir $CUPS/tmp
StateDir $CUPS/state
CacheDir $CUPS/cache
AccessLog $CUPS/log/access_log
ErrorLog $CUPS/log/error_log
PageLog $CUPS/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
DocumentRoot /usr/share/cups/doc-root
Sandboxing Relaxed
SystemGroup root
CONF
# The PDF printer reads this as /etc/cups/cups-pdf.conf inside the daemon's namespace.
cat >"$CUPS/etc/cups-pdf.conf" <<CONF
Out $CUPS/out
Spool $CUPS/pdfspool
Log $CUPS/log
Grp root
AnonUMask 0000
UserUMask 0000
CONF

# shellcheck disable=SC2016
unshare --mount --propagation private sh -c 'mount --bind "$1" /etc/cups && exec /usr/sbin/cupsd -f -c "$2" -s "$3"' \
  sh "$CUPS/etc" "$CUPS/root/cupsd.conf" "$CUPS/root/cups-files.conf" >"$CUPS/log/daemon" 2>&1 &
daemon=$!
trap 'kill $daemon 2>/dev/null; wait $daemon 2>/dev/null; rm -rf "$WORK"' EXIT
for _ in $(seq 100); do
  [ -S "$CUPS/cups.sock" ] && break
  kill -0 $daemon 2>/dev/null || fail "cupsd did not start: $(cat "$CUPS/log/daemon")"
  sleep 0.1
done
[ -S "$CUPS/cups.sock" ] || fail "cupsd did not listen"
export CUPS_SERVER="$CUPS/cups.sock"
lpadmin -p qptest -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>"$CUPS/log/lpadmin" ||
  fail "lpadmin: $(cat "$CUPS/log/lpadmin")"

# The same print as the PostScript test's exact one.
printer_files queue
test_picture queue
options="${OPT_PORTRAIT}${OPT_TOP_LEFT}${OPT_DOTS}$(opt_width 800)$(opt_height 0)"
session queue "$(choose_printer G)${PRINT_ITEM}${options}${OPT_PRINT}" --lpt1 '|lp -d qptest' -f pic.lbm h

pdf=""
for _ in $(seq 600); do
  pdf=$(find "$CUPS/out" -name '*.pdf' | head -n 1)
  [ -n "$pdf" ] && ! lpstat -o qptest 2>/dev/null | grep -q . && break
  sleep 0.1
done
[ -n "$pdf" ] || fail "no PDF arrived: $(tail -n 5 "$CUPS/log/error_log")"
[ "$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')" = 1 ] || fail "the PDF has more than one page"
# At four pixels a dot, each dot read at its centre: a renderer's rounding of an image's
# edges to whole pixels cannot move a centre. The print lies 75 dots in from the corner.
pdftoppm -r 1200 -gray -x 292 -y 292 -W 3216 -H 2416 "$pdf" "$WORK/queue/page" 2>"$WORK/pdftoppm" ||
  fail "pdftoppm: $(cat "$WORK/pdftoppm")"
"$PYTHON" "$PRINT_DOTS" render "$WORK/queue"/page-1.pgm 75 75 800 600 4 292 292 || fail "the PDF's dots"
echo "1 passed, 0 failed"
