#pragma once
// The dream board's guides for a first visit, drawn over the board layer:
// - the welcome: the screen dimmed, a plate with two lines on how the board plays and a hand
//   bobbing over the throw button. A tap anywhere moves it on to the hand alone, and the throw
//   button's first press (which stores the guide as seen) takes it away. Nothing is stored before
//   that press, so a board closed mid-guide shows it again next time;
// - the first-throw tips: after the first throw has landed, the screen dimmed with a plate of
//   two tips and a close hint; a tap or a few seconds close it, and only then is it stored as seen;
// - the meter tip: a short line over the money meter at the other openings, gone by itself.
// Which one is due is read from the stored keys (DreamBoardRules); the guide itself stores only
// the tips' seen mark.
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace engine {
class Layout;
class Text;
}  // namespace engine

namespace game {

class LayerDreamBoardGuide : public engine::Node {
public:
    enum class Step { none, welcome, pointThrow, firstThrowTips, meterTip };

    static constexpr const char* kNodeName = "LayerDreamBoardGuide";
    static constexpr int kZOrder = 8;
    // Texts of the main table.
    static constexpr int kWelcomeRow = 494;
    static constexpr int kWelcomeNextRow = 495;
    static constexpr int kTapOnRow = 496;
    static constexpr int kTipsTitleRow = 497;
    static constexpr int kTipMeterRow = 498;
    static constexpr int kTipGiftsRow = 499;
    static constexpr int kTipsCloseRow = 500;
    static constexpr int kMeterTipRow = 501;
    static constexpr float kTipsSeconds = 35.0f / 6.0f;
    static constexpr float kMeterTipSeconds = 2.5f;

    // The guide due when the board opens: the welcome while the throw button was never pressed
    // (and can be), the tips once the first throw is stored and they were not seen, else the
    // meter tip.
    static Step dueAtOpening(bool canThrow);
    // The guide due when a throw has been shown to its end: the tips or none.
    static Step dueAfterThrow();

    // The hand stands over `throwButton`, the meter tip under `meter`: both the board layer's,
    // which outlive the guide on it.
    static LayerDreamBoardGuide* create(Step step, engine::Node* throwButton, const engine::Node* meter);
    // Puts the guide of `step` on the board layer in place of any other (none for Step::none).
    static LayerDreamBoardGuide* showOn(engine::Node& layer, Step step, engine::Node* throwButton,
                                        const engine::Node* meter);
    static void removeFrom(engine::Node& layer);
    const char* typeName() const override { return "LayerDreamBoardGuide"; }

    Step step() const { return step_; }
    // A tap on the dimmed screen: the welcome moves on to the hand alone, the tips close.
    void tap();

private:
    bool initWith(Step step, engine::Node* throwButton, const engine::Node* meter);
    void follow();
    void addBackdrop();
    engine::Node* addPlate(const engine::Vec2& centre, float height);
    engine::Text* addLine(engine::Node* plate, int row, float y, float fontSize);
    void addHand(const engine::Vec2& at);
    void closeTips();

    Step step_ = Step::none;
    engine::Layout* backdrop_ = nullptr;
    engine::Node* plate_ = nullptr;
    engine::Node* hand_ = nullptr;
    engine::Node* throwButton_ = nullptr;
    const engine::Node* meter_ = nullptr;
    engine::Vec2 plateOffset_;
    bool plateFollowsMeter_ = true;
    bool plateStays_ = false;
};

}  // namespace game
