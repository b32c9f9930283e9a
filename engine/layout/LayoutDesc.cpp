/*
 * Reads a node's extra fields as typed values. Each getter looks the key up in the map, checks
 * which kind the value was stored as and returns a converted copy, or the fallback or nullopt when
 * the field is absent or unfit. Nothing here changes the description, so the getters can be called
 * in any order.
 */
#include "engine/layout/LayoutDesc.h"

#include <cmath>

namespace engine {

namespace {
uint8_t toByte(double v) {
    if (!(v > 0)) return 0;  // also NaN
    // Clamping before the cast keeps the result within a byte; the rest is rounded, so 127.5 gives
    // 128 and 300 gives 255.
    if (v >= 255) return 255;
    return static_cast<uint8_t>(std::lround(v));
}
}  // namespace

double LayoutNodeDesc::number(const std::string& key, double fallback) const {
    auto it = extra.find(key);
    if (it == extra.end()) return fallback;
    if (it->second.kind == LayoutValue::Kind::Number) return it->second.number;
    if (it->second.kind == LayoutValue::Kind::Bool) return it->second.flag ? 1 : 0;
    return fallback;
}

int LayoutNodeDesc::integer(const std::string& key, int fallback) const {
    double v = number(key, fallback);
    // The negated range test sends NaN to the fallback too, and it has to come before the cast,
    // which is undefined for a double that does not fit an int. The fraction is cut off: 2.9 gives
    // 2 and -2.9 gives -2.
    if (!(v >= -2147483648.0 && v <= 2147483647.0)) return fallback;
    return static_cast<int>(v);
}

bool LayoutNodeDesc::boolean(const std::string& key, bool fallback) const {
    auto it = extra.find(key);
    if (it == extra.end()) return fallback;
    if (it->second.kind == LayoutValue::Kind::Bool) return it->second.flag;
    if (it->second.kind == LayoutValue::Kind::Number) return it->second.number != 0;
    return fallback;
}

std::string LayoutNodeDesc::string(const std::string& key, const std::string& fallback) const {
    auto it = extra.find(key);
    if (it == extra.end() || it->second.kind != LayoutValue::Kind::String) return fallback;
    return it->second.text;
}

std::optional<Vec2> LayoutNodeDesc::vec2(const std::string& key) const {
    // Numbers past the second are ignored, so [4, 5, 6] reads as (4, 5).
    auto it = extra.find(key);
    if (it == extra.end() || it->second.kind != LayoutValue::Kind::Numbers || it->second.numbers.size() < 2)
        return std::nullopt;
    return Vec2(static_cast<float>(it->second.numbers[0]), static_cast<float>(it->second.numbers[1]));
}

std::optional<Size> LayoutNodeDesc::size2(const std::string& key) const {
    std::optional<Vec2> v = vec2(key);
    if (!v) return std::nullopt;
    return Size(v->x, v->y);
}

std::optional<Color4B> LayoutNodeDesc::color4(const std::string& key) const {
    auto it = extra.find(key);
    if (it == extra.end() || it->second.kind != LayoutValue::Kind::Numbers || it->second.numbers.size() < 3)
        return std::nullopt;
    const std::vector<double>& n = it->second.numbers;
    return Color4B(toByte(n[0]), toByte(n[1]), toByte(n[2]), n.size() >= 4 ? toByte(n[3]) : 255);
}

std::optional<CapInsets> LayoutNodeDesc::insets(const std::string& key) const {
    auto it = extra.find(key);
    if (it == extra.end() || it->second.kind != LayoutValue::Kind::Numbers || it->second.numbers.size() != 4)
        return std::nullopt;
    const std::vector<double>& n = it->second.numbers;
    // One negative or non-finite border rejects the whole set.
    for (double v : n)
        if (!std::isfinite(v) || v < 0) return std::nullopt;
    return CapInsets{static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2]),
                     static_cast<float>(n[3])};
}

}  // namespace engine
