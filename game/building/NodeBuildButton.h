#pragma once
// The lobby's build button while the room is being built: the area's name, how much of it is
// built (bar and "b/c"), and a badge with the number of items the stars buy now. A tap enters
// build mode.
//
// It puts its own look (layout kLayoutEntry) into the lobby's build slot and binds in it the
// button 20 with its "Text" (the area's name) and the area's number kAreaNumberEntry, the bar
// 129, the badge 413 with its "Text" and the progress text 411.
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/ui/HudWidget.h"

namespace game {

class NodeBuildButton : public HudWidget {
public:
    static constexpr const char* kNodeName = "NodeBuildButton";
    static constexpr int kLayoutEntry = 3501;
    static constexpr int kButtonEntry = 20;
    static constexpr int kBarEntry = 129;
    static constexpr int kBadgeEntry = 413;
    static constexpr int kProgressEntry = 411;
    static constexpr int kAreaNumberEntry = 3525;

    ENGINE_CREATE_FUNC(NodeBuildButton)
    const char* typeName() const override { return "NodeBuildButton"; }
    void refreshView() override;
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    engine::Widget* button() const { return button_; }
    engine::Text* label() const { return label_; }
    engine::Text* areaNumber() const { return areaNumber_; }
    engine::LoadingBar* bar() const { return bar_; }
    engine::Node* badge() const { return badge_; }
    engine::Text* badgeText() const { return badgeText_; }
    engine::Text* progressText() const { return progress_; }

protected:
    std::string hostName() const override { return kNodeName; }
    void bindLayout(engine::Node* layoutNode) override;
    void onExit() override;

private:
    engine::Widget* button_ = nullptr;
    engine::Text* label_ = nullptr;
    engine::Text* areaNumber_ = nullptr;
    engine::LoadingBar* bar_ = nullptr;
    engine::Node* badge_ = nullptr;
    engine::Text* badgeText_ = nullptr;
    engine::Text* progress_ = nullptr;
    // The look the button brought into an empty slot, taken out again when it goes.
    engine::RefPtr<engine::Node> broughtLook_;
};

}  // namespace game
