#pragma once
// The countdown clock of the timed panels: a clock face whose two hands spin while time runs
// and a label with the time left. The panel creates it, binds it to a node of its layout and
// refreshes it (once a second, as a rule); -1 (or any negative) is the over state: the label
// reads zero and the hands stand still, so a run that has ended never reads as running.
//
// Layout (layout-name entries), under the bound node: the clock (kClockEntry) with its label
// "Text" and the hands' pivot (kHandsEntry) holding the fast (kFastHandEntry) and slow
// (kSlowHandEntry) hands. The timeline file given to attachToLayout rests on frame 0.
#include <functional>
#include <string>

#include "game/ui/HudWidget.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class NodeCountdownClock : public HudWidget {
public:
    static constexpr int kNodeNameEntry = 187;
    static constexpr int kClockEntry = 2679;
    static constexpr int kHandsEntry = 2680;
    static constexpr int kFastHandEntry = 2681;
    static constexpr int kSlowHandEntry = 2682;
    // Degrees each hand turns, and in how many seconds.
    static constexpr float kFastHandDegrees = 720.0f;
    static constexpr float kFastHandSeconds = 10.0f;
    static constexpr float kSlowHandDegrees = 360.0f;
    static constexpr float kSlowHandSeconds = 20.0f;
    static constexpr int kOver = -1;

    ENGINE_CREATE_FUNC(NodeCountdownClock)

    // Binds the clock to `layoutNode` and joins `host` (at z-order 0, named by kNodeNameEntry);
    // `timelineFile` is run on the node resting on frame 0 (none when empty or missing).
    void attachToLayout(engine::Node* layoutNode, engine::Node* host, const std::string& timelineFile);
    void refreshView(int seconds);
    // A clock bound to the countdown node (kNodeNameEntry) under `content` and joined to
    // `host`, showing secondsLeft() now and every second after; null when `content` has no
    // such node.
    static NodeCountdownClock* attachTicking(engine::Node* content, engine::Node* host, const std::string& timelineFile,
                                             std::function<int()> secondsLeft);

    engine::Text* label() const { return label_; }
    engine::Node* fastHand() const { return fastHand_; }
    engine::Node* slowHand() const { return slowHand_; }
    bool isOver() const { return over_; }

private:
    using HudWidget::attachToLayout;
    using HudWidget::refreshView;

    std::string hostName() const override;
    void bindLayout(engine::Node* layoutNode) override;
    void spinHands(bool spin);

    std::string timelineFile_;
    engine::Text* label_ = nullptr;
    engine::Node* fastHand_ = nullptr;
    engine::Node* slowHand_ = nullptr;
    bool over_ = false;
    bool spinning_ = false;
};

}  // namespace game
