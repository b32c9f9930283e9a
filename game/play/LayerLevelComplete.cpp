/*
 * Presents a won level: it pays the win, plays the coin, star and event-strip steps, and leads on
 * to the next level. init only builds the panel; refreshView then fetches the earnings from
 * LevelWin, reports and pays them, and queues the steps as one action sequence on this layer. The
 * steps show the stored figures and change no balance, so cutting them short costs the player
 * nothing. A button release goes through continueToNextLevel, which advances the level and picks
 * the next scene. One-time flags guard the payment, the event strips and the continuation.
 */
#include "game/play/LayerLevelComplete.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/services/NotificationCenter.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/CountMath.h"
#include "game/base/FeatureRegistry.h"
#include "game/base/HostBridge.h"
#include "game/base/HostMessages.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/base/SceneSwitch.h"
#include "game/base/StoredValues.h"
#include "game/board/LayerBoardPlay.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/hud/ScoreProgressBar.h"
#include "game/level/LevelDataStore.h"
#include "game/play/LayerPlayHud.h"
#include "game/play/LevelWin.h"
#include "game/play/ScenePlay.h"
#include "game/ui/LayerLoadFailure.h"
#include "game/ui/NodeHelpers.h"

namespace game {

int LayerLevelComplete::lastWinTime = 0;
int LayerLevelComplete::winCounter = 0;

namespace {

constexpr int kNextTag = 1;
constexpr int kCaptionRows[3] = {79, 80, 81};
constexpr const char* kCaptionNames[3] = {"caption_level_coins", "caption_reward", "caption_total"};
constexpr int kNextTextRow = 82;
constexpr int kTitleRow = 84;
constexpr float kStarDrop = 250.0f;
constexpr int kLastReportedLevel = 499;

// Level 7 with value 12 gives "007@12". Even two full-length negative ints need only 23
// characters, so the buffer is large enough.
std::string levelParams(int level, int value) {
    char text[32];
    std::snprintf(text, sizeof text, "%03d@%d", level, value);
    return text;
}

}  // namespace

int LayerLevelComplete::coinReward(int level, int bonusCount) {
    // The integer division makes the base grow by 10 coins every 95 levels: level 200 gives 2 * 10
    // + 100 = 120. The bonus is a percentage on top, so a bonus count of 50 turns 120 into 180;
    // zero or a negative count leaves the base.
    const int base = (level / 95) * 10 + 100;
    if (bonusCount < 1) return base;
    const float reward = (static_cast<float>(bonusCount) / 100.0f + 1.0f) * static_cast<float>(base);
    // The float is capped before the cast, because converting a float beyond the int64_t range is
    // undefined. The cap lies above the largest int, so it does not lower a reward that an int can
    // hold.
    return clampToInt(static_cast<int64_t>(std::min(reward, 4e9f)));  // a damaged bonus may be any size
}

// Below the fixed level every second win qualifies: counts 0, 2 and 4 do, 1 and 3 do not.
bool LayerLevelComplete::wantsInterstitial(int newLevel, int wins) {
    return newLevel >= kAlwaysInterstitialLevel || wins % 2 == 0;
}

bool LayerLevelComplete::init() {
    if (!Layer::init()) return false;
    playSoundEffect("kvx_fas_expensive");
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    if (engine::Text* title = textChild(childByEntry(content_, kTitleEntry))) setLocalizedText(title, kTitleRow);
    bindButton(childByEntry(content_, kCloseButtonEntry), 0);
    if (engine::Widget* next = bindButton(childByEntry(content_, kNextButtonEntry), kNextTag)) {
        if (engine::Text* label = textChild(next)) setLocalizedText(label, kNextTextRow);
    }
    for (int i = 0; i < 3; ++i) {
        if (auto* caption = engine::findChild<engine::Text>(content_, kCaptionNames[i])) setLocalizedText(caption, kCaptionRows[i]);
    }
    levelCoinsLabel_ = engine::findChild<engine::Text>(content_, "level_coins");
    rewardLabel_ = engine::findChild<engine::Text>(content_, "reward_coins");
    totalLabel_ = engine::findChild<engine::Text>(content_, "total_coins");
    const std::string starName = layoutName(kStarEntry);
    for (int i = 0; i < 3; ++i) {
        stars3_[static_cast<size_t>(i)] = content_ ? content_->getChildByName(starName + std::to_string(i + 1)) : nullptr;
        // Lit stars start hidden and playStarStep reveals them one at a time, so a star that was
        // not earned stays unlit.
        if (engine::Node* lit = childByEntry(stars3_[static_cast<size_t>(i)], kLitStarEntry)) lit->setVisible(false);
    }
    addWinSkeleton();
    ScoreProgressBar::updateStars();
    if (ScoreProgressBar::starsEarned() == 3 && content_) {
        if (auto* light = engine::SkeletonNode::create("sus_young/sus_immutability/star_win_light.skel",
                                                       "sus_young/sus_immutability/star_win_light.atlas")) {
            light->setName("light");
            light->setPosition(80.0f, 429.0f);
            light->setAnimation(0, "animation", true);
            content_->addChild(light, 0);
        }
    }
    return true;
}

int LayerLevelComplete::loadFailureKind() const { return LayerLoadFailure::kWonLevelPanelNotLoaded; }

void LayerLevelComplete::addWinSkeleton() {
    auto* win = engine::SkeletonNode::create("sus_young/sus_runtime/Spine_Level_Win.skel",
                                             "sus_young/sus_runtime/Spine_Level_Win.atlas", 0.7f);
    if (!win) return;
    win->setPosition(360.0f, isTallScreen() ? 830.0f : 750.0f);
    win->setAnimation(0, "idle", false);
    addChild(win, 2);
    // The skeleton stays for 2.6667 seconds, shrinks and fades together for 0.2, then removes
    // itself. No member points to it, so nothing has to be cleared afterwards.
    win->runAction(engine::Sequence::create(
        engine::DelayTime::create(2.6667),
        engine::Spawn::create(engine::ScaleTo::create(0.2, 0.0f), engine::FadeOut::create(0.2)), engine::RemoveSelf::create()));
}

void LayerLevelComplete::refreshView() {
    // The body runs once. A second pass would report the win again and queue a second set of steps
    // over the first.
    if (refreshed_) return;
    refreshed_ = true;
    const LevelWin::Earnings win = LevelWin::earnings();
    stars_ = win.stars;
    reward_ = win.reward;
    levelCoins_ = win.levelCoins;
    doubled_ = win.doubled;
    const int bonus = ItemInventory::itemCount(GameItem::coinRewardBonus);
    if (engine::Node* badge = content_ ? content_->getChildByName("coin_bonus_badge") : nullptr) badge->setVisible(bonus > 0);
    reportWin(win.level);
    // Paid whole and at once (the board has paid it already when it opened this panel): the
    // coin step and the stars below only show what was paid.
    LevelWin::pay(win.payment());
    if (showsLoadFailure()) return;  // nothing to play the steps on; its button continues
    playSoundEffect("kvx_som_rate");

    std::vector<engine::FiniteTimeAction*> steps;
    steps.push_back(engine::DelayTime::create(kCoinStepDelay));
    steps.push_back(engine::CallFunc::create([this] { playCoinStep(); }));
    // The first star step opens the event panels, so a win without stars needs its own call after
    // the coins. With two stars the order is coins, star 0 with the panels, star 1.
    if (stars_ < 1) steps.push_back(engine::CallFunc::create([this] { showEventPanels(); }));
    // The second bound protects stars3_, which is filled for three stars, from a larger star
    // count.
    for (int i = 0; i < stars_ && i < 3; ++i) {
        steps.push_back(engine::DelayTime::create(kStarStepDelay));
        steps.push_back(engine::CallFunc::create([this, i] { playStarStep(i); }));
    }
    runAction(engine::Sequence::createWithActions(steps));
}

void LayerLevelComplete::reportWin(int level) {
    if (level <= kLastReportedLevel) {
        // Levels are grouped by fifty in the event name: level 137 is reported under block 2, and
        // the last reported level, 499, under block 9.
        const std::string block = std::to_string(level / 50);
        sendAnalyticsEvent("a_win_left_bubbles" + block, levelParams(level, LayerBoardPlay::bottomLeftBubble));
        sendAnalyticsEvent("a_win_score" + block, levelParams(level, ScoreProgressBar::score / 1000));
    }
    if (level >= 10 && level <= 19) {
        const int group = getStoredInt(kAbTestKey, 0);
        // Only groups 1 and 2 are reported; level 12 in group 1 sends "12@1r". The default 0 sends
        // nothing.
        if (group == 1 || group == 2) sendAnalyticsEvent(kAbTestKey, std::to_string(level) + "@" + std::to_string(group) + "r");
    }
}

int LayerLevelComplete::coinTotal() const { return saturatedSum(levelCoins_, reward_); }

void LayerLevelComplete::playCoinStep() {
    const int total = coinTotal();
    if (levelCoinsLabel_) levelCoinsLabel_->setString(std::to_string(levelCoins_));
    if (rewardLabel_) rewardLabel_->setString(std::to_string(reward_));
    if (totalLabel_) totalLabel_->setString(std::to_string(total));
    if (!doubled_) return;
    // The timed level-coin bonus doubles the level's coins, shown with a coin flight.
    const engine::Vec2 from(360.0f, isTallScreen() ? 720.0f : 640.0f);
    if (totalLabel_) {
        engine::Text* label = totalLabel_;
        // Twice the whole total, reward included: 80 level coins and a reward of 120 show 200
        // first, then 400. saturatedSum is used again because doubling can exceed an int even when
        // the total fits.
        const int doubled = saturatedSum(total, total);
        // The label is captured bare, which holds because the action runs on the label itself and
        // ends with it.
        label->runAction(engine::Sequence::create(engine::ScaleTo::create(0.3, 1.1f), engine::CallFunc::create([label, doubled] {
                                                      label->setString(std::to_string(doubled));
                                                  }),
                                                  engine::ScaleTo::create(0.3, 1.0f)));
    }
    if (engine::Node* parent = getParent()) CoinCounter::flyCoins(parent, from, CoinCounter::endPos);
}

// Slot 0 is the top of the column and each further slot lies one slot height lower. The larger
// strip limit is tested first; the other way round, the packed layout would never be chosen.
// eventColumnScale uses the same limits, and the two must change together.
engine::Vec2 LayerLevelComplete::eventSlotPosition(int slot, int strips) {
    const float shift = isTallScreen() ? kEventColumnTallShift : 0.0f;
    float top = kEventColumnTop;
    float height = kEventSlotHeight;
    if (strips > kCrowdedColumnStrips) {
        top = kPackedColumnTop;
        height = kPackedSlotHeight;
    } else if (strips > kRoomyColumnStrips) {
        top = kCrowdedColumnTop;
        height = kCrowdedSlotHeight;
    }
    return {kEventColumnX, top + shift - height * static_cast<float>(slot)};
}

float LayerLevelComplete::eventColumnScale(int strips) {
    if (strips > kCrowdedColumnStrips) return kPackedColumnScale;
    return strips > kRoomyColumnStrips ? kCrowdedColumnScale : 1.0f;
}

int LayerLevelComplete::showEventPanels() {
    // Both the coin step and the first star step can lead here, so the strips are built once and a
    // repeated call returns 0.
    if (eventPanelsShown_) return 0;
    eventPanelsShown_ = true;
    std::vector<const FeatureDescriptor*> strips;
    for (const FeatureDescriptor& feature : FeatureRegistry::all())
        if (feature.winPanel.create) strips.push_back(&feature);
    // A stable sort keeps features of equal rank in their registry order.
    std::stable_sort(strips.begin(), strips.end(), [](const FeatureDescriptor* a, const FeatureDescriptor* b) {
        return a->winPanel.rank < b->winPanel.rank;
    });
    // Every strip first, so the column knows how many slots it lays out.
    std::vector<std::pair<engine::Node*, std::string>> shown;
    for (const FeatureDescriptor* feature : strips) {
        std::string name = layoutName(feature->winPanel.nameEntry);
        // A child already under this name is removed first, so the new strip does not stand beside
        // an old one.
        removeChildByName(name);
        // A feature may return no strip. It then takes no slot and does not count towards the
        // column's spacing or scale.
        if (engine::Node* strip = feature->winPanel.create()) shown.emplace_back(strip, std::move(name));
    }
    const int count = static_cast<int>(shown.size());
    for (int slot = 0; slot < count; ++slot) {
        engine::Node* strip = shown[static_cast<size_t>(slot)].first;
        addChild(strip, kEventPanelZOrder, shown[static_cast<size_t>(slot)].second);
        strip->setPosition(eventSlotPosition(slot, count));
        strip->setScale(eventColumnScale(count));
        playTicketSlotEffect(slot, count);
    }
    return count;
}

void LayerLevelComplete::playTicketSlotEffect(int slot, int strips) {
    constexpr float kTicketX = 173.0f;
    constexpr float kFlight = 250.0f;
    // The spark lands on the strip's ticket picture, nearer the middle in a scaled column.
    const float ticketX = kEventColumnX + (kTicketX - kEventColumnX) * eventColumnScale(strips);
    const engine::Vec2 target(ticketX, eventSlotPosition(slot, strips).y);
    // Each slot starts 0.2 seconds after the one above it, so slot 2 waits about 1.18 seconds.
    const double delay = slot * 0.2 + 0.78333336;
    runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::CallFunc::create([this, target] {
            engine::ParticleSystem* spark = spawnParticleEffect(
                this, "advanced/vlk_sup_just.plist", target - engine::Vec2(kFlight, kFlight), {0.5f, 0.5f}, 1.0f);
            if (!spark) return;
            spark->setLocalZOrder(kEventPanelZOrder + 1);
            spark->runAction(engine::Sequence::create(engine::MoveTo::create(0.7, target),
                                                      engine::DelayTime::create(0.75), engine::RemoveSelf::create()));
        })));
}

void LayerLevelComplete::playStarStep(int i) {
    // Called before the star is looked up, so the event strips appear even when the layout has no
    // lit star.
    if (i == 0) showEventPanels();
    engine::Node* star = childByEntry(stars3_[static_cast<size_t>(i)], kLitStarEntry);
    if (!star) return;
    const engine::Vec2 home = star->getPosition();
    // The star is lifted by kStarDrop and the MoveBy below brings it down by the same amount, so
    // it ends at its layout position. Changing one without the other would leave it displaced.
    star->setPosition(home + engine::Vec2(0, kStarDrop));
    star->setVisible(true);
    star->setScale(5.0f);
    star->setOpacity(60);
    star->setRotation(90.0f);
    star->runAction(engine::Sequence::create(
        engine::EaseSineIn::create(engine::Spawn::create(engine::ScaleTo::create(0.4, 1.0f), engine::RotateTo::create(0.4, 0.0f),
                                                         engine::MoveBy::create(0.4, {0, -kStarDrop}),
                                                         engine::FadeTo::create(0.4, 255))),
        engine::CallFunc::create([this, star] { landStar(star); })));
}

void LayerLevelComplete::landStar(engine::Node* star) {
    playSoundEffect("kvx_tro_pink");
    spawnParticleEffect(star, "advanced/vlk_app_league.plist", {60, 60}, {0.5f, 0.5f}, 1.0f);
    spawnParticleEffect(star, "advanced/vlk_sup_just.plist", {60, 60}, {0.5f, 0.5f}, 1.0f);
    if (!content_) return;
    // The panel gives a little jump under the landing star.
    content_->stopAllActions();
    content_->setPosition(0, 0);
    content_->setScale(1.0f);
    content_->runAction(engine::Spawn::create(
        engine::JumpBy::create(0.2, {0, 0}, 20.0f, 1),
        engine::Sequence::create(engine::MoveBy::create(0.1, {-10, 0}), engine::MoveBy::create(0.1, {10, 0})),
        engine::Sequence::create(engine::ScaleTo::create(0.1, 0.98f, 1.02f), engine::ScaleTo::create(0.1, 1.0f))));
}

void LayerLevelComplete::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    // The tag is not looked at: the close button and the next button both continue. continued_
    // keeps a second release from advancing the level twice.
    if (!takeRelease(sender, type) || continued_) return;
    continued_ = true;
    // The panel stays until the scene goes; it takes no second release.
    closing_ = true;
    playSoundEffect(kClickSound);
    continueToNextLevel();
}

void LayerLevelComplete::continueToNextLevel() {
    const int next = LevelWin::advance();
    // The counter is read before it is raised, so the first win, at count 0, already asks for an
    // interstitial.
    if (wantsInterstitial(next, winCounter)) sendHostMessage(kMessageInterstitial);
    ++winCounter;
    // Set before the switch below, so the reason is in place whichever way the game goes on.
    SceneSwitch::lobbyReason = EnterLevelFromType::levelWon;
    // Levels up to kLastDirectLevel start the next play scene at once; later ones only post a
    // notice and leave the switch to its observers.
    if (next <= kLastDirectLevel) {
        ScenePlay::replaceRunningScene();
    } else {
        engine::NotificationCenter::instance().post(notify::kGoToLevel);
    }
}

}  // namespace game
