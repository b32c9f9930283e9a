#pragma once
// A small companion node (not a bubble): a panda and a bubble skeleton of a color that play a
// random pop animation, again and again, for as long as the node lives. The color bubble
// carries one on gem bubbles in some levels, and the board switches its color.
#include "engine/core/Node.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/level/BubbleColors.h"

namespace game {

class NodeRandomColorBubble : public engine::Node {
public:
    static NodeRandomColorBubble* create(BubbleColors color);
    bool init() override;
    const char* typeName() const override { return "NodeRandomColorBubble"; }

    // Replaces the bubble skeleton by the one of `color` in the current art set.
    void switchColor(BubbleColors color);
    // Plays one of four pop animations on both skeletons, then schedules the next.
    void playRandomPop();

    // Skeleton and atlas file of a color's bubble skeleton in an art set.
    static std::string bubbleSkeletonFile(int set);
    static std::string bubbleAtlasFile(int set, BubbleColors color);

    engine::SkeletonNode* panda() const { return panda_; }
    engine::SkeletonNode* bubbleSkeleton() const { return bubble_; }

private:
    void popAndWait();

    engine::SkeletonNode* panda_ = nullptr;
    engine::SkeletonNode* bubble_ = nullptr;
};

}  // namespace game
