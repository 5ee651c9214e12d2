#!/usr/bin/env bash
# Each print style on a word search and a matching quiz exported as PDF:
# Standard stays in the list's own font below large print, Large print
# has no text under 18 points, Dyslexia-friendly embeds OpenDyslexic, and
# lower-case letters set the grid in lower case (with any style). No style
# loses a word or number of the Standard pages.
# Usage: print_styles_test.sh LEXIFORGE_CLI WORD_LIST
set -u
cli=$1
list=$2
for tool in pdffonts pdftotext; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
: >"$work/empty.ini"
failed=0
fail() { echo "FAIL: $*"; failed=1; }

export_pdf() {  # NAME ACTIVITY KEY=VALUE...
  local name=$1 activity=$2
  shift 2
  local sets=()
  for s in "$@"; do sets+=(--set "$s"); done
  "$cli" export "$list" --activity "$activity" --format pdf --seed 11 --form both \
    --settings "$work/empty.ini" --output "$work/$name" "${sets[@]}" >"$work/$name.names" ||
    { fail "$name: export failed"; return 1; }
  head -n 1 "$work/$name.names"
}

# The smallest and largest word height on the pages, in points.
heights() {
  pdftotext -bbox "$1" - | awk -F'"' '/<word / { h = $8 - $4; if (min == "" || h < min) min = h;
    if (h > max) max = h } END { printf "%.2f %.2f\n", min, max }'
}

# Every word and number on the pages, whatever its case.
words() {
  pdftotext "$1" - | grep -oE '[[:alnum:]]+' | tr '[:lower:]' '[:upper:]' | sort -u
}

# Grid rows: lines of single letters between blanks.
grid_rows() {
  pdftotext -layout "$1" - | grep -E '^ *[[:alpha:]]( +[[:alpha:]]){9,} *$'
}

for activity in search-words matching; do
  standard=$(export_pdf "standard-$activity" "$activity" PrintStyle=0) || continue
  large=$(export_pdf "large-$activity" "$activity" PrintStyle=1) || continue
  dyslexia=$(export_pdf "dyslexia-$activity" "$activity" PrintStyle=2) || continue

  # A larger style takes more pages, but loses nothing.
  for styled in "$large" "$dyslexia"; do
    lost=$(comm -23 <(words "$standard") <(words "$styled") | tr '\n' ' ')
    [ -z "$lost" ] || fail "$activity $(basename "$styled"): lost $lost"
  done

  read -r min max < <(heights "$standard")
  awk -v m="$max" 'BEGIN { exit !(m < 18) }' || fail "$activity Standard: text $max pt high"
  pdffonts "$standard" | grep -q OpenDyslexic && fail "$activity Standard: OpenDyslexic used"

  read -r min max < <(heights "$large")
  awk -v m="$min" 'BEGIN { exit !(m >= 18) }' || fail "$activity Large print: text $min pt high"

  pdffonts "$dyslexia" | awk '/OpenDyslexic/ && $(NF-4) == "yes" { found = 1 } END { exit !found }' ||
    fail "$activity Dyslexia-friendly: OpenDyslexic not embedded: $(pdffonts "$dyslexia")"
  pdffonts "$dyslexia" | tail -n +3 | grep -v OpenDyslexic | grep -q . &&
    fail "$activity Dyslexia-friendly: another font: $(pdffonts "$dyslexia")"
done

# Lower-case letters, alone and with each style: the same grid, in lower case.
upper=$(export_pdf upper search-words) || exit 1
grid_rows "$upper" | grep -q '[[:upper:]]' || fail "Standard grid not in capitals"
for style in 0 1 2; do
  lower=$(export_pdf "lower-$style" search-words PrintStyle=$style LowerCaseLetters=1) || continue
  rows=$(grid_rows "$lower")
  [ -n "$rows" ] || fail "style $style lower case: no grid found"
  grep -q '[[:upper:]]' <<<"$rows" && fail "style $style lower case: capitals in the grid"
  lost=$(comm -23 <(words "$upper") <(words "$lower") | tr '\n' ' ')
  [ -z "$lost" ] || fail "style $style lower case: lost $lost"
  if [ "$style" = 0 ]; then
    # Same seed, same puzzle: only the case differs.
    [ "$(grid_rows "$upper" | tr '[:upper:]' '[:lower:]' | tr -s ' ')" = "$(tr -s ' ' <<<"$rows")" ] ||
      fail "lower case changed the grid's letters"
  fi
done

# A value out of range is refused, not taken as Standard.
if "$cli" export "$list" --activity matching --format pdf --settings "$work/empty.ini" \
    --output "$work/bad" --set PrintStyle=3 2>/dev/null; then
  fail "PrintStyle=3 accepted"
fi
exit $failed
