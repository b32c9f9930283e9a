#pragma once
// The base of the play, lobby and editor scenes. Each carries a rewarded-video watcher,
// opens the coin store when a feature posts "show_coins_store", delivers bought products
// once a second and keeps the gameplay's shared pool of random numbers filled.
//
// Delivery takes each pending product in a fixed order of product ids: only the first
// pending coin pack (1..6), the first ticket pack (26..28) and the first merge pack (23..25)
// per call, every other pending product once. A purchase is taken (its pending counter
// lowered) before its goods are granted and its purchase-complete panel added.
#include "engine/core/Scene.h"

namespace game {

class SceneBase : public engine::Scene {
public:
    static constexpr const char* kTickKey = "scene_base_tick";
    // The pool grows only while it holds fewer numbers than this.
    static constexpr size_t kRandomPoolLimit = 500;
    // The popup a delivered coin pack shows.
    static constexpr const char* kCoinPackPopupLayout = "nt_chic_californian.csb";

    static SceneBase* createScene();
    ENGINE_CREATE_FUNC(SceneBase)
    bool init() override;
    ~SceneBase() override;
    const char* typeName() const override { return "SceneBase"; }

    // Adds one number to the random pool per frame in the first half of every 0.2 s.
    void update(float dt) override;
    // The coin store at z-order 1, unless one is open already.
    void openCoinStore();
    void onSecondTick(float dt);
    void deliverPurchases();

    // Delivers the first pending coin pack to `host` (the step scenes with a tick of their
    // own repeat); false when none was pending.
    static bool deliverCoinPack(engine::Node* host);

    // What seeds the C generator before each pool draw: the process clock; tests replace it.
    static unsigned (*poolSeed)();
};

}  // namespace game
