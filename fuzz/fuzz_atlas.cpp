// Bytes as a picture atlas: the launch's reader must answer exactly as the loose reader it
// replaced, frame for frame, or both refuse the bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Atlas.h"
#include "engine/core/AtlasLooseReader.h"

namespace {

// Stricter than == in one way and looser in another: 0.0 and -0.0 count as different, while two
// NaNs count as equal, although == would reject them.
bool same(float a, float b) {
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

// Frames are compared in order and field by field, so a field added to AtlasFrame goes unchecked
// until it is listed here.
bool sameFrame(const engine::AtlasFrame& a, const engine::AtlasFrame& b) {
    return a.name == b.name && a.rotated == b.rotated && same(a.rect.origin.x, b.rect.origin.x) &&
           same(a.rect.origin.y, b.rect.origin.y) && same(a.rect.size.width, b.rect.size.width) &&
           same(a.rect.size.height, b.rect.size.height) && same(a.offset.x, b.offset.x) &&
           same(a.offset.y, b.offset.y) && same(a.sourceSize.width, b.sourceSize.width) &&
           same(a.sourceSize.height, b.sourceSize.height);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    engine::AtlasDesc fast, loose;
    std::string fastError, looseError;
    const bool fastRead = engine::parseAtlas(bytes, fast, fastError);
    const bool looseRead = engine::readAtlasLoosely(bytes, loose, looseError);
    // An abort is how a mismatch reaches the fuzzer.
    if (fastRead != looseRead) std::abort();
    // Both refused. The two error texts may differ and are not compared.
    if (!fastRead) return 0;
    // Equal counts must be established first, because the loop indexes both lists by the size of
    // one.
    if (fast.image != loose.image || fast.frames.size() != loose.frames.size()) std::abort();
    for (size_t i = 0; i < fast.frames.size(); ++i) {
        if (!sameFrame(fast.frames[i], loose.frames[i])) std::abort();
    }
    return 0;
}
