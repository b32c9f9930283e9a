#include "game/app/GameStatics.h"

#include "engine/core/Math.h"
#include "game/base/CommonHelpers.h"
#include "game/base/FeatureRegistry.h"
#include "game/base/FeatureStrings.h"
#include "game/base/HostCallbacks.h"
#include "game/base/SceneSwitch.h"
#include "game/base/TicketChannel.h"
#include "game/base/TimedEventEnd.h"
#include "game/board/BoosterChain.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/LayerBoosterBall.h"
#include "game/bubbles/Bubble.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/VideoRewardWatcher.h"
#include "game/hud/LevelChestIcon.h"
#include "game/hud/NodeQuest.h"
#include "game/hud/ScoreProgressBar.h"
#include "game/hud/StarChestIcon.h"
#include "game/level/LevelDataStore.h"
#include "game/lobby/EventScheduler.h"
#include "game/mailbox/MailList.h"
#include "game/play/LayerExtraShotsVideoOffer.h"
#include "game/play/LayerLevelComplete.h"
#include "game/play/LayerLevelStart.h"
#include "game/play/LayerOutOfBubbles.h"
#include "game/popups/LayerRateUs.h"
#include "game/popups/LayerSettings.h"
#include "game/tutorial/GuideFeatureLinks.h"
#include "game/villa/VillaProgressItem.h"

namespace game {

namespace {

// The level in play: its record, board and shooter, booster balls, score and stars.
void resetLevelInPlay() {
    LevelDataStore::resetRecord();
    LayerBoardPlay::rands.clear();
    LayerBoardPlay::bottomBubblePoses.clear();
    LayerBoardPlay::levelPlayTimes = 1;
    Bubble::resetGroupColorMemory();
    Bubble::bubbleSet = 0;
    Bubble::nodeTopRoot = nullptr;
    Bubble::nodeBottomRoot = nullptr;
    LayerBoosterBall::boosterIndex = -1;
    BoosterChain::videoBooster = -1;
    ScoreProgressBar::score = 0;
    ScoreProgressBar::starsCount = 0;
    LayerLevelStart::clearSelection();
    LayerExtraShotsVideoOffer::offeredThisLevel = false;
    LayerOutOfBubbles::showReopen = false;
    LayerLevelComplete::winCounter = 0;
    LayerLevelComplete::lastWinTime = 0;
}

// What the HUD and the popups hold between screens.
void resetHudAndPopups() {
    LevelChestIcon::levelNeeded = LevelChestIcon::kDefaultNeeded;
    StarChestIcon::starNeeded = StarChestIcon::kDefaultNeeded;
    StarChestIcon::unshownStars = 0;
    NodeQuest::tempCount = 0;
    NodeQuest::willReward = false;
    CoinCounter::endPos = engine::Vec2();
    LayerSettings::type = 0;
    LayerSettings::musicId = -1;
    LayerRateUs::hasShow = false;
    VillaProgressItem::bShowVillaGift = false;
    VillaProgressItem::forgetShownGifts();
    MailList::forget();
    SceneSwitch::lobbyReason = EnterLevelFromType::appLaunch;
    setTallScreen(0);
}

// Event tickets collected in the level in play.
void resetTicketCounts() {
    TicketChannel::clearLevel();
}

// Timed events and sales: the runs' ends read from the store, the scheduler's list, the
// configurations read from the tables, and the rewarded video's request.
void resetEventsAndSales() {
    TimedEventEnd::forgetAll();
    EventScheduler::activeEvents.clear();
    EventScheduler::minRunCount = 0;
    EventScheduler::maxRunCount = 0;
    for (const FeatureDescriptor& feature : FeatureRegistry::all())
        if (feature.resetStatics) feature.resetStatics();
    // A watched video's report lives in the store, which is not a static: it is left alone.
    onHostVideoStatus(0);
    VideoRewardWatcher::type = VideoRequestType::freeCoins;
    FeatureStrings::lastLangFile.clear();
    FeatureStrings::allLines.clear();
    resetGuideFeatureLinks();
}

}  // namespace

void resetGameStatics() {
    resetLevelInPlay();
    resetHudAndPopups();
    resetTicketCounts();
    resetEventsAndSales();
}

}  // namespace game
