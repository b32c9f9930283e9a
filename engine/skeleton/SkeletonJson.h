#pragma once
// Small readers of description values shared by the skeleton's parsers. Each leaves `out`
// alone and returns false when the item is missing or unusable.
#include <string>
#include <string_view>

#include "engine/core/JsonDocument.h"

namespace engine::skeleton_json {

bool readNumber(JsonValue item, float lo, float hi, float& out);
bool readField(JsonValue object, std::string_view key, float lo, float hi, float& out);
// A non-empty string.
bool readName(JsonValue item, std::string& out);
// A member's name, as the names of bones and slots are read; empty when it has none.
std::string_view keyName(const JsonField& field);
// "#RRGGBB" or "#RRGGBBAA" as r g b a in 0..1.
bool readColor(JsonValue item, float out[4]);
// Whether the last element of an array key is the string "stepped".
bool isSteppedMark(JsonValue last);

}  // namespace engine::skeleton_json
