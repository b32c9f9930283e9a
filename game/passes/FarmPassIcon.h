#pragma once
// The farm pass's lobby icon, from level 36: the running stage's progress (k/10 and its bar,
// or the season-over text), a red dot with the number of rewards a claim would pay, and a tap
// that asks the lobby for the pass. It redraws on "update_farm_pass_icon" and every second,
// so a level or a season that changes while the lobby runs shows at once.
//
// Layout (layout-name entries): the lobby's node is the layout of 3370, nested; in it the
// button 20 with the red dot 103 ("Text") and the rays host 243, and the progress box 351 with
// its bar 129 and its "Text".
#include "game/ui/FeatureIcon.h"

namespace engine {
class LoadingBar;
class Text;
}  // namespace engine

namespace game {

class FarmPassIcon : public FeatureIcon {
public:
    static constexpr int kTimelineEntry = 3370;
    static constexpr int kButtonEntry = 20;
    static constexpr int kDotEntry = 103;
    static constexpr int kRaysEntry = 243;
    static constexpr int kProgressBoxEntry = 351;
    static constexpr int kBarEntry = 129;
    static constexpr int kOverRow = 142;
    static constexpr const char* kHostName = "FarmPassIcon";

    ENGINE_CREATE_FUNC(FarmPassIcon)
    ~FarmPassIcon() override;
    const char* typeName() const override { return "FarmPassIcon"; }

    void attachToLayout(engine::Node* layoutNode, engine::Node* host) override;
    void refreshView() override;
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    engine::Widget* button() const { return button_; }
    engine::Node* dot() const { return dot_; }
    engine::Text* dotText() const { return dotText_; }
    engine::Text* progressText() const { return progressText_; }
    engine::LoadingBar* bar() const { return bar_; }

protected:
    void bindLayout(engine::Node* layoutNode) override;
    std::string hostName() const override { return kHostName; }

private:
    engine::Widget* button_ = nullptr;
    engine::Node* dot_ = nullptr;
    engine::Text* dotText_ = nullptr;
    engine::Text* progressText_ = nullptr;
    engine::LoadingBar* bar_ = nullptr;
    bool observing_ = false;
};

}  // namespace game
