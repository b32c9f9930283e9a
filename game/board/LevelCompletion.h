#pragma once
// The end of a won level: the result file "level_<n>.txt" in the writable folder, the shots
// left turned into bonus bubbles that fly out of the shooter (500 points and a 10-coin coin
// each), the confetti behind them, and then the end layer. Runs once per level, whichever
// winning path calls it first.
//
// The coin flight also serves the coins that eggs release during play.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Node;
}

namespace game {

class LayerBoardPlay;
class ShotCycle;

class LevelCompletion {
public:
    static constexpr int kBonusScore = 500;
    static constexpr int kBonusCoins = 10;
    static constexpr float kBonusInterval = 0.083333336f;
    static constexpr float kBonusCoinFlight = 0.8333333f;
    static constexpr int kOddLevelPointsEntry = 1623;
    static constexpr int kPointsEntry = 1624;
    static constexpr int kArrivalEffectEntry = 1625;
    static constexpr int kCoinEntry = 299;
    static constexpr int kOddLevelPointCount = 9;
    static constexpr int kConfettiPieces = 70;
    // Where bonus bubbles go when the point layouts give no points.
    static constexpr engine::Vec2 kFallbackPoint{360.0f, 900.0f};

    explicit LevelCompletion(ShotCycle& cycle);

    // Once per level: result file, bonus flight, end layer. Later calls do nothing.
    void completeLevel(int shotsLeft);
    bool isCompleted() const { return completed_; }
    // "STARS 100/200/" and the score, without a line end.
    static std::string resultText(int score);
    static std::string resultFileName(int level);
    // The bonus targets of a level with `shotsLeft` shots.
    std::vector<engine::Vec2> bonusPoints(int shotsLeft) const;
    void playBonusBackdrop();
    void flyCoinsFrom(const engine::Vec2& point);

private:
    void launchBonusBubble(int index, const std::vector<engine::Vec2>& points);
    // Bonus coins are counted when their bubble leaves; the coins eggs release count on arrival.
    void flyCoin(const engine::Vec2& from, float flightTime, bool countOnArrival);

    ShotCycle& cycle_;
    LayerBoardPlay& layer_;
    bool completed_ = false;
};

}  // namespace game
