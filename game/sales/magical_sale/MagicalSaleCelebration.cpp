// What the magical sale's panel shows when it opens with stars won: the bar fills and, when it is
// full, the stage completes and celebrates. The slots are stored before any of it starts
// (movePendingOntoBar), so every step here only shows; the steps are delayed children of the
// panel, so a panel closed or removed on the way takes them with it.
#include <string>

#include "engine/actions/ActionProgress.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/sales/magical_sale/LayerMagicalSale.h"
#include "game/ui/NodeHelpers.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

constexpr float kStepSeconds = 0.5f;
constexpr float kFillSeconds = 0.5f;
// From the stage lighting up to the burst over the panel, then to the bonus box, then to the
// bonus label, each as long as the motion before it takes.
constexpr float kBurstAfter = 3.3333f;
constexpr float kRewardAfter = 0.4333f;
constexpr float kBonusAfter = 0.1667f;
constexpr float kFinaleAfter = 0.5f;

constexpr int kStageFirstFrame = 110;
constexpr int kStageLastFrame = 336;
constexpr int kCelebrationFrames = 93;
constexpr float kCelebrationScale = 1.3f;
const engine::Vec2 kCelebrationAt{200.0f, 640.0f};
const engine::Vec2 kCelebrationAtTall{200.0f, 720.0f};
constexpr int kCelebrationLabelEntry = 1303;

constexpr const char* kStageSound = "kvx_er_bitwise";
constexpr const char* kBonusSound = "kvx_sti_cost";

float barPercentOf(int stars) { return static_cast<float>(stars) * 100.0f / LayerMagicalSale::kBarStars; }

std::string barLabelOf(int stars) {
    return std::to_string(stars) + "/" + std::to_string(LayerMagicalSale::kBarStars);
}

}  // namespace

void LayerMagicalSale::playProgressAnimation() {
    if (slot(kPendingSlot) < 1 || slot(kStageSlot) >= kStages) return;
    const int before = progress();
    const int done = stage();
    const bool completed = movePendingOntoBar();
    float at = kStepSeconds;
    // A bar that was full already (left so by an older version) completes without the fill.
    if (before < kBarStars) {
        const int stars = completed ? kBarStars : progress();
        runAfterDelay(this, [this, stars] { fillBar(stars); }, at);
        at += kStepSeconds;
    }
    if (!completed) {
        runAfterDelay(this, [this] { refreshView(); }, at);
        return;
    }
    runAfterDelay(this, [this, done] { completeStage(done); }, at);
    at += kBurstAfter;
    runAfterDelay(this, [this, done] { showCelebration(done); }, at);
    at += kRewardAfter;
    runAfterDelay(this, [this, done] { showReward(done); }, at);
    at += kBonusAfter;
    runAfterDelay(this, [this, done] { showNewBonus(done); }, at);
    at += kFinaleAfter;
    runAfterDelay(this, [this, done] { settleCelebration(done); }, at);
}

void LayerMagicalSale::fillBar(int stars) {
    if (bar_) bar_->runAction(engine::ProgressTo::create(kFillSeconds, barPercentOf(stars)));
}

bool LayerMagicalSale::celebrates(int done) const { return !isClosing() && stage() == done + 1; }

void LayerMagicalSale::completeStage(int done) {
    if (!celebrates(done)) return;
    if (bar_) {
        bar_->stopAllActions();
        bar_->setPercent(barPercentOf(kBarStars));
    }
    if (barLabel_) barLabel_->setString(barLabelOf(kBarStars));
    playSoundEffect(kStageSound);
    if (engine::Timeline* timeline = stageTimeline(done)) timeline->gotoFrameAndPlay(kStageFirstFrame, kStageLastFrame, false);
    if (engine::ParticleSystem* burst = stageBurst(done)) burst->resetSystem();
}

void LayerMagicalSale::showCelebration(int done) {
    if (!celebrates(done)) return;
    engine::Node* burst = playOneShotLayout(this, layoutName(kCelebrationEntry),
                                            isTallScreen() ? kCelebrationAtTall : kCelebrationAt, kCelebrationFrames);
    if (!burst) return;
    burst->setScale(kCelebrationScale);
    // The flourish names what this stage added to the bonus.
    if (auto* label = childByEntryAs<engine::Text>(burst, kCelebrationLabelEntry))
        label->setString("+" + std::to_string(bonusPercent(done + 1) - bonusPercent(done)) + "%");
}

void LayerMagicalSale::showReward(int done) {
    if (!celebrates(done)) return;
    if (rewardNode_) rewardNode_->setVisible(true);
    if (timeline_) timeline_->gotoFrameAndPlay(kCelebrateFirstFrame, kCelebrateLastFrame, false);
}

void LayerMagicalSale::showNewBonus(int done) {
    if (!celebrates(done)) return;
    if (bonusLabel_) bonusLabel_->setString(bonusLabel(done + 1));
    playSoundEffect(kBonusSound);
}

void LayerMagicalSale::settleCelebration(int done) {
    if (!celebrates(done)) return;
    if (finale_) finale_->resetSystem();
    refreshView();
}

}  // namespace game
