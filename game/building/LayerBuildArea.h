#pragma once
// Room building. For now only its least form: the area behind the lobby before the villa
// opens, its editing state that the lobby's build mode switches, the build-button guide test
// (never due yet) and the build slot's button (hidden); the feature's own issue builds them.
#include "engine/core/Scene.h"
#include "game/building/BuildProgress.h"
#include "game/ui/FeatureIcon.h"

namespace game {

class LayerBuildArea : public engine::Layer {
public:
    // The build-button guide was not shown and more than one item can be built.
    static bool isButtonGuideDue() { return BuildProgress::isButtonGuideDue(); }
    static int countBuiltItems(int area) { return BuildProgress::countBuiltItems(area); }
    static int countAffordableItems() { return BuildProgress::countAffordableItems(); }
    ENGINE_CREATE_FUNC(LayerBuildArea)
    const char* typeName() const override { return "LayerBuildArea"; }
    void enterEditing() { editing_ = true; }
    void leaveEditing() { editing_ = false; }
    bool isEditing() const { return editing_; }

private:
    bool editing_ = false;
};

// The build slot's button while the room-building area is shown.
GAME_HIDDEN_FEATURE_ICON(NodeBuildButton)

}  // namespace game
