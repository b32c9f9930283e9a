#pragma once
// The game's fonts from the built runtime tree, found through FileUtils while an instance
// lives (the search paths and the text caches are put back after). Tests that need a font
// skip when the runtime tree has not been built.
#include <string>
#include <vector>

namespace test_support {

class RuntimeFonts {
public:
    RuntimeFonts();
    ~RuntimeFonts();
    RuntimeFonts(const RuntimeFonts&) = delete;
    RuntimeFonts& operator=(const RuntimeFonts&) = delete;

    // Whether FileUtils finds the font file ("throughout/primitive9.ttf").
    static bool has(const std::string& font);

private:
    std::vector<std::string> savedPaths_;
};

}  // namespace test_support
