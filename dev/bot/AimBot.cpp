#include "dev/bot/AimBot.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include "dev/bot/AimChoice.h"
#include "dev/bot/BotBoard.h"
#include "dev/bot/PanelAnswer.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/ui/Widget.h"
#include "game/base/LayoutNames.h"
#include "game/board/LayerBoardPlay.h"
#include "game/lobby/SceneLobby.h"
#include "game/play/LayerLevelComplete.h"
#include "game/play/PlayBoardHooks.h"
#include "game/tutorial/LayerTutorialGuide.h"
#include "game/ui/LayerLoadFailure.h"

namespace bot {

using game::LayerBoardPlay;

namespace {

game::SceneLobby* lobbyOnScreen() {
    game::SceneLobby* lobby = game::SceneLobby::instance;
    return lobby && engine::Director::getInstance()->getRunningScene() == lobby ? lobby : nullptr;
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
    if (layer) noteBoard(*layer);
    if (layer && layer->levelFinished && pressContinue(dispatcher, *layer)) return;
    if (layer && layer->outOfShots && lostLevel_ != layer->level) {
        // The line tells a sweep the level was lost; the offers that follow are declined.
        lostLevel_ = layer->level;
        std::fprintf(stderr, "game_runner: the bot ran out of shots on level %d after %d shots at frame %ld\n",
                     layer->level, shots_, frame_);
    }
    // A guide step or a panel over the screen comes first, whichever of them is on top.
    engine::Node* cover = topPanel(engine::Director::getInstance()->getRunningScene());
    if (auto* guide = dynamic_cast<game::LayerTutorialGuide*>(cover)) {
        followTutorial(dispatcher, *guide);
        return;
    }
    if (answerPanel(dispatcher, cover)) return;
    if (!layer) {
        pressLobbyPlay(dispatcher);
        return;
    }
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

void AimBot::noteBoard(const LayerBoardPlay& layer) {
    // A board that is over may be followed by one at the same address (the same level again
    // after a loss), so a new board is one that plays after the last one ended.
    if (layer.levelFinished || layer.outOfShots) {
        boardOver_ = true;
        return;
    }
    if (!boardOver_ && &layer == board_) return;
    board_ = &layer;
    boardOver_ = false;
    shots_ = 0;
    lostLevel_ = -1;
    // The last level stays current once won, so it may be won and continued again.
    pressedLevel_ = -1;
    // The lobby after this board is a new visit, even at the same address.
    lobby_ = nullptr;
    panelFrames_ = 0;
    midLevelSaved_ = false;
}

void AimBot::followTutorial(engine::EventDispatcher& dispatcher, game::LayerTutorialGuide& guide) {
    // A person taps where the step points: the first tap area on the screen, else anywhere.
    if (wait_ > 0) {
        --wait_;
        return;
    }
    wait_ = kShotPause;
    std::fprintf(stderr, "game_runner: the bot tapped a guide step at frame %ld\n", frame_);
    for (engine::Widget* area : {guide.tapArea(), guide.tapAreaB(), guide.tapAreaC()}) {
        if (!area || !area->isVisible() || !area->getParent()) continue;
        const engine::Vec2 centre = centreOf(*area);
        if (centre.x < 0 || centre.x > 720 || centre.y < 0 || centre.y > 1280) continue;
        tap(dispatcher, centre);
        return;
    }
    tap(dispatcher, {360, 640});
}

bool AimBot::answerPanel(engine::EventDispatcher& dispatcher, engine::Node* panel) {
    if (!panel) {
        panel_ = nullptr;
        return false;
    }
    // A panel is answered once its opening frames have run, and again after a pause while it
    // stays (a tap during a closing or a scene change is lost).
    if (panel != panel_) {
        panel_ = panel;
        wait_ = kPanelSettleFrames;
    }
    arrivalWait_ = 0;
    if (wait_ > 0) {
        --wait_;
        return true;
    }
    engine::Widget* button = closeForWaitingPass(panel);
    if (!button) button = answerButton(panel);
    if (!button) return true;
    wait_ = kShotPause;
    std::fprintf(stderr, "game_runner: the bot answered %s with %s at frame %ld\n", panel->typeName(),
                 button->getName().c_str(), frame_);
    tap(dispatcher, centreOf(*button));
    return true;
}

bool AimBot::pressContinue(engine::EventDispatcher& dispatcher, LayerBoardPlay& layer) {
    if (pressedLevel_ == layer.level) return false;
    auto* panel = dynamic_cast<game::LayerLevelComplete*>(
        layer.getChildByName(game::layoutName(game::PlayBoardHooks::kLevelCompleteNameEntry)));
    if (!panel) return false;
    if (panelFrames_++ == 0)
        std::fprintf(stderr, "game_runner: the bot won level %d in %d shots; the level-complete panel shows at frame %ld\n",
                     layer.level, shots_, frame_);
    if (panelFrames_ == kPanelOpeningFrame) saveScreen("level_complete_opening.png");
    if (panelFrames_ == kPanelFrames - 1) saveScreen("level_complete.png");
    if (panelFrames_ < kPanelFrames) return true;
    // Without its layout the panel is the load-failure panel, whose one button continues.
    engine::Widget* button = panel->loadFailure() ? panel->loadFailure()->button() : nullptr;
    if (!button && panel->content())
        button = dynamic_cast<engine::Widget*>(
            engine::findChild(panel->content(), game::layoutName(game::LayerLevelComplete::kNextButtonEntry)));
    if (!button || !button->getParent()) return true;
    tap(dispatcher, centreOf(*button));
    if (!panel->continued()) return true;
    pressedLevel_ = layer.level;
    panelFrames_ = 0;
    if (++continued_ >= levels_) tail_ = kTailFrames;
    return true;
}

void AimBot::noteLobby(const engine::Node& lobby) {
    if (&lobby == lobby_) return;
    lobby_ = &lobby;
    passes_.newVisit();
    arrivalWait_ = 0;
}

engine::Widget* AimBot::closeForWaitingPass(engine::Node* panel) {
    game::SceneLobby* lobby = lobbyOnScreen();
    if (!lobby || std::strcmp(panel->typeName(), "LayerLevelStart") != 0 || panel->getParent() != lobby) return nullptr;
    noteLobby(*lobby);
    if (!passes_.anyWaiting(lobby)) return nullptr;
    auto* close = dynamic_cast<engine::Widget*>(findNamed(panel, game::layoutName(kLevelStartCloseEntry)));
    return close && close->isVisibleInTree() && close->isEnabled() ? close : nullptr;
}

void AimBot::pressLobbyPlay(engine::EventDispatcher& dispatcher) {
    game::SceneLobby* lobby = lobbyOnScreen();
    if (!lobby || !lobby->isMapTouchable()) return;
    noteLobby(*lobby);
    if (wait_ > 0) {
        --wait_;
        return;
    }
    // A tap on play now would cover the lobby with the level start before the next arrival
    // popup (a season's end, a piggy bank) comes, and the popup would wait behind it until the
    // level began.
    if (lobby->arrivalQueueActive && arrivalWait_ < kArrivalWaitFrames) {
        ++arrivalWait_;
        return;
    }
    wait_ = kShotPause;
    const char* pass = "";
    if (engine::Widget* icon = passes_.takeWaiting(lobby, pass)) {
        std::fprintf(stderr, "game_runner: the bot opened the pass of %s at frame %ld\n", pass, frame_);
        tap(dispatcher, centreOf(*icon));
        return;
    }
    engine::Widget* button = lobby->playButton();
    if (!button || !button->isVisible() || !button->getParent()) return;
    tap(dispatcher, centreOf(*button));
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
