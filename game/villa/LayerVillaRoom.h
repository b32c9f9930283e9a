#pragma once
// The villa room. For now only its least form: the star budget that the villa widgets show
// and spend, and the room the lobby's villa widget follows; the lobby builds the room screen.
#include "engine/core/Scene.h"
#include "engine/input/Touch.h"
#include "game/economy/StarBalance.h"

namespace game {

class LayerVillaRoom : public engine::Layer {
public:
    static constexpr const char* kStarCountKey = StarBalance::kKey;

    // The star balance (StarBalance), under the names the villa's callers know.
    static int starCount() { return StarBalance::count(); }
    static void setStarCount(int n) { StarBalance::set(n); }
    // The room (0..3) the villa shows.
    static int m_petIndex;

    // The room shown in the lobby, while one is.
    static LayerVillaRoom* instance;
    // Decides whether the villa (rather than the room-building area) shows; for now the
    // room-building area always does.
    static void loadVillaState() {}
    static bool isShow() { return isShow_; }
    // Whether the one-time villa guide is due (for now never).
    static bool shouldShowGuide() { return false; }

    ~LayerVillaRoom() override;
    void handleTouchBegan(const engine::Vec2&) {}
    void handleTouchMoved(const engine::Vec2&, engine::Touch*) {}
    void handleTouchEnded(const engine::Vec2&) {}

    ENGINE_CREATE_FUNC(LayerVillaRoom)
    const char* typeName() const override { return "LayerVillaRoom"; }

private:
    static bool isShow_;
};

}  // namespace game
