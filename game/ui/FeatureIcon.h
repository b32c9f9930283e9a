#pragma once
// The shape every lobby feature icon shares: a HUD widget created by the lobby, bound to its
// layout node with the lobby as host, and deciding its own visibility. A feature that is not
// built yet keeps its icon in this least form, which hides the node so the lobby's columns
// close up over it; the feature's own icon replaces it when it lands.
#include "game/ui/HudWidget.h"

namespace game {

class FeatureIcon : public HudWidget {
public:
    ENGINE_CREATE_FUNC(FeatureIcon)
    const char* typeName() const override { return "FeatureIcon"; }

    // Keeps the node, hides it and joins the host, with or without a node.
    void attachToLayout(engine::Node* layoutNode, engine::Node* host) override;
};

// Declares a named least-form icon of a feature that is not built yet.
#define GAME_HIDDEN_FEATURE_ICON(Name)                          \
    class Name : public FeatureIcon {                           \
    public:                                                     \
        ENGINE_CREATE_FUNC(Name)                                \
        const char* typeName() const override { return #Name; } \
    };

}  // namespace game
