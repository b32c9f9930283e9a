#include "engine/layout/LayoutParser.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/layout/TimelinePresets.h"

namespace engine {

namespace {

struct JsonDeleter {
    void operator()(cJSON* j) const { cJSON_Delete(j); }
};
using JsonPtr = std::unique_ptr<cJSON, JsonDeleter>;

const cJSON* item(const cJSON* object, const char* key) { return cJSON_GetObjectItemCaseSensitive(object, key); }

bool readNumber(const cJSON* j, double& out) {
    if (!cJSON_IsNumber(j) || !std::isfinite(j->valuedouble)) return false;
    out = j->valuedouble;
    return true;
}

bool readFloat(const cJSON* j, float& out) {
    double d;
    // Beyond this a float is no longer a usable coordinate or scale.
    if (!readNumber(j, d) || std::fabs(d) > 1e7) return false;
    out = static_cast<float>(d);
    return true;
}

bool readInt(const cJSON* j, int& out) {
    double d;
    if (!readNumber(j, d) || d < -2147483648.0 || d > 2147483647.0) return false;
    out = static_cast<int>(d);
    return true;
}

bool readString(const cJSON* j, std::string& out) {
    if (!cJSON_IsString(j) || !j->valuestring) return false;
    out = j->valuestring;
    return true;
}

// [a, b] of finite numbers.
bool readPair(const cJSON* j, float& a, float& b) {
    if (!cJSON_IsArray(j) || cJSON_GetArraySize(j) < 2) return false;
    return readFloat(cJSON_GetArrayItem(j, 0), a) && readFloat(cJSON_GetArrayItem(j, 1), b);
}

uint8_t clampByte(double v) {
    if (!(v > 0)) return 0;
    if (v >= 255) return 255;
    return static_cast<uint8_t>(std::lround(v));
}

bool readColor(const cJSON* j, Color3B& out) {
    if (!cJSON_IsArray(j) || cJSON_GetArraySize(j) < 3) return false;
    double c[3];
    for (int i = 0; i < 3; ++i)
        if (!readNumber(cJSON_GetArrayItem(j, i), c[i])) return false;
    out = Color3B(clampByte(c[0]), clampByte(c[1]), clampByte(c[2]));
    return true;
}

// A frame number inside the range a timeline accepts.
bool readFrame(const cJSON* j, int& out) {
    int f;
    if (!readInt(j, f) || f < 0 || f > kMaxTimelineFrame) return false;
    out = f;
    return true;
}

std::string trimSlashes(std::string path) {
    size_t b = path.find_first_not_of('/');
    if (b == std::string::npos) return "";
    size_t e = path.find_last_not_of('/');
    return path.substr(b, e - b + 1);
}

const char* const kCommonKeys[] = {"type",  "name", "tag",      "z",      "globalZ",  "position", "anchor",
                                   "size",  "scale", "scaleX",  "scaleY", "rotation", "visible",  "opacity",
                                   "color", "image", "text",    "font",   "fontSize", "custom",   "file",
                                   "children"};

bool isCommonKey(const char* key) {
    for (const char* k : kCommonKeys)
        if (std::strcmp(k, key) == 0) return true;
    return false;
}

void readExtra(const char* key, const cJSON* j, LayoutNodeDesc& desc) {
    LayoutValue v;
    if (cJSON_IsBool(j)) {
        v.kind = LayoutValue::Kind::Bool;
        v.flag = cJSON_IsTrue(j);
    } else if (cJSON_IsNumber(j)) {
        if (!readNumber(j, v.number)) return;
        v.kind = LayoutValue::Kind::Number;
    } else if (cJSON_IsString(j)) {
        v.kind = LayoutValue::Kind::String;
        readString(j, v.text);
    } else if (cJSON_IsArray(j)) {
        v.kind = LayoutValue::Kind::Numbers;
        const cJSON* e;
        cJSON_ArrayForEach(e, j) {
            double d;
            if (!readNumber(e, d)) return;  // only lists of numbers are kept
            v.numbers.push_back(d);
        }
    } else {
        return;
    }
    desc.extra[key] = std::move(v);
}

bool parseNode(const cJSON* j, LayoutNodeDesc& desc, int depth, std::string& error) {
    if (depth > kMaxLayoutDepth) {
        error = "nodes nested too deeply";
        return false;
    }
    readString(item(j, "type"), desc.type);
    if (desc.type.empty()) desc.type = "node";
    readString(item(j, "name"), desc.name);
    int i;
    if (readInt(item(j, "tag"), i)) desc.tag = i;
    readInt(item(j, "z"), desc.z);
    float f, g;
    if (readFloat(item(j, "globalZ"), f)) desc.globalZ = f;
    if (readPair(item(j, "position"), f, g)) desc.position = Vec2(f, g);
    if (readPair(item(j, "anchor"), f, g)) desc.anchor = Vec2(f, g);
    if (readPair(item(j, "size"), f, g)) desc.size = Size(std::max(f, 0.0f), std::max(g, 0.0f));
    if (readFloat(item(j, "scale"), f)) desc.scale = Vec2(f, f);
    else if (readPair(item(j, "scale"), f, g)) desc.scale = Vec2(f, g);
    if (readFloat(item(j, "scaleX"), f)) desc.scale = Vec2(f, desc.scale ? desc.scale->y : 1.0f);
    if (readFloat(item(j, "scaleY"), f)) desc.scale = Vec2(desc.scale ? desc.scale->x : 1.0f, f);
    if (readFloat(item(j, "rotation"), f)) desc.rotation = f;
    if (const cJSON* v = item(j, "visible"); cJSON_IsBool(v)) desc.visible = cJSON_IsTrue(v);
    double d;
    if (readNumber(item(j, "opacity"), d)) desc.opacity = clampByte(d);
    Color3B c;
    if (readColor(item(j, "color"), c)) desc.color = c;
    readString(item(j, "image"), desc.image);
    readString(item(j, "text"), desc.text);
    readString(item(j, "font"), desc.font);
    if (readFloat(item(j, "fontSize"), f) && f > 0) desc.fontSize = f;
    readString(item(j, "custom"), desc.custom);
    readString(item(j, "file"), desc.file);

    const cJSON* field;
    cJSON_ArrayForEach(field, j) {
        if (field->string && !isCommonKey(field->string)) readExtra(field->string, field, desc);
    }
    const cJSON* children = item(j, "children");
    if (cJSON_IsArray(children)) {
        const cJSON* child;
        cJSON_ArrayForEach(child, children) {
            if (!cJSON_IsObject(child)) continue;
            desc.children.emplace_back();
            if (!parseNode(child, desc.children.back(), depth + 1, error)) return false;
        }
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

bool readKeyValue(TrackProperty property, const cJSON* j, Keyframe& key) {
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
            if (!cJSON_IsBool(j)) return false;
            key.v[0] = cJSON_IsTrue(j) ? 1.0f : 0.0f;
            return true;
        case TrackProperty::Frame:
            return readString(j, key.frameName);
    }
    return false;
}

void parseTrack(const cJSON* j, TimelineData& data) {
    Track track;
    std::string property;
    readString(item(j, "node"), track.path);
    track.path = trimSlashes(track.path);
    if (!readString(item(j, "property"), property) || !propertyFromName(property, track.property)) return;
    const cJSON* keys = item(j, "keys");
    if (!cJSON_IsArray(keys)) return;
    const cJSON* k;
    cJSON_ArrayForEach(k, keys) {
        Keyframe key;
        if (!cJSON_IsObject(k) || !readFrame(item(k, "frame"), key.frame)) continue;
        if (!readKeyValue(track.property, item(k, "value"), key)) continue;
        std::string ease;
        if (readString(item(k, "ease"), ease) && !easeFromName(ease, key.ease)) key.ease = Ease::Linear;
        track.keys.push_back(std::move(key));
    }
    if (track.keys.empty()) return;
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

void parseTimeline(const cJSON* j, const LayoutNodeDesc* root, TimelineData& data) {
    int duration;
    if (readFrame(item(j, "duration"), duration)) data.duration = duration;
    const cJSON* animations = item(j, "animations");
    if (cJSON_IsArray(animations)) {
        const cJSON* a;
        cJSON_ArrayForEach(a, animations) {
            NamedAnimation anim;
            if (!readString(item(a, "name"), anim.name) || anim.name.empty()) continue;
            if (!readFrame(item(a, "start"), anim.start) || !readFrame(item(a, "end"), anim.end)) continue;
            if (anim.end < anim.start || data.findAnimation(anim.name)) continue;
            data.animations.push_back(std::move(anim));
        }
    }
    const cJSON* tracks = item(j, "tracks");
    if (cJSON_IsArray(tracks)) {
        const cJSON* t;
        cJSON_ArrayForEach(t, tracks) {
            if (cJSON_IsObject(t)) parseTrack(t, data);
        }
    }
    std::string preset;
    if (readString(item(j, "preset"), preset)) {
        std::string target;
        readString(item(j, "presetTarget"), target);
        target = trimSlashes(target);
        Vec2 restScale(1, 1);
        float restOpacity = 255;
        if (const LayoutNodeDesc* desc = root ? findDesc(root, target) : nullptr) {
            if (desc->scale) restScale = *desc->scale;
            if (desc->opacity) restOpacity = *desc->opacity;
        }
        TimelineData presetData;
        presetData.animations = data.animations;
        if (addPresetTracks(preset, target, restScale, restOpacity, presetData)) {
            // Keyframes the file gives itself win over the preset's for the same node and property.
            for (Track& track : presetData.tracks) {
                bool explicitTrack = std::any_of(data.tracks.begin(), data.tracks.end(), [&](const Track& o) {
                    return o.path == track.path && o.property == track.property;
                });
                if (!explicitTrack) data.tracks.push_back(std::move(track));
            }
            data.animations = std::move(presetData.animations);
            data.duration = std::max(data.duration, presetData.duration);
        }
    }
    for (const Track& track : data.tracks) data.duration = std::max(data.duration, track.lastFrame());
    for (const NamedAnimation& anim : data.animations) data.duration = std::max(data.duration, anim.end);
}

}  // namespace

bool parseLayout(const std::string& bytes, LayoutFile& out, std::string& error) {
    out = LayoutFile();
    const char* end = nullptr;
    JsonPtr json(cJSON_ParseWithLengthOpts(bytes.data(), bytes.size(), &end, false));
    if (!json) {
        error = "not valid JSON";
        return false;
    }
    // Anything but white space after the document is a damaged file, not a layout.
    for (const char* p = end; p && p < bytes.data() + bytes.size(); ++p) {
        if (*p != ' ' && *p != '\t' && *p != '\r' && *p != '\n' && *p != '\0') {
            error = "text after the layout";
            return false;
        }
    }
    if (!cJSON_IsObject(json.get())) {
        error = "the top level is not an object";
        return false;
    }
    const cJSON* root = item(json.get(), "root");
    const cJSON* timeline = item(json.get(), "timeline");
    if (!cJSON_IsObject(root) && !cJSON_IsObject(timeline)) {
        error = "neither a root node nor a timeline";
        return false;
    }
    if (cJSON_IsObject(root)) {
        out.root = std::make_unique<LayoutNodeDesc>();
        if (!parseNode(root, *out.root, 1, error)) {
            out = LayoutFile();
            return false;
        }
    }
    auto data = std::make_shared<TimelineData>();
    if (cJSON_IsObject(timeline)) parseTimeline(timeline, out.root.get(), *data);
    out.timeline = std::move(data);
    return true;
}

}  // namespace engine
