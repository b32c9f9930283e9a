#pragma once
// The rotating sale's lobby icon: shown while a sale runs, with the picture of its kind and the
// minutes and seconds left; a tap opens the sale's panel. Binding it is what starts a due sale,
// so a sale begins at a building of the lobby map (one that becomes due while the lobby stays
// open starts at the next lobby entry).
//
// Layout (layout-name entries): the lobby's node is the layout of kTimelineEntry, nested; in it
// the button (20) holding the four pictures (kFirstPictureEntry + 0..3) and the countdown
// ("Text" of 110).
#include "game/ui/FeatureIcon.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class SalesIcon : public FeatureIcon {
public:
    static constexpr int kTimelineEntry = 2225;
    static constexpr int kFirstPictureEntry = 2227;
    static constexpr int kPictureCount = 4;
    static constexpr const char* kHostName = "SalesIcon";

    ENGINE_CREATE_FUNC(SalesIcon)
    const char* typeName() const override { return "SalesIcon"; }

    void attachToLayout(engine::Node* layoutNode, engine::Node* host) override;
    void refreshView() override;
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    engine::Widget* button() const { return button_; }
    engine::Node* picture(int index) const { return index >= 0 && index < kPictureCount ? pictures_[index] : nullptr; }
    engine::Text* countdown() const { return countdown_; }

protected:
    void bindLayout(engine::Node* layoutNode) override;
    std::string hostName() const override { return kHostName; }

private:
    engine::Widget* button_ = nullptr;
    engine::Node* pictures_[kPictureCount] = {};
    engine::Text* countdown_ = nullptr;
};

}  // namespace game
