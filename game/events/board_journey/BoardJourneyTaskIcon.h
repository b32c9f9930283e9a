#pragma once
// The task icon the map and the building panel carry: the open task's progress on a bar with its
// count, an expired look (the sign, a red blinking glow, the count in red, the icon swaying and
// a bubble saying the task ran out) and, for a task done, a sway with a bubble asking for the
// claim, at most once in kPulsePauseSeconds however often the task changes. It redraws when it
// binds and whenever the task changes; a tap opens the task list beside its owner.
//
// Layout (layout-name entries): kLayoutEntry, loaded into the holder node the owner gives; the
// button (20 of 177) holding the content (1174: the title 1478, the bar 129, the count 411 and
// the expired sign 1482) and the glow (1476); the bubbles left (1220) and right (1484), each
// with its text (1486 of 350).
#include "engine/core/Math.h"
#include "game/base/NotificationNames.h"
#include "game/ui/HudWidget.h"

namespace engine {
class LoadingBar;
class Text;
}  // namespace engine

namespace game {

class BoardJourneyTaskIcon : public HudWidget {
public:
    static constexpr int kLayoutEntry = 1472;
    static constexpr int kSwayLastFrame = 100;
    static constexpr int kPulsePauseSeconds = 61;
    static constexpr int kTitleRow = 8;
    static constexpr int kClaimBubbleRow = 13;
    static constexpr int kExpiredBubbleRow = 22;
    static constexpr const char* kTaskChanged = notify::kJourneyTaskChanged;

    ENGINE_CREATE_FUNC(BoardJourneyTaskIcon)
    ~BoardJourneyTaskIcon() override;
    const char* typeName() const override { return "BoardJourneyTaskIcon"; }

    void refreshView() override;
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;
    // Shows the owner's bubble and hides the other.
    void useBubble(bool left);

    engine::Node* expiredSign() const { return expiredSign_; }
    engine::Node* glow() const { return glow_; }
    engine::Text* progressText() const { return progressText_; }
    engine::LoadingBar* bar() const { return bar_; }
    engine::Node* leftBubble() const { return leftBubble_; }
    engine::Node* rightBubble() const { return rightBubble_; }
    engine::Widget* button() const { return button_; }
    engine::Node* iconRoot() const { return iconRoot_; }
    // Whether the sway plays; when the last done pulse started (0: none yet).
    bool swaying() const { return swaying_; }
    int lastPulse() const { return lastPulse_; }

protected:
    void bindLayout(engine::Node* holder) override;
    std::string hostName() const override;

private:
    void showLook(bool expired);
    void popBubbles(float delay, float shown);
    void sway(bool on);

    engine::Node* iconRoot_ = nullptr;
    engine::Timeline* sway_ = nullptr;
    engine::Widget* button_ = nullptr;
    engine::Node* glow_ = nullptr;
    engine::Text* progressText_ = nullptr;
    engine::LoadingBar* bar_ = nullptr;
    engine::Node* expiredSign_ = nullptr;
    engine::Node* leftBubble_ = nullptr;
    engine::Node* rightBubble_ = nullptr;
    bool swaying_ = false;
    bool observing_ = false;
    int lastPulse_ = 0;
};

}  // namespace game
