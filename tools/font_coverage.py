#!/usr/bin/python3
"""Every text the game can show has its glyphs in the font it is drawn with.

    font_coverage.py RUNTIME_DIR TABLES_DIR

Checks the literal texts of the runtime tree's layouts against the font each names, and every
cell of the table sources (assets/tables/*.tsv, a missing cell being the English one) against
the font the game picks for it: plain printable ASCII the western font, other text the font
of its language (docs/tables.md). A code point the font has no glyph for draws as an empty
box. Prints one line per text that misses glyphs and exits 1 when there is any; exits 77
(skipped) when Debian's fonttools is not installed.
"""
import glob
import json
import os
import sys

try:
    from fontTools.ttLib import TTFont
except ImportError:
    print("font_coverage: fonttools is not installed (Debian package fonttools): skipped")
    sys.exit(77)

WESTERN = "throughout/primitiveall_west.ttf"
OWN_FONT_LANGUAGES = {4, 5, 7, 8, 9, 11, 15, 16, 18, 28, 29}
LANGUAGES = 30
# Drawn by the text layout itself, not from the font.
NOT_GLYPHS = {"\n", "\r", "\t"}


def font_for(text, language):
    if all(32 <= ord(c) <= 126 for c in text) or language not in OWN_FONT_LANGUAGES:
        return WESTERN
    return f"throughout/primitive{language}.ttf"


class Fonts:
    def __init__(self, runtime):
        self.runtime = runtime
        self.maps = {}

    def missing(self, font, text):
        if font not in self.maps:
            path = os.path.join(self.runtime, font)
            try:
                self.maps[font] = TTFont(path, fontNumber=0, lazy=True).getBestCmap()
            except Exception as error:  # a missing or broken font covers nothing
                print(f"font_coverage: {font} cannot be opened: {error}")
                self.maps[font] = {}
        cmap = self.maps[font]
        return sorted({c for c in text if c not in NOT_GLYPHS and ord(c) not in cmap})


def layout_texts(node):
    if isinstance(node, dict):
        if isinstance(node.get("text"), str) and isinstance(node.get("font"), str):
            yield node.get("name", ""), node["text"], node["font"]
        for value in node.values():
            yield from layout_texts(value)
    elif isinstance(node, list):
        for value in node:
            yield from layout_texts(value)


def table_cells(path):
    for line in open(path, encoding="utf-8"):
        line = line.rstrip("\n")
        if not line or line.startswith("#"):
            continue
        cells = line.split("\t")
        english = cells[1] if len(cells) > 1 else ""
        for language in range(LANGUAGES):
            text = cells[language + 1] if len(cells) > language + 1 and cells[language + 1] else english
            yield cells[0], language, text.replace("#", "\n")


def main(runtime, tables):
    fonts = Fonts(runtime)
    faults = 0
    for path in sorted(glob.glob(os.path.join(runtime, "**", "*.layout.json"), recursive=True)):
        try:
            layout = json.load(open(path, encoding="utf-8"))
        except (OSError, ValueError):
            continue  # the layout tests report unreadable layouts
        for name, text, font in layout_texts(layout):
            lacking = fonts.missing(font, text)
            if lacking:
                faults += 1
                print(f"{os.path.relpath(path, runtime)}: {name} \"{text}\": {font} lacks {''.join(lacking)}")
    for path in sorted(glob.glob(os.path.join(tables, "*.tsv"))):
        for row, language, text in table_cells(path):
            font = font_for(text, language)
            lacking = fonts.missing(font, text)
            if lacking:
                faults += 1
                print(f"{os.path.basename(path)} row {row} language {language}: {font} lacks {''.join(lacking)}")
    print(f"font_coverage: {faults} texts miss glyphs")
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2]))
