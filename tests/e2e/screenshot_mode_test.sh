#!/usr/bin/env bash
# lexiforge --screenshot FOLDER with a fresh configuration: every picture is
# saved and the program ends by itself.
set -u
app=${1:?path to lexiforge}
expected=${2:?number of pictures}

work=$(mktemp -d /tmp/lexi-screenshots.XXXXXX)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
mkdir -p "$HOME"

timeout 90 "$app" --screenshot "$work/pictures" >"$work/log" 2>&1
code=$?
if [ $code -eq 124 ]; then
  echo "FAIL: the program did not end within 90 seconds"
  exit 1
fi
saved=$(find "$work/pictures" -name '*.png' -size +0 2>/dev/null | wc -l)
echo "exit $code, $saved pictures"
[ $code -eq 0 ] && [ "$saved" -eq "$expected" ]
