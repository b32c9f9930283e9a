// Bytes as an image file whose header is read to size a texture and checked against the cap.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    engine::Size pixels;
    const bool accepted = engine::checkImageHeader(bytes, pixels).empty();
    // An accepted header must name a size the decoder may be asked for.
    if (accepted && (pixels.width < 1 || pixels.height < 1 || pixels.width > engine::kMaxImageSide ||
                     pixels.height > engine::kMaxImageSide))
        std::abort();
    return 0;
}
