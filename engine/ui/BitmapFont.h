#pragma once
// Our description of a bitmap font: the size its glyphs were made at and how to draw it.
// Bitmap-font text is measured with TextMetrics at that size and drawn with the named TTF (or
// the backend's sans face), so a number in a bitmap font takes the same room headless and on
// screen. A description is a small JSON file (docs/widgets.md):
//
//   { "size": 40, "font": "throughout/primitiveall_west.ttf",
//     "color": [255, 220, 90, 255], "outlineColor": [90, 40, 0, 255], "outlineSize": 2 }
//
// The UI editor's font names end in ".fnt": "zoo/coins.fnt" reads "zoo/coins.font.json"; a name
// ending in ".json" is read as it is; any other name gets ".font.json" appended. A missing or
// damaged description gives the defaults (size 32, the sans face, white) and never fails.
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct BitmapFontDesc {
    static constexpr float kDefaultSize = 32;
    float size = kDefaultSize;
    std::string font;  // TTF file to draw with; "" for the backend's own face
    Color4B color{255, 255, 255, 255};
    Color4B outlineColor{0, 0, 0, 0};
    int outlineSize = 0;
    bool found = false;  // whether a description was read
};

class BitmapFont {
public:
    static constexpr const char* kFileExtension = ".font.json";
    // Beyond this a description is taken as damaged.
    static constexpr size_t kMaxFileBytes = 64u << 10;

    // The description for a font name, read once and cached.
    static const BitmapFontDesc& describe(const std::string& name);
    // Parses description bytes; false (and `out` left at the defaults) when they are not one.
    static bool parse(const std::string& bytes, BitmapFontDesc& out);
    static std::string fileNameFor(const std::string& name);
    static void purgeCache();
};

}  // namespace engine
