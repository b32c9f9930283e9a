/*
 * Connects the end of a shot cycle to the level panels and the HUD. A win is paid first, then a
 * feature may put its own popup in front, and the level-complete panel comes last, either directly
 * or through the popup's callback. HUD calls look the HUD up through the board each time and do
 * nothing without one.
 */
#include "game/play/PlayBoardHooks.h"

#include "game/base/FeatureRegistry.h"
#include "game/base/LayoutNames.h"
#include "game/board/LayerBoardPlay.h"
#include "game/play/LayerLevelComplete.h"
#include "game/play/LayerOutOfBubbles.h"
#include "game/play/LayerPlayHud.h"
#include "game/play/LevelWin.h"
#include "game/play/PlayBoardScreen.h"

namespace game {

engine::Node* PlayBoardHooks::showOutOfShotsOffer(engine::Node* parent, const std::string& name) {
    if (!parent) return nullptr;
    LayerOutOfBubbles* offer = LayerOutOfBubbles::create();
    if (offer) parent->addChild(offer, 0, name);
    return offer;
}

void PlayBoardHooks::showLevelCompleteLayer(engine::Node* layer) {
    if (!layer) return;
    const std::string name = layoutName(kLevelCompleteNameEntry);
    // The node name serves as the guard: while a panel of that name is on the layer, a second call
    // neither pays nor adds another.
    if (layer->getChildByName(name)) return;
    // Paid before anything shows it: the panel only shows what was paid.
    LevelWin::payCurrentWin();
    LayerLevelComplete* complete = LayerLevelComplete::create();
    if (!complete) return;
    layer->addChild(complete, 10, name);
    complete->refreshView();
}

void PlayBoardHooks::showPiggyBankGuideOrLevelComplete() {
    // Paid first, so a feature's popup before the level-complete layer only shows what the
    // win's batch stored.
    LevelWin::payCurrentWin();
    // The callback keeps this counted reference, so the board layer still exists when a popup
    // calls back much later.
    engine::RefPtr<engine::Node> board(&layer_);
    if (engine::Node* parent = layer_.getParent()) {
        for (const FeatureDescriptor& feature : FeatureRegistry::all()) {
            // The first feature that reports a popup takes over and the later ones are not asked.
            // From then on the level-complete panel depends on that popup running its callback.
            if (feature.showWinPopup && feature.showWinPopup(*parent, [board] { showLevelCompleteLayer(board.get()); }))
                return;
        }
    }
    showLevelCompleteLayer(&layer_);
}

void PlayBoardHooks::addTargetCount(int delta) {
    if (LayerPlayHud* hud = PlayBoardScreen::hudOf(layer_)) hud->addTargetCount(delta);
}

void PlayBoardHooks::addShownCoins(int delta) {
    if (LayerPlayHud* hud = PlayBoardScreen::hudOf(layer_)) hud->addShownCoins(delta);
}

engine::Vec2 PlayBoardHooks::coinIconPosition() const {
    const LayerPlayHud* hud = PlayBoardScreen::hudOf(layer_);
    // Without a HUD the base class supplies the position. Otherwise the icon's world position is
    // converted, because callers work in the board layer's coordinates.
    if (!hud) return ShotCycleHooks::coinIconPosition();
    return layer_.convertToNodeSpace(hud->coinIconWorldPosition());
}

}  // namespace game
