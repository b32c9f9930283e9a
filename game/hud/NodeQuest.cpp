// The quest's stored rules: kinds, deadlines, targets and rewards. The widget is in
// NodeQuestView.cpp.
#include "game/hud/NodeQuest.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>

#include "engine/services/SettingsStore.h"
#include "game/base/CountMath.h"
#include "game/base/LocalClock.h"
#include "game/base/StoredValues.h"
#include "game/economy/QuestRewards.h"
#include "game/level/LevelDataStore.h"
#include "game/ui/BubbleColorSprites.h"

namespace game {

namespace {

constexpr int kMaxRunningSeconds = 172799;
constexpr int kQuestSeconds = 86400;
constexpr int kExtraHourSpread = 5;  // 0..4 hours more
constexpr int kFirstKind = 1;        // the very first quest is red
constexpr int kKinds = 4;
constexpr int kFirstTarget = 50;
constexpr int kDefaultRewardItem = 9;
constexpr int kDefaultRewardCount = 10;

constexpr Item kRewards[NodeQuest::kRewardTableSize] = {
    {GameItem::unlimitedBoosterC, 10}, {GameItem::unlimitedBoosterA, 15}, {GameItem::undo, 1},
    {GameItem::coins, 2000},           {GameItem::levelCoinBonusTime, 15}, {GameItem::preLevelBoosterC, 2},
    {GameItem::unlimitedBoosterB, 10}, {GameItem::coins, 4000},           {GameItem::levelCoinBonusTime, 15},
    {GameItem::preLevelBoosterC, 2},   {GameItem::plusFiveBubbles, 1},    {GameItem::coins, 6000},
    {GameItem::coins, 4000},           {GameItem::wildBubble, 1},
};

unsigned processClockSeed() { return static_cast<unsigned>(std::clock()); }

// The clock can read before 2000 (an unset device clock): a remainder of a negative value
// must still pick a row of the table.
int cycleOf(int value, int modulo) {
    const int r = value % modulo;
    return r < 0 ? r + modulo : r;
}

int64_t secondsLeft() { return static_cast<int64_t>(NodeQuest::endTime()) - localClockSeconds(); }

// The target after `target`, drawn for a quest that runs or one that has to be started anew.
int drawTarget(int target, bool running) {
    if (running) {
        if (target <= 100) return saturatedSum(target, 50);
        const int a = std::rand() % 100;
        const int b = std::rand();
        return a > 64 ? (b % 5) * 100 + 200 : (b % 3) * 50 + 100;
    }
    if (target == 0) return kFirstTarget;
    return (std::rand() & 1) ? 100 : 80;
}

int nextTargetOf(bool consume, bool running) {
    std::srand(NodeQuest::targetSeed ? NodeQuest::targetSeed() : processClockSeed());
    int r = getStoredInt(NodeQuest::kNextTargetKey, 0);
    // A stored target below the smallest draw is damage: read as none drawn, so that a quest
    // of target 0 or below, which would pay without progress, is never started.
    if (r < kFirstTarget) {
        r = drawTarget(NodeQuest::targetCount(), running);
        setStoredInt(NodeQuest::kNextTargetKey, r);
    }
    if (consume) setStoredInt(NodeQuest::kNextTargetKey, 0);
    return r;
}

}  // namespace

int NodeQuest::tempCount = 0;
bool NodeQuest::willReward = false;
unsigned (*NodeQuest::targetSeed)() = processClockSeed;

bool NodeQuest::shouldShow() { return LevelDataStore::currentLevel() >= kFirstLevel; }

int NodeQuest::type() { return getStoredInt(kTypeKey, -1); }

BubbleColors NodeQuest::color() {
    switch (type()) {
    case 0: return BubbleColors::Blue;
    case 1: return BubbleColors::Red;
    case 2: return BubbleColors::Yellow;
    case 3: return BubbleColors::Green;
    default: return BubbleColors::None;
    }
}

std::string NodeQuest::targetSpritePath() {
    const BubbleColors c = color();
    return c == BubbleColors::None ? std::string() : BubbleColorSprites::path(c);
}

int NodeQuest::targetCount() { return getStoredCount(kTargetKey, 0); }
void NodeQuest::setTargetCount(int n) { setStoredInt(kTargetKey, n); }
int NodeQuest::currentCount() { return getStoredCount(kCurrentKey, 0); }
void NodeQuest::setCurrentCount(int n) { setStoredInt(kCurrentKey, n); }
int NodeQuest::endTime() { return getStoredInt(kEndTimeKey, 0); }

bool NodeQuest::isRunning() {
    const int64_t left = secondsLeft();
    return left >= 1 && left <= kMaxRunningSeconds;
}

GameItem NodeQuest::rewardItem() {
    const int item = getStoredInt(kRewardItemKey, 0);
    return gameItem(item < 0 ? kDefaultRewardItem : item);
}

int NodeQuest::rewardCount() {
    const int count = getStoredInt(kRewardCountKey, 0);
    return count < 1 ? kDefaultRewardCount : count;
}

int NodeQuest::nextTarget(bool consume) { return nextTargetOf(consume, isRunning()); }

bool NodeQuest::addProgress(int kind, int n) {
    if (kind != type() + 1 || LevelDataStore::currentLevel() < kFirstLevel) return false;
    tempCount = saturatedSum(tempCount, n);
    return true;
}

int NodeQuest::rewardIndex(int target, int now) {
    if (target > 300) return cycleOf(now, 4) + 10;
    if (target > 200) return cycleOf(now, 3) + 7;
    return cycleOf(now, 7);
}

Item NodeQuest::rewardOfIndex(int index) {
    return index >= 0 && index < kRewardTableSize ? kRewards[index] : kRewards[0];
}

void NodeQuest::storeNewQuest() {
    // Whether a quest runs decides the next target too, so it is taken before the new
    // deadline makes every quest look running: an expired quest is followed by 80 or 100.
    const bool running = isRunning();
    if (!running) {
        const int64_t end = static_cast<int64_t>(localClockSeconds()) + (std::rand() % kExtraHourSpread) * 3600 +
                            kQuestSeconds;
        setStoredInt(kEndTimeKey, clampToInt(end));
        setStoredInt(kTypeKey, type() == -1 ? kFirstKind : std::rand() % kKinds);
    }
    const int target = nextTargetOf(true, running);
    setTargetCount(target);
    const Item reward = rewardOfIndex(rewardIndex(target, localClockSeconds()));
    setStoredInt(kRewardItemKey, itemNumber(reward.item));
    setStoredInt(kRewardCountKey, reward.amount);
    setCurrentCount(0);
}

Item NodeQuest::storeCompletedQuest() {
    const Item reward{rewardItem(), rewardCount()};
    engine::SettingsStore::Batch batch;
    QuestRewards::add(reward);
    storeNewQuest();
    return reward;
}

}  // namespace game
