#include "game/lobby/ArrivalQueue.h"

#include "engine/core/Director.h"
#include "engine/core/Transition.h"
#include "game/popups/LayerRateUs.h"
#include "game/tutorial/LayerTutorialGuide.h"
#include "game/base/LayoutNames.h"
#include "game/hud/NodeQuest.h"
#include "game/events/board_journey/LayerBoardJourney.h"
#include "game/events/dream_board/LayerDreamBoard.h"
#include "game/events/property_board/LayerPropertyBoard.h"
#include "game/events/shell_tower/LayerShellTower.h"
#include "game/events/magic_pair/LayerMagicPairEvent.h"
#include "game/events/monkey_run/LayerMonkeyRunEvent.h"
#include "game/events/tournament/LayerTournament.h"
#include "game/events/jackpot/SceneJackpot.h"
#include "game/villa/LayerVillaRoom.h"
#include "game/lobby/SceneLobby.h"
#include "game/building/LayerBuildArea.h"
#include "game/passes/LayerFarmPass.h"
#include "game/rewards/LayerDailyReward.h"
#include "game/rewards/LayerPiggyBank.h"
#include "game/villa/LayerVillaGuide.h"
#include "game/merge/LayerMerge.h"
#include "game/sales/flower_sale/LayerFlowerSale.h"
#include "game/sales/magical_sale/LayerMagicalSale.h"
#include "game/sales/treasure_wheel/LayerTreasureWheel.h"
#include "game/shop/LayerVideoOffer.h"
#include "game/sales/wonder_deals/LayerWonderDeals.h"
#include "game/shop/SaleOfferPanels.h"

namespace game {

namespace {

// Adds a new popup to the lobby; one that fails to initialise is not added.
template <class T>
T* addPopup(SceneLobby& lobby, int z, const std::string& name) {
    T* popup = T::create();
    if (popup) lobby.addChild(popup, z, name);
    return popup;
}

ArrivalQueue::Candidate panel(const char* name, bool notAtLaunch, bool (*isDue)(), void (*mark)(), ELayers id) {
    return {name, notAtLaunch, [isDue](SceneLobby&) { return isDue(); },
            [mark, id](SceneLobby&) {
                if (mark) mark();
                SceneLobby::showPanel(id);
            }};
}

}  // namespace

std::vector<ArrivalQueue::Candidate> ArrivalQueue::standardCandidates() {
    std::vector<Candidate> list;
    list.push_back({"monkey run reopening", false, [](SceneLobby&) { return LayerMonkeyRunEvent::isRestart; },
                    [](SceneLobby& lobby) { addPopup<LayerMonkeyRunEvent>(lobby, 0, layoutName(2399)); }});
    list.push_back(panel("magical sale", true, &LayerMagicalSale::shouldShow,
                                           &LayerMagicalSale::markShown, ELayers::magicalSale));
    list.push_back(panel("flower sale", true, &LayerFlowerSale::shouldShow,
                                          &LayerFlowerSale::markShown, ELayers::flowerSale));
    list.push_back({"guide steps", false,
                    [](SceneLobby& lobby) {
                        LayerTutorialGuide* guide = lobby.tutorialGuide();
                        if (!guide) return false;
                        LayerTutorialGuide::ArrivalTargets targets;
                        targets.questNode = lobby.questNode();
                        targets.mergeIcon = lobby.mergeIconNode();
                        targets.monthlyPassIcon = lobby.monthlyPassIconNode();
                        targets.treasureExpressIcon = lobby.leftIconNode(9);
                        targets.jigsawIcon = lobby.leftIconNode(12);
                        return guide->tryArrivalGuides(targets);
                    },
                    [](SceneLobby&) {}});
    list.push_back(panel("board journey", true, &LayerBoardJourney::shouldShow,
                                            &LayerBoardJourney::markShown, ELayers::boardJourney));
    list.push_back(panel("wonder deals", true, &LayerWonderDeals::shouldShow,
                                           &LayerWonderDeals::markShown, ELayers::wonderDeals));
    list.push_back({"daily reward", false, [](SceneLobby&) { return LayerDailyReward::shouldShow(); },
                    [](SceneLobby& lobby) { addPopup<LayerDailyReward>(lobby, 0, ""); }});
    list.push_back({"rotating sale", false, [](SceneLobby&) { return SaleScheduler::shouldShow(); },
                    [](SceneLobby&) { SaleScheduler::show(); }});
    list.push_back(panel("treasure wheel", true, &LayerTreasureWheel::shouldShow,
                                             &LayerTreasureWheel::markShown, ELayers::treasureWheel));
    list.push_back({"villa guide", false, [](SceneLobby&) { return LayerVillaRoom::shouldShowGuide(); },
                    [](SceneLobby& lobby) {
                        if (LayerVillaGuide* guide = addPopup<LayerVillaGuide>(lobby, 0, "")) guide->show(1);
                    }});
    list.push_back({"farm pass season end", true, [](SceneLobby&) { return LayerFarmPass::isSeasonOver(); },
                    [](SceneLobby& lobby) {
                        // A second request while one is open creates nothing.
                        if (!lobby.getChildByName("LayerClaimFarmPass"))
                            addPopup<LayerFarmPassSeasonEnd>(lobby, 1, "LayerClaimFarmPass");
                    }});
    list.push_back({"piggy bank", true, [](SceneLobby&) { return LayerPiggyBank::shouldShow(); },
                    [](SceneLobby& lobby) {
                        if (addPopup<LayerPiggyBank>(lobby, 0, layoutName(3154))) LayerPiggyBank::markShown();
                    }});
    list.push_back({"rate us", true, [](SceneLobby&) { return LayerRateUs::shouldShow(); },
                    [](SceneLobby& lobby) { addPopup<LayerRateUs>(lobby, 0, ""); }});
    list.push_back({"tournament intro", true, [](SceneLobby&) { return LayerTournament::shouldShow(); },
                    [](SceneLobby& lobby) { addPopup<LayerTournamentIntro>(lobby, 0, ""); }});
    list.push_back({"merge game", true, [](SceneLobby&) { return LayerMerge::shouldShow(); },
                    [](SceneLobby& lobby) { addPopup<LayerMerge>(lobby, 0, LayerMerge::kNodeName); }});
    list.push_back({"shell tower", true, [](SceneLobby&) { return LayerShellTower::shouldShow(); },
                    [](SceneLobby& lobby) {
                        LayerShellTower::markShown();
                        addPopup<LayerShellTower>(lobby, 0, "");
                    }});
    list.push_back({"property board", true, [](SceneLobby&) { return LayerPropertyBoard::shouldShow(); },
                    [](SceneLobby& lobby) {
                        LayerPropertyBoard::markShown();
                        addPopup<LayerPropertyBoard>(lobby, 0, "");
                    }});
    list.push_back({"jackpot", true, [](SceneLobby&) { return SceneJackpot::shouldShow(); },
                    [](SceneLobby&) {
                        SceneJackpot::markShown();
                        // A scene that cannot be made leaves the lobby running.
                        if (engine::Scene* scene = SceneJackpot::createScene()) {
                            engine::Scene* fade = engine::TransitionFade::create(0.6, scene);
                            engine::Director::getInstance()->replaceScene(fade ? fade : scene);
                        }
                    }});
    list.push_back({"magic pair", true, [](SceneLobby&) { return LayerMagicPairEvent::shouldShow(); },
                    [](SceneLobby& lobby) {
                        LayerMagicPairEvent::markShown();
                        addPopup<LayerMagicPairEvent>(lobby, 0, layoutName(2317));
                    }});
    list.push_back({"monkey run", true, [](SceneLobby&) { return LayerMonkeyRunEvent::shouldShow(); },
                    [](SceneLobby& lobby) { addPopup<LayerMonkeyRunEvent>(lobby, 0, layoutName(2399)); }});
    list.push_back({"dream board", true, [](SceneLobby&) { return LayerDreamBoard::shouldShow(); },
                    [](SceneLobby&) { LayerDreamBoard::openFromLobby(); }});
    list.push_back({"video offer", true, [](SceneLobby&) { return LayerVideoOffer::shouldShow(); },
                    [](SceneLobby& lobby) {
                        const std::string name = layoutName(SceneLobby::kVideoOfferEntry);
                        if (!lobby.getChildByName(name)) addPopup<LayerVideoOffer>(lobby, 0, name);
                    }});
    list.push_back({"build-button guide", false,
                    [](SceneLobby& lobby) {
                        if (!LayerBuildArea::isButtonGuideDue() || LayerVillaRoom::isShow()) return false;
                        LayerTutorialGuide* guide = LayerTutorialGuide::instance;
                        return guide && guide->tryBuildButtonGuide(lobby.buildSlot());
                    },
                    [](SceneLobby&) {}});
    return list;
}

bool ArrivalQueue::openFirstDue(SceneLobby& lobby, bool atLaunch) {
    for (const Candidate& candidate : candidates_) {
        // The launch test comes first, so a candidate held back changes nothing.
        if (atLaunch && candidate.notAtLaunch) continue;
        if (!candidate.isDue || !candidate.isDue(lobby)) continue;
        if (candidate.open) candidate.open(lobby);
        return true;
    }
    return false;
}

// One step of the queue.
void SceneLobby::showNextArrivalPopup() {
    // A quest reward is about to show; it posts "check_show_layer" when it closes.
    if (NodeQuest::hasPendingReward()) {
        arrivalQueueActive = true;
        return;
    }
    setMapTouchable(true);
    arrivalQueueActive = true;
    const bool guideShown = guide_ && guide_->isVisible();
    if (showLayerTimes >= ArrivalQueue::kMaxShown) {
        arrivalQueueActive = false;
        if (fromType == EnterLevelFromType::levelWon && !guideShown) openLevelStart();
    } else if (!arrivalQueue_.openFirstDue(*this, fromType == EnterLevelFromType::appLaunch)) {
        arrivalQueueActive = false;
        if (fromType == EnterLevelFromType::levelWon && !(guide_ && guide_->isVisible())) openLevelStart();
    }
    if (fromType == EnterLevelFromType::eventScene) {
        arrivalQueueActive = false;
    } else if (arrivalQueueActive) {
        ++showLayerTimes;
    }
}

}  // namespace game
