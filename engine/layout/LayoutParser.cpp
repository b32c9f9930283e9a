/*
 * Turns the bytes of a layout file into a node tree, a timeline or both. parseLayout checks the
 * document, builds the tree by recursion through parseNode, then hands it to parseTimeline, which
 * takes a target node's scale and opacity as the rest values of a preset. The small readers return
 * false for a value they cannot use, so a bad member is dropped by itself and its default stays.
 * Only a broken document, a file with neither part or too deep a nesting fails the whole parse.
 */
#include "engine/layout/LayoutParser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engine/core/JsonDocument.h"
#include "engine/core/JsonTolerance.h"
#include "engine/layout/TimelinePresets.h"

namespace engine {

namespace {

using engine::JsonDocument;
using engine::JsonItems;
using engine::JsonValue;
using engine::json_tolerance::cText;

bool readNumber(JsonValue j, double& out) {
    if (!j.isNumber() || !std::isfinite(j.number())) return false;
    out = j.number();
    return true;
}

bool readFloat(JsonValue j, float& out) {
    double d;
    // Beyond this a float is no longer a usable coordinate or scale.
    if (!readNumber(j, d) || std::fabs(d) > 1e7) return false;
    out = static_cast<float>(d);
    return true;
}

bool readInt(JsonValue j, int& out) {
    double d;
    // The range check has to precede the cast, which is undefined for a double outside int. The
    // fraction is cut off, so 3.9 reads as 3.
    if (!readNumber(j, d) || d < -2147483648.0 || d > 2147483647.0) return false;
    out = static_cast<int>(d);
    return true;
}

bool readString(JsonValue j, std::string& out) {
    // On failure out is left alone, which is how callers keep the defaults already in the
    // description.
    if (!j.isString()) return false;
    out = cText(j.string());
    return true;
}

// [a, b] of finite numbers.
bool readPair(JsonValue j, float& a, float& b) {
    if (!j.isArray()) return false;
    JsonItems items = j.items();
    JsonItems::iterator it = items.begin();
    if (!(it != items.end())) return false;
    JsonValue first = *it;
    if (!(++it != items.end())) return false;
    // The first number may already be written to a when the second one fails, so a and b count
    // only if the result is true. Further elements are ignored.
    return readFloat(first, a) && readFloat(*it, b);
}

uint8_t clampByte(double v) {
    if (!(v > 0)) return 0;
    if (v >= 255) return 255;
    return static_cast<uint8_t>(std::lround(v));
}

bool readColor(JsonValue j, Color3B& out) {
    double c[3];
    int count = 0;
    for (JsonValue e : j.items()) {
        // Stops before a fourth element could be written past the end of c, so an alpha value in
        // the list is ignored here.
        if (count == 3) break;
        if (!readNumber(e, c[count++])) return false;
    }
    if (count < 3) return false;
    out = Color3B(clampByte(c[0]), clampByte(c[1]), clampByte(c[2]));
    return true;
}

// A frame number inside the range a timeline accepts.
bool readFrame(JsonValue j, int& out) {
    int f;
    // The range is tested after readInt has cut the fraction off, so -0.5 becomes frame 0 and is
    // accepted, while -1 is refused.
    if (!readInt(j, f) || f < 0 || f > kMaxTimelineFrame) return false;
    out = f;
    return true;
}

// "/a/b/" becomes "a/b" and a path of slashes alone becomes "". Slashes inside the path stay as
// they are.
std::string trimSlashes(std::string path) {
    size_t b = path.find_first_not_of('/');
    if (b == std::string::npos) return "";
    size_t e = path.find_last_not_of('/');
    return path.substr(b, e - b + 1);
}

// The members every node may have; the others are kept as the node's extra values.
enum CommonKey {
    // These values index the result of the member lookup, so their order must match kCommonKeys
    // name for name. A new member needs an entry at the same place in both; kCommonKeyCount stays
    // last because it sizes the array.
    kType,
    kName,
    kTag,
    kZ,
    kGlobalZ,
    kPosition,
    kAnchor,
    kSize,
    kScale,
    kScaleX,
    kScaleY,
    kRotation,
    kVisible,
    kOpacity,
    kColor,
    kImage,
    kText,
    kFont,
    kFontSize,
    kCustom,
    kFile,
    kChildren,
    kCommonKeyCount
};
constexpr std::array<std::string_view, kCommonKeyCount> kCommonKeys = {
    "type",  "name",   "tag",      "z",        "globalZ", "position", "anchor", "size",
    "scale", "scaleX", "scaleY",   "rotation", "visible", "opacity",  "color",  "image",
    "text",  "font",   "fontSize", "custom",   "file",    "children"};

// Stores one member that is not common to all nodes. Nulls, objects and lists with any element
// that is not a finite number are left out, so has() is false for them unless an earlier value was
// stored under the same key; an empty list is kept as an empty Numbers value.
void readExtra(const std::string& key, JsonValue j, LayoutNodeDesc& desc) {
    LayoutValue v;
    if (j.isBool()) {
        v.kind = LayoutValue::Kind::Bool;
        v.flag = j.isTrue();
    } else if (j.isNumber()) {
        if (!readNumber(j, v.number)) return;
        v.kind = LayoutValue::Kind::Number;
    } else if (j.isString()) {
        v.kind = LayoutValue::Kind::String;
        readString(j, v.text);
    } else if (j.isArray()) {
        v.kind = LayoutValue::Kind::Numbers;
        for (JsonValue e : j.items()) {
            double d;
            if (!readNumber(e, d)) return;  // only lists of numbers are kept
            v.numbers.push_back(d);
        }
    } else {
        return;
    }
    desc.extra[key] = std::move(v);
}

// A node's members are found in one pass over it; a layout has hundreds of nodes and each
// may name any of the common members.
bool parseNode(JsonValue j, LayoutNodeDesc& desc, int depth, std::string& error) {
    // The root counts as depth 1. The limit also bounds the recursion, and so the stack a deeply
    // nested file can use.
    if (depth > kMaxLayoutDepth) {
        error = "nodes nested too deeply";
        return false;
    }
    const auto m = j.members(kCommonKeys, [&desc](const engine::JsonField& field) {
        std::string key(cText(field.key));
        // The key is compared again after cText, so one that equals a common name in that form
        // does not end up among the extra values.
        if (std::find(kCommonKeys.begin(), kCommonKeys.end(), key) == kCommonKeys.end())
            readExtra(key, field.value, desc);
    });
    readString(m[kType], desc.type);
    // An explicit empty type would otherwise replace the default set in the description.
    if (desc.type.empty()) desc.type = "node";
    readString(m[kName], desc.name);
    int i;
    if (readInt(m[kTag], i)) desc.tag = i;
    readInt(m[kZ], desc.z);
    float f, g;
    if (readFloat(m[kGlobalZ], f)) desc.globalZ = f;
    if (readPair(m[kPosition], f, g)) desc.position = Vec2(f, g);
    if (readPair(m[kAnchor], f, g)) desc.anchor = Vec2(f, g);
    // A negative side becomes 0: [-5, 20] gives a size of 0 by 20.
    if (readPair(m[kSize], f, g)) desc.size = Size(std::max(f, 0.0f), std::max(g, 0.0f));
    // A scale is either one number for both axes or a pair.
    if (readFloat(m[kScale], f))
        desc.scale = Vec2(f, f);
    else if (readPair(m[kScale], f, g))
        desc.scale = Vec2(f, g);
    // scaleX and scaleY are read after scale because each replaces one axis and keeps the other. A
    // scale of 2 with a scaleX of 3 gives (3, 2); a scaleY of 0.5 alone gives (1, 0.5).
    if (readFloat(m[kScaleX], f)) desc.scale = Vec2(f, desc.scale ? desc.scale->y : 1.0f);
    if (readFloat(m[kScaleY], f)) desc.scale = Vec2(desc.scale ? desc.scale->x : 1.0f, f);
    if (readFloat(m[kRotation], f)) desc.rotation = f;
    if (m[kVisible].isBool()) desc.visible = m[kVisible].isTrue();
    double d;
    if (readNumber(m[kOpacity], d)) desc.opacity = clampByte(d);
    Color3B c;
    if (readColor(m[kColor], c)) desc.color = c;
    readString(m[kImage], desc.image);
    readString(m[kText], desc.text);
    readString(m[kFont], desc.font);
    if (readFloat(m[kFontSize], f) && f > 0) desc.fontSize = f;
    readString(m[kCustom], desc.custom);
    readString(m[kFile], desc.file);

    for (JsonValue child : m[kChildren].items()) {
        // A child that is not an object is skipped, and its siblings are still read.
        if (!child.isObject()) continue;
        desc.children.emplace_back();
        // The reference to the new child stays valid during the call, since the recursion appends
        // to the child's own children and not to this vector.
        if (!parseNode(child, desc.children.back(), depth + 1, error)) return false;
    }
    return true;
}

bool propertyFromName(const std::string& name, TrackProperty& out) {
    static const struct {
        const char* name;
        TrackProperty property;
    } kNames[] = {{"position", TrackProperty::Position}, {"scale", TrackProperty::Scale},
                  {"rotation", TrackProperty::Rotation}, {"opacity", TrackProperty::Opacity},
                  {"color", TrackProperty::Color},       {"visible", TrackProperty::Visible},
                  {"frame", TrackProperty::Frame}};
    for (const auto& n : kNames) {
        if (name == n.name) {
            out = n.property;
            return true;
        }
    }
    return false;
}

// Fills the parts of the key that its property uses: v[0] and v[1] for position and scale, v[0] to
// v[2] for color, v[0] alone for rotation, opacity and visible, and frameName for frame. When it
// returns false the caller must drop the key.
bool readKeyValue(TrackProperty property, JsonValue j, Keyframe& key) {
    float a, b;
    double d;
    switch (property) {
        case TrackProperty::Position:
            if (!readPair(j, a, b)) return false;
            key.v[0] = a;
            key.v[1] = b;
            return true;
        case TrackProperty::Scale:
            if (readFloat(j, a)) b = a;
            else if (!readPair(j, a, b)) return false;
            key.v[0] = a;
            key.v[1] = b;
            return true;
        case TrackProperty::Rotation:
            return readFloat(j, key.v[0]);
        case TrackProperty::Opacity:
            if (!readNumber(j, d)) return false;
            key.v[0] = clampByte(d);
            return true;
        case TrackProperty::Color: {
            Color3B c;
            if (!readColor(j, c)) return false;
            key.v[0] = c.r;
            key.v[1] = c.g;
            key.v[2] = c.b;
            return true;
        }
        case TrackProperty::Visible:
            if (!j.isBool()) return false;
            key.v[0] = j.isTrue() ? 1.0f : 0.0f;
            return true;
        case TrackProperty::Frame:
            return readString(j, key.frameName);
    }
    return false;
}

constexpr std::array<std::string_view, 3> kKeyframeKeys = {"frame", "value", "ease"};

// Adds one track to the timeline, or nothing when its property is unknown or no key is usable.
void parseTrack(JsonValue j, TimelineData& data) {
    Track track;
    std::string property;
    readString(j["node"], track.path);
    track.path = trimSlashes(track.path);
    if (!readString(j["property"], property) || !propertyFromName(property, track.property)) return;
    for (JsonValue k : j["keys"].items()) {
        Keyframe key;
        const auto [frame, value, easeName] = k.members(kKeyframeKeys);
        // A key with a bad frame or value is skipped by itself; the rest of the track stands.
        if (!k.isObject() || !readFrame(frame, key.frame)) continue;
        if (!readKeyValue(track.property, value, key)) continue;
        std::string ease;
        // An unknown ease name falls back to Linear, while a key without an ease keeps the default
        // of Keyframe.
        if (readString(easeName, ease) && !easeFromName(ease, key.ease)) key.ease = Ease::Linear;
        track.keys.push_back(std::move(key));
    }
    if (track.keys.empty()) return;
    // The sort must be stable, because the step below relies on keys of equal frame staying in
    // file order. Frames 10, 0, 10 become 0, 10, 10, and the last of them replaces the one before
    // it, leaving strictly rising frames.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.frame < b.frame; });
    // Two keys on one frame: the later one in the file wins.
    std::vector<Keyframe> unique;
    for (Keyframe& key : track.keys) {
        if (!unique.empty() && unique.back().frame == key.frame) unique.back() = std::move(key);
        else unique.push_back(std::move(key));
    }
    track.keys = std::move(unique);
    data.tracks.push_back(std::move(track));
}

// Follows the path by child name, taking the first child that matches at each level. An empty path
// gives the root itself, and a step without a match gives null.
const LayoutNodeDesc* findDesc(const LayoutNodeDesc* root, const std::string& path) {
    const LayoutNodeDesc* node = root;
    size_t start = 0;
    while (node && start < path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const LayoutNodeDesc* next = nullptr;
        for (const LayoutNodeDesc& child : node->children) {
            if (child.name == part) {
                next = &child;
                break;
            }
        }
        node = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return node;
}

// Named animations and the file's own tracks are read before the preset, which has to see both.
void parseTimeline(JsonValue j, const LayoutNodeDesc* root, TimelineData& data) {
    int duration;
    if (readFrame(j["duration"], duration)) data.duration = duration;
    for (JsonValue a : j["animations"].items()) {
        NamedAnimation anim;
        if (!readString(a["name"], anim.name) || anim.name.empty()) continue;
        if (!readFrame(a["start"], anim.start) || !readFrame(a["end"], anim.end)) continue;
        // The first animation of a name wins. One that starts and ends on the same frame is
        // accepted.
        if (anim.end < anim.start || data.findAnimation(anim.name)) continue;
        data.animations.push_back(std::move(anim));
    }
    for (JsonValue t : j["tracks"].items())
        if (t.isObject()) parseTrack(t, data);
    std::string preset;
    if (readString(j["preset"], preset)) {
        std::string target;
        readString(j["presetTarget"], target);
        target = trimSlashes(target);
        // These rest values apply when the file has no node tree, the target is not found, or the
        // node sets no scale or opacity.
        Vec2 restScale(1, 1);
        float restOpacity = 255;
        if (const LayoutNodeDesc* desc = root ? findDesc(root, target) : nullptr) {
            if (desc->scale) restScale = *desc->scale;
            if (desc->opacity) restOpacity = *desc->opacity;
        }
        // The preset is built in a separate object, so the timeline stays unchanged when
        // addPresetTracks returns false. It starts with a copy of the file's animations because
        // the list that comes back replaces them.
        TimelineData presetData;
        presetData.animations = data.animations;
        if (addPresetTracks(preset, target, restScale, restOpacity, presetData)) {
            // Keyframes the file gives itself win over the preset's for the same node and property.
            for (Track& track : presetData.tracks) {
                // data.tracks grows during this loop, so a second preset track for the same node
                // and property would be dropped as well.
                bool explicitTrack = std::any_of(data.tracks.begin(), data.tracks.end(), [&](const Track& o) {
                    return o.path == track.path && o.property == track.property;
                });
                if (!explicitTrack) data.tracks.push_back(std::move(track));
            }
            data.animations = std::move(presetData.animations);
            data.duration = std::max(data.duration, presetData.duration);
        }
    }
    // The duration is only ever raised here: a stated 30 with a last key at 45 becomes 45, while a
    // stated 60 stays and leaves the end of the timeline without keys.
    for (const Track& track : data.tracks) data.duration = std::max(data.duration, track.lastFrame());
    for (const NamedAnimation& anim : data.animations) data.duration = std::max(data.duration, anim.end);
}

}  // namespace

// Replaces out completely. After true the timeline is set, though perhaps empty, and root is null
// if the file has no node tree; after false out is blank and error holds the reason.
bool parseLayout(const std::string& bytes, LayoutFile& out, std::string& error) {
    out = LayoutFile();
    // White space and zero bytes may end the file; anything else after the document is a
    // damaged file, not a layout.
    size_t size = bytes.find_last_not_of(std::string_view(" \t\r\n\0", 5));
    size = size == std::string::npos ? 0 : size + 1;
    JsonDocument json;
    if (!json.parse(std::string_view(bytes.data(), size))) {
        error = json.textAfterValue() ? "text after the layout" : "not valid JSON";
        return false;
    }
    if (!json.root().isObject()) {
        error = "the top level is not an object";
        return false;
    }
    JsonValue root = json.root()["root"];
    JsonValue timeline = json.root()["timeline"];
    // One usable part is enough; a member of the wrong type counts as absent.
    if (!root.isObject() && !timeline.isObject()) {
        error = "neither a root node nor a timeline";
        return false;
    }
    if (root.isObject()) {
        out.root = std::make_unique<LayoutNodeDesc>();
        if (!parseNode(root, *out.root, 1, error)) {
            // Clears the nodes read before the error, so the caller never sees half a tree.
            out = LayoutFile();
            return false;
        }
    }
    auto data = std::make_shared<TimelineData>();
    // Runs after the tree is complete, since a preset's target is looked up in it.
    if (timeline.isObject()) parseTimeline(timeline, out.root.get(), *data);
    out.timeline = std::move(data);
    return true;
}

}  // namespace engine
