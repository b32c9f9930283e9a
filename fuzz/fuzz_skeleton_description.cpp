// Bytes as a skeleton description, then as a bitmap-font description: both are JSON files of
// ours that ship beside their art.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/BitmapFont.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    engine::SkeletonData skeleton;
    engine::SkeletonData::parse(std::string_view(bytes), skeleton);
    engine::BitmapFontDesc font;
    engine::BitmapFont::parse(bytes, font);
    return 0;
}
