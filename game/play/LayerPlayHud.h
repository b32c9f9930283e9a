#pragma once
// The in-play HUD. For now only its least form: the target and path counters the board
// writes, and the event ticket counters the board's ticket bubbles fly to; the level screens
// build the HUD itself.
#include "engine/core/Scene.h"

namespace game {

class NodeMagicPairTicket;
class NodeMergeTicket;
class NodeTreasureExpressTicket;
class NodeWishWheelTicket;

class LayerPlayHud : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LayerPlayHud)
    bool init() override;
    const char* typeName() const override { return "LayerPlayHud"; }

    void setTargetCount(int n) { targetCount_ = n; }
    void setPathCount(int n) { pathCount_ = n; }
    int targetCount() const { return targetCount_; }
    int pathCount() const { return pathCount_; }
    void refreshView() {}

    NodeMergeTicket* mergeTicket() const { return merge_; }
    NodeMagicPairTicket* magicPairTicket() const { return magicPair_; }
    NodeWishWheelTicket* wishWheelTicket() const { return wishWheel_; }
    NodeTreasureExpressTicket* treasureExpressTicket() const { return treasureExpress_; }

private:
    int targetCount_ = 0;
    int pathCount_ = 0;
    NodeMergeTicket* merge_ = nullptr;
    NodeMagicPairTicket* magicPair_ = nullptr;
    NodeWishWheelTicket* wishWheel_ = nullptr;
    NodeTreasureExpressTicket* treasureExpress_ = nullptr;
};

}  // namespace game
