/*
 * Turns a font name into a description file name, reads and parses that file, and keeps the result
 * in a cache shared by the whole process. Every failure on the way ends in a default description,
 * so callers need no error path; `found` tells the two apart. Parsing treats each field on its
 * own: an unusable one keeps its default and the others still count.
 */
#include "engine/ui/BitmapFont.h"

#include <cjson/cJSON.h>

#include <cmath>
#include <map>
#include <memory>

#include "engine/core/EngineLog.h"
#include "engine/services/FileUtils.h"

namespace engine {

namespace {

constexpr float kMaxSize = 1000;
constexpr int kMaxOutline = 64;

// Lets unique_ptr free the whole cJSON tree on every way out of parse.
struct JsonDeleter {
    void operator()(cJSON* j) const { cJSON_Delete(j); }
};

bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The negated test also sends NaN to 0. Values are rounded, so 89.6 becomes 90.
uint8_t toByte(double v) {
    if (!(v > 0)) return 0;
    if (v >= 255) return 255;
    return static_cast<uint8_t>(std::lround(v));
}

// Collects into a local array and writes `out` only when the entries read are all finite numbers,
// so a bad color leaves the default whole. Three entries are enough, with alpha then 255; entries
// after the fourth are ignored.
bool readColor(const cJSON* j, Color4B& out) {
    int n = cJSON_IsArray(j) ? cJSON_GetArraySize(j) : 0;
    if (n < 3) return false;
    double c[4] = {0, 0, 0, 255};
    for (int i = 0; i < n && i < 4; ++i) {
        const cJSON* e = cJSON_GetArrayItem(j, i);
        if (!cJSON_IsNumber(e) || !std::isfinite(e->valuedouble)) return false;
        c[i] = e->valuedouble;
    }
    out = Color4B(toByte(c[0]), toByte(c[1]), toByte(c[2]), toByte(c[3]));
    return true;
}

std::map<std::string, BitmapFontDesc>& cache() {
    static std::map<std::string, BitmapFontDesc> c;
    return c;
}

}  // namespace

std::string BitmapFont::fileNameFor(const std::string& name) {
    if (name.empty()) return "";
    if (endsWith(name, ".fnt")) return name.substr(0, name.size() - 4) + kFileExtension;
    if (endsWith(name, ".json")) return name;
    return name + kFileExtension;
}

bool BitmapFont::parse(const std::string& bytes, BitmapFontDesc& out) {
    out = BitmapFontDesc();
    if (bytes.empty() || bytes.size() > kMaxFileBytes) return false;
    std::unique_ptr<cJSON, JsonDeleter> json(cJSON_ParseWithLength(bytes.data(), bytes.size()));
    if (!cJSON_IsObject(json.get())) return false;
    BitmapFontDesc d;
    const cJSON* size = cJSON_GetObjectItemCaseSensitive(json.get(), "size");
    // A size out of range is ignored, not clamped: 1200 leaves the default of 32.
    if (cJSON_IsNumber(size) && size->valuedouble > 0 && size->valuedouble <= kMaxSize)
        d.size = static_cast<float>(size->valuedouble);
    const cJSON* font = cJSON_GetObjectItemCaseSensitive(json.get(), "font");
    if (cJSON_IsString(font) && font->valuestring) d.font = font->valuestring;
    readColor(cJSON_GetObjectItemCaseSensitive(json.get(), "color"), d.color);
    readColor(cJSON_GetObjectItemCaseSensitive(json.get(), "outlineColor"), d.outlineColor);
    const cJSON* outline = cJSON_GetObjectItemCaseSensitive(json.get(), "outlineSize");
    // The cast drops the fraction, so 2.7 gives an outline of 2 and 0.5 gives none.
    if (cJSON_IsNumber(outline) && outline->valuedouble > 0 && outline->valuedouble <= kMaxOutline)
        d.outlineSize = static_cast<int>(outline->valuedouble);
    d.found = true;
    out = d;
    return true;
}

// The returned reference stays valid while other fonts are added, because std::map does not move
// its elements, but purgeCache ends it.
const BitmapFontDesc& BitmapFont::describe(const std::string& name) {
    auto& c = cache();
    auto it = c.find(name);
    if (it != c.end()) return it->second;
    BitmapFontDesc desc;
    std::string file = fileNameFor(name);
    if (!file.empty()) {
        FileUtils& files = FileUtils::instance();
        std::string full = files.fullPathForFilename(file);
        if (full.empty()) logAssetFailure(kAssetFont, file, "missing");
        else if (!parse(files.getDataFromFile(full), desc)) logAssetFailure(kAssetFont, full, "unreadable");
    }
    // Failures are cached too, so a missing file is logged once for each name and not looked for
    // again until the cache is purged.
    return c.emplace(name, desc).first->second;
}

void BitmapFont::purgeCache() { cache().clear(); }

}  // namespace engine
