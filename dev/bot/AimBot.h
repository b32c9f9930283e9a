#pragma once
// The runner's player for unattended runs of the game: while a level's board takes a shot it
// fires whatever the shooter holds, a colored bubble or an armed ball of any kind, where
// AimChoice finds it takes the most, and taps the level-complete panel's continue button once
// the panel has shown its stars. It acts only through touches, as a player would, and only
// between frames.
//
// A tutorial step, on the board or the map, is answered by a tap on what it points at, and
// any panel over the screen as PanelAnswer says (offers declined, rewards claimed, a lost
// level given up and retried, the level start played). On the map it lets the lobby's arrival
// popups come one after another, opens a season pass whose icon shows a reward waiting (once
// a visit, LobbyPasses; a level start the lobby opened first is closed for it) and then taps
// the play button, so a run goes on through the lobby from level 5 whatever the store has due.
//
// It can save two screenshots (the board after its third shot, the level-complete panel)
// and tells the runner when it has continued the asked number of won levels.
#include <functional>
#include <string>

#include "dev/bot/LobbyPasses.h"

namespace engine {
class EventDispatcher;
class Node;
}  // namespace engine

namespace game {
class LayerBoardPlay;
class LayerTutorialGuide;
}  // namespace game

namespace bot {

class AimBot {
public:
    // Frames between two shots once the board is ready, so each shot can be seen.
    static constexpr int kShotPause = 20;
    // Frames the level-complete panel shows before the bot continues (its coin and star steps).
    static constexpr int kPanelFrames = 330;
    // The frame of the panel saved while its win burst still plays over it.
    static constexpr int kPanelOpeningFrame = 70;
    // Frames a panel stands before the bot answers it (its opening frames).
    static constexpr int kPanelSettleFrames = 40;
    // Frames the run goes on after the last continue, so the next scene is on screen.
    static constexpr int kTailFrames = 90;
    static constexpr int kMidLevelShot = 3;
    // Frames the bare lobby is given for its next arrival popup before play is tapped: a step
    // comes a moment after the popup before it went (a quarter second while one covers it),
    // and a queue whose last step posts nothing must not hold the run.
    static constexpr int kArrivalWaitFrames = 120;
    // The level start's close button (layout-name entry).
    static constexpr int kLevelStartCloseEntry = 5;

    using Screenshot = std::function<void(const std::string& file)>;

    AimBot(long levels, std::string screensDir, Screenshot screenshot)
        : levels_(levels), screensDir_(std::move(screensDir)), screenshot_(std::move(screenshot)) {}

    // Called once a frame, before the frame runs.
    void beforeFrame(engine::EventDispatcher& dispatcher);
    // Called once a frame, after it was drawn (screenshots are taken here).
    void afterFrame();
    // The asked levels were won and continued, and the tail has passed.
    bool finished() const { return tail_ == 0; }
    long levelsContinued() const { return continued_; }
    int shots() const { return shots_; }

private:
    // Starts the counts afresh when `layer` is a new board.
    void noteBoard(const game::LayerBoardPlay& layer);
    // Taps where the guide's step points, as a person would.
    void followTutorial(engine::EventDispatcher& dispatcher, game::LayerTutorialGuide& guide);
    // Answers `panel`, the one on top of the screen; false when there is none.
    bool answerPanel(engine::EventDispatcher& dispatcher, engine::Node* panel);
    // Lets the level-complete panel count, then continues; true while the panel is the bot's.
    bool pressContinue(engine::EventDispatcher& dispatcher, game::LayerBoardPlay& layer);
    // On the map, once it takes touches and its arrival popups are over: a waiting season
    // pass's icon, else the map's play button.
    void pressLobbyPlay(engine::EventDispatcher& dispatcher);
    // Starts a new visit when `lobby` is not the one of the current visit.
    void noteLobby(const engine::Node& lobby);
    // The level start the lobby opened while a season pass waits: its close button, so the
    // pass is opened first; else null.
    engine::Widget* closeForWaitingPass(engine::Node* panel);
    void saveScreen(const char* name);

    long levels_;
    std::string screensDir_;
    Screenshot screenshot_;
    long frame_ = 0;
    int wait_ = 0;
    int shots_ = 0;
    int panelFrames_ = 0;
    long continued_ = 0;
    int tail_ = -1;
    int pressedLevel_ = -1;  // the level whose panel was continued
    int lostLevel_ = -1;     // the level whose out-of-shots offer was reported
    // Only compared, never followed: the panel answered last and the board played last.
    const engine::Node* panel_ = nullptr;
    const game::LayerBoardPlay* board_ = nullptr;
    bool boardOver_ = false;  // board_ was won or ran out of shots
    std::string pendingScreen_;
    bool midLevelSaved_ = false;
    // The lobby of this visit (only compared), its pass icons opened, and the frames it stood
    // bare while its arrival popups were still going.
    const engine::Node* lobby_ = nullptr;
    LobbyPasses passes_;
    int arrivalWait_ = 0;
};

}  // namespace bot
