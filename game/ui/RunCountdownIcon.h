#pragma once
// The lobby icon of a timed sale: shown while the sale's run has a second or more left, with
// the countdown to its end and its layout's looping timeline; a tap asks the lobby for the
// sale's panel. A sale's icon says only how long its run lasts and what it looks like.
//
// Layout (layout-name entries): the lobby's node is the icon's layout, nested; in it the
// button (20) and the countdown ("Text" of 110 in the button).
#include <string>

#include "game/ui/FeatureIcon.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class RunCountdownIcon : public FeatureIcon {
public:
    static constexpr int kButtonEntry = 20;
    static constexpr int kCountdownEntry = 110;

    // The common binding, not the least form's: the icon decides its visibility itself.
    void attachToLayout(engine::Node* layoutNode, engine::Node* host) override;
    void refreshView() override;
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    engine::Widget* button() const { return button_; }
    engine::Text* countdown() const { return countdown_; }

protected:
    struct Look {
        int timelineEntry;
        int timelineLastFrame;
        int panel;  // the ELayers id the lobby opens
        const char* hostName;
    };
    virtual int secondsLeft() const = 0;
    virtual Look look() const = 0;

    void bindLayout(engine::Node* layoutNode) override;
    std::string hostName() const override { return look().hostName; }

private:
    engine::Widget* button_ = nullptr;
    engine::Text* countdown_ = nullptr;
};

}  // namespace game
