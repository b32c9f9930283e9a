#pragma once
// Which code points a font can draw, read with HarfBuzz from the font file: its character map,
// and for the few invisible or space characters the shaper stands in for when a font lacks
// them (zero-width space and joiners, no-break space), what shaping them gives.
#include <map>
#include <string>
#include <vector>

typedef struct hb_face_t hb_face_t;
typedef struct hb_set_t hb_set_t;

namespace tables {

// "U+0E01"
std::string codePointName(char32_t codePoint);

class FontCoverage {
public:
    explicit FontCoverage(const std::string& path);
    ~FontCoverage();
    FontCoverage(const FontCoverage&) = delete;
    FontCoverage& operator=(const FontCoverage&) = delete;

    // False when the file is missing or holds no font.
    bool loaded() const { return face_ != nullptr; }
    bool draws(char32_t codePoint);

private:
    bool shapesWithoutMissingGlyph(char32_t codePoint) const;

    hb_face_t* face_ = nullptr;
    hb_set_t* mapped_ = nullptr;
    std::map<char32_t, bool> shaped_;
};

}  // namespace tables
