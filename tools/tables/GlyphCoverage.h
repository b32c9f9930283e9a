#pragma once
// Which code points a font can draw, asked of the engine's shaper (HarfBuzz) with the font
// file: its character map, and for the few invisible or space characters the shaper stands in
// for when a font lacks them (zero-width space and joiners, no-break space), what shaping them
// gives.
#include <map>
#include <string>

namespace tables {

// "U+0E01"
std::string codePointName(char32_t codePoint);

class FontCoverage {
public:
    explicit FontCoverage(std::string path);

    // False when the file is missing or holds no font.
    bool loaded() const { return loaded_; }
    bool draws(char32_t codePoint);

private:
    std::string path_;
    bool loaded_ = false;
    std::map<char32_t, bool> shaped_;
};

}  // namespace tables
