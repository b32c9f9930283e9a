/*
 * Turns pieces of level text into numbers and cuts lines into fields for the level readers.
 * Nothing here reports an error: text that holds no number reads as zero, so a caller must check
 * ranges itself. The two splitters hand out views into the caller's text, which has to outlive
 * them.
 */
#include "game/level/LevelParsing.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>

namespace game::levelparse {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
}  // namespace

int toInt(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Clamping after each digit keeps the next multiplication by ten inside 64 bits, however
        // long the digit run. The limit is one above INT_MAX so that "-2147483648" still comes out
        // exact, while "9999999999" ends as INT_MAX.
        if (value > static_cast<int64_t>(INT_MAX) + 1) value = static_cast<int64_t>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

float toFloat(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    // from_chars takes a minus sign but rejects a leading plus.
    if (i < text.size() && text[i] == '+') ++i;
    float value = 0.0f;
    auto result = std::from_chars(text.data() + i, text.data() + text.size(), value, std::chars_format::general);
    // A number outside float's range is an error too, so it also reads as 0.
    if (result.ec != std::errc()) return 0.0f;
    return value;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    // Counted first so the parts take one allocation: a level file splits every one of its
    // lines, and growing each short list step by step was most of reading it.
    std::vector<std::string_view> parts;
    parts.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), separator)) + 1);
    size_t start = 0;
    for (;;) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

size_t splitFirst(std::string_view text, char separator, std::span<std::string_view> out) {
    size_t count = 0;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        const std::string_view piece = text.substr(start, end == std::string_view::npos ? end : end - start);
        // Pieces beyond `out` are counted but not stored; with fewer pieces than slots, the
        // remaining slots keep their old content.
        if (count < out.size()) out[count] = piece;
        ++count;
        if (end == std::string_view::npos) return count;
        start = end + 1;
    }
}

int oneThird(int c) { return static_cast<int>(static_cast<int64_t>(c) / 3); }
int twoThirds(int c) { return static_cast<int>(static_cast<int64_t>(c) * 2 / 3); }

}  // namespace game::levelparse
