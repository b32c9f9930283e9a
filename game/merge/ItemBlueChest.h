#pragma once
// The merge game's chests. For now only their least form: the chest counts the merge store's
// packs add to; the merge game builds the chest item itself.
#include <string>

#include "engine/core/Scene.h"

namespace game {

class ItemBlueChest : public engine::Node {
public:
    static constexpr const char* kCountKeyPrefix = "merge_chest_count";

    static std::string countKey(int kind);
    // Stored "merge_chest_count" + kind (default 0).
    static int count(int kind);
    // Stores max(0, count + delta), then posts "merge_chest_changed".
    static void addCount(int delta, int kind);

    ENGINE_CREATE_FUNC(ItemBlueChest)
    const char* typeName() const override { return "ItemBlueChest"; }
};

// The popup after a merge-store pack was bought; `type` is the chest kind it granted.
class LayerMergeStoreComplete : public engine::Layer {
public:
    static int type;
    ENGINE_CREATE_FUNC(LayerMergeStoreComplete)
    const char* typeName() const override { return "LayerMergeStoreComplete"; }
};

}  // namespace game
