// Bytes as a line of text: cut into grapheme clusters and line-break pieces, measured and
// wrapped with a shaping font and without one. Every cut must fall inside the text, in order,
// so the pieces always rejoin into the input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/TextBreaks.h"
#include "engine/core/TextMetrics.h"

namespace {

// DejaVu Sans is on every machine the set-up prepares; when it is missing the fixed advances
// are measured instead, which the fuzzer covers as well.
constexpr const char* kShapingFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

void checkEnds(const std::vector<size_t>& ends, size_t size) {
    size_t last = 0;
    for (size_t end : ends) {
        if (end <= last || end > size) __builtin_trap();
        last = end;
    }
    if (size > 0 && last != size) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkEnds(engine::graphemeEnds(text), text.size());
    for (const char* language : {"", "th", "ja", "hi", "my"}) checkEnds(engine::lineBreakEnds(text, language), text.size());
    for (const char* font : {"", kShapingFont}) {
        const engine::TextFace face{font, "", ""};
        engine::TextMetrics::measure(text, 30, 0, face);
        engine::TextMetrics::breakLines(text, 30, 120, face);
    }
    return 0;
}
