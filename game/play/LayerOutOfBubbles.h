#pragma once
// The out-of-bubbles continue offer. For now only its least form: whether it may be shown
// again after the ticket-loss warning, and a panel the warning's go-back button can add; the
// level screens build the offer.
#include "engine/core/Scene.h"

namespace game {

class LayerOutOfBubbles : public engine::Layer {
public:
    // Layout-name entry of the node name it is added under.
    static constexpr int kNodeNameEntry = 1583;

    // True while the offer may be shown again after the ticket-loss warning.
    static inline bool showReopen = false;

    ENGINE_CREATE_FUNC(LayerOutOfBubbles)
    const char* typeName() const override { return "LayerOutOfBubbles"; }
};

}  // namespace game
