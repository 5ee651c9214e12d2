#!/usr/bin/env bash
# End to end: print a class set of word searches through a real CUPS queue
# (a private cupsd with the cups-pdf backend) and check the printed file.
# Exit 77 tells ctest the test was skipped, with the reason on stdout.
set -u
cli=${1:?path to lexiforge-cli}
wordlist=${2:?word list file}
apptests=${3:-}  # the window tests: the print dialogue on the same queue

skip() { echo "SKIPPED: $*"; exit 77; }
[ "$(id -u)" -eq 0 ] || skip "a private cupsd with the cups-pdf backend needs root"
[ -x /usr/sbin/cupsd ] || skip "cupsd is not installed"
[ -x /usr/lib/cups/backend/cups-pdf ] || skip "the cups-pdf backend is not installed"
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -f "$ppd" ] || skip "the cups-pdf driver file is missing"

work=$(mktemp -d /tmp/lexi-cups.XXXXXX)
cupsd_pid=""
queue="LexiTest$$"
home=$(getent passwd "$(id -un)" | cut -d: -f6)
outdir="$home/PDF"
before=$(ls "$outdir" 2>/dev/null | sort)
cleanup() {
  [ -n "$cupsd_pid" ] && kill "$cupsd_pid" 2>/dev/null && wait "$cupsd_pid" 2>/dev/null
  for f in $(comm -13 <(echo "$before") <(ls "$outdir" 2>/dev/null | sort)); do
    rm -f "$outdir/$f"
  done
  rm -rf "$work"
}
trap cleanup EXIT
[ -n "${LEXI_KEEP:-}" ] && trap - EXIT
fail() { echo "FAILED: $*"; [ -f "$work/log/error_log" ] && tail -n 30 "$work/log/error_log"; exit 1; }

mkdir -p "$work"/{root,spool,cache,state,log}
# The filters run as lp and must reach the spool files.
chmod 755 "$work"
cat > "$work/root/cups-files.conf" <<CONF
ServerRoot $work/root
RequestRoot $work/spool
CacheDir $work/cache
StateDir $work/state
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
User lp
Group lp
CONF
cat > "$work/root/cupsd.conf" <<CONF
Listen $work/cups.sock
LogLevel info
WebInterface No
Browsing No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF

/usr/sbin/cupsd -f -c "$work/root/cupsd.conf" -s "$work/root/cups-files.conf" \
  >"$work/log/stdout" 2>&1 &
cupsd_pid=$!
export CUPS_SERVER="$work/cups.sock"
for _ in $(seq 1 50); do
  lpstat -r >/dev/null 2>&1 && break
  sleep 0.2
done
lpstat -r >/dev/null 2>&1 || skip "cupsd could not start here: $(cat "$work/log/stdout")"

lpadmin -p "$queue" -E -v cups-pdf:/ -P "$ppd" >/dev/null 2>&1 \
  || fail "could not create the queue"

# A queue that does not exist is refused with one message and no job.
if msg=$("$cli" print "$wordlist" --activity search-words --printer NoSuchQueue 2>&1); then
  fail "printing to a missing queue succeeded: $msg"
fi
[ "$(echo "$msg" | wc -l)" -eq 1 ] || fail "expected one message, got: $msg"

# Three fresh word searches with clues, teacher keys left out.
"$cli" print "$wordlist" --activity search-clues --printer "$queue" --multiple --forms 3 \
  --form student --seed 11 || fail "lexiforge-cli print failed"

printed=""
for _ in $(seq 1 150); do
  printed=$(comm -13 <(echo "$before") <(ls "$outdir" 2>/dev/null | sort) | grep '\.pdf$' | head -n 1)
  [ -n "$printed" ] && [ -z "$(lpstat -o "$queue" 2>/dev/null)" ] && break
  sleep 0.2
done
[ -n "$printed" ] || fail "cups-pdf wrote no file into $outdir"
file="$outdir/$printed"

pages=$(pdfinfo "$file" 2>/dev/null | awk '/^Pages:/ {print $2}')
[ "$pages" = 3 ] || fail "expected 3 printed pages, got '$pages'"
# The printer's fonts come back without text mapping, so look for ink.
for p in 1 2 3; do
  pdftoppm -r 20 -gray -singlefile -f "$p" -l "$p" "$file" "$work/page" 2>/dev/null
  dark=$(od -An -tu1 -v "$work/page.pgm" 2>/dev/null | tr -s ' ' '\n' | awk '$1 != "" && $1 < 128' | wc -l)
  [ "$dark" -gt 300 ] || fail "printed page $p is blank ($dark dark pixels)"
done
echo "printed 3 pages to $queue: $printed"

# The window's print dialogue on the same queue: page 2 of a longer quiz, alone.
if [ -n "$apptests" ]; then
  before_app=$(ls "$outdir" 2>/dev/null | sort)
  LEXI_CUPS_QUEUE="$queue" "$apptests" --gtest_filter=EverydayTest.CupsQueueThroughThePrintDialogue \
    >"$work/log/app" 2>&1 || { cat "$work/log/app"; fail "the window's print failed"; }
  grep -q "1 test, listed below" "$work/log/app" && grep -q SKIPPED "$work/log/app" \
    && fail "the window's print test was skipped"
  printed=""
  for _ in $(seq 1 150); do
    printed=$(comm -13 <(echo "$before_app") <(ls "$outdir" 2>/dev/null | sort) | grep '\.pdf$' | head -n 1)
    [ -n "$printed" ] && [ -z "$(lpstat -o "$queue" 2>/dev/null)" ] && break
    sleep 0.2
  done
  [ -n "$printed" ] || fail "the print dialogue's job wrote no file"
  pages=$(pdfinfo "$outdir/$printed" 2>/dev/null | awk '/^Pages:/ {print $2}')
  [ "$pages" = 1 ] || fail "expected page 2 alone from the print dialogue, got $pages pages"
  echo "printed page 2 alone through the print dialogue: $printed"
fi
exit 0
