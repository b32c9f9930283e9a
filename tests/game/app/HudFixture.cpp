#include "tests/game/app/HudFixture.h"

#include "engine/input/EventDispatcher.h"
#include "game/hud/LevelChestIcon.h"
#include "game/hud/NodeQuest.h"
#include "game/hud/ScoreProgressBar.h"
#include "game/hud/StarChestIcon.h"
#include "game/villa/VillaProgressItem.h"
#include "game/level/LevelDataStore.h"
#include "game/mailbox/LayerMailbox.h"
#include "game/play/LayerExtraShotsVideoOffer.h"
#include "game/play/LayerLevelStart.h"

namespace hudtest {

namespace {

unsigned fixedTargetSeed() { return 11u; }

void resetHudStatics() {
    game::LevelChestIcon::levelNeeded = game::LevelChestIcon::kDefaultNeeded;
    game::StarChestIcon::starNeeded = game::StarChestIcon::kDefaultNeeded;
    game::StarChestIcon::unshownStars = 0;
    game::NodeQuest::tempCount = 0;
    game::NodeQuest::willReward = false;
    game::NodeQuest::targetSeed = fixedTargetSeed;
    game::ScoreProgressBar::score = 0;
    game::ScoreProgressBar::starsCount = 0;
    game::LayerLevelStart::clearSelection();
    game::LayerExtraShotsVideoOffer::offeredThisLevel = false;
    game::VillaProgressItem::bShowVillaGift = false;
    game::LevelDataStore::resetRecord();
    game::LayerMailbox::setUnreadCount(0);
}

}  // namespace

void HudTest::SetUp() {
    EconomyTest::SetUp();
    resetHudStatics();
    engine::LayoutDiagnostics::instance().clear();
    engine::SkeletonNode::clearMissingFiles();
}

void HudTest::TearDown() {
    EconomyTest::TearDown();
    resetHudStatics();
}

engine::Node* HudTest::placeLayout(int entry, const engine::Vec2& position) {
    engine::Node* node = engine::LayoutReader::createNode(game::layoutName(entry));
    if (!node) return nullptr;
    node->setPosition(position);
    runningScene()->addChild(node);
    return node;
}

void HudTest::touchAt(const engine::Vec2& point) {
    engine::EventDispatcher& dispatcher = director()->getEventDispatcher();
    dispatcher.dispatchTouchBegan(0, point);
    dispatcher.dispatchTouchEnded(0, point);
}

void HudTest::expectEverythingFound() const {
    EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
    EXPECT_TRUE(engine::SkeletonNode::missingFiles().empty()) << engine::SkeletonNode::missingFiles().front();
}

}  // namespace hudtest
