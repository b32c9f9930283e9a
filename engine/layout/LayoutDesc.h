#pragma once
// The parsed, immutable form of a layout file: a tree of node descriptions and the timeline
// that goes with it. Readers build fresh nodes from these every time, so one parsed file can
// back any number of live trees.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/NineSlice.h"
#include "engine/layout/TimelineData.h"

namespace engine {

// A field a type of node reads for itself (a button's pressed image, a bar's percent...):
// a flag, a number, a string, or a list of numbers (points, sizes, colors).
struct LayoutValue {
    enum class Kind { Bool, Number, String, Numbers };
    Kind kind = Kind::Number;
    bool flag = false;
    double number = 0;
    std::string text;
    std::vector<double> numbers;
};

struct LayoutNodeDesc {
    std::string type = "node";
    std::string name;
    std::optional<int> tag;
    int z = 0;
    std::optional<float> globalZ;
    std::optional<Vec2> position;
    std::optional<Vec2> anchor;
    std::optional<Size> size;
    std::optional<Vec2> scale;  // x, y
    std::optional<float> rotation;
    std::optional<bool> visible;
    std::optional<uint8_t> opacity;
    std::optional<Color3B> color;
    std::string image;  // a sprite-frame name or an image file
    std::string text;
    std::string font;
    std::optional<float> fontSize;
    std::string custom;  // free text the game interprets ("w*h", "key*value*...")
    std::string file;    // the layout a "nested" node stands for
    std::map<std::string, LayoutValue> extra;
    std::vector<LayoutNodeDesc> children;

    // Typed reads of `extra` with a fallback when the field is absent or of another kind.
    bool has(const std::string& key) const { return extra.count(key) != 0; }
    double number(const std::string& key, double fallback = 0) const;
    int integer(const std::string& key, int fallback = 0) const;
    bool boolean(const std::string& key, bool fallback = false) const;
    std::string string(const std::string& key, const std::string& fallback = "") const;
    std::optional<Vec2> vec2(const std::string& key) const;
    std::optional<Size> size2(const std::string& key) const;
    // [r, g, b] or [r, g, b, a]; a missing alpha is 255.
    std::optional<Color4B> color4(const std::string& key) const;
    // [left, top, right, bottom] in picture pixels; anything else is no insets.
    std::optional<CapInsets> insets(const std::string& key) const;
};

struct LayoutFile {
    // Null when the file only holds a timeline.
    std::unique_ptr<LayoutNodeDesc> root;
    // Always present; empty (no tracks) when the file has no timeline.
    std::shared_ptr<const TimelineData> timeline;
};

}  // namespace engine
