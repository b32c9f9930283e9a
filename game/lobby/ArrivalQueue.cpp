#include "game/lobby/ArrivalQueue.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "game/base/FeatureRegistry.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/hud/NodeQuest.h"
#include "game/lobby/SceneLobby.h"
#include "game/popups/LayerRateUs.h"
#include "game/tutorial/LayerTutorialGuide.h"
#include "game/ui/ModalDim.h"
#include "game/ui/NodeHelpers.h"
#include "game/ui/PanelAdding.h"

namespace game {

namespace {

// How often a waiting arrival step looks whether the panel over the lobby has gone.
constexpr float kCoveredArrivalRetrySeconds = 0.25f;

// The lobby's own steps among the features' candidates; the ranks interleave them:
//   5 a chest left uncollected, 10 monkey run reopening, 20 magical sale, 30 flower sale,
//   40 guide steps, 50 board journey, 60 wonder deals, 70 daily reward, 80 rotating sale,
//   90 treasure wheel, 100 villa guide, 110 farm pass season end, 120 piggy bank, 130 rate us, 140 tournament intro,
//   150 merge game, 160 shell tower, 170 property board, 180 jackpot, 190 magic pair,
//   200 monkey run, 210 dream board, 220 video offer, 230 build-button guide.
constexpr int kGuideStepsRank = 40;
constexpr int kRateUsRank = 130;

using Ranked = std::pair<int, ArrivalQueue::Candidate>;

// A feature's candidate: its due test (the lobby's when it looks at the lobby, else the
// feature's shouldShow when it has none) and its open (marking the feature shown and
// requesting its first panel when it has none).
ArrivalQueue::Candidate featureCandidate(const FeatureDescriptor& feature, const ArrivalCandidate& arrival) {
    if (arrival.isDueIn) {
        auto open = arrival.open;
        return {arrival.name, arrival.notAtLaunch,
                [isDueIn = arrival.isDueIn](SceneLobby& lobby) { return isDueIn(lobby); },
                [open](SceneLobby& lobby) {
                    if (open) open(lobby);
                }};
    }
    bool (*isDue)() = arrival.isDue ? arrival.isDue : feature.shouldShow;
    std::function<void(SceneLobby&)> open;
    if (arrival.open) {
        open = [open = arrival.open](SceneLobby& lobby) { open(lobby); };
    } else {
        const int panel = feature.panels.empty() ? -1 : feature.panels.front().id;
        open = [mark = feature.markShown, panel](SceneLobby&) {
            if (mark) mark();
            requestLobbyPanel(panel);
        };
    }
    if (!arrival.oncePerVisit)
        return {arrival.name, arrival.notAtLaunch, [isDue](SceneLobby&) { return isDue && isDue(); }, open};
    // Each lobby builds its own candidates, so the mark lasts one visit.
    auto opened = std::make_shared<bool>(false);
    return {arrival.name, arrival.notAtLaunch, [isDue, opened](SceneLobby&) { return !*opened && isDue && isDue(); },
            [open, opened](SceneLobby& lobby) {
                *opened = true;
                open(lobby);
            }};
}

}  // namespace

std::vector<ArrivalQueue::Candidate> ArrivalQueue::standardCandidates() {
    std::vector<Ranked> ranked;
    ranked.push_back({kGuideStepsRank,
                      {"guide steps", false,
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
                       [](SceneLobby&) {}}});
    ranked.push_back({kRateUsRank,
                      {"rate us", true, [](SceneLobby&) { return LayerRateUs::shouldShow(); },
                       [](SceneLobby& lobby) { addNewPanel<LayerRateUs>(lobby, 0); }}});
    for (const FeatureDescriptor& feature : FeatureRegistry::all())
        for (const ArrivalCandidate& arrival : feature.arrivals)
            ranked.push_back({arrival.rank, featureCandidate(feature, arrival)});
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) { return a.first < b.first; });
    std::vector<Candidate> list;
    for (Ranked& entry : ranked) list.push_back(std::move(entry.second));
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
    // A step already waits for the lobby to be bare; it runs then.
    if (arrivalRetryPending()) return;
    // A quest reward is about to show; it posts "check_show_layer" when it closes.
    if (NodeQuest::hasPendingReward()) {
        arrivalQueueActive = true;
        return;
    }
    setMapTouchable(true);
    arrivalQueueActive = true;
    // Arrivals come one at a time: while a panel covers the lobby (one the player opened, or one
    // still on its way out) the next popup or guide step waits for it to go. A guide drawn over
    // a panel would take the taps meant for the panel.
    if (ModalDim::coversSceneOf(this)) {
        retryArrivalStep();
        return;
    }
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

void SceneLobby::retryArrivalStep() {
    if (arrivalRetryPending()) return;
    arrivalRetry_ = runAfterDelay(
        this,
        [this] {
            arrivalRetry_ = nullptr;
            showNextArrivalPopup();
        },
        kCoveredArrivalRetrySeconds);
}

}  // namespace game
