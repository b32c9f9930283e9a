#pragma once
// The removal pass: every marked bubble (removal delay >= 0) leaves the board at its own time,
// plays its removal effect, is scored and feeds the counters; afterwards the pass runs the
// drop check and continues the turn. An empty cell takes a removed bubble's place at once,
// while its node lives on until its effect has played.
//
// Delays of mark kinds 2, 5, 6, 7, 8, 12, 13 and 14 are seconds; all others count steps of
// max(0.05, 0.2 - 0.03 x deepest delay) seconds (0.1 s while volcanoes are on the board).
namespace game {

class Bubble;
class LayerBoardPlay;
class ShotCycle;

class MarkedRemoval {
public:
    static constexpr float kVolcanoStep = 0.1f;
    static constexpr float kShortestStep = 0.05f;
    static constexpr int kColorMatchScore = 10;
    static constexpr int kSpecialScore = 50;
    static constexpr int kKeywordColorScore = 20;
    static constexpr int kKeywordSpecialScore = 39;

    explicit MarkedRemoval(ShotCycle& cycle);

    // Removes every marked bubble; with continueTurn the drop check, the turn's continuation
    // and the combo follow. Answers when the last removal effect ends.
    float removeMarkedBubbles(bool continueTurn);
    // Removes one bubble after `delay` seconds (its overlays first).
    void removeBubble(Bubble* b, float delay);
    // Step length of a pass whose deepest delay is `deepest`.
    static float stepLength(int deepest, bool volcanoes);
    // Whether a mark kind carries its delay in seconds.
    static bool delayInSeconds(int kind);
    // Points for removing a bubble of mark kind `kind` with the current combo.
    static int scoreFor(int kind, int combo, bool keywordFormat);
    void flyBottleShots(Bubble* bottle);
    void launchFireworks(Bubble* fireworks);
    bool takeShotsAway(Bubble* b);

private:
    // What happens when the bubble disappears: reactions, counters, effect and score.
    void finishRemoval(Bubble* b);
    void playRemovalEffect(Bubble* b);
    bool removeOverlay(Bubble* b, float delay);
    void leaveOverlayCreatures(Bubble* b);
    void splitTwoColorBubble(Bubble* b, float delay);

    ShotCycle& cycle_;
    LayerBoardPlay& layer_;
    int lastShotsSoundTime_ = -100;
};

}  // namespace game
