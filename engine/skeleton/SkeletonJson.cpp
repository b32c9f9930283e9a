/*
 * Turns single JSON values into range-checked floats, names and colours. Each reader finishes its
 * checks before it writes the result, so a caller can put a default in `out` first and ignore the
 * return value.
 */
#include "engine/skeleton/SkeletonJson.h"

#include <cmath>

#include "engine/core/JsonTolerance.h"

namespace engine::skeleton_json {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool readNumber(JsonValue item, float lo, float hi, float& out) {
    if (!item.isNumber()) return false;
    double v = item.number();
    // The range is inclusive and tested as a double, before narrowing. NaN needs the isfinite
    // test, since it would pass both comparisons.
    if (!std::isfinite(v) || v < lo || v > hi) return false;
    out = static_cast<float>(v);
    return true;
}

bool readField(JsonValue object, std::string_view key, float lo, float hi, float& out) {
    return readNumber(object[key], lo, hi, out);
}

bool readName(JsonValue item, std::string& out) {
    const std::string_view name = json_tolerance::cText(item.string());
    if (!item.isString() || name.empty()) return false;
    out = name;
    return true;
}

std::string_view keyName(const JsonField& field) { return json_tolerance::cText(field.key); }

bool readColor(JsonValue item, float out[4]) {
    if (!item.isString()) return false;
    const std::string_view s = json_tolerance::cText(item.string());
    const size_t length = s.size();
    // The length is tested first, so s[0] is never read from an empty string.
    if ((length != 7 && length != 9) || s[0] != '#') return false;
    float parsed[4] = {1, 1, 1, 1};
    // "#FF8000" has length 7 and takes three rounds, giving 1, 128/255 (about 0.502) and 0; alpha
    // keeps its initial 1.
    for (size_t i = 0; i < (length - 1) / 2; ++i) {
        int hi = hexDigit(s[1 + 2 * i]), lo = hexDigit(s[2 + 2 * i]);
        if (hi < 0 || lo < 0) return false;
        parsed[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    for (int i = 0; i < 4; ++i) out[i] = parsed[i];
    return true;
}

bool isSteppedMark(JsonValue last) { return last.isString() && json_tolerance::cText(last.string()) == "stepped"; }

}  // namespace engine::skeleton_json
