#include "engine/core/Atlas.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/core/AtlasLooseReader.h"
#include "engine/core/EngineLog.h"
#include "engine/core/JsonDocument.h"
#include "engine/core/JsonTolerance.h"
#include "engine/core/SpriteFrame.h"
#include "engine/core/Texture.h"
#include "engine/services/FileUtils.h"
#include "engine/services/PropertyList.h"

namespace engine {

namespace {

// Names are matched as the atlas files have always been read: as C strings, so a name is cut at
// a "\u0000" in it.
constexpr JsonValue::Names kNames = JsonValue::Names::UpToZero;

// The first `count` numbers of an array, each finite and within a million; extra ones are
// ignored.
bool readNumbers(const JsonValue& j, float* out, size_t count) {
    size_t found = 0;
    for (const JsonValue& e : j.items()) {
        if (found == count) break;
        const double d = e.number();
        if (!e.isNumber() || !std::isfinite(d) || std::fabs(d) > 1e6) return false;
        out[found++] = static_cast<float>(d);
    }
    return found == count;
}

bool isNumberChar(char c) { return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E'; }

// Whether a "-0" or "-." stands anywhere, strings included: only then can a number be a
// negative zero, and the art tool writes none, so atlases at launch skip the rewrite below.
bool mayHoldNegativeZero(std::string_view bytes) {
    for (size_t i = bytes.find('-'); i != std::string_view::npos && i + 1 < bytes.size(); i = bytes.find('-', i + 1))
        if (bytes[i + 1] == '0' || bytes[i + 1] == '.') return true;
    return false;
}

// The bytes with every number outside strings that strtod reads as a negative zero written as
// "-0.0". simdjson reads "-0" as the integer zero, which has no sign, where the atlas files
// have always kept it (a mirrored frame's offset).
std::string withNegativeZerosKept(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + 16);
    bool inString = false;
    for (size_t i = 0; i < bytes.size();) {
        const char c = bytes[i];
        if (inString) {
            const size_t step = c == '\\' && i + 1 < bytes.size() ? 2 : 1;
            out.append(bytes.substr(i, step));
            inString = c != '"';
            i += step;
            continue;
        }
        if (c != '-' && (c < '0' || c > '9')) {
            out += c;
            inString = c == '"';
            ++i;
            continue;
        }
        // The whole number, so that the minus of an exponent is left alone.
        size_t end = i;
        while (end < bytes.size() && isNumberChar(bytes[end])) ++end;
        const std::string token(bytes.substr(i, end - i));
        char* used = nullptr;
        const double value = std::strtod(token.c_str(), &used);
        if (c == '-' && used != token.c_str() && value == 0 && std::signbit(value)) {
            out += "-0.0";
            out.append(token, static_cast<size_t>(used - token.c_str()));
        } else {
            out += token;
        }
        i = end;
    }
    return out;
}

bool readFrame(const JsonValue& j, AtlasFrame& frame) {
    // One pass over the frame's members: a launch reads thousands of frames.
    static constexpr std::array<std::string_view, 4> kKeys = {"rect", "rotated", "offset", "sourceSize"};
    const auto [rect, rotated, offset, sourceSize] = j.members(kKeys, kNames);
    float r[4];
    if (!j.isObject() || !readNumbers(rect, r, 4)) return false;
    if (r[0] < 0 || r[1] < 0 || r[2] <= 0 || r[3] <= 0) return false;
    frame.rect = Rect(r[0], r[1], r[2], r[3]);
    frame.rotated = rotated.isTrue();
    float v[2];
    if (readNumbers(offset, v, 2)) frame.offset = Vec2(v[0], v[1]);
    if (readNumbers(sourceSize, v, 2) && v[0] > 0 && v[1] > 0) frame.sourceSize = Size(v[0], v[1]);
    return true;
}

// The numbers of a "{{x,y},{w,h}}" or "{x,y}" string, exactly `count` of them.
bool readBraced(const PlistValue* v, float* out, int count) {
    if (!v || v->type != PlistValue::Type::String) return false;
    const char* p = v->text.c_str();
    int found = 0;
    while (*p) {
        if (*p == '-' || *p == '+' || *p == '.' || (*p >= '0' && *p <= '9')) {
            char* end = nullptr;
            double d = std::strtod(p, &end);
            if (end == p || !std::isfinite(d) || std::fabs(d) > 1e6 || found == count) return false;
            out[found++] = static_cast<float>(d);
            p = end;
        } else if (*p == '{' || *p == '}' || *p == ',' || *p == ' ') {
            ++p;
        } else {
            return false;
        }
    }
    return found == count;
}

const PlistValue* either(const PlistValue& dict, const char* a, const char* b) {
    auto it = dict.dict.find(a);
    if (it != dict.dict.end()) return &it->second;
    it = dict.dict.find(b);
    return it != dict.dict.end() ? &it->second : nullptr;
}

bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

bool parseAtlas(const std::string& bytes, AtlasDesc& out, std::string& error) {
    out = AtlasDesc();
    std::string_view text = bytes;
    std::string kept;
    if (mayHoldNegativeZero(text)) text = kept = withNegativeZerosKept(text);
    JsonDocument json;
    // Whatever follows the atlas's object has never been looked at.
    const bool parsed = json.parse(text, JsonDocument::After::Anything);
    // Bytes strict JSON refuses (a byte-order mark, not UTF-8, raw control bytes, a cut file)
    // get the loose reader's answer, which is what atlases were always read by; the art
    // tool's atlases never take this path.
    if (!parsed) return readAtlasLoosely(bytes, out, error);
    if (!json.root().isObject()) {
        error = "not a JSON object";
        return false;
    }
    static constexpr std::array<std::string_view, 2> kKeys = {"image", "frames"};
    const auto [image, frames] = json.root().members(kKeys, kNames);
    out.image = json_tolerance::cText(image.string());
    if (!frames.isObject()) {
        error = "no frames";
        return false;
    }
    for (const JsonField& entry : frames.fields()) {
        AtlasFrame frame;
        const std::string_view name = json_tolerance::cText(entry.key);
        if (name.empty() || !readFrame(entry.value, frame)) continue;
        frame.name = name;
        out.frames.push_back(std::move(frame));
    }
    return true;
}

bool parsePlistAtlas(const std::string& bytes, AtlasDesc& out, std::string& error) {
    out = AtlasDesc();
    PlistValue root;
    if (!PropertyList::parse(bytes, root) || root.type != PlistValue::Type::Dict) {
        error = "not a property-list dictionary";
        return false;
    }
    auto frames = root.dict.find("frames");
    if (frames == root.dict.end() || frames->second.type != PlistValue::Type::Dict) {
        error = "no frames";
        return false;
    }
    auto meta = root.dict.find("metadata");
    if (meta != root.dict.end()) {
        if (const PlistValue* image = either(meta->second, "textureFileName", "realTextureFileName"))
            out.image = image->asString();
    }
    for (const auto& [name, entry] : frames->second.dict) {
        if (name.empty() || entry.type != PlistValue::Type::Dict) continue;
        AtlasFrame frame;
        float r[4];
        if (!readBraced(either(entry, "frame", "textureRect"), r, 4) || r[0] < 0 || r[1] < 0 || r[2] <= 0 ||
            r[3] <= 0)
            continue;
        const PlistValue* rotated = either(entry, "rotated", "textureRotated");
        frame.rotated = rotated && rotated->asBool(false);
        frame.rect = frame.rotated ? Rect(r[0], r[1], r[3], r[2]) : Rect(r[0], r[1], r[2], r[3]);
        float v[2];
        if (readBraced(either(entry, "offset", "spriteOffset"), v, 2)) frame.offset = Vec2(v[0], v[1]);
        if (readBraced(either(entry, "sourceSize", "spriteSourceSize"), v, 2) && v[0] > 0 && v[1] > 0)
            frame.sourceSize = Size(v[0], v[1]);
        frame.name = name;
        out.frames.push_back(std::move(frame));
    }
    return true;
}

std::vector<std::string> atlasImageCandidates(const std::string& atlasFile, const std::string& image) {
    std::string folder;
    size_t slash = atlasFile.find_last_of('/');
    if (slash != std::string::npos) folder = atlasFile.substr(0, slash + 1);
    std::string name = image;
    if (name.empty()) {
        std::string stem = atlasFile;
        for (const char* ext : {".atlas.json", ".json", ".plist"}) {
            if (endsWith(stem, ext)) {
                stem.resize(stem.size() - std::char_traits<char>::length(ext));
                break;
            }
        }
        return {stem + ".png"};
    }
    if (!folder.empty() && name.front() != '/') return {folder + name, name};
    return {name};
}

bool SpriteFrameCache::addSpriteFramesWithData(const std::string& bytes, const std::string& atlasFile) {
    AtlasDesc atlas;
    std::string error;
    size_t first = bytes.find_first_not_of(" \t\r\n");
    bool plist = first != std::string::npos && bytes[first] == '<';
    if (!(plist ? parsePlistAtlas(bytes, atlas, error) : parseAtlas(bytes, atlas, error))) return false;
    Texture2D* texture = nullptr;
    for (const std::string& candidate : atlasImageCandidates(atlasFile, atlas.image)) {
        texture = TextureCache::instance().addImage(candidate);
        if (texture) break;
    }
    // Without the image the frames cannot exist; lookups then fall back to files by name.
    if (!texture) return false;
    for (const AtlasFrame& f : atlas.frames)
        addSpriteFrame(SpriteFrame::create(texture, f.rect, f.rotated, f.offset, f.sourceSize), f.name);
    return true;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& atlasFile) {
    FileUtils& files = FileUtils::instance();
    std::string full = files.fullPathForFilename(atlasFile);
    if (full.empty()) {
        logAssetFailure(kAssetPicture, atlasFile, "atlas missing");
        return false;
    }
    return addSpriteFramesWithData(files.getDataFromFile(full), atlasFile);
}

}  // namespace engine
