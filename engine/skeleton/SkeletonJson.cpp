#include "engine/skeleton/SkeletonJson.h"

#include <cmath>
#include <cstring>

namespace engine::skeleton_json {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool readNumber(const cJSON* item, float lo, float hi, float& out) {
    if (!cJSON_IsNumber(item)) return false;
    double v = item->valuedouble;
    if (!std::isfinite(v) || v < lo || v > hi) return false;
    out = static_cast<float>(v);
    return true;
}

bool readField(const cJSON* object, const char* key, float lo, float hi, float& out) {
    return readNumber(cJSON_GetObjectItemCaseSensitive(object, key), lo, hi, out);
}

bool readName(const cJSON* item, std::string& out) {
    if (!cJSON_IsString(item) || !item->valuestring || !*item->valuestring) return false;
    out = item->valuestring;
    return true;
}

bool readColor(const cJSON* item, float out[4]) {
    if (!cJSON_IsString(item) || !item->valuestring) return false;
    const char* s = item->valuestring;
    const size_t length = std::strlen(s);
    if (s[0] != '#' || (length != 7 && length != 9)) return false;
    float parsed[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < (length - 1) / 2; ++i) {
        int hi = hexDigit(s[1 + 2 * i]), lo = hexDigit(s[2 + 2 * i]);
        if (hi < 0 || lo < 0) return false;
        parsed[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    for (int i = 0; i < 4; ++i) out[i] = parsed[i];
    return true;
}

bool isStepped(const cJSON* key) {
    const int size = cJSON_GetArraySize(key);
    const cJSON* last = size > 0 ? cJSON_GetArrayItem(key, size - 1) : nullptr;
    return cJSON_IsString(last) && last->valuestring && std::strcmp(last->valuestring, "stepped") == 0;
}

}  // namespace engine::skeleton_json
