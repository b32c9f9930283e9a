#pragma once
// The deposit popup a won level shows before its level-complete layer while the piggy bank
// takes coins. The deposit is stored already, in the win's batch (PiggyBankRules): the popup
// shows the bank's new total and counts the amount down as the coins go in, then runs `done`
// (which opens the level-complete layer) and closes. The first deposit ever waits on a tap
// over the introduction first; later ones go on by themselves. A game stopped while it is up
// has the coins in the bank and the win continued at the next launch.
//
// Layout (layout-name entries): the root of kLayoutEntry, its entry 1 dimmed (the tap target
// of the introduction, tag 0); in the panel (entry 4 of entry 3): the title ("Text" of 17), the
// introduction box (1568, its "Text"), the total ("Text" of 1198 in 1569) and the amount
// (1572 in 940).
#include <functional>

#include "game/ui/LayerPanel.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class LayerPiggyBankGuide : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 1564;
    static constexpr int kNodeNameEntry = 1660;
    // Seconds from the opening (later deposits) or from the tap (the first) to `done`.
    static constexpr float kAutomaticSeconds = 3.14f;
    static constexpr float kAfterTapSeconds = 2.6f;
    // From the opening of the first deposit to the introduction taking taps.
    static constexpr float kIntroductionSeconds = 0.54f;
    // The popup's own frames: the first deposit rests on the introduction's last frame until
    // the tap, then plays on to the last, where the popup has faded out and is removed.
    static constexpr int kIntroductionLastFrame = 27;
    static constexpr int kDepositLastFrame = 157;

    // `amount`: the deposit the win stored; `done` runs once, as the popup closes.
    static LayerPiggyBankGuide* create(int amount, std::function<void()> done);
    bool initWith(int amount, std::function<void()> done);
    const char* typeName() const override { return "LayerPiggyBankGuide"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    int amount() const { return amount_; }
    engine::Text* amountText() const { return amountText_; }
    engine::Text* totalText() const { return totalText_; }
    engine::Node* introduction() const { return introduction_; }
    // The amount's k/5 (k = 5..0) as the count-down shows it.
    static int shownPart(int amount, int fifths);

private:
    // The count-down of the amount, starting `lead` seconds from now.
    void countDown(float lead);
    // Shortens the body by the introduction's part, the rest keeping its place under the title.
    void closeIntroductionGap();
    void finishAfter(float seconds);
    void finish();
    // The popup has faded out with its last frame: the removal follows at once.
    double closeSeconds() const override;

    int amount_ = 0;
    std::function<void()> done_;
    bool waitingForTap_ = false;
    engine::Text* amountText_ = nullptr;
    engine::Text* totalText_ = nullptr;
    engine::Node* introduction_ = nullptr;
    engine::Widget* background_ = nullptr;
};

}  // namespace game
