#pragma once
// The jackpot ball-drop scene. For now only its least form: the free drops that the
// inventory grants as GameItem::jackpotDrops, and where its coin widget is for the reward
// popups; the event builds the scene.
// Also the run clock and the reset of a new run that the event scheduler uses, and the
// arrival-popup test and its mark (never due yet).
#include "engine/core/Scene.h"
#include "game/base/TimedRun.h"
#include "game/economy/CoinWidgetHost.h"

namespace game {

class SceneJackpot : public engine::Scene, public CoinWidgetHost, public TimedRun<SceneJackpot> {
public:
    static constexpr const char* kFreeDropsKey = "dropFreeCount";

    // Stored "dropFreeCount" (default 0).
    static int freeDrops();
    // Adds n without a floor (saturating at the int range).
    static void addFreeDrops(int n);

    static constexpr const char* kEndTimeKey = "jackpot_endTime";
    static constexpr int kRunSeconds = 172800;
    // Whether the panel is due as an arrival popup; the event decides (for now never).
    static bool shouldShow() { return false; }
    // Records that the panel opened by itself, for the rest of its period.
    static void markShown() {}

    ENGINE_CREATE_FUNC(SceneJackpot)
    // The jackpot scene, autoreleased; null when it cannot be made.
    static engine::Scene* createScene() { return create(); }
    const char* typeName() const override { return "SceneJackpot"; }

    // The layout node of the scene's coin widget (the one it gives to CoinCounter::attachToLayout);
    // the reward popups fly coins and items to it.
    engine::Node* coinWidgetNode() const override { return coinWidget_.get(); }
    void setCoinWidgetNode(engine::Node* node) { coinWidget_ = node; }

private:
    engine::RefPtr<engine::Node> coinWidget_;
};

}  // namespace game
