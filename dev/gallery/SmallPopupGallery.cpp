/*
 * Opens one popup at a time over a freshly created lobby, filled with fixed sample values instead
 * of real progress. Most scenes create the popup, fill it and hand it to a shared helper that
 * builds the lobby and attaches it. The quest progress scene has no popup and works through a
 * static count the lobby finds when it is created. That count, the quit warning's links and the
 * tickets live outside the scene, so they are not undone when the scene goes away.
 */
#include "dev/gallery/SmallPopupGallery.h"

#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/base/GameItem.h"
#include "game/base/TicketChannel.h"
#include "game/board/LayerGuideTip.h"
#include "game/hud/NodeQuest.h"
#include "game/lobby/SceneLobby.h"
#include "game/play/LayerExtraShotsVideoOffer.h"
#include "game/play/LayerQuestReward.h"
#include "game/popups/LayerLivesRefill.h"
#include "game/popups/LayerQuitLevelWarning.h"
#include "game/popups/LayerRewardPopups.h"
#include "game/scene/SceneBase.h"
#include "game/ui/LayerLayoutPopup.h"
#include "game/ui/RewardRow.h"

namespace game {

namespace {

// Above the lobby's own layers and popups.
constexpr int kOverLobbyZ = 1000;
// The rows the lives refill and the coin-pack delivery open their popups with.
constexpr int kLivesConfirmTitleRow = 8;
constexpr int kLivesConfirmBodyRow = 0;
constexpr int kPopupButtonRow = 3;
constexpr int kPopupTitleRow = 17;
constexpr int kGalleryPackCoins = 2000;
constexpr int kGalleryTickets = 2;
constexpr int kGalleryQuestProgress = 7;

// Accepts a null popup and then returns the bare lobby, so callers can pass on a failed create()
// unchecked. The popup already exists when the lobby is built.
engine::Scene* overLobby(engine::Node* popup) {
    engine::Scene* lobby = SceneLobby::createScene();
    if (lobby && popup) lobby->addChild(popup, kOverLobbyZ);
    return lobby;
}

}  // namespace

engine::Scene* createCoinPackGalleryScene() {
    LayerLayoutPopup* popup = LayerLayoutPopup::create(SceneBase::kCoinPackPopupLayout, kPopupTitleRow, 0, kPopupButtonRow, 1);
    // Replaces the body text chosen by the row with the bare number 2000; a layout without a body
    // text is left as it is.
    if (popup && popup->bodyText()) popup->bodyText()->setString(std::to_string(kGalleryPackCoins));
    return overLobby(popup);
}

engine::Scene* createLivesConfirmGalleryScene() {
    return overLobby(LayerLayoutPopup::create(LayerLivesRefill::kConfirmationLayout, kLivesConfirmTitleRow,
                                              kLivesConfirmBodyRow, kPopupButtonRow, 1));
}

engine::Scene* createExtraShotsOfferGalleryScene() { return overLobby(LayerExtraShotsVideoOffer::create()); }

engine::Scene* createQuestRewardGalleryScene() {
    LayerQuestReward* popup = LayerQuestReward::create();
    engine::Scene* scene = overLobby(popup);
    if (!popup) return scene;
    const GameItem items[] = {GameItem::coins, GameItem::preLevelBoosterA, GameItem::unlimitedLives};
    const int counts[] = {300, 1, 1};
    // The 3 is both the loop's end and the row length given to rewardRowPosition, so it must match
    // the length of both arrays when a reward is added or removed.
    for (int i = 0; i < 3; ++i) popup->addReward(items[i], counts[i], rewardRowPosition(3, i));
    popup->show();
    return scene;
}

engine::Scene* createQuestProgressGalleryScene() {
    // Set before the lobby is created, so that the count is in place while the lobby is being
    // built.
    NodeQuest::tempCount = kGalleryQuestProgress;
    return SceneLobby::createScene();
}

engine::Scene* createChestRewardGalleryScene() {
    LayerChestReward* popup = LayerChestReward::create();
    if (popup) popup->addItem(GameItem::coins, 500);
    return overLobby(popup);
}

engine::Scene* createRewardFlyInGalleryScene() {
    LayerRewardFlyIn* popup = LayerRewardFlyIn::create();
    if (popup) {
        // The same target serves the coins, the boosters and the lives.
        const engine::Vec2 toCoins(LayerRewardFlyIn::kCoinWidgetTarget, LayerRewardFlyIn::kCoinWidgetTarget);
        popup->addItem(GameItem::coins, 500, toCoins);
        popup->addItem(GameItem::preLevelBoosterD, 2, toCoins);
        popup->addItem(GameItem::unlimitedLives, 1, toCoins);
    }
    return overLobby(popup);
}

engine::Scene* createQuitWarningGalleryScene() {
    // The links answer with constants and capture nothing, so they stay valid after this function
    // returns. They are linked, and the tickets added, before the popup is created, so that it can
    // find its values from the start.
    LayerQuitLevelWarning::Links links;
    links.questProgress = [] { return 3; };
    links.questPicture = [] { return std::string("hud/star.png"); };
    links.starsEarned = [] { return 2; };
    LayerQuitLevelWarning::link(links);
    for (int channel = 0; channel < TicketChannel::kChannelCount; ++channel) TicketChannel::add(channel, kGalleryTickets);
    return overLobby(LayerQuitLevelWarning::create());
}

engine::Scene* createGuideTipGalleryScene() {
    LayerGuideTip* tip = LayerGuideTip::create();
    if (tip) {
        // The text is shown before the tip joins the lobby, and the pointer is placed after that;
        // the quest reward scene attaches its popup first and shows it last.
        tip->show("Aim at the bubbles of your colour!", 1, 850);
        tip->setPointerPosition(engine::Vec2(360, 1000));
    }
    return overLobby(tip);
}

}  // namespace game
