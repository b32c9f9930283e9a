/*
 * Brings a chest in, opens it on the first tap and pays it out on the second. A new chest and one
 * that waited in the store both set chest_ and meet in present(), which fills the slots, builds
 * the skeleton and schedules the arrival. From there control runs in timed sequences on the popup
 * and in the button handler, where opened_ and collected_ decide what a tap does. collect() pays
 * before the coins fly, so the animations carry no money. Collecting and the load-failure button
 * both end in leave().
 */
#include "game/rewards/LayerChestOpen.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/layout/Timeline.h"
#include "engine/services/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/base/RandomPool.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/ui/NodeFlightPath.h"
#include "game/ui/NodeHelpers.h"

namespace game {

namespace {

constexpr int kOpenLastFrame = 20;
constexpr int kOpeningFirstFrame = 30;
constexpr int kOpeningLastFrame = 196;
constexpr int kCollectFirstFrame = 300;
constexpr int kCollectLastFrame = 320;

constexpr float kChestScale = 0.6f;
constexpr float kOpeningTimeScale = 1.3f;
constexpr const char* kInitAnimation = "init";
constexpr const char* kArriveAnimation = "whereabouts";
constexpr const char* kStandbyAnimation = "standby";
constexpr const char* kOpenAnimation = "oppen1";
constexpr const char* kOpenMoreAnimation = "oppen2";
constexpr const char* kOpenedAnimation = "box";

constexpr const char* kArriveSound = "kvx_clu_throughout";
constexpr const char* kLidSound = "kvx_pra_cotton";
constexpr const char* kSparkleSound = "kvx_mee_correct";

// Seconds from present() for the arrival and the standby loop; the times after these two count
// from the first tap, in open().
constexpr float kArriveAt = 0.5f;
constexpr float kStandbyAt = 1.7667f;
constexpr float kOpeningTimelineAt = 0.1538f;
constexpr float kOpenMoreAt[] = {0.8718f, 1.6385f};
constexpr float kSparklesAt[] = {0.7f, 1.5667f, 2.4f};
// The last slot shows at 2.7333, after the collect button is back at 2.4051, so a quick second tap
// can come before the third burst.
constexpr float kSlotShowsAt[] = {1.0333f, 1.9f, 2.7333f};
constexpr int kSparkleFrames = 120;  // 2 s
constexpr const char* kSlotBurstLayout = "nt_chic_data_bound.csb";

const engine::Vec2 kIconPosition{45, 80};
constexpr float kIconScale = 0.6f;
constexpr int kIconTextOffset = -15;

// Where the coins set off: the middle of the chest.
const engine::Vec2 kCoinsFrom{360, 640};
const engine::Vec2 kCoinsFromTall{360, 800};

// A callback with its time in seconds from the start of the whole sequence, not from the step
// before it.
struct TimedStep {
    float at;
    std::function<void()> run;
};

// One sequence running the steps at their times (in ascending order) on `node`.
void runSteps(engine::Node* node, std::vector<TimedStep> steps) {
    std::vector<engine::FiniteTimeAction*> actions;
    float now = 0;
    for (TimedStep& step : steps) {
        // Each wait is the gap since the step before: times of 0.5, 1.4 and 1.7667 become waits of
        // 0.5, 0.9 and 0.3667. A step out of order would give a negative wait, which is why the
        // times must ascend.
        actions.push_back(engine::DelayTime::create(step.at - now));
        actions.push_back(engine::CallFunc::create(std::move(step.run)));
        now = step.at;
    }
    node->runAction(engine::Sequence::createWithActions(actions));
}

// Rocks a shown slot gently, forever.
void wobble(engine::Node* slot) {
    // The turns (2, -4, 2) and the offsets of the bob below each add up to 0, so repeating them
    // forever does not move the slot away from its place.
    auto* turn = engine::Sequence::create(engine::RotateBy::create(1, 2), engine::RotateBy::create(2, -4),
                                          engine::RotateBy::create(1, 2));
    auto* bob = engine::Sequence::create(engine::MoveBy::create(0.8, {0, 2}), engine::MoveBy::create(2, {0, -4}),
                                         engine::MoveBy::create(0.8, {0, 2}));
    slot->runAction(engine::RepeatForever::create(engine::Spawn::create(turn, bob)));
}

}  // namespace

bool LayerChestOpen::init() {
    if (!Layer::init()) return false;
    if (!openLayout(kLayoutEntry, kOpenLastFrame)) return showsLoadFailure();
    button_ = bindButton(childByEntry(content_, kButtonEntry), kButtonTag);
    if (button_) {
        // Stays hidden until the sequence of present() shows it, so the chest cannot be opened
        // while it is still coming in.
        button_->setVisible(false);
        if (engine::Text* label = textChild(button_)) setLocalizedText(label, kOpenRow);
    }
    chestHolder_ = childByEntry(content_, kChestHolderEntry);
    engine::Node* group = childByEntry(content_, kSlotsEntry);
    const std::string slotName = layoutName(kSlotEntry);
    // The layout names end in 1 to 3 while slots_ counts from 0. A missing group leaves the three
    // pointers null.
    for (int i = 0; i < kSlots; ++i) {
        slots_[static_cast<size_t>(i)] = group ? engine::findChild(group, slotName + std::to_string(i + 1)) : nullptr;
    }
    return true;
}

void LayerChestOpen::setChestKind(int kind) {
    chest_ = ChestContents::draw(kind, &RandomPool::next);
    // Kept before it is shown, so the slots never promise something the store does not hold.
    ChestContents::add(chest_);
    present();
}

void LayerChestOpen::showWaitingChest(const ChestDraw& chest) {
    chest_ = chest;
    // The chest is not added to ChestContents again, since it already waits there. The flag makes
    // leave() post the notification.
    waiting_ = true;
    present();
}

void LayerChestOpen::present() {
    fillSlot(0, GameItem::coins, chest_.firstCoins);
    fillSlot(1, chest_.item, ChestContents::kItemAmount);
    fillSlot(2, GameItem::coins, chest_.lastCoins);

    if (skeleton_) skeleton_->removeFromParent();
    const bool purple = chest_.kind != 0;
    skeleton_ = engine::SkeletonNode::create(purple ? kStarChestSkeleton : kLevelChestSkeleton,
                                             purple ? kStarChestAtlas : kLevelChestAtlas, 1.0f);
    if (skeleton_) {
        skeleton_->setScale(kChestScale);
        if (chestHolder_) chestHolder_->addChild(skeleton_);
    }
    playChest(kInitAnimation, false, 1.0f);
    // Steps still pending from an earlier call would otherwise play into this arrival.
    stopAllActions();
    // The times are written in ascending order, as runSteps() needs. The button shows at 1.4,
    // before the standby loop at 1.7667, so a tap can come while that step is pending.
    runSteps(this, {{kArriveAt,
                     [this] {
                         playSoundEffect(kArriveSound);
                         playChest(kArriveAnimation, false, 1.0f);
                     }},
                    {kButtonShowsAt, [this] { showButton(kOpenRow); }},
                    {kStandbyAt, [this] { playChest(kStandbyAnimation, true, 1.0f); }}});
}

void LayerChestOpen::fillSlot(int i, GameItem item, int amount) {
    engine::Node* holder = childByEntry(slot(i), kIconHolderEntry);
    if (!holder) return;
    // Filling a slot again replaces its icon instead of stacking a second one on it.
    holder->removeAllChildren();
    if (engine::Node* icon = ItemInventory::createItemIcon(item, amount, kIconTextOffset, false)) {
        icon->setPosition(kIconPosition);
        icon->setScale(kIconScale);
        holder->addChild(icon);
    }
}

void LayerChestOpen::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    if (!takeRelease(sender, type)) return;
    // The load-failure button carries another tag: it leaves without collecting, so nothing is
    // paid.
    if (tagOf(sender) != kButtonTag) {
        leave();
        return;
    }
    playSoundEffect(kClickSound);
    if (!opened_) {
        open();
    } else if (!collected_) {
        collect();
    }
}

void LayerChestOpen::open() {
    opened_ = true;
    if (button_) button_->setVisible(false);
    // Cancels the standby step when the tap came before 1.7667 s; it would otherwise replace the
    // opening animation with the idle loop.
    stopAllActions();
    playChest(kOpenAnimation, false, kOpeningTimeScale);
    playSoundEffect(kLidSound);

    std::vector<TimedStep> steps;
    steps.push_back({kOpeningTimelineAt, [this] {
                         if (timeline_) timeline_->gotoFrameAndPlay(kOpeningFirstFrame, kOpeningLastFrame, false);
                     }});
    for (float at : kSparklesAt) {
        steps.push_back({at, [this] {
                             playSoundEffect(kSparkleSound);
                             playOneShotLayout(chestHolder_, layoutName(kSparklesEntry), {0, 0}, kSparkleFrames);
                         }});
    }
    for (float at : kOpenMoreAt) steps.push_back({at, [this] { playChest(kOpenMoreAnimation, false, 1.0f); }});
    for (int i = 0; i < kSlots; ++i) {
        // The index is captured by value because the loop is long over when the step runs.
        steps.push_back({kSlotShowsAt[i], [this, i] {
                             engine::Node* shown = slot(i);
                             if (!shown) return;
                             wobble(shown);
                             engine::Node* effects = childByEntry(shown, kEffectHolderEntry);
                             if (NodeFlightPath* burst = NodeFlightPath::create())
                                 burst->buildFromLayout(kSlotBurstLayout, effects);
                         }});
    }
    steps.push_back({kCollectShowsAt, [this] {
                         showButton(kCollectRow);
                         playChest(kOpenedAnimation, true, 1.0f);
                     }});
    // The steps were gathered by kind, and runSteps() needs them by time. Sorted, they begin
    // 0.1538, 0.7, 0.8718, 1.0333, so the first waits are 0.1538 and 0.5462 s. Steps with equal
    // times would keep the order they were added in.
    std::stable_sort(steps.begin(), steps.end(), [](const TimedStep& a, const TimedStep& b) { return a.at < b.at; });
    runSteps(this, std::move(steps));
}

void LayerChestOpen::collect() {
    // Set before paying, so a further tap cannot collect the same chest twice.
    collected_ = true;
    if (button_) button_->setEnabled(false);
    // Paid here, with the chest's removal from the store; the coins that fly only show it.
    const bool paid = ChestContents::collect(chest_);
    // The coins fly in the popup's parent because the popup starts closing right after. Without a
    // parent the flight is dropped, but the payment stands.
    engine::Node* lobby = getParent();
    if (paid && lobby)
        CoinCounter::flyCoins(lobby, isTallScreen() ? kCoinsFromTall : kCoinsFrom, CoinCounter::endPos, chest_.coins());
    leave();
}

void LayerChestOpen::leave() {
    // Copied for the callback, which runs as the popup goes and so does not reach back into it.
    const bool waiting = waiting_;
    close(nullptr, kCollectFirstFrame, kCollectLastFrame, [waiting] {
        if (waiting) engine::NotificationCenter::instance().post(notify::kCheckShowLayer);
    });
}

void LayerChestOpen::showButton(int row) {
    if (!button_) return;
    button_->setVisible(true);
    if (engine::Text* label = textChild(button_)) setLocalizedText(label, row);
}

// Animations share track 0, so a new one replaces the one running. The time scale stays on the
// skeleton, hence it is set on each call: the 1.3 of the opening would otherwise carry over to the
// next animations.
void LayerChestOpen::playChest(const char* animation, bool loop, float timeScale) {
    if (!skeleton_) return;
    skeleton_->setTimeScale(timeScale);
    skeleton_->setAnimation(0, animation, loop);
}

}  // namespace game
