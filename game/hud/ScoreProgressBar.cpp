/*
 * Lets a bar run after the score and lights each star as the bar passes its threshold. Score and
 * star count are static, so they can be changed without a bar, and binding or resetForLevel() sets
 * them back to 0. addScore() changes just the number; update() then moves the bar a little each
 * frame until it has caught up. The star count therefore lags behind the score unless
 * updateStars() is called, which works it out from the score directly.
 */
#include "game/hud/ScoreProgressBar.h"
#include "game/ui/NodeHelpers.h"

#include <algorithm>
#include <string>

#include "engine/layout/LayoutDiagnostics.h"
#include "engine/layout/LayoutReader.h"
#include "game/base/CommonHelpers.h"
#include "game/base/CountMath.h"
#include "game/base/LayoutNames.h"
#include "game/level/LevelDataStore.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

ScoreProgressBar* gInstance = nullptr;

constexpr float kShowHeadAbove = 5.0f;  // percent
constexpr float kHeadStartX = 0.0f;
constexpr float kHeadResetX = -2.0f;
constexpr float kHeadInset = 2.0f;
const engine::Vec2 kStarLightPosition{21, 18};
constexpr int kStarLightFrames = 130;

}  // namespace

int ScoreProgressBar::score = 0;
int ScoreProgressBar::starsCount = 0;

ScoreProgressBar* ScoreProgressBar::getInstance() { return gInstance; }

void ScoreProgressBar::addScore(int points) { score = saturatedSum(score, points); }

// Succeeds only when the last threshold is above 0, because callers divide by it. On false `out`
// is left unset and must not be read.
bool ScoreProgressBar::thresholds(int out[kStarCount]) {
    const std::vector<int>& stars = LevelDataStore::starScores;
    if (stars.size() < static_cast<size_t>(kStarCount) || stars[kStarCount - 1] <= 0) return false;
    for (int i = 0; i < kStarCount; ++i) out[i] = stars[i];
    return true;
}

void ScoreProgressBar::updateStars() {
    int t[kStarCount];
    if (!thresholds(t)) return;
    // Goes from the highest star down and stops at the first one reached: with 1000, 2000 and
    // 3000, a score of 2500 gives 2. Thresholds of 0 are skipped, and when none is reached
    // starsCount keeps its value.
    for (int i = kStarCount - 1; i >= 0; --i) {
        if (t[i] > 0 && score >= t[i]) {
            starsCount = i + 1;
            return;
        }
    }
}

ScoreProgressBar::~ScoreProgressBar() {
    // A newer bar may have registered itself already; its entry must survive the end of the older
    // one.
    if (gInstance == this) gInstance = nullptr;
}

void ScoreProgressBar::bindLayout(engine::Node* layoutNode) {
    gInstance = this;
    score = 0;
    starsCount = 0;
    playLayoutTimeline(kTimelineEntry);
    engine::Node* group = childByEntry(layoutNode, kGroupEntry);
    bar_ = childByEntryAs<engine::LoadingBar>(group, kBarEntry);
    head_ = childByEntry(group, kHeadEntry);
    const std::string pointName = layoutName(kStarPointEntry);
    for (int i = 0; i < kStarCount; ++i) {
        starPoints_[i] = group ? engine::findChild(group, pointName + std::to_string(i + 1)) : nullptr;
    }
    if (bar_) bar_->setPercent(0);
    placeStarPoints();
    if (head_) {
        head_->setPositionX(kHeadStartX);
        head_->setVisible(false);
    }
    scheduleUpdate();
}

void ScoreProgressBar::placeStarPoints() {
    int t[kStarCount];
    const bool usable = thresholds(t);
    for (int i = 0; i < kStarCount; ++i) {
        engine::Node* point = starPoints_[i].get();
        if (!point) continue;
        // Without a three-star score there is nothing to place the points along.
        const bool shown = usable && t[i] > 0;
        point->setVisible(shown);
        if (shown) {
            // Placed in proportion to the last threshold and cut to whole units: 1000 of 3000
            // lands at a third of kStarSpan, the last star at its end.
            point->setPositionX(static_cast<float>(static_cast<int>(static_cast<float>(t[i]) /
                                                                    static_cast<float>(t[kStarCount - 1]) * kStarSpan)));
        }
    }
}

void ScoreProgressBar::resetForLevel() {
    score = 0;
    starsCount = 0;
    if (bar_) bar_->setPercent(0);
    if (head_) {
        head_->setVisible(false);
        head_->setPositionX(kHeadResetX);
    }
    // Removes the lights by the name lightStar() gives them, or the next level would begin with
    // stars already lit.
    for (auto& point : starPoints_) {
        if (point) point->removeChildByName(kStarLightName, true);
    }
    placeStarPoints();
}

void ScoreProgressBar::update(float dt) {
    int t[kStarCount];
    if (!bar_ || !thresholds(t)) return;
    const float full = static_cast<float>(t[kStarCount - 1]);
    // May exceed 100: a score of 4500 against 3000 gives 150.
    const float target = static_cast<float>(score) / full * 100.0f;
    const float d = bar_->getPercent();
    if (d >= target) return;
    // Depends on the score's percentage, not the bar's, so the head can appear while the bar is
    // still below 5.
    if (target > kShowHeadAbove && head_) head_->setVisible(true);
    const float x = d + kFillPerSecond * dt;
    bar_->setPercent(x);
    if (head_) {
        // The bar stops at its end, and so does its head.
        const float shown = std::min(x, 100.0f);
        head_->setPositionX(static_cast<float>(static_cast<int>(shown / 100.0f * bar_->getContentSize().width + kHeadInset)));
    }
    for (int i = 0; i < kStarCount; ++i) {
        if (t[i] <= 0) continue;
        const float l = static_cast<float>(t[i]) / full * 100.0f;
        // The lower end is excluded and the upper included, so a threshold met exactly isn't
        // counted again in the next frame: moving from 33 to 34 lights a star at 33.3. A long
        // frame can pass several thresholds and lights them all.
        if (d < l && l <= x) lightStar(i);
    }
}

void ScoreProgressBar::lightStar(int i) {
    playSoundEffect(kStarSound);
    engine::Node* point = starPoints_[i].get();
    if (point) {
        if (engine::Node* light = engine::LayoutReader::createNode(layoutName(kStarLightEntry))) {
            light->setPosition(kStarLightPosition);
            point->addChild(light, 0, kStarLightName);
            runLayoutTimeline(light, layoutName(kStarLightEntry), 0, kStarLightFrames, false);
        }
    }
    // Never lowers the count, since updateStars() may already have set a higher one. It also rises
    // when the layout lacks the star's point.
    starsCount = std::max(starsCount, i + 1);
}

}  // namespace game
