/*
 * Builds one screen holding the map and play screens' HUD widgets at fixed positions. The stored
 * values and static fields are written first, so a widget that reads them while being created or
 * attached finds them in place. Each widget then gets its layout node from placeLayout, is created
 * and is attached to that node, with bind covering the common case. Some widgets are pushed
 * further afterwards, by a touch, a tip, a few steps or a call to show. A layout or widget that
 * can't be made is skipped and the rest still appear.
 */
#include "dev/gallery/HudGallery.h"

#include "engine/core/Scene.h"
#include "engine/layout/LayoutReader.h"
#include "game/base/GameItem.h"
#include "game/base/LayoutNames.h"
#include "game/base/LocalClock.h"
#include "game/base/StoredValues.h"
#include "game/economy/ItemInventory.h"
#include "game/hud/CoinBonusIcon.h"
#include "game/hud/LevelChestIcon.h"
#include "game/hud/LevelItemButtons.h"
#include "game/hud/LevelStartBoosterSlot.h"
#include "game/hud/NodeQuest.h"
#include "game/hud/NodeWinStreak.h"
#include "game/hud/PauseButton.h"
#include "game/hud/ScoreProgressBar.h"
#include "game/hud/SettingsButton.h"
#include "game/hud/StarChestIcon.h"
#include "game/level/LevelDataStore.h"
#include "game/mailbox/MailList.h"
#include "game/play/LayerLevelStart.h"
#include "game/villa/LayerVillaRoom.h"
#include "game/villa/VillaItems.h"
#include "game/villa/VillaProgressItem.h"

namespace game {

namespace {

// A widget's own layout, placed on the host at `x`, `y`.
engine::Node* placeLayout(engine::Node* host, int entry, float x, float y) {
    engine::Node* node = engine::LayoutReader::createNode(layoutName(entry));
    if (!node) return nullptr;
    node->setPosition(x, y);
    host->addChild(node);
    return node;
}

// W needs a static create() and attachToLayout(node, host). The result is null when either the
// layout or the widget fails, so callers that go on to use the widget test it first. If only the
// widget fails, the bare layout stays on the host.
template <class W>
W* bind(engine::Node* host, int entry, float x, float y) {
    engine::Node* node = placeLayout(host, entry, x, y);
    W* widget = node ? W::create() : nullptr;
    if (widget) widget->attachToLayout(node, host);
    return widget;
}

// The stored state the screen shows: level 30, a chest under way and a full one, a running
// quest, a villa room half furnished, unread mail, a coin bonus and one unlimited booster.
void prepareState() {
    // These writes replace what the store held, so after this scene is opened the level is 30
    // whatever it was before.
    setStoredInt(LevelDataStore::kLevelKey, 30);
    setStoredInt(LevelChestIcon::kCountKey, 14);
    setStoredInt(StarChestIcon::kCountKey, 20);
    setStoredInt(StarChestIcon::kGuideKey, 0);
    setStoredInt(NodeQuest::kTypeKey, 0);
    // The end time is counted from now, so the quest is running whenever the scene is opened: 20 *
    // 3600 + 125 = 72125 seconds, or 20 hours, 2 minutes and 5 seconds ahead.
    setStoredInt(NodeQuest::kEndTimeKey, localClockSeconds() + 20 * 3600 + 125);
    setStoredInt(NodeQuest::kTargetKey, 150);
    // 96 of the 150 set above is 64 percent, a quest clearly begun but not finished.
    setStoredInt(NodeQuest::kCurrentKey, 96);
    setStoredInt(NodeQuest::kRewardItemKey, itemNumber(GameItem::coins));
    setStoredInt(NodeQuest::kRewardCountKey, 4000);
    NodeQuest::tempCount = 0;
    setStoredInt("furnitureIndex_1", 12);
    setStoredInt("villaCollectTimes_1", 0);
    LayerVillaRoom::setStarCount(20);
    while (MailList::unreadCount() < 2) MailList::addMail(3, 500, localClockSeconds());
    // Time is added only when less than a second is left, so opening the scene repeatedly doesn't
    // pile it up. 3661 seconds is 1 hour, 1 minute and 1 second, which puts a non-zero value in
    // each part of a countdown.
    if (ItemInventory::unlimitedSecondsLeft(GameItem::levelCoinBonusTime) < 1)
        ItemInventory::addUnlimitedSeconds(GameItem::levelCoinBonusTime, 3661);
    if (ItemInventory::unlimitedSecondsLeft(GameItem::unlimitedBoosterD) < 1)
        ItemInventory::addUnlimitedSeconds(GameItem::unlimitedBoosterD, 1800);
    // The counts mix stocked and empty items, so both looks can be seen on one screen.
    setStoredInt(ItemInventory::countKey(GameItem::preLevelBoosterA), 3);
    setStoredInt(ItemInventory::countKey(GameItem::preLevelBoosterB), 0);
    setStoredInt(ItemInventory::countKey(GameItem::preLevelBoosterC), 1);
    setStoredInt(ItemInventory::countKey(GameItem::wildBubble), 0);
    setStoredInt(ItemInventory::countKey(GameItem::plusFiveBubbles), 2);
    setStoredInt(ItemInventory::countKey(GameItem::undo), 0);
    LayerLevelStart::clearSelection();
    // This has to follow clearSelection, which would otherwise undo it.
    LayerLevelStart::isSelect[2] = true;
    // The score of 2100 given to the bar further down lies between the second and the third of
    // these thresholds.
    LevelDataStore::starScores = {1000, 2000, 3000};
    LevelDataStore::wildCost = 0;
}

}  // namespace

engine::Scene* createHudGalleryScene() {
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    prepareState();
    // Z-order -1 keeps the backdrop behind the host, which is added at the default order.
    if (engine::LayerColor* backdrop = engine::LayerColor::create(engine::Color4B{92, 150, 205, 255})) {
        scene->addChild(backdrop, -1);
    }
    engine::Layer* host = engine::Layer::create();
    // Without a host there is nothing to place widgets on, so the scene comes back with the
    // backdrop alone.
    if (!host) return scene;
    scene->addChild(host);

    // Map screen: the top bar, the chests and the quest, the villa.
    bind<SettingsButton>(host, SettingsButton::kLayoutEntry, 70, 1200);
    bind<CoinBonusIcon>(host, CoinBonusIcon::kLayoutEntry, 190, 1195);
    bind<VillaTaskItem>(host, VillaTaskItem::kLayoutEntry, 360, 1200);
    bind<VillaShortcutItem>(host, VillaShortcutItem::kLayoutEntry, 520, 1195);
    // bind doesn't fit here because this widget's attachToLayout takes an extra number between the
    // node and the host.
    if (engine::Node* node = placeLayout(host, VillaProgressItem::kLayoutEntry, 580, 1050)) {
        if (VillaProgressItem* villa = VillaProgressItem::create()) villa->attachToLayout(node, 1, host);
    }
    // The chests keep the lobby's right column, so the open tip has its room to the left.
    if (LevelChestIcon* levelChest = bind<LevelChestIcon>(host, ChestIcon::kLayoutEntry, 650, 880)) {
        // The touch is passed straight to the handler as a finished tap on the chest's own button,
        // which opens the tip without any input from the user.
        levelChest->onButtonTouch(levelChest->chestButton(), engine::TouchEventType::Ended);
    }
    bind<StarChestIcon>(host, ChestIcon::kLayoutEntry, 150, 880);
    if (NodeQuest* quest = bind<NodeQuest>(host, NodeQuest::kTimelineEntry, 110, 720)) quest->openTip();

    // Play screen: a streak under way, the level-start booster slots, the score bar and the
    // in-level buttons.
    if (NodeWinStreak* streak = bind<NodeWinStreak>(host, NodeWinStreak::kLayoutEntry, 300, 520)) {
        streak->addStep(0);
        streak->addStep(2);
        streak->addStep(5);
    }
    const GameItem boosters[4] = {GameItem::preLevelBoosterA, GameItem::preLevelBoosterB, GameItem::preLevelBoosterC,
                                  GameItem::preLevelBoosterD};
    // The slots are 170 apart, at x = 105, 275, 445 and 615.
    for (int i = 0; i < 4; ++i) {
        engine::Node* node = placeLayout(host, LevelStartBoosterSlot::kTimelineEntry, 105.0f + 170.0f * i, 370);
        LevelStartBoosterSlot* slot = node ? LevelStartBoosterSlot::create() : nullptr;
        if (!slot) continue;
        // The item is set before the layout is attached, so the slot already knows what it shows
        // at that point. bind would attach at once, which is why the steps are written out here.
        slot->setItem(boosters[i]);
        slot->attachToLayout(node, host);
    }
    if (ScoreProgressBar* bar = bind<ScoreProgressBar>(host, ScoreProgressBar::kTimelineEntry, 360, 230)) {
        // The widget can exist without its inner bar, so that is tested separately. The score is a
        // static field and is set either way.
        if (bar->bar()) bar->bar()->setPercent(30);
        ScoreProgressBar::score = 2100;
    }
    if (auto* wild = bind<WildBubbleButton>(host, WildBubbleButton::kLayoutEntry, 90, 100)) wild->show();
    if (auto* five = bind<AddFiveBubblesButton>(host, AddFiveBubblesButton::kLayoutEntry, 220, 100)) five->show();
    if (auto* undo = bind<UndoButton>(host, UndoButton::kLayoutEntry, 350, 100)) undo->show();
    if (auto* pause = bind<PauseButton>(host, PauseButton::kLayoutEntry, 560, 100)) pause->show();
    return scene;
}

}  // namespace game
