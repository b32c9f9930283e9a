#pragma once
// Two small villa controllers of the level map: the star counter (VillaTaskItem), which also
// records where villa stars fly from, and the shortcut button that opens the villa
// (VillaShortcutItem).
//
// Layouts (layout-name entries): the star counter is layout 406, its box 879 holding the
// panel 298 with the star icon 278 and the count "Text"; the shortcut is layout 414 with its
// button 298.
#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/ui/HudWidget.h"

namespace game {

class VillaTaskItem : public HudWidget {
public:
    static constexpr int kLayoutEntry = 406;
    static constexpr int kBoxEntry = 879;
    static constexpr int kPanelEntry = 298;
    static constexpr int kStarEntry = 278;
    static constexpr int kDebugStars = 9;

    // Where villa stars fly from: x of the star icon, y of the widget (world), set at bind time.
    static engine::Vec2 starFlyOrigin;

    ENGINE_CREATE_FUNC(VillaTaskItem)
    ~VillaTaskItem() override;
    const char* typeName() const override { return "VillaTaskItem"; }

    // Shows the villa's star budget.
    void refreshView() override;
    void addDebugStars();

    engine::Text* countText() const { return countText_.get(); }
    engine::Node* star() const { return star_.get(); }

protected:
    void bindLayout(engine::Node* layoutNode) override;

private:
    engine::RefPtr<engine::Node> star_;
    engine::RefPtr<engine::Text> countText_;
};

class VillaShortcutItem : public HudWidget {
public:
    static constexpr int kLayoutEntry = 414;
    static constexpr int kButtonEntry = 298;
    static constexpr float kTallScreenDrop = 160.0f;
    // The notice's text while the villa is not open yet.
    static constexpr int kNotOpenRow = 476;

    ENGINE_CREATE_FUNC(VillaShortcutItem)
    const char* typeName() const override { return "VillaShortcutItem"; }

    // Released with the button's tag 0: opens the villa ("show_villa_view"), or tells that it
    // is not open yet while the lobby shows room building.
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    engine::Widget* button() const { return button_.get(); }

protected:
    void bindLayout(engine::Node* layoutNode) override;

private:
    engine::RefPtr<engine::Widget> button_;
    bool lowered_ = false;
};

}  // namespace game
