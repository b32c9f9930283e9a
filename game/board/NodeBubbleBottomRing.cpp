/*
 * Keeps the count of shots left and shows it on one of two labels. Binding takes the labels and
 * the shooter poses from the layout and the starting count from LevelDataStore; later changes go
 * through addBubblesLeft, which clamps the count, writes both labels and picks the visible one.
 * setCountShown calls it with a delta of 0 to bring the right label back.
 */
#include "game/board/NodeBubbleBottomRing.h"

#include <string>

#include "engine/actions/Actions.h"
#include "engine/ui/Text.h"
#include "game/base/LayoutNames.h"
#include "game/board/LayerBoardPlay.h"
#include "game/level/LevelDataStore.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {
constexpr int kLoopLastFrame = 480;

engine::FiniteTimeAction* scaleSteps(std::initializer_list<std::pair<float, float>> steps) {
    std::vector<engine::FiniteTimeAction*> actions;
    for (const auto& [seconds, scale] : steps) actions.push_back(engine::ScaleTo::create(seconds, scale));
    return engine::Sequence::createWithActions(actions);
}
}  // namespace

void NodeBubbleBottomRing::bindLayout(engine::Node* layoutNode) {
    if (!layoutNode) {
        bubblesLeft_ = LevelDataStore::bottomBubbleCounts > 0 ? LevelDataStore::bottomBubbleCounts : 0;
        return;
    }
    playLayoutTimeline(kTimelineEntry, kLoopLastFrame, true);
    plain_ = childByEntryAs<engine::Text>(layoutNode, kPlainLabelEntry);
    warning_ = childByEntryAs<engine::Text>(layoutNode, kWarningLabelEntry);
    auto& poses = LayerBoardPlay::bottomBubblePoses;
    // The nodes only mark places, so they are hidden. A missing one is skipped without shifting
    // the others: node 3 still fills entry 2.
    for (int i = 0; i < 3; ++i) {
        engine::Node* place = layoutNode->getChildByName(layoutName(kPositionEntry) + std::to_string(i + 1));
        if (!place) continue;
        place->setVisible(false);
        if (poses.size() <= static_cast<size_t>(i)) poses.resize(static_cast<size_t>(i) + 1);
        poses[static_cast<size_t>(i)] = place->getWorldPosition();
    }
    bubblesLeft_ = LevelDataStore::bottomBubbleCounts > 0 ? LevelDataStore::bottomBubbleCounts : 0;
    addBubblesLeft(0, false);
}

void NodeBubbleBottomRing::addBubblesLeft(int delta, bool quiet) {
    // Summed in 64 bits so that a large delta cannot overflow before the clamp to 0..1000000; 2
    // shots with a delta of -5 give 0.
    const long long next = static_cast<long long>(bubblesLeft_) + delta;
    bubblesLeft_ = next < 0 ? 0 : (next > 1000000 ? 1000000 : static_cast<int>(next));
    const std::string text = std::to_string(bubblesLeft_);
    if (plain_) plain_->setString(text);
    if (warning_) warning_->setString(text);
    // A quiet change shows the plain count even at five or below, and the warning pulse stays
    // stopped until a call that is not quiet.
    const bool warn = !quiet && bubblesLeft_ <= kWarningCount;
    if (plain_) plain_->setVisible(!warn);
    if (warning_) warning_->setVisible(warn);
    if (!warn && warning_) warning_->stopAllActions();
    if (quiet) return;
    if (!warn) {
        if (!plain_) return;
        plain_->stopAllActions();
        // Reached with six shots or more: 6 to 9 come to rest at scale 1.2, longer numbers at 1.0.
        if (bubblesLeft_ > 9)
            plain_->runAction(scaleSteps({{0.11f, 0.9f}, {0.11f, 1.05f}, {0.11f, 0.9f}, {0.1f, 1.0f}}));
        else
            plain_->runAction(scaleSteps({{0.11f, 1.1f}, {0.11f, 1.25f}, {0.11f, 1.1f}, {0.1f, 1.2f}}));
        return;
    }
    if (!warning_) return;
    // An earlier endless pulse would otherwise run on and fight the new one over the scale.
    warning_->stopAllActions();
    auto* pulse = engine::Sequence::create(
        scaleSteps({{0.15f, 0.65f}, {0.15f, 1.2f}, {0.11f, 0.9f}, {0.11f, 1.05f}, {0.11f, 0.9f}, {0.1f, 1.0f}}),
        engine::DelayTime::create(1.0));
    warning_->runAction(engine::RepeatForever::create(pulse));
}

void NodeBubbleBottomRing::setCountShown(bool shown) {
    if (shown) {
        addBubblesLeft(0, false);
        return;
    }
    if (plain_) plain_->setVisible(false);
    if (warning_) warning_->setVisible(false);
}

}  // namespace game
