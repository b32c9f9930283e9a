/*
 * Draws a random reward kind and row length, fills the row step by step and starts over once it is
 * full. slots_, filled_ and target_ hold the state, and refreshView() can rebuild the whole
 * picture from them, while addStep() animates just the slot it fills. A full row starts a delayed
 * drop, which draws the next row before the new reward falls in. Binding must measure the
 * background and the slot spacing before the first refresh, because refreshing changes the
 * background's width.
 */
#include "game/hud/NodeWinStreak.h"

#include <cstdlib>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "game/base/LayoutNames.h"
#include "game/ui/NodeHelpers.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

constexpr float kStepSeconds = 0.3f;
constexpr float kDropDelay = 1.0f;
constexpr float kDropHeight = 100.0f;
constexpr int kRewardTargets[3] = {4, 4, 5};

std::string stepFrame(int value) { return "delegation/throw/type" + std::to_string(value) + ".png"; }

void setFrame(engine::Node* node, const std::string& frame) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) sprite->setSpriteFrame(frame);
}

}  // namespace

void NodeWinStreak::bindLayout(engine::Node* layoutNode) {
    playLayoutTimeline(kLayoutEntry);
    engine::Node* content = childByEntry(layoutNode, kContentEntry);
    background_ = childByEntry(content, kBackgroundEntry);
    reward_ = childByEntries(content, {kRewardHolderEntry, kRewardEntry});
    const std::string slotName = layoutName(kSlotEntry);
    for (int i = 0; i < kSlots; ++i) {
        slotNodes_[i] = content ? engine::findChild(content, slotName + std::to_string(i + 1)) : nullptr;
        pictures_[i] = childByEntry(slotNodes_[i].get(), kPictureEntry);
        frames_[i] = childByEntry(slotNodes_[i].get(), kFrameEntry);
    }
    // The layout's full width for six slots. Each refresh computes from this value, not from the
    // current width, so repeated refreshes don't shrink the background further.
    baseWidth_ = background_ ? background_->getContentSize().width : 0;
    spacing_ = slotNodes_[0] && slotNodes_[1] ? slotNodes_[0]->getPositionX() - slotNodes_[1]->getPositionX() : 0;
    resetForLevel();
    refreshView();
}

void NodeWinStreak::resetForLevel() {
    filled_ = 0;
    for (int& value : slots_) value = 0;
    kind_ = std::rand() % 3;
    // Half of the draws of kind 2 are turned into 0 or 1, a quarter each. Kind 2 is thus left with
    // about 1 chance in 6, the other two with about 5 in 12 each.
    if (kind_ == 2) {
        const int r = std::rand() % 100;
        if (r <= 24) kind_ = 0;
        else if (r <= 49) kind_ = 1;
    }
    // Gives 4 or 5 steps for kinds 0 and 1, and 5 or 6 for kind 2. The result must not exceed
    // kSlots, as addStep() derives its slot index from it.
    target_ = kRewardTargets[kind_] + std::rand() % 2;
}

// Empties the row but keeps its reward and length, unlike resetForLevel().
void NodeWinStreak::clearSteps() {
    filled_ = 0;
    for (int& value : slots_) value = 0;
    refreshView();
}

bool NodeWinStreak::addStep(int kind) {
    if (!layoutNode_ || !layoutNode_->isVisible()) return false;
    const int n = filled_;
    filled_ = n + 1;
    // While a full row waits for its drop, further steps still raise filled_ but find no slot; the
    // reset then sets it back to 0.
    if (n >= 0 && n < target_) {
        // With a target of 5 the first step goes to index 4 and the fifth to index 0.
        const int c = target_ - n - 1;  // slots fill from the right
        const int value = kind == 5 ? kMaxPicture : kind + 1;
        slots_[c] = value;
        if (engine::Node* picture = pictureOf(c)) {
            picture->setVisible(true);
            picture->setScale(0);
            picture->runAction(engine::ScaleTo::create(kStepSeconds, 1.0f));
            if (value >= 1 && value <= kMaxPicture) setFrame(picture, stepFrame(value));
        }
        if (engine::Node* frame = frameOf(c)) {
            frame->setVisible(true);
            frame->setOpacity(0);
            frame->runAction(engine::FadeTo::create(kStepSeconds, 255));
        }
    }
    if (filled_ == target_) playRewardDrop();
    // With a target of 5 this is true on the fourth step only.
    return filled_ == target_ - 1;
}

void NodeWinStreak::undoStep() {
    if (filled_ <= 0) return;
    if (target_ >= filled_) {
        // Mirrors the index in addStep(): with target 5 and 3 filled, the last step went to 5 - 2
        // - 1 = 2, and 5 - 3 gives 2 again. Steps beyond the target had no slot, so for them just
        // the count goes down.
        const int c = target_ - filled_;
        if (c >= 0 && c < kSlots) slots_[c] = 0;
    }
    filled_ -= 1;
    refreshView();
}

void NodeWinStreak::playRewardDrop() {
    if (reward_) reward_->setVisible(false);
    // The full row stays visible for a second before it is replaced. The refresh comes before the
    // move, so the reward that falls already has the new kind's picture.
    runAfterDelay(this, [this] {
        resetForLevel();
        refreshView();
        if (!reward_) return;
        reward_->setPosition(engine::Vec2(0, kDropHeight));
        reward_->setVisible(true);
        reward_->runAction(engine::MoveTo::create(kStepSeconds, engine::Vec2(0, 0)));
    }, kDropDelay);
}

void NodeWinStreak::refreshView() {
    if (background_) {
        const engine::Size size = background_->getContentSize();
        // The background loses one spacing per unused slot: with a width of 400, a spacing of 60
        // and a target of 4 it becomes 400 - 2 * 60 = 280.
        background_->setContentSize(engine::Size(baseWidth_ - static_cast<float>(kSlots - target_) * spacing_, size.height));
    }
    for (int i = 0; i < kSlots; ++i) {
        if (slotNodes_[i]) slotNodes_[i]->setVisible(i < target_);
        const bool filled = slots_[i] >= 1;
        if (engine::Node* picture = pictureOf(i)) {
            picture->setVisible(filled);
            if (filled && slots_[i] <= kMaxPicture) setFrame(picture, stepFrame(slots_[i]));
        }
        if (engine::Node* frame = frameOf(i)) frame->setVisible(filled);
    }
    setFrame(reward_.get(), "delegation/throw/reward" + std::to_string(kind_ + 1) + ".png");
}

void NodeWinStreak::show() {
    if (layoutNode_) layoutNode_->setVisible(true);
    refreshView();
    if (timeline_) timeline_->gotoFrameAndPause(0);
}

void NodeWinStreak::hide() {
    if (timeline_) timeline_->gotoFrameAndPause(0);
    if (layoutNode_) layoutNode_->setVisible(false);
}

engine::Node* NodeWinStreak::pictureOf(int i) const { return i >= 0 && i < kSlots ? pictures_[i].get() : nullptr; }

engine::Node* NodeWinStreak::frameOf(int i) const { return i >= 0 && i < kSlots ? frames_[i].get() : nullptr; }

}  // namespace game
