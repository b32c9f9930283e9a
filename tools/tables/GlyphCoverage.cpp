#include "tools/tables/GlyphCoverage.h"

#include <hb.h>

#include <cstdio>

namespace tables {

namespace {

// Characters a font need not map: HarfBuzz hides the zero-width ones and draws a missing
// no-break space as a space. Each is still shaped once per font to see that it comes out
// without the missing-glyph box.
constexpr char32_t kShaperHandled[] = {0x200B, 0x200C, 0x200D, 0x00A0};
constexpr hb_codepoint_t kMissingGlyph = 0;

}  // namespace

std::string codePointName(char32_t codePoint) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
    return name;
}

FontCoverage::FontCoverage(const std::string& path) {
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (!blob) return;
    hb_face_t* face = hb_face_create(blob, 0);
    hb_blob_destroy(blob);
    if (hb_face_get_glyph_count(face) == 0) {
        hb_face_destroy(face);
        return;
    }
    face_ = face;
    mapped_ = hb_set_create();
    hb_face_collect_unicodes(face_, mapped_);
}

FontCoverage::~FontCoverage() {
    hb_set_destroy(mapped_);
    hb_face_destroy(face_);
}

bool FontCoverage::draws(char32_t codePoint) {
    if (!face_) return false;
    if (hb_set_has(mapped_, codePoint)) return true;
    bool handled = false;
    for (char32_t c : kShaperHandled) handled = handled || c == codePoint;
    if (!handled) return false;
    auto known = shaped_.find(codePoint);
    if (known == shaped_.end()) known = shaped_.emplace(codePoint, shapesWithoutMissingGlyph(codePoint)).first;
    return known->second;
}

bool FontCoverage::shapesWithoutMissingGlyph(char32_t codePoint) const {
    hb_font_t* font = hb_font_create(face_);
    hb_buffer_t* buffer = hb_buffer_create();
    const uint32_t text[] = {static_cast<uint32_t>(codePoint)};
    hb_buffer_add_utf32(buffer, text, 1, 0, 1);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    bool clean = true;
    for (unsigned i = 0; i < count; ++i) clean = clean && glyphs[i].codepoint != kMissingGlyph;
    hb_buffer_destroy(buffer);
    hb_font_destroy(font);
    return clean;
}

}  // namespace tables
