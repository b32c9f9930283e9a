#pragma once
// The score bar of the play screen: a loading bar that fills towards the level's three-star
// score at 20 percent a second, with the three star points placed along it and a light that
// bursts on a star point as the bar passes it. The score and the stars reached are class
// statics: the board adds points without a bar, the level-complete panel reads the stars, and
// the lobby clears them once it has flown them into the star chest.
//
// Thresholds are the level record's star scores. A level that has fewer than three of them,
// or a three-star score that is not positive, has no stars to fill towards: the bar stays
// empty, the star points are hidden and the stars reached do not change. A single star score
// that is not positive hides that star point only.
//
// Layout (layout-name entries): the timeline is entry 335; the bar group is child 336 of the
// layout node, holding the bar (129), the head sprite (107) and the star points ("<339>1"..3);
// a star light is a layout of its own (entry 340).
#include "engine/ui/LoadingBar.h"
#include "game/ui/HudWidget.h"


namespace game {

class ScoreProgressBar : public HudWidget {
public:
    static constexpr int kTimelineEntry = 335;
    static constexpr int kGroupEntry = 336;
    static constexpr int kBarEntry = 129;
    static constexpr int kHeadEntry = 107;
    static constexpr int kStarPointEntry = 339;
    static constexpr int kStarLightEntry = 340;
    static constexpr const char* kStarLightName = "NodeGameStarLight";
    static constexpr const char* kStarSound = "kvx_tok_hierarchy";
    static constexpr float kStarSpan = 198.0f;       // x of the three-star point
    static constexpr float kFillPerSecond = 20.0f;   // percent
    static constexpr int kStarCount = 3;

    // The level's score and the stars it reached (0..3).
    static int score;
    static int starsCount;

    // The bar attached last while it exists, else null.
    static ScoreProgressBar* getInstance();
    static void addScore(int points);
    static int starsEarned() { return starsCount; }
    // Stars 3, 2 or 1 when the score reaches that threshold; unchanged below the first or
    // without usable thresholds.
    static void updateStars();
    // The three thresholds when the level has usable ones (see above).
    static bool thresholds(int out[kStarCount]);

    ENGINE_CREATE_FUNC(ScoreProgressBar)
    ~ScoreProgressBar() override;
    const char* typeName() const override { return "ScoreProgressBar"; }

    // Score and stars 0, bar empty, head hidden at its start and the star lights removed.
    void resetForLevel();
    void update(float dt) override;

    engine::LoadingBar* bar() const { return bar_.get(); }
    engine::Node* head() const { return head_.get(); }
    engine::Node* starPoint(int i) const { return i >= 0 && i < kStarCount ? starPoints_[i].get() : nullptr; }

protected:
    void bindLayout(engine::Node* layoutNode) override;

private:
    void placeStarPoints();
    void lightStar(int i);

    engine::RefPtr<engine::LoadingBar> bar_;
    engine::RefPtr<engine::Node> head_;
    engine::RefPtr<engine::Node> starPoints_[kStarCount];
};

}  // namespace game
