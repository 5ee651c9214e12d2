#!/usr/bin/env bash
# As an ordinary user: Save (convert), and every export refuse a file the
# user may not write, a read-only one of their own or another user's in
# their own folder, with "<path> is read-only"; nothing is written.
# Root may write any file, so the commands run as nobody (setpriv).
# Exit 77 tells ctest the test was skipped, with the reason on stdout.
set -u
cli=${1:?path to lexiforge-cli}

skip() { echo "SKIPPED: $*"; exit 77; }
[ "$(id -u)" -eq 0 ] || skip "running as another user needs root"
command -v setpriv >/dev/null || skip "setpriv is not installed"
user=65534

work=$(mktemp -d /tmp/lexi-readonly.XXXXXX)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
# The program where the user can reach it: the build folder may not be.
cp "$cli" "$work/lexiforge-cli"
mkdir -p "$work/home" "$work/out"
chown "$user:$user" "$work/home" "$work/out"
printf 'Animals\r\ncat,a pet\r\ndog,a friend\r\ncow,gives milk\r\n' >"$work/animals.wlc"
chmod 644 "$work/animals.wlc"

failures=0
as_user() {
  setpriv --reuid=$user --regid=$user --clear-groups \
    env HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" QT_QPA_PLATFORM=offscreen \
    "$work/lexiforge-cli" "$@"
}
# check FILE OWNER ARGS...: FILE (old bytes, mode 444 when the user owns it,
# else another user's 644) is refused by the command.
check() {
  local file=$1 owner=$2
  shift 2
  rm -rf "$work/out"/* "$work/out"/.[!.]* 2>/dev/null
  echo "old bytes" >"$file"
  if [ "$owner" = user ]; then chown "$user:$user" "$file"; chmod 444 "$file"; else chmod 644 "$file"; fi
  local err code
  err=$(as_user "$@" 2>&1 >/dev/null)
  code=$?
  if [ $code -eq 0 ] || [[ "$err" != *"$file is read-only"* ]]; then
    echo "FAIL ($owner's $file): exit $code, said: $err"
    failures=$((failures + 1))
  fi
  if [ "$(cat "$file")" != "old bytes" ]; then
    echo "FAIL ($owner's $file): the file was replaced"
    failures=$((failures + 1))
  fi
  local left
  left=$(ls -A "$work/out" | grep -v -x "$(basename "$file")")
  if [ -n "$left" ]; then
    echo "FAIL ($owner's $file): files were left: $left"
    failures=$((failures + 1))
  fi
}

out=$work/out
for owner in user other; do
  check "$out/list.wlc" $owner convert "$work/animals.wlc" "$out/list.wlc"
  check "$out/list.WL" $owner convert "$work/animals.wlc" "$out/list.wl"
  check "$out/list.htm" $owner convert "$work/animals.wlc" "$out/list.htm"
  for format in txt json pdf bmp jpg; do
    # One PDF holds every form; the other files are named by theirs.
    name=$out/quiz-MA-S.$format
    [ $format = pdf ] && name=$out/quiz-MA.pdf
    check "$name" $owner export "$work/animals.wlc" --activity matching --format $format \
      --form student --output "$out/quiz" --seed 1
  done
  check "$out/list-WL.pdf" $owner export "$work/animals.wlc" --word-list --format pdf \
    --output "$out/list"
done

# And a file the user may write is written.
rm -rf "$out"/*
echo "old bytes" >"$out/list.wlc"
chown "$user:$user" "$out/list.wlc"
if ! as_user convert "$work/animals.wlc" "$out/list.wlc" >/dev/null ||
  ! grep -q "cat" "$out/list.wlc"; then
  echo "FAIL: a writable file was not written"
  failures=$((failures + 1))
fi

[ $failures -eq 0 ] && echo "every read-only target was refused"
[ $failures -eq 0 ]
