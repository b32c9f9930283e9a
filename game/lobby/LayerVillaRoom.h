#pragma once
// The villa room. For now only its least form: the star budget that the villa widgets show
// and spend, and the room the lobby's villa widget follows; the lobby builds the room screen.
#include "engine/core/Scene.h"

namespace game {

class LayerVillaRoom : public engine::Layer {
public:
    static constexpr const char* kStarCountKey = "top_star_num";

    // Stored "top_star_num" (default 0).
    static int starCount();
    static void setStarCount(int n);
    // The room (0..3) the villa shows.
    static int m_petIndex;

    ENGINE_CREATE_FUNC(LayerVillaRoom)
    const char* typeName() const override { return "LayerVillaRoom"; }
};

}  // namespace game
