/*
 * Reads atlas JSON with cJSON, for bytes the strict parser behind parseAtlas refuses. Each frame
 * passes through readFrame and readNumbers, whose limits match those in Atlas.cpp; changing one
 * side alone would make the same frame load or vanish depending on which parser took the file.
 */
#include "engine/core/AtlasLooseReader.h"

#include <cjson/cJSON.h>

#include <cmath>
#include <memory>

namespace engine {

namespace {

struct JsonDeleter {
    void operator()(cJSON* j) const { cJSON_Delete(j); }
};

bool readNumbers(const cJSON* j, float* out, int count) {
    // A missing key arrives as null and fails here too; elements beyond `count` are ignored.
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
    // Optional: a bad offset such as [3, "x"] leaves the default in place and the frame is still
    // kept.
    if (readNumbers(cJSON_GetObjectItemCaseSensitive(j, "offset"), v, 2)) frame.offset = Vec2(v[0], v[1]);
    if (readNumbers(cJSON_GetObjectItemCaseSensitive(j, "sourceSize"), v, 2) && v[0] > 0 && v[1] > 0)
        frame.sourceSize = Size(v[0], v[1]);
    return true;
}

}  // namespace

bool readAtlasLoosely(const std::string& bytes, AtlasDesc& out, std::string& error) {
    out = AtlasDesc();
    // The tree owns every node and string used below, so names are copied into `out` before it is
    // freed on return.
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
        // One bad or unnamed entry is skipped without failing the atlas.
        if (!entry->string || !*entry->string || !readFrame(entry, frame)) continue;
        frame.name = entry->string;
        out.frames.push_back(std::move(frame));
    }
    return true;
}

}  // namespace engine
