#pragma once
// How the runner's bot answers whatever panel stands over the screen, as a player who only
// wants to go on playing: offers and questions are declined, rewards claimed, a lost level is
// given up and retried, the level start is played. The panel on top is found the same way for
// every kind: the last drawn panel that dims the screen under it (or a guide step, which the
// bot follows itself, or the load-failure panel standing in for a panel that could not be read,
// whose one button it taps); the button it gets is looked
// up by the panel's type in a small table (kAnswers), and a panel the table does not name is
// closed by the first of the usual close buttons it has. A panel that goes away by itself, or
// that the bot answers elsewhere, is named with no button, so the bot waits for it.
//
// The lobby's reward panels name their buttons by layout-name entry, as their layouts do, so
// the answer holds whatever name the table gives the entry: the first of the listed entries
// whose button takes a tap is tapped. So a reward is claimed while its claim button shows and
// the panel is closed after; a chest is opened and then collected by its one button.
#include <string>

namespace engine {
class Node;
class Widget;
}  // namespace engine

namespace bot {

struct PanelAnswer {
    static constexpr int kMaxEntries = 3;
    const char* panel;              // the panel's type name
    const char* button = nullptr;   // the node name of the button to tap
    int entries[kMaxEntries] = {};  // else the buttons' layout-name entries, tried in order (0 ends)
    int heldEntry = 0;              // an entry of `entries` skipped while...
    int whileShown = 0;             // ...a button of this entry takes a tap
    const char* const* buttons = nullptr;  // else these node names, tried in order (null ends)
};

// ---- property board: an owed box pick is collected once its collect button takes a tap
// (three boxes open); until then the first box still closed is opened.
inline constexpr const char* kPropertyBoardBoxPickButtons[] = {"btn_collect", "Node_1", "Node_2",
                                                               "Node_3",      "Node_4", nullptr};

inline constexpr PanelAnswer kAnswers[] = {
    {"LayerRateUs", "btn_later"},
    {"LayerLevelStart", "btn_play"},
    {"LayerQuestReward", "btn_claim"},
    // Quitting after running out of shots gives the level up, so the failed panel follows.
    {"LayerQuitLevelConfirm", "btn_yes"},
    {"LayerLevelFailed", "btn_retry"},
    // The bot lets the panel count its coins and stars before it continues.
    {"LayerLevelComplete", nullptr},
    // The reward popups fly their rewards in and close by themselves.
    {"LayerRewardReceived", nullptr},
    {"LayerChestReward", nullptr},
    {"LayerRewardFlyIn", nullptr},
    // The lobby's rewards: the selected mail claimed, then the mailbox closed.
    {"LayerMailbox", nullptr, {15, 5}},
    // The chest's one button opens it, and once the contents show, collects them.
    {"LayerChestOpen", nullptr, {20}},
    {"LayerPiggyBank", nullptr, {5}},
    // The first deposit waits for a tap on its background; later ones go on by themselves.
    {"LayerPiggyBankGuide", nullptr, {1}},
    {"LayerPiggyBankOpen", nullptr, {15}},
    {"LayerPiggyBankHelp", nullptr, {5}},
    // wonder deals: the panel is closed (its deals are the player's to take).
    {"LayerWonderDeals", nullptr, {5}},
    // Claimed; the panel closes itself once its rewards flew (its close button would leave
    // the arrival popups waiting).
    {"LayerDailyReward", nullptr, {1942}},
    {"LayerFreeCoins", nullptr, {5}},
    {"LayerFreeCoinsReward", nullptr},
    // The season passes: the reward list flies what a claim paid and closes itself.
    {"LayerRewardList", nullptr},
    // The farm pass: the season end opens the pass, whose open stages are claimed before it is
    // closed (which starts the next season); the VIP offer is declined, a purchase notice read.
    {"LayerFarmPassSeasonEnd", nullptr, {2334}},
    {"LayerFarmPass", nullptr, {3320, 5}},
    {"LayerFarmPassVipOffer", nullptr, {5}},
    {"LayerFarmPassVipBought", nullptr, {77}},
    // The monthly pass: every reached free slot claimed, the VIP slots too once the track is
    // bought (before, their buttons open the offer), then the panel closed; the VIP offer
    // closed (nothing bought), the notice after a purchase confirmed.
    {"LayerMonthlyPass", nullptr, {15, 1048, 5}, 1048, 1039},
    {"LayerMonthlyPassVipOffer", nullptr, {5}},
    {"LayerMonthlyPassComplete", nullptr, {77}},
    // The video x2 offer (shop) is closed (no video asked for), its reward collected; the
    // magical sale is closed (nothing bought), its purchase popup confirmed.
    {"LayerVideoOffer", nullptr, {5}},
    {"LayerVideoOfferReward", nullptr, {77}},
    {"LayerMagicalSale", nullptr, {5}},
    {"LayerMagicalSaleComplete", nullptr, {77}},
    // The flower sale: its panel closed (nothing bought), the choice popup left by a tap on its
    // dimmed background (nothing chosen), the popup of a bought bundle confirmed.
    {"LayerFlowerSale", nullptr, {5}},
    {"LayerFlowerSaleSelect", nullptr, {1}},
    {"LayerFlowerSaleComplete", nullptr, {77}},
    // The treasure wheel: its panel is closed (twice: the first close opens the leave offer or
    // the confirmation, which are closed too), a spin's result claimed by its OK.
    {"LayerTreasureWheel", nullptr, {5}},
    {"LayerTreasureWheelLeaveOffer", nullptr, {5}},
    {"LayerTreasureWheelCloseConfirm", nullptr, {5}},
    {"LayerSaleTreasureWheelHelp", nullptr, {5}},
    {"LayerSaleTreasureWheelComplete", nullptr, {77}},
    // The rotating sale (shop): each offer is declined by its close button; the complete popup
    // of a bought one is closed by its OK.
    {"LayerSuperSale", nullptr, {5}},
    {"SaleOfferPage", nullptr, {5}},
    {"LayerSeasonalOffer", nullptr, {5}},
    {"SliderOfferLayerB", nullptr, {5}},
    {"SliderOfferLayerA", nullptr, {5}},
    {"LayerPurchaseComplete", nullptr, {77}},
    // The villa: the overview closed (while a room's unlock plays it waits, and the overview
    // opens the lobby on the new room by itself); the guide skipped.
    {"LayerVillaOverview", "btn_close"},
    {"LayerVillaGuide", "btn_skip"},
    // Room building: the purchase popup closed (the bot keeps its stars and plays on), the
    // not-enough-stars notice closed, a finished room's reward collected once its button takes
    // a tap.
    {"LayerBuildSelect", nullptr, {5}},
    {"LayerBuildNotEnough", nullptr, {5}},
    {"LayerBuildReward", nullptr, {3518}},
    // treasure express: the panel closed (nothing spun or bought), the popup of a bought train
    // and a won level's tickets confirmed.
    {"LayerTreasureExpress", nullptr, {5}},
    {"LayerTreasureExpressComplete", nullptr, {77}},
    {"LayerTreasureExpressTickets", nullptr, {77}},
    // shell tower: the tower closed, nothing started or picked. A climb stored asks first: the
    // bot leaves (entry 1759), collects what the climb found (1776) or, caught, gives up (1759
    // again: going back would only bring the same dialog), so the tower closes after.
    {"LayerShellTower", nullptr, {5}},
    {"LayerShellTowerDialog", nullptr, {1759, 1776}},
    // ---- property board: the board closed (nothing thrown or built), a building's reward and
    // the big reward collected (the board starts anew). An owed box pick opens three boxes, then
    // collects them; a random reward is collected.
    {"LayerPropertyBoard", nullptr, {5}},
    {"LayerPropertyBoardBigReward", "btn_collect"},
    {"LayerPropertyBoardBuildReward", "btn_collect"},
    {"LayerPropertyBoardBoxPick", nullptr, {}, 0, 0, kPropertyBoardBoxPickButtons},
    {"LayerPropertyBoardRandomReward", "btn_collect"},
    // ---- jigsaw event: the layer closed, nothing thrown (its popups close by their own buttons).
    {"LayerJigsawEvent", nullptr, {5}},
    // ---- jigsaw event popups: the dice shop and the help closed (nothing bought), a throw's
    // reward claimed (the throw paid it), the convert popup and a bought pack's popup confirmed.
    {"LayerJigsawShop", nullptr, {5}},
    {"LayerJigsawHelp", nullptr, {5}},
    {"LayerJigsawReward", nullptr, {77}},
    {"LayerJigsawConvert", nullptr, {5}},
    {"LayerJigsawComplete", nullptr, {77}},
    // ---- dream board: the layer closed (nothing thrown), which opens its map.
    {"LayerDreamBoard", nullptr, {5}},
    // ---- dream board side panels: the dice shop and the help closed (nothing bought), a bought
    // pack's popup confirmed (the delivery paid it).
    {"LayerDreamDiceShop", nullptr, {5}},
    {"LayerDreamBoardHelp", nullptr, {5}},
    {"LayerDreamDicePackBought", nullptr, {77}},
    // ---- dream board map and its reward popups: the map closed (no board opened); a milestone,
    // a finished board, the all-boards prize and the new round claimed (all paid before they show).
    {"LayerDreamBoardMap", nullptr, {5}},
    {"LayerDreamRewardPopup", "btn_claim"},
    // ---- dream board gifts: the random gift's popup claimed (the throw paid it already).
    {"LayerDreamGiftPopup", "btn_claim"},
    // ---- board journey: the map and the building panel closed (nothing thrown); a building's
    // completion plays inside its panel, whose close waits for it. A chest's reward goes by
    // itself, save the first balloon, which waits for its tap. The landmark's reward claimed
    // (the landing paid it), the restart notice, the task-expired notice, the bought popups and
    // the purchase-complete notice confirmed; the task list, the help pages and the shops
    // closed (nothing claimed or bought).
    {"LayerBoardJourney", nullptr, {5}},
    {"LayerBoardJourneyBuilding", nullptr, {5}},
    {"LayerBoardJourneyChest", nullptr, {1331}},
    {"LayerBoardJourneyReward", nullptr, {77}},
    {"LayerBoardJourneyRestart", nullptr, {77, 5}},
    {"LayerBoardJourneyTask", nullptr, {5}},
    {"LayerBoardJourneyTaskExpired", nullptr, {77}},
    {"LayerBoardJourneyHelp", nullptr, {5}},
    {"LayerBoardJourneyBuildHelp", nullptr, {5}},
    {"LayerBoardJourneyExtraCoinsShop", nullptr, {5}},
    {"LayerBoardJourneySuperDiceShop", nullptr, {5}},
    {"LayerBoardJourneyExtraCoinsBought", nullptr, {77}},
    {"LayerBoardJourneySuperDiceBought", nullptr, {77}},
    {"LayerBoardJourneyShopComplete", nullptr, {77}},
};

// Tried in order on a panel the table does not name.
inline constexpr const char* kCloseButtons[] = {"btn_close", "btn_ok", "btn_done", "btn_no", "btn_back"};

// The first node named `name` in the tree below `root`, at any depth.
engine::Node* findNamed(engine::Node* root, const std::string& name);

// What stands on top of `scene`: of the visible panel dimmings, guide steps and load-failure
// panels in its tree, the one drawn last; for a dimming, the panel (the nearest layer) it
// belongs to. Null when nothing covers the screen. A guide step drawn under a panel is left to
// the panel.
engine::Node* topPanel(engine::Node* scene);

// The button a player taps on `panel` to go on: shown (not scaled away) and taking touches.
// Null when the panel is to be waited for or shows none of its buttons yet.
engine::Widget* answerButton(engine::Node* panel);

}  // namespace bot
