// The board tutorial: steps through the stored "bubble_guide" (0..10) and the hints that show
// whenever they are asked for.
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/base/StoredValues.h"
#include "game/level/LevelDataStore.h"
#include "game/tutorial/LayerTutorialGuide.h"

namespace game {

namespace {

constexpr const char* kBoardKey = "bubble_guide";
// The aiming step belongs to this level.
constexpr int kAimStepLevel = 5;
constexpr float kWholeScreen = 100;

engine::Vec2 worldAnchor(const engine::Node* node) { return node->convertToWorldSpaceAR(engine::Vec2()); }

}  // namespace

bool LayerTutorialGuide::tryBoardGuideStep1(engine::Node* a, engine::Node* b, engine::Node* c) {
    return stepOnCounter(kBoardKey, 0, 153, 2, 640, 0, {0, 130}, {a, b, c});
}

bool LayerTutorialGuide::tryBoardGuideStep2(engine::Node* target) {
    if (LevelDataStore::currentLevel() != kAimStepLevel) return false;
    return stepOnCounter(kBoardKey, 1, 155, 2, 640, 0, {0, 110}, {target});
}

bool LayerTutorialGuide::tryBoardGuideStep3(engine::Node* target) {
    return stepOnCounter(kBoardKey, 2, 159, 2, 1000, 180, {0, -110}, {target});
}

bool LayerTutorialGuide::tryBoardGuideStep4(engine::Node* target) {
    return stepOnCounter(kBoardKey, 3, 156, 2, 640, 90, {100, 0}, {target});
}

bool LayerTutorialGuide::tryBoardGuideStep5(engine::Node* target) {
    return stepOnCounter(kBoardKey, 4, 160, 2, 1000, 180, {0, -110}, {target});
}

bool LayerTutorialGuide::tryBoardGuideStep7(engine::Node* target) {
    return stepOnCounter(kBoardKey, 6, 157, 2, 640, -90, {-110, 0}, {target});
}

bool LayerTutorialGuide::tryBoardGuideStep8(engine::Node* target) {
    return stepOnCounter(kBoardKey, 7, 161, 3, 1000, 180, {0, -110}, {target});
}

bool LayerTutorialGuide::tryBoardGuideStep10(engine::Node* target) {
    return stepOnCounter(kBoardKey, 9, 158, 2, 640, -90, {-110, 0}, {target});
}

bool LayerTutorialGuide::showBoardHint(engine::Node* target) {
    if (!target) return false;
    showStep(localizedString(162), 2, 1000, 180, {0, -110}, target);
    return true;
}

bool LayerTutorialGuide::showTargetsHint(const std::vector<engine::Node*>& targets) {
    if (targets.empty() || !targets.front()) return false;
    // The hand waits off the screen; any tap closes the hint and reaches the first target.
    showStep(localizedString(53), 2, 500, 0, {-720, 0}, targets);
    if (tapArea_) {
        tapArea_->setScale(kWholeScreen);
        tapArea_->setTag(kTagCloseWholeScreen);
    }
    return true;
}

bool LayerTutorialGuide::showBoosterBarHint(engine::Node* button) {
    if (!button) return false;
    showStep(localizedString(170), 3, 500, 0, {0, 110}, button);
    return true;
}

// The two- and three-target steps: one tap area and one hand per target, and the step stays
// until every area was tapped, each tap reaching what lies under it.

bool LayerTutorialGuide::tryBoardGuideStep6(engine::Node* first, engine::Node* second) {
    // Both hands must be there for the step ever to end.
    if (!first || !second || getStoredInt(kBoardKey, 0) != 5) return false;
    setStoredInt(kBoardKey, 6);
    const engine::Vec2 a = worldAnchor(first), b = worldAnchor(second);
    setText(localizedString(164), 2, 700);
    if (messageButton_) messageButton_->setVisible(false);
    placeTapArea(tapArea_.get(), a, 1, kTagPairFirst);
    placeTapArea(tapAreaB_.get(), b, 1, kTagPairSecond);
    placeHand(kHandName, a + engine::Vec2(110, 0), 90);
    placeHand(layoutName(kHandBEntry), b + engine::Vec2(110, 0), 90);
    makeBrightCopy({first, second});
    setVisible(true);
    return true;
}

bool LayerTutorialGuide::tryBoardGuideStep9(engine::Node* first, engine::Node* second, engine::Node* third) {
    if (!first || !second || !third || getStoredInt(kBoardKey, 0) != 8) return false;
    setStoredInt(kBoardKey, 9);
    const engine::Vec2 a = worldAnchor(first), b = worldAnchor(second), c = worldAnchor(third);
    setText(localizedString(166), 3, 700);
    if (messageButton_) messageButton_->setVisible(false);
    placeTapArea(tapArea_.get(), a, 1, kTagTrioFirst);
    placeTapArea(tapAreaB_.get(), b, 1, kTagTrioSecond);
    placeTapArea(tapAreaC_.get(), c, 1, kTagTrioThird);
    placeHand(layoutName(kHandAEntry), a + engine::Vec2(110, 0), 90);
    placeHand(layoutName(kHandBEntry), b + engine::Vec2(110, 0), 90);
    placeHand(layoutName(kHandCEntry), c + engine::Vec2(-110, 0), -90);
    makeBrightCopy({first, second, third});
    setVisible(true);
    return true;
}

}  // namespace game
