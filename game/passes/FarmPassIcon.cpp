/*
 * Shows the farm pass in the lobby: stage progress, a dot with the number of claimable rewards,
 * and a tap that requests the pass panel. Binding finds the layout's nodes, then refreshes the
 * view once and keeps it current in two ways, on the pass's refresh notice and once a second. The
 * icon keeps no pass state of its own; each refresh asks FarmPassRules again, including whether
 * the icon is visible at all.
 */
#include "game/passes/FarmPassIcon.h"

#include <string>

#include "engine/services/NotificationCenter.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/Localization.h"
#include "game/level/LevelDataStore.h"
#include "game/passes/FarmPassRules.h"
#include "game/passes/LayerFarmPass.h"
#include "game/passes/PassLights.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {
constexpr const char* kTickName = "farm_pass_icon_tick";
constexpr float kLightScale = 0.9f;
}  // namespace

// The notice's callback captures this icon, so it must not outlive it.
FarmPassIcon::~FarmPassIcon() { engine::NotificationCenter::instance().removeAllObservers(this); }

// The common binding, not the least form's: the icon decides its visibility itself.
void FarmPassIcon::attachToLayout(engine::Node* layoutNode, engine::Node* host) {
    HudWidget::attachToLayout(layoutNode, host);
}

void FarmPassIcon::bindLayout(engine::Node* layoutNode) {
    if (!layoutNode) return;
    layoutNode->setVisible(FarmPassRules::shouldShow());
    playLayoutTimeline(kTimelineEntry, 0, false);
    button_ = bindButton(dynamic_cast<engine::Widget*>(childByEntry(layoutNode, kButtonEntry)));
    dot_ = childByEntry(button_, kDotEntry);
    // One light however often the icon is bound to its layout.
    engine::Node* rays = childByEntry(button_, kRaysEntry);
    if (rays && !rays->getChildByName(passlights::kName))
        passlights::addLight(rays, passlights::kIcon, engine::Vec2(0, 0), kLightScale);
    dotText_ = textChild(dot_);
    engine::Node* box = childByEntry(layoutNode, kProgressBoxEntry);
    bar_ = childByEntryAs<engine::LoadingBar>(box, kBarEntry);
    progressText_ = textChild(box);
    // Binding can happen more than once, and a second registration would refresh the view twice
    // for each notice.
    if (!observing_) {
        observing_ = true;
        engine::NotificationCenter::instance().addObserver(this, LayerFarmPass::kIconRefreshNotice,
                                                           [this] { refreshView(); });
    }
    refreshView();
    // Removing the old tick first leaves a single one running after a repeated binding. The tick
    // picks up changes that come with time alone and post no notice.
    unschedule(kTickName);
    schedule([this](float) { refreshView(); }, 1.0f, kTickName);
}

void FarmPassIcon::refreshView() {
    if (engine::Node* node = layoutNode()) node->setVisible(FarmPassRules::shouldShow());
    // The stage progress is counted in tenths: 7 shows "7/10" and fills the bar to 70 percent.
    // Once the season is over, the stage's full level count replaces it and the text changes to
    // the season-over message.
    int k = FarmPassRules::stageProgress(LevelDataStore::currentLevel());
    if (FarmPassRules::isSeasonOver()) {
        k = FarmPassRules::kStageLevels;
        if (progressText_) setLocalizedText(progressText_, kOverRow);
    } else if (progressText_) {
        progressText_->setString(std::to_string(k) + "/10");
    }
    if (bar_) bar_->setPercent(static_cast<float>(k) * 10.0f);
    if (dotText_) dotText_->setString(std::to_string(FarmPassRules::claimableCount()));
    if (dot_) dot_->setVisible(FarmPassRules::hasUnclaimedReward(false));
}

void FarmPassIcon::onButtonTouch(engine::Ref*, engine::TouchEventType type) {
    if (type != engine::TouchEventType::Ended) return;
    playSoundEffect(kClickSound);
    // The icon only asks for the panel and leaves opening it to whoever handles the request.
    requestLobbyPanel(ELayers::farmPass);
}

}  // namespace game
