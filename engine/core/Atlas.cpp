#include "engine/core/Atlas.h"

#include <cjson/cJSON.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/core/AtlasQuickReader.h"
#include "engine/core/EngineLog.h"
#include "engine/core/SpriteFrame.h"
#include "engine/core/Texture.h"
#include "engine/services/FileUtils.h"
#include "engine/services/PropertyList.h"

namespace engine {

namespace {

struct JsonDeleter {
    void operator()(cJSON* j) const { cJSON_Delete(j); }
};

bool readNumbers(const cJSON* j, float* out, int count) {
    if (!cJSON_IsArray(j) || cJSON_GetArraySize(j) < count) return false;
    for (int i = 0; i < count; ++i) {
        const cJSON* e = cJSON_GetArrayItem(j, i);
        if (!cJSON_IsNumber(e) || !std::isfinite(e->valuedouble) || std::fabs(e->valuedouble) > 1e6) return false;
        out[i] = static_cast<float>(e->valuedouble);
    }
    return true;
}

bool readFrame(const cJSON* j, AtlasFrame& frame) {
    float r[4];
    if (!cJSON_IsObject(j) || !readNumbers(cJSON_GetObjectItemCaseSensitive(j, "rect"), r, 4)) return false;
    if (r[0] < 0 || r[1] < 0 || r[2] <= 0 || r[3] <= 0) return false;
    frame.rect = Rect(r[0], r[1], r[2], r[3]);
    frame.rotated = cJSON_IsTrue(cJSON_GetObjectItemCaseSensitive(j, "rotated"));
    float v[2];
    if (readNumbers(cJSON_GetObjectItemCaseSensitive(j, "offset"), v, 2)) frame.offset = Vec2(v[0], v[1]);
    if (readNumbers(cJSON_GetObjectItemCaseSensitive(j, "sourceSize"), v, 2) && v[0] > 0 && v[1] > 0)
        frame.sourceSize = Size(v[0], v[1]);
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
    return readPlainAtlas(bytes, out) || parseAtlasJson(bytes, out, error);
}

bool parseAtlasJson(const std::string& bytes, AtlasDesc& out, std::string& error) {
    out = AtlasDesc();
    std::unique_ptr<cJSON, JsonDeleter> json(cJSON_ParseWithLength(bytes.data(), bytes.size()));
    if (!json || !cJSON_IsObject(json.get())) {
        error = "not a JSON object";
        return false;
    }
    const cJSON* image = cJSON_GetObjectItemCaseSensitive(json.get(), "image");
    if (cJSON_IsString(image) && image->valuestring) out.image = image->valuestring;
    const cJSON* frames = cJSON_GetObjectItemCaseSensitive(json.get(), "frames");
    if (!cJSON_IsObject(frames)) {
        error = "no frames";
        return false;
    }
    const cJSON* entry;
    cJSON_ArrayForEach(entry, frames) {
        AtlasFrame frame;
        if (!entry->string || !*entry->string || !readFrame(entry, frame)) continue;
        frame.name = entry->string;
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
