// Feature guides shown through the shared show routine: the lobby's quest and build guides,
// the first merge steps, the board journey and the jigsaw event.
#include "game/base/CommonHelpers.h"
#include "game/base/Localization.h"
#include "game/base/StoredValues.h"
#include "game/hud/NodeQuest.h"
#include "game/tutorial/GuideFeatureLinks.h"
#include "game/tutorial/LayerTutorialGuide.h"

namespace game {

namespace {

// Stored counters for guides this feature keeps itself, moved on through stepOnCounter; the
// journey, jigsaw and build button guides keep theirs behind guideFeatureLinks().
constexpr const char* kQuestKey = "level_quest";
// The tap handler reads the same key and switches to its follow-up text when it finds 2 there, so
// both spellings must stay equal.
constexpr const char* kMergeOrderKey = "merge_order_guide";
constexpr const char* kMergeBuildKey = "merge_build_guide";
// Rows given with one of these two names come from that feature's own table; a bare row number, as
// in the quest and merge steps, means the main table.
constexpr const char* kJourneyTexts = "expensive_asia_journey.csv";
constexpr const char* kJigsawTexts = "expensive_flower_sale.csv";
constexpr int kBuildRow = 294;
// A scale factor for the tap area, not a length: the area grows to a hundred times its own size
// around its anchor.
constexpr float kWholeScreen = 100;

// Picks a text box height by screen shape: tallOr(720, 640) gives 720 on a tall screen and 640
// otherwise.
float tallOr(float tall, float other) { return isTallScreen() ? tall : other; }

// A step guarded by a counter another feature keeps: shown when it holds `from`, which it
// moves to from + 1 first. Nothing happens while the feature is not there.
using TextRef = LayerTutorialGuide::TextRef;

// The counter must equal `from` exactly: with from = 2, a stored 1 still waits for the step before
// it and a stored 3 means this step is over. On success the caller may adjust the tap area or
// dimming, since the show routine has already run by then.
bool stepOnLinkedCounter(LayerTutorialGuide& guide, const GuideCounter& counter, int from, const TextRef& text,
                         int lines, float textBoxY, float handAngle, const engine::Vec2& handOffset,
                         const std::vector<engine::Node*>& targets) {
    // Just the first target has to exist, because the hand and the tap area are placed on it; the
    // show routine skips later null ones. A refusal here leaves the counter as it was, so the step
    // can still show on a later call.
    if (targets.empty() || !targets.front() || !counter.available() || counter.get() != from) return false;
    counter.set(from + 1);
    guide.showStep(text.get(), lines, textBoxY, handAngle, handOffset, targets);
    return true;
}

// A once-only guide behind another feature's 0/1 flag.
bool stepOnLinkedFlag(LayerTutorialGuide& guide, const GuideCounter& flag, engine::Node* target) {
    // A value of 1 or more counts as shown. A missing button or an absent feature leaves the flag
    // alone, so the guide keeps its one showing.
    if (!target || !flag.available() || flag.get() > 0) return false;
    flag.set(1);
    guide.showStep(localizedString(kBuildRow), 2, 430, 0, {0, 110}, target);
    return true;
}

}  // namespace

// --- lobby, quest and build ----------------------------------------------------------------------

bool LayerTutorialGuide::tryLevelQuestGuide(engine::Node* questNode) {
    // Asked before the counter is touched: while the quest is not to be shown the counter stays at
    // 0, and the guide can still appear on a later call.
    if (!NodeQuest::shouldShow()) return false;
    return stepOnCounter(kQuestKey, 0, 61, 3, 780, 180, {0, -117}, {questNode});
}

// Shares its text and layout with the build intro guide but has its own flag, so having seen one
// does not suppress the other.
bool LayerTutorialGuide::tryBuildButtonGuide(engine::Node* buildButton) {
    return stepOnLinkedFlag(*this, guideFeatureLinks().buildButtonGuideShown, buildButton);
}

bool LayerTutorialGuide::tryBuildIntroGuide(engine::Node* buildButton) {
    return stepOnLinkedFlag(*this, guideFeatureLinks().buildAreaGuideShown, buildButton);
}

bool LayerTutorialGuide::tryArrivalGuides(const ArrivalTargets& targets) {
    // The || chain stops at the first true, so the guides after it are not even asked and their
    // counters do not move; they get their turn on a later call. With the quest guide already
    // done, for example, the merge step is tried next.
    return tryLevelQuestGuide(targets.questNode) || tryMergeGuideStep1(targets.mergeIcon) ||
           tryMonthlyPassGuideStep1(targets.monthlyPassIcon) ||
           tryTreasureExpressGuideStep1(targets.treasureExpressIcon) || tryJigsawGuideStep1(targets.jigsawIcon);
}

// --- merge game ----------------------------------------------------------------------------------

bool LayerTutorialGuide::tryMergeOrderGuideStep1(engine::Node* target) {
    // Moves the counter from 0 to 1. The hand sits 110 points above the target's anchor, unturned.
    return stepOnCounter(kMergeOrderKey, 0, 398, 1, 480, 0, {0, 110}, {target});
}

bool LayerTutorialGuide::tryMergeBuildGuideStep1(engine::Node* target) {
    return stepOnCounter(kMergeBuildKey, 0, 402, 2, 520, 0, {0, 110}, {target});
}

// --- board journey ---------------------------------------------------------------------------------

bool LayerTutorialGuide::tryJourneyGuideStep1(engine::Node* target) {
    const GuideCounter& step = guideFeatureLinks().journeyMapStep;
    // The same conditions stepOnLinkedCounter checks, tested early because the next line reveals
    // the target: without them a call at the wrong step would make a hidden node visible and then
    // show no guide.
    if (!target || !step.available() || step.get() != 0) return false;
    // Revealed before the show routine draws its bright copy of the target.
    target->setVisible(true);
    if (!stepOnLinkedCounter(*this, step, 0, TextRef(kJourneyTexts, 54), 2, tallOr(720, 640), 0, {0, 1000}, {target}))
        return false;
    // The hand waits off the screen, nothing is dimmed, and any tap reaches the target.
    if (tapArea_) tapArea_->setScale(kWholeScreen);
    // Has to follow the show routine, which dims the screen itself.
    if (dimLayer_) dimLayer_->setOpacity(0);
    if (tapArea_) tapArea_->setTag(kTagPassOn);
    return true;
}

bool LayerTutorialGuide::tryJourneyGuideStep2(engine::Node* target) {
    if (!stepOnLinkedCounter(*this, guideFeatureLinks().journeyMapStep, 1,
                             TextRef(kJourneyTexts, 55), 2, tallOr(720, 640), 180, {0, -110},
                             {target}))
        return false;
    // Scaling does not move the area's anchor, and a pass-on tap is delivered at that anchor. So a
    // tap far from the target still lands on the target.
    if (tapArea_) tapArea_->setScale(kWholeScreen);
    return true;
}

bool LayerTutorialGuide::tryJourneyGuideStep3(engine::Node* target) {
    // Unlike its neighbours this step leaves the tap area as the show routine placed it, so the
    // player has to tap at the target itself.
    return stepOnLinkedCounter(*this, guideFeatureLinks().journeyMapStep, 2,
                               TextRef(kJourneyTexts, 56), 2, tallOr(720, 640), 0, {0, 110},
                               {target});
}

bool LayerTutorialGuide::tryJourneyGuideStep4(engine::Node* first, engine::Node* second) {
    if (!stepOnLinkedCounter(*this, guideFeatureLinks().journeyMapStep, 3,
                             TextRef(kJourneyTexts, 58), 2, 360, 0, {0, 110}, {first, second}))
        return false;
    // Both nodes are copied bright, but hand and tap area belong to the first. Doubling the area
    // gives a larger spot to hit, while the tap still goes to the first node's anchor.
    if (tapArea_) tapArea_->setScale(2);
    return true;
}

bool LayerTutorialGuide::tryJourneyGuideStep5(engine::Node* first, engine::Node* second) {
    if (!stepOnLinkedCounter(*this, guideFeatureLinks().journeyMapStep, 4,
                             TextRef(kJourneyTexts, 59), 2, tallOr(720, 640), 0, {0, 110},
                             {first, second}))
        return false;
    // The order of the two nodes matters: a tap anywhere is passed on to the first one.
    if (tapArea_) tapArea_->setScale(kWholeScreen);
    return true;
}

bool LayerTutorialGuide::tryJourneyGuideStep6(engine::Node* first, engine::Node* second) {
    // Leaves the counter at 6, which none of the six map steps accepts, so the sequence is
    // finished.
    if (!stepOnLinkedCounter(*this, guideFeatureLinks().journeyMapStep, 5,
                             TextRef(kJourneyTexts, 60), 2, tallOr(780, 700), 0, {0, 110},
                             {first, second}))
        return false;
    if (tapArea_) tapArea_->setScale(kWholeScreen);
    return true;
}

bool LayerTutorialGuide::tryJourneyTaskGuide(engine::Node* target) {
    // Has a counter of its own, so it does not wait for the map steps. The hand offset of 1400
    // keeps the hand far above the target.
    if (!stepOnLinkedCounter(*this, guideFeatureLinks().journeyTaskStep, 0,
                             TextRef(kJourneyTexts, 57), 2, tallOr(860, 780), 0, {0, 1400},
                             {target}))
        return false;
    if (tapArea_) tapArea_->setScale(kWholeScreen);
    return true;
}

bool LayerTutorialGuide::tryJourneyBalloonGuide(engine::Node* target) {
    if (!stepOnLinkedCounter(*this, guideFeatureLinks().journeyBalloonStep, 0,
                             TextRef(kJourneyTexts, 61), 2, 600, 0, {0, 1000}, {target}))
        return false;
    // The step has no hand to aim at, so the whole screen takes the tap and hands it to the
    // target.
    if (tapArea_) tapArea_->setScale(kWholeScreen);
    return true;
}

// --- jigsaw event ----------------------------------------------------------------------------------

bool LayerTutorialGuide::tryJigsawGuideStep1(engine::Node* target) {
    const GuideFeatureLinks& links = guideFeatureLinks();
    // The time source may be unset, so it is tested before it is called. With less than one second
    // left the counter stays at 0.
    if (!links.jigsawSecondsLeft || links.jigsawSecondsLeft() < 1) return false;
    return stepOnLinkedCounter(*this, links.jigsawStep, 0, TextRef(kJigsawTexts, 7), 2, 360, 90,
                               {110, 0}, {target});
}

bool LayerTutorialGuide::tryJigsawGuideStep2(engine::Node* target) {
    // Needs the 1 that the first step leaves behind; the remaining time is not asked for again
    // here or in the third step.
    return stepOnLinkedCounter(*this, guideFeatureLinks().jigsawStep, 1, TextRef(kJigsawTexts, 8),
                               2, 640, 0, {0, 110}, {target});
}

bool LayerTutorialGuide::tryJigsawGuideStep3(engine::Node* target) {
    return stepOnLinkedCounter(*this, guideFeatureLinks().jigsawStep, 2,
                               TextRef(kJigsawTexts, 12), 1, 640, 0, {0, 110}, {target});
}

}  // namespace game
