#pragma once
// Small readers of description values shared by the skeleton's parsers. Each leaves `out`
// alone and returns false when the item is missing or unusable.
#include <cjson/cJSON.h>

#include <string>

namespace engine::skeleton_json {

bool readNumber(const cJSON* item, float lo, float hi, float& out);
bool readField(const cJSON* object, const char* key, float lo, float hi, float& out);
// A non-empty string.
bool readName(const cJSON* item, std::string& out);
// "#RRGGBB" or "#RRGGBBAA" as r g b a in 0..1.
bool readColor(const cJSON* item, float out[4]);
// Whether an array key ends in the string "stepped".
bool isStepped(const cJSON* key);

}  // namespace engine::skeleton_json
