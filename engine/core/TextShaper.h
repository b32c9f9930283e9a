#pragma once
// Shaped text through HarfBuzz: a line in a font file, a script and a language becomes the
// glyphs the font really draws (conjuncts, stacked marks, ligatures) and their advances. The
// width comes in ems (advance sum / units per em), so one shaping serves every font size.
//
// Faces are read once per file and kept in a small cache; widths are cached by (font file,
// script, language, text), because text widgets set the same counters again and again. A
// font name that finds no file (FileUtils, as the drawing backend looks it up) shapes
// nothing: callers then use the advance table of TextMetrics.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// How a text is written: a font (a file found through FileUtils) and, for shaping, an ISO
// 15924 script ("Deva", "Thai"; empty: guessed from the text) and a language tag ("hi").
struct TextFace {
    std::string font;
    std::string script;
    std::string language;
};

struct ShapedGlyph {
    uint32_t glyph = 0;    // glyph id in the font (0: the font has none for it)
    uint32_t cluster = 0;  // byte offset of the text it came from
    float advanceEm = 0;
};

struct ShapedRun {
    std::vector<ShapedGlyph> glyphs;
    float widthEm = 0;
};

class TextShaper {
public:
    static constexpr size_t kMaxFaces = 16;
    static constexpr size_t kMaxWidths = 4096;

    // The file a font name stands for: a .ttf/.otf name FileUtils finds, else "".
    static std::string findFontFile(const std::string& font);
    // Whether the name is a font file's (.ttf/.otf), found or not, rather than a system font's.
    static bool namesFontFile(const std::string& font);

    // Shapes one line (no breaks are looked at). False, with `out` empty, when the font
    // finds no readable file.
    static bool shape(const std::string& utf8, const TextFace& face, ShapedRun& out);
    // The shaped width of one line in ems, from the cache when it was measured before; false
    // when the font finds no readable file.
    static bool widthEm(const std::string& utf8, const TextFace& face, float& em);
    // Whether the font maps the code point to a glyph of its own (false without a font file).
    static bool hasGlyph(const std::string& font, char32_t codePoint);

    // The script a line is shaped with: the one asked for, else the one guessed from the
    // text; "" when the text holds no letters of any script.
    static std::string scriptFor(const std::string& utf8, const std::string& script);

    // Frees the faces and forgets every width.
    static void clearCaches();
    static size_t cachedFaces();
    static size_t cachedWidths();
};

}  // namespace engine
