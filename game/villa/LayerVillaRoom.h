#pragma once
// The villa room behind the lobby's map: the star balance that won levels fill and furniture
// spends, the choice of the room the lobby shows, and the room layer itself.
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/input/Touch.h"

namespace game {

class LayerVillaRoom : public engine::Layer {
public:
    static constexpr const char* kStarCountKey = "top_star_num";
    static constexpr int kGuideStars = 3;

    // Stored "top_star_num" (default 0, never below 0).
    static int starCount();
    static void setStarCount(int n);
    // The room (0..4) the villa shows.
    static int m_petIndex;
    // The room shown in the lobby, while one is.
    static LayerVillaRoom* instance;

    // Decides m_petIndex and whether the lobby shows the villa rather than the build areas
    // (VillaState::loadVillaState).
    static void loadVillaState();
    static bool isShow() { return isShow_; }
    // The stars a piece of the shown room costs.
    static int pieceCost();
    // The villa shows, three stars are at hand and the villa guide was never shown.
    static bool shouldShowGuide();

    // Control points of the star flight's curve: two fifths along from `from` to `to`, pushed
    // aside by 0.3 of the distance (to the right of the way, or to its left).
    static engine::Vec2 curveControlPoint(engine::Vec2 from, engine::Vec2 to);
    static engine::Vec2 curveControlPointLeft(engine::Vec2 from, engine::Vec2 to);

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
