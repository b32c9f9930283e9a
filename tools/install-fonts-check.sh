#!/usr/bin/env bash
# install_fonts.cmake on a map of its own: a line with added ranges is merged when fonttools
# is there and copied as it is, saying so, when it is not; a bad addition or a missing added
# font falls back to the copy too, and a plain line is copied.
#   tools/install-fonts-check.sh SCRIPT OUT_DIR
set -euo pipefail
script=$1
out=$2
base=/usr/share/fonts/truetype/andika/Andika-Bold.ttf
greek=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
plain=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
for f in "$base" "$greek" "$plain"; do
  [ -f "$f" ] || { echo "install-fonts-check: $f is not installed: skipped"; exit 77; }
done
rm -rf "$out"
mkdir -p "$out"
cat >"$out/fonts.txt" <<MAP
# a comment
merged.ttf	$base	+ $greek U+0370-03FF,U+1F00-1FFF
unmergeable.ttf	$base	+ /nonexistent/font.ttf U+0370-03FF
badranges.ttf	$base	+ $greek greek
copied.ttf	$plain
MAP
fail() { echo "install-fonts-check: $*" >&2; exit 1; }
install() { cmake -DFONT_MAP="$out/fonts.txt" -DOUT="$out/$1" -DWORK="$out/$1-work" "${@:2}" -P "$script" >"$out/$1.log" 2>&1; }

# Without fonttools every font is a copy of the font it is made from, and the log says why.
install without -DFONTTOOLS_PYTHON=/nonexistent/python3
for f in merged unmergeable badranges; do
  cmp -s "$base" "$out/without/$f.ttf" || fail "without fonttools, $f.ttf is not $base"
done
cmp -s "$plain" "$out/without/copied.ttf" || fail "copied.ttf is not $plain"
grep -q "merged.ttf is $base as it is.*fonttools" "$out/without.log" || fail "the log does not say fonttools is missing"

if ! /usr/bin/python3 -c "import fontTools.merge" 2>/dev/null; then
  echo "install-fonts-check: fonttools is not installed: the merge is not checked"
  exit 0
fi
install with
cmp -s "$base" "$out/with/merged.ttf" && fail "merged.ttf is still $base"
/usr/bin/python3 - "$out/with/merged.ttf" "$base" <<'PY' || fail "merged.ttf lacks glyphs"
import sys
from fontTools.ttLib import TTFont
merged = TTFont(sys.argv[1]).getBestCmap()
base = TTFont(sys.argv[2]).getBestCmap()
wanted = [0x41, 0x61, 0xE9, 0x416, 0x391, 0x3B1, 0x3AC, 0x1F00, 0x2026]  # Latin, Cyrillic, Greek, ...
lacking = [hex(c) for c in wanted if c not in merged]
kept = [hex(c) for c in base if c not in merged and not (0x370 <= c <= 0x3FF or 0x1F00 <= c <= 0x1FFF)]
if lacking or kept:
    print("lacking", lacking, "dropped from the base", kept[:10])
    sys.exit(1)
PY
grep -q "unmergeable.ttf is $base as it is.*/nonexistent/font.ttf not installed" "$out/with.log" ||
  fail "the log does not name the missing added font"
grep -q "bad additions.*badranges.ttf\|badranges.ttf is $base as it is" "$out/with.log" || fail "the bad ranges are not reported"
cmp -s "$base" "$out/with/unmergeable.ttf" || fail "unmergeable.ttf is not $base"
cmp -s "$base" "$out/with/badranges.ttf" || fail "badranges.ttf is not $base"

# A second run leaves the merged font as it was (the merge is not redone).
touch -d '2001-01-01' "$out/with/merged.ttf"
install with
[ "$(stat -c %Y "$out/with/merged.ttf")" = "$(date -d 2001-01-01 +%s)" ] || fail "the merge ran again on an unchanged map"
echo "install-fonts-check: ok"
