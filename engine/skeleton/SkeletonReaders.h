#pragma once
// The parts of a description, read one key at a time into SkeletonData (SkeletonData::parse
// calls them in this order: bones, slots, skins, mix, animations).
#include <cjson/cJSON.h>

#include <string>

#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton_read {

void bones(const cJSON* list, SkeletonData& out);
void slots(const cJSON* list, SkeletonData& out);
// The object form; the array form (names only) is read by SkeletonData::parse itself.
void skins(const cJSON* object, SkeletonData& out);
void mix(const cJSON* object, SkeletonData& out);
void animations(const cJSON* list, SkeletonData& out);

// The position of `name` among the slot's attachment names, added when new; -1 when the slot
// holds as many as it may.
int attachmentIndex(SkeletonSlotData& slot, const std::string& name, SkeletonData& out);

}  // namespace engine::skeleton_read
