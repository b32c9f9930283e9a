#include "dev/bot/AimBot.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "dev/bot/AimChoice.h"
#include "dev/bot/BotBoard.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/ui/Widget.h"
#include "game/base/LayoutNames.h"
#include "game/board/LayerBoardPlay.h"
#include "game/lobby/SceneLobby.h"
#include "game/play/LayerLevelComplete.h"
#include "game/ui/LayerLoadFailure.h"
#include "game/play/LayerLevelStart.h"
#include "game/play/PlayBoardHooks.h"
#include "game/tutorial/LayerTutorialGuide.h"

namespace bot {

using game::LayerBoardPlay;

namespace {

// The first node of type T in the tree below `root`.
template <typename T>
engine::Node* findOfType(engine::Node* root) {
    if (!root) return nullptr;
    for (engine::Node* child : root->getChildren()) {
        if (dynamic_cast<T*>(child)) return child;
        if (engine::Node* found = findOfType<T>(child)) return found;
    }
    return nullptr;
}

// The first node named `name` in the tree below `root`.
engine::Node* findNamed(engine::Node* root, const std::string& name) {
    if (!root) return nullptr;
    for (engine::Node* child : root->getChildren()) {
        if (child->getName() == name) return child;
        if (engine::Node* found = findNamed(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void AimBot::beforeFrame(engine::EventDispatcher& dispatcher) {
    ++frame_;
    if (tail_ > 0) {
        --tail_;
        return;
    }
    if (tail_ == 0) return;
    LayerBoardPlay* layer = LayerBoardPlay::instance;
    if (!layer) {
        pressLobbyPlay(dispatcher);
        return;
    }
    if (layer->levelFinished) {
        pressContinue(dispatcher, *layer);
        return;
    }
    if (layer->outOfShots && lostLevel_ != layer->level) {
        // The out-of-shots offer is left standing; the line tells a sweep the level was lost.
        lostLevel_ = layer->level;
        std::fprintf(stderr, "game_runner: the bot ran out of shots on level %d after %d shots at frame %ld\n",
                     layer->level, shots_, frame_);
    }
    if (followTutorial(dispatcher)) return;
    if (!readyForShot(*layer)) {
        wait_ = kShotPause;
        return;
    }
    if (wait_ > 0) {
        --wait_;
        return;
    }
    if (shots_ == kMidLevelShot && !midLevelSaved_) {
        // The board as it stands after the first shots, before the next one is aimed.
        midLevelSaved_ = true;
        saveScreen("board_midlevel.png");
        return;
    }
    const std::optional<engine::Vec2> aim = AimChoice::choose(*layer);
    if (!aim) return;
    // The aim is played as a touch that starts and ends on the aimed point.
    tap(dispatcher, shooterPosition() + *aim);
    ++shots_;
    wait_ = kShotPause;
}

bool AimBot::followTutorial(engine::EventDispatcher& dispatcher) {
    game::LayerTutorialGuide* guide = game::LayerTutorialGuide::instance;
    if (!guide || !guide->isVisible() || !guide->getParent()) return false;
    // A person taps where the step points: the first tap area on the screen, else anywhere.
    if (wait_ > 0) {
        --wait_;
        return true;
    }
    wait_ = kShotPause;
    for (engine::Widget* area : {guide->tapArea(), guide->tapAreaB(), guide->tapAreaC()}) {
        if (!area || !area->isVisible() || !area->getParent()) continue;
        const engine::Size size = area->getContentSize();
        const engine::Vec2 centre = area->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
        if (centre.x < 0 || centre.x > 720 || centre.y < 0 || centre.y > 1280) continue;
        tap(dispatcher, centre);
        return true;
    }
    tap(dispatcher, {360, 640});
    return true;
}

void AimBot::pressContinue(engine::EventDispatcher& dispatcher, LayerBoardPlay& layer) {
    if (pressedLevel_ == layer.level) return;
    auto* panel = dynamic_cast<game::LayerLevelComplete*>(
        layer.getChildByName(game::layoutName(game::PlayBoardHooks::kLevelCompleteNameEntry)));
    if (!panel) return;
    if (panelFrames_++ == 0)
        std::fprintf(stderr, "game_runner: the bot won level %d in %d shots; the level-complete panel shows at frame %ld\n",
                     layer.level, shots_, frame_);
    if (panelFrames_ == kPanelOpeningFrame) saveScreen("level_complete_opening.png");
    if (panelFrames_ == kPanelFrames - 1) saveScreen("level_complete.png");
    if (panelFrames_ < kPanelFrames) return;
    // Without its layout the panel is the load-failure panel, whose one button continues.
    engine::Widget* button = panel->loadFailure() ? panel->loadFailure()->button() : nullptr;
    if (!button && panel->content())
        button = dynamic_cast<engine::Widget*>(
            engine::findChild(panel->content(), game::layoutName(game::LayerLevelComplete::kNextButtonEntry)));
    if (!button || !button->getParent()) return;
    const engine::Size size = button->getContentSize();
    tap(dispatcher, button->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f)));
    if (!panel->continued()) return;
    pressedLevel_ = layer.level;
    panelFrames_ = 0;
    shots_ = 0;
    midLevelSaved_ = false;
    if (++continued_ >= levels_) tail_ = kTailFrames;
}

void AimBot::pressLobbyPlay(engine::EventDispatcher& dispatcher) {
    game::SceneLobby* lobby = game::SceneLobby::instance;
    if (!lobby || engine::Director::getInstance()->getRunningScene() != lobby) return;
    if (wait_ > 0) {
        --wait_;
        return;
    }
    wait_ = kShotPause;
    // The level-start popup once it is open, else the map's play button once the map takes touches.
    auto* start = dynamic_cast<game::LayerLevelStart*>(findOfType<game::LayerLevelStart>(lobby));
    engine::Widget* button = start ? dynamic_cast<engine::Widget*>(findNamed(start, "btn_play")) : nullptr;
    if (!button && lobby->isMapTouchable()) button = lobby->playButton();
    if (!button || !button->isVisible() || !button->getParent()) return;
    const engine::Size size = button->getContentSize();
    tap(dispatcher, button->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f)));
}

void AimBot::saveScreen(const char* name) {
    if (screensDir_.empty() || !screenshot_) return;
    pendingScreen_ = screensDir_ + "/" + name;
}

void AimBot::afterFrame() {
    if (pendingScreen_.empty()) return;
    screenshot_(pendingScreen_);
    pendingScreen_.clear();
}

}  // namespace bot
