/*
 * Reads a box model from JSON text, checking each number before it is stored. load fetches the
 * file's text and hands it to parse, and both reset the result first, so a failure leaves the unit
 * cube. A bad size rejects the whole model, while a bad face merely keeps its default rectangle.
 */
#include "engine/core/BoxModel.h"

#include <cjson/cJSON.h>

#include <cmath>

#include "engine/core/EngineLog.h"
#include "engine/services/FileUtils.h"

namespace engine {

namespace {
// The numbers of a JSON array of `count` finite numbers within [lo, hi]; false otherwise.
template <size_t N>
bool readNumbers(const cJSON* item, float lo, float hi, std::array<float, N>& out) {
    if (!cJSON_IsArray(item) || cJSON_GetArraySize(item) != static_cast<int>(N)) return false;
    for (size_t i = 0; i < N; ++i) {
        const cJSON* n = cJSON_GetArrayItem(item, static_cast<int>(i));
        if (!cJSON_IsNumber(n) || !std::isfinite(n->valuedouble) || n->valuedouble < lo || n->valuedouble > hi)
            return false;
        out[i] = static_cast<float>(n->valuedouble);
    }
    return true;
}
}  // namespace

bool BoxModel::parse(std::string_view json, BoxModel& out) {
    out = BoxModel();
    cJSON* root = cJSON_ParseWithLength(json.data(), json.size());
    std::array<float, 3> size{};
    // The range check admits 0, so the sides are tested again: [2, 0, 1] passes readNumbers but is
    // refused here.
    bool ok = cJSON_IsObject(root) && readNumbers(cJSON_GetObjectItemCaseSensitive(root, "size"), 0, kMaxSide, size) &&
              size[0] > 0 && size[1] > 0 && size[2] > 0;
    if (ok) {
        out.size = Vec3(size[0], size[1], size[2]);
        const cJSON* faces = cJSON_GetObjectItemCaseSensitive(root, "faces");
        for (int f = 0; f < kFaceCount; ++f) {
            std::array<float, 4> r{};
            // cJSON's lookup and type checks accept null, so a missing "faces" object just leaves
            // the defaults. A face is assigned only once all four numbers pass, never half filled.
            if (readNumbers(cJSON_GetObjectItemCaseSensitive(faces, kFaceNames[f]), 0, 1, r))
                out.faces[static_cast<size_t>(f)] = Rect(r[0], r[1], r[2], r[3]);
        }
    }
    cJSON_Delete(root);
    if (!ok) out = BoxModel();
    return ok;
}

bool BoxModel::load(const std::string& file, BoxModel& out) {
    out = BoxModel();
    FileUtils& files = FileUtils::instance();
    const bool found = !file.empty() && files.isFileExist(file);
    if (found && parse(files.getDataFromFile(file), out)) return true;
    logAssetFailure(kAssetModel, file, found ? "unreadable" : "missing");
    return false;
}

}  // namespace engine
