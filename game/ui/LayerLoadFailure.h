#pragma once
// What a screen or panel shows when what it needs could not be read (its layout, the level
// file): a full-screen backdrop that takes every touch, a panel with a title, a message and one
// button. Built in code from plain boxes and texts, since it stands in for the very files that
// are missing; its texts come from the main table, with English of its own for when the table
// is missing too.
//
// The button (tag kButtonTag) runs the action once; a second tap, or a tap after the action,
// does nothing. The action may replace the scene or remove the panel.
#include <functional>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"

namespace game {

class LayerLoadFailure : public engine::Layer {
public:
    static constexpr const char* kNodeName = "LayerLoadFailure";
    static constexpr int kButtonTag = 0;

    // What failed, choosing the texts: a level that did not load (back to the map), a screen
    // whose layout is missing or broken (try again), a panel whose layout is missing or broken
    // (OK: on as its close would go), or the panel of a won level (continue: the win is paid).
    static constexpr int kLevelNotLoaded = 0;
    static constexpr int kScreenNotLoaded = 1;
    static constexpr int kPanelNotLoaded = 2;
    static constexpr int kWonLevelPanelNotLoaded = 3;

    // Main-table rows of the texts.
    static constexpr int kLevelTitleRow = 590;
    static constexpr int kLevelMessageRow = 591;
    static constexpr int kBackToMapRow = 592;
    static constexpr int kScreenTitleRow = 593;
    static constexpr int kScreenMessageRow = 594;
    static constexpr int kTryAgainRow = 595;
    static constexpr int kPanelMessageRow = 613;
    static constexpr int kOkRow = 3;
    static constexpr int kWonLevelTitleRow = 84;
    static constexpr int kWonLevelMessageRow = 612;
    static constexpr int kContinueRow = 82;

    // Autoreleased; null only when out of memory.
    static LayerLoadFailure* create(int failure, std::function<void()> action);
    const char* typeName() const override { return kNodeName; }

    engine::Button* button() const { return button_; }

private:
    bool initWith(int failure, std::function<void()> action);
    void addBackdrop();
    void addPanel(int failure);
    void onButtonTouch(engine::TouchEventType type);

    std::function<void()> action_;
    engine::Button* button_ = nullptr;
    bool acted_ = false;
};

}  // namespace game
