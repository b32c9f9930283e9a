// Feature guides that lay themselves out instead of using the show routine: they leave the
// dimming as the last step left it, place tap area and hand at points of their own, and two
// of them show a live widget in place of the bright copy.
#include <vector>

#include "engine/layout/LayoutReader.h"
#include "engine/ui/Button.h"
#include "game/base/CommonHelpers.h"
#include "game/base/FeatureStrings.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/base/StoredValues.h"
#include "game/hud/LevelStartBoosterSlot.h"
#include "game/hud/NodeWinStreak.h"
#include "game/tutorial/GuideFeatureLinks.h"
#include "game/tutorial/LayerTutorialGuide.h"

namespace game {

namespace {

// Each key names a stored counter of the steps taken in its guide. Step 1 runs at 0 and leaves 1,
// step 2 runs at 1 and leaves 2, so a repeated call finds another number and returns false.
constexpr const char* kTreasureExpressKey = "te_guide";
constexpr const char* kMergeKey = "merge_guide";
constexpr const char* kMergeOrderKey = "merge_order_guide";
constexpr const char* kMergeBuildKey = "merge_build_guide";
constexpr const char* kMergeStorageKey = "merge_storage_guide";
constexpr const char* kMergeBuyItemKey = "merge_buy_item_guide";
constexpr const char* kMonthlyKey = "monthly_guide";
constexpr const char* kStreakKey = "streak_guide";
constexpr const char* kTreasureExpressTexts = "expensive_treasure_express.csv";
// Goes into the tap area's size field, where the steps that aim at a single spot pass 1 to 3.
constexpr float kWholeScreen = 100;
const engine::Vec2 kWholeScreenTapPoint(640, 360);

engine::Vec2 worldAnchor(const engine::Node* node) { return node->convertToWorldSpaceAR(engine::Vec2()); }
engine::Vec2 worldCentre(const engine::Node* node) {
    // convertToWorldSpace measures from the lower left corner, so half the size is the centre
    // whatever the anchor: a 200 x 100 node is asked for its local point (100, 50).
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

// Where a lobby icon takes its tap: the centre of its first button. The icon's own node is a
// sizeless holder whose anchor lies at its lower left corner, off the button, so a tap passed
// on there would reach nothing.
engine::Vec2 iconTapPoint(const engine::Node* icon) {
    // The list works as a queue: nodes leave at the front and children join at the back. The
    // search therefore goes level by level, and the button nearest the icon wins, with siblings
    // taken in child order.
    std::vector<const engine::Node*> open{icon};
    while (!open.empty()) {
        const engine::Node* node = open.front();
        open.erase(open.begin());
        // The icon itself does not match even if it is a button; its children are still searched.
        if (dynamic_cast<const engine::Button*>(node) && node != icon) return worldCentre(node);
        for (const engine::Node* child : node->getChildren()) open.push_back(child);
    }
    return worldAnchor(icon);
}
// With a zero vector this is the node's lower left corner, which differs from worldAnchor once the
// anchor is not at (0, 0).
engine::Vec2 worldLocal(const engine::Node* node, const engine::Vec2& local) { return node->convertToWorldSpace(local); }

// Moves the stored counter from `from` on when it holds `from`.
bool advance(const char* key, int from) {
    // A key with nothing stored reads as 0, which opens the first step. The check also writes, so
    // callers put advance last in their conditions: with a null node or an ended event the earlier
    // tests fail first and the step is not used up.
    if (getStoredInt(key, 0) != from) return false;
    setStoredInt(key, from + 1);
    return true;
}

// An unset link counts as not running, and so does 0 seconds left.
bool running(const std::function<int()>& secondsLeft) { return secondsLeft && secondsLeft() >= 1; }

}  // namespace

// --- treasure express ----------------------------------------------------------------------------

bool LayerTutorialGuide::tryTreasureExpressGuideStep1(engine::Node* icon) {
    if (!icon || !running(guideFeatureLinks().treasureExpressSecondsLeft) || !advance(kTreasureExpressKey, 0))
        return false;
    const engine::Vec2 point = worldAnchor(icon);
    // Hand offset and angle go together in these steps: above the point 0, to the right 90, below
    // 180, to the left -90. Change them as a pair.
    showOwnStep({FeatureStrings::localizedText(kTreasureExpressTexts, 1), 2, 360, point, 1, kTagPassOn, true,
                 point + engine::Vec2(90, 0), 90, {icon}});
    return true;
}

bool LayerTutorialGuide::tryTreasureExpressGuideStep2(engine::Node* target) {
    if (!target || !running(guideFeatureLinks().treasureExpressSecondsLeft) || !advance(kTreasureExpressKey, 1))
        return false;
    const engine::Vec2 point = worldCentre(target);
    showOwnStep({FeatureStrings::localizedText(kTreasureExpressTexts, 2), 1, 350, point, 1, kTagPassOn, true,
                 point + engine::Vec2(0, -90), 180, {target}});
    return true;
}

bool LayerTutorialGuide::tryTreasureExpressGuideStep3(engine::Node* target) {
    if (!target || !running(guideFeatureLinks().treasureExpressSecondsLeft) || !advance(kTreasureExpressKey, 2))
        return false;
    const engine::Vec2 point = worldCentre(target);
    // Unlike the two steps before, this one takes whole-screen taps and closes, so the target's
    // centre mainly serves to place the hand.
    showOwnStep({FeatureStrings::localizedText(kTreasureExpressTexts, 4), 2, 250, point, kWholeScreen,
                 kTagCloseWholeScreen, true, point + engine::Vec2(0, 90), 0, {target}});
    return true;
}

// --- merge game ----------------------------------------------------------------------------------

bool LayerTutorialGuide::tryMergeGuideStep1(engine::Node* mergeIcon) {
    if (!mergeIcon || !running(guideFeatureLinks().mergeSeasonSecondsLeft) || !advance(kMergeKey, 0)) return false;
    const engine::Vec2 point = worldAnchor(mergeIcon);
    const bool tall = isTallScreen();
    // On a tall screen the text sits 80 lower (425 against 505) and the hand 160 higher above the
    // icon (250 against 90).
    showOwnStep({localizedString(396), 2, tall ? 425.0f : 505.0f, point, 2, kTagOpenMerge, true,
                 point + engine::Vec2(0, tall ? 250.0f : 90.0f), 0, {mergeIcon}});
    return true;
}

bool LayerTutorialGuide::tryMergeGuideStep3(engine::Node* first, engine::Node* second) {
    // Needs the counter at 2, while step 1 leaves it at 1, so this step stays shut until the
    // counter has moved once more. The first node alone gives the point; the second just joins the
    // node list.
    if (!first || !advance(kMergeKey, 2)) return false;
    const engine::Vec2 point = worldLocal(first, engine::Vec2());
    showOwnStep({localizedString(397), 2, 560, point, 3, kTagCloseWholeScreen, true, point + engine::Vec2(-90, 0), -90,
                 {first, second}});
    return true;
}

bool LayerTutorialGuide::tryMergeOrderGuideStep2(engine::Node* target) {
    if (!target || !advance(kMergeOrderKey, 1)) return false;
    const engine::Vec2 point = worldLocal(target, engine::Vec2(102, 161));
    // The tap area stays at the fixed point whatever the target. The local point (102, 161) only
    // steers the hand, which goes 130 above it.
    showOwnStep({localizedString(399), 2, 850, kWholeScreenTapPoint, kWholeScreen, kTagMergeOrder, true,
                 point + engine::Vec2(0, 130), 0, {target}});
    return true;
}

bool LayerTutorialGuide::tryMergeBuildGuideStep2(engine::Node* target) {
    if (!target || !advance(kMergeBuildKey, 1)) return false;
    const engine::Vec2 point = worldLocal(target, engine::Vec2());
    showOwnStep({localizedString(403), 2, 680, point, 1, kTagPassOn, true, point + engine::Vec2(0, 180), 0, {target}});
    return true;
}

bool LayerTutorialGuide::tryMergeBuildGuideStep3(engine::Node* target) {
    if (!target || !advance(kMergeBuildKey, 2)) return false;
    // The false flag leaves the hand out, so its position and angle are only fillers.
    showOwnStep({localizedString(404), 2, 520, engine::Vec2(360, 640), kWholeScreen, kTagCloseNoHand, false,
                 engine::Vec2(), 0, {target}});
    return true;
}

bool LayerTutorialGuide::tryMergeStorageGuideStep1(engine::Node* storageButton) {
    if (!storageButton || !advance(kMergeStorageKey, 0)) return false;
    const engine::Vec2 point = worldLocal(storageButton, engine::Vec2());
    showOwnStep({localizedString(400), 2, 550, point, kWholeScreen, kTagMergeStorage, true,
                 point + engine::Vec2(-100, 0), -90, {storageButton}});
    return true;
}

bool LayerTutorialGuide::tryMergeBuyItemGuide(engine::Node* item, engine::Node* buyGroup) {
    if (!item || !advance(kMergeBuyItemKey, 0)) return false;
    // The text goes to the half of the screen the item is not in.
    const float textBoxY = worldAnchor(item).y > 640 ? 260.0f : 720.0f;
    // An item anchored at y 900 puts the text at 260, one at 300 puts it at 720; exactly 640
    // counts as the lower half.
    showOwnStep({localizedString(405), 4, textBoxY, kWholeScreenTapPoint, kWholeScreen, kTagCloseNoHand, false,
                 engine::Vec2(), 0, {item, buyGroup}});
    return true;
}

// --- monthly pass --------------------------------------------------------------------------------

bool LayerTutorialGuide::tryMonthlyPassGuideStep1(engine::Node* icon) {
    const GuideFeatureLinks& links = guideFeatureLinks();
    // The link is tested before it is called, as calling an empty std::function throws, and the
    // counter moves only after the pass has agreed to be shown.
    if (!icon || !links.monthlyPassShouldShow || !links.monthlyPassShouldShow() || !advance(kMonthlyKey, 0)) return false;
    const engine::Vec2 point = iconTapPoint(icon);
    showOwnStep({localizedString(94), 2, 500, point, 1, kTagPassOn, true, point + engine::Vec2(-90, 0), -90, {icon}});
    return true;
}

bool LayerTutorialGuide::tryMonthlyPassGuideStep2(engine::Node* target) {
    if (!target || !advance(kMonthlyKey, 1)) return false;
    const engine::Vec2 point = worldLocal(target, engine::Vec2());
    showOwnStep({localizedString(95), 2, 360, point, kWholeScreen, kTagCloseWholeScreen, true,
                 point + engine::Vec2(0, -120), 180, {target}});
    return true;
}

// --- live widgets --------------------------------------------------------------------------------

bool LayerTutorialGuide::tryWinStreakGuide(engine::Node* target) {
    if (!target || !advance(kStreakKey, 0)) return false;
    const engine::Vec2 point = worldAnchor(target);
    // Moves the widget and its hand together, 160 to the right on a tall screen: a target at (300,
    // 500) gives the widget (460, 500) and the hand (460, 430).
    const engine::Vec2 shift(isTallScreen() ? 160.0f : 0.0f, 0);
    showOwnStep({localizedString(52), 2, 360, kWholeScreenTapPoint, kWholeScreen, kTagCloseAnyTap, true,
                 point + shift + engine::Vec2(0, -70), 180, {}});
    // The step is already up by now, so a layout that fails to load takes back neither the text
    // nor the counter, and the method still returns true.
    engine::Node* layoutNode = engine::LayoutReader::createNode(layoutName(kWinStreakLayoutEntry));
    NodeWinStreak* widget = layoutNode ? NodeWinStreak::create() : nullptr;
    if (widget) {
        widget->attachToLayout(layoutNode, this);
        widget->refreshView();
    }
    showLiveWidget(widget, layoutNode, point + shift);
    return true;
}

bool LayerTutorialGuide::tryBoosterIntroGuide(const engine::Vec2& worldPosition, GameItem item) {
    const std::string key = boosterGuideKey(item);
    if (key.empty() || !advance(key.c_str(), 0)) return false;
    // Set only after advance succeeded, so a refused call keeps the booster introduced before.
    introducedBooster = item;
    showOwnStep({localizedString(54), 2, isTallScreen() ? 970.0f : 810.0f, worldPosition, 1, kTagPressBooster, true,
                 worldPosition + engine::Vec2(0, -70), 180, {}});
    engine::Node* layoutNode = engine::LayoutReader::createNode(layoutName(kBoosterSlotLayoutEntry));
    LevelStartBoosterSlot* slot = layoutNode ? LevelStartBoosterSlot::create() : nullptr;
    if (slot) {
        slot->setItem(item);
        slot->attachToLayout(layoutNode, this);
        // A picture of the slot: the tap area presses the popup's real one.
        if (slot->button()) slot->button()->setEnabled(false);
        if (slot->lock()) slot->lock()->setTouchEnabled(false);
    }
    showLiveWidget(slot, layoutNode, worldPosition);
    return true;
}

}  // namespace game
