#pragma once
// The monthly pass's lobby icon: the levels won toward the next slot, a red dot with the
// number of claimable rewards (and an attention loop while there are any), and the VIP badge.
// Binding it is where a new month is found at each lobby entry. Below level 67 the icon is
// grey and does nothing.
//
// Layout (layout-name entries): the lobby's node is the layout of kTimelineEntry, nested; in it
// the button 20 (its red dot 103 with a "Text"), the bar 129 and the "Text" of 351, and the
// VIP badge 1088 of 177.
#include "game/ui/FeatureIcon.h"

namespace engine {
class LoadingBar;
class Text;
}  // namespace engine

namespace game {

class MonthlyPassIcon : public FeatureIcon {
public:
    static constexpr int kTimelineEntry = 1081;
    static constexpr int kAttentionFirstFrame = 1;
    static constexpr int kAttentionLastFrame = 221;
    static constexpr const char* kHostName = "MonthlyPassIcon";

    ENGINE_CREATE_FUNC(MonthlyPassIcon)
    const char* typeName() const override { return "MonthlyPassIcon"; }
    ~MonthlyPassIcon() override;

    void attachToLayout(engine::Node* layoutNode, engine::Node* host) override;
    void refreshView() override;
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    engine::Widget* button() const { return button_; }
    engine::Node* redDot() const { return redDot_; }
    engine::Text* redDotText() const { return redDotText_; }
    engine::Text* progressText() const { return progressText_; }
    engine::Node* vipBadge() const { return vipBadge_; }
    bool isAttentionPlaying() const { return attention_; }

protected:
    void bindLayout(engine::Node* layoutNode) override;
    std::string hostName() const override { return kHostName; }

private:
    engine::Widget* button_ = nullptr;
    engine::Node* redDot_ = nullptr;
    engine::Text* redDotText_ = nullptr;
    engine::LoadingBar* bar_ = nullptr;
    engine::Text* progressText_ = nullptr;
    engine::Node* vipBadge_ = nullptr;
    bool attention_ = false;
};

}  // namespace game
