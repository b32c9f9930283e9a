#include "tools/tables/GlyphCoverage.h"

#include <cstdio>

#include "engine/core/TextShaper.h"

namespace tables {

namespace {

// Characters a font need not map: HarfBuzz hides the zero-width ones and draws a missing
// no-break space as a space. Each is still shaped once per font to see that it comes out
// without the missing-glyph box.
struct ShaperHandled {
    char32_t codePoint;
    const char* utf8;
};
constexpr ShaperHandled kShaperHandled[] = {
    {0x200B, "\u200B"}, {0x200C, "\u200C"}, {0x200D, "\u200D"}, {0x00A0, "\u00A0"}};
constexpr uint32_t kMissingGlyph = 0;

bool shapesWithoutMissingGlyph(const std::string& path, const char* utf8) {
    engine::ShapedRun run;
    if (!engine::TextShaper::shape(utf8, engine::TextFace{path, "", ""}, run)) return false;
    for (const engine::ShapedGlyph& glyph : run.glyphs)
        if (glyph.glyph == kMissingGlyph) return false;
    return true;
}

}  // namespace

std::string codePointName(char32_t codePoint) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
    return name;
}

FontCoverage::FontCoverage(std::string path) : path_(std::move(path)) {
    engine::ShapedRun run;
    loaded_ = engine::TextShaper::shape(" ", engine::TextFace{path_, "", ""}, run);
}

bool FontCoverage::draws(char32_t codePoint) {
    if (!loaded_) return false;
    if (engine::TextShaper::hasGlyph(path_, codePoint)) return true;
    for (const ShaperHandled& handled : kShaperHandled) {
        if (handled.codePoint != codePoint) continue;
        auto known = shaped_.find(codePoint);
        if (known == shaped_.end())
            known = shaped_.emplace(codePoint, shapesWithoutMissingGlyph(path_, handled.utf8)).first;
        return known->second;
    }
    return false;
}

}  // namespace tables
