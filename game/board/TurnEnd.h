#pragma once
// The close of every turn: follow-up matches and flying bubbles, the scroll of the board to
// its new place, the bubbles that act once per turn (worms, fairies, elves, the boss paths of
// mode 4), the refill of the shooter, the out-of-shots check and input given back.
//
// One turn ends once: after the outcome check has been scheduled, further calls of endTurn
// for the same shot (a second route to the turn end, the villain's throw) are ignored until
// the next shot is fired; only the walking path, which takes the turn over, ends it again.
#include <vector>

#include "game/board/GridIndex.h"

namespace engine {
class Node;
}

namespace game {

class Bubble;
class LayerBoardPlay;
class ShotCycle;

class TurnEnd {
public:
    static constexpr float kRematchWait = 0.41666666f;
    static constexpr float kFlierWait = 0.85f;
    static constexpr float kGearWait = 0.5f;
    static constexpr float kScrollSpeed = 390.0f;
    static constexpr float kShortestScroll = 0.3f;
    static constexpr float kWormSpitTime = 0.73333335f;
    static constexpr float kShortestOutcomeWait = 0.2f;
    static constexpr int kPraiseCount = 30;
    static constexpr float kBossPathStep = 0.15f;
    // The layout-name entry the out-of-shots offer is added under.
    static constexpr int kOfferNameEntry = 1583;

    explicit TurnEnd(ShotCycle& cycle);

    void continueAfterRemoval(bool allowGears);
    void endTurn();
    void checkTurnOutcome(bool fromTurnEnd);
    // Moves every bubble to its cell's place; answers the duration used (0: nothing moved).
    float scrollBoard();
    bool checkSpittingWorms(float delay);
    void sendFairies(float delay);
    bool moveFlyingBubbles();
    void sendElves();
    bool isBossPathOpen() const;
    int advanceBossPaths(float step, bool thenEndTurn);
    Bubble* createPathBubble();

private:
    void finishElves(bool anyTarget, const std::vector<GridIndex>& cells);
    Bubble* bossBubble() const;

    ShotCycle& cycle_;
    LayerBoardPlay& layer_;
};

}  // namespace game
