#!/usr/bin/env bash
# The table check must fail, naming the row, the language and the fault, on each fault put
# into an otherwise complete copy of some main-table rows: a language's text taken out, a
# placeholder or a line break lost, a character the language's font cannot draw.
#   tools/tables/fault-check.sh TABLE_LANGUAGES SOURCE_DIR RUNTIME_DIR WORK_DIR
set -euo pipefail
tool=$1
source=$2
runtime=$3
work=$4
list="$source/assets/tables/languages.txt"
# The languages the faults below are put into, required whatever the list says yet.
require=0,1,2,6,9,29
rm -rf "$work"
mkdir -p "$work/tables"

# Rows 2 (a line break), 3 and 604 (a placeholder), every language's cell given: the source's
# own, or the English where it has none yet.
complete() {
  awk -F'\t' -v OFS='\t' '$1 == 2 || $1 == 3 || $1 == 604 { for (i = 3; i <= 31; i++) if ($i == "") $i = $2; print }' \
    "$source/assets/tables/expensive.tsv" > "$work/tables/expensive.tsv"
}
complete
[ "$(wc -l < "$work/tables/expensive.tsv")" -eq 3 ] || { echo "fault-check.sh: rows 2, 3 and 604 not found" >&2; exit 1; }
if ! "$tool" --tables "$work/tables" --languages "$list" --runtime "$runtime" --require "$require" > "$work/out.txt" 2>&1; then
  echo "fault-check.sh: the complete rows do not pass:" >&2
  cat "$work/out.txt" >&2
  exit 1
fi

# row, field (language + 2), the cell put there, what the output must say
while IFS='|' read -r row field cell expected; do
  complete
  awk -F'\t' -v OFS='\t' -v row="$row" -v field="$field" -v cell="$cell" '$1 == row { $field = cell } { print }' \
    "$work/tables/expensive.tsv" > "$work/faulty.tsv"
  mv "$work/faulty.tsv" "$work/tables/expensive.tsv"
  if "$tool" --tables "$work/tables" --languages "$list" --runtime "$runtime" --require "$require" > "$work/out.txt" 2>&1; then
    echo "fault-check.sh: passed with row $row field $field set to '$cell'" >&2
    exit 1
  fi
  if ! grep -qF -- "$expected" "$work/out.txt"; then
    echo "fault-check.sh: row $row field $field set to '$cell' failed without saying: $expected" >&2
    cat "$work/out.txt" >&2
    exit 1
  fi
  grep -F -- "$expected" "$work/out.txt"
done <<'CASES'
3|11||expensive row 3 (line 2), Thai (9): no text
3|31||expensive row 3 (line 2), Hindi (29): no text
604|3|min|expensive row 604 (line 3), French (1): placeholders none but English has %d
604|8|%d%dmin|expensive row 604 (line 3), Russian (6): placeholders %d %d but English has %d
2|4|Lives refill over time|expensive row 2 (line 1), German (2): 0 line breaks (#) but English has 1
3|3|OK ก|expensive row 3 (line 2), French (1): no glyph in throughout/primitiveall_west.ttf for U+0E01
CASES

# The Hindi font maps no zero-width space and no no-break space; the shaper stands in for both,
# so a text holding them passes.
complete
awk -F'\t' -v OFS='\t' '$1 == 3 { $31 = "ठीक\xe2\x80\x8bहै\xc2\xa0!" } { print }' "$work/tables/expensive.tsv" > "$work/faulty.tsv"
mv "$work/faulty.tsv" "$work/tables/expensive.tsv"
if ! "$tool" --tables "$work/tables" --languages "$list" --runtime "$runtime" --require "$require" > "$work/out.txt" 2>&1; then
  echo "fault-check.sh: a Hindi text with a zero-width and a no-break space did not pass:" >&2
  cat "$work/out.txt" >&2
  exit 1
fi
rm -rf "$work"
