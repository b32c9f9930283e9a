#pragma once
// The parts of a description, read one key at a time into SkeletonData (SkeletonData::parse
// calls them in this order: bones, slots, skins, mix, animations).
#include <string>

#include "engine/core/JsonDocument.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton_read {

void bones(JsonValue list, SkeletonData& out);
void slots(JsonValue list, SkeletonData& out);
// The object form; the array form (names only) is read by SkeletonData::parse itself.
void skins(JsonValue object, SkeletonData& out);
void mix(JsonValue object, SkeletonData& out);
void animations(JsonValue list, SkeletonData& out);

// The position of `name` among the slot's attachment names, added when new; -1 when the slot
// holds as many as it may.
int attachmentIndex(SkeletonSlotData& slot, const std::string& name, SkeletonData& out);

}  // namespace engine::skeleton_read
