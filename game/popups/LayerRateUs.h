#pragma once
// Asks the player to rate the app. The lobby's arrival sequence opens it when shouldShow()
// holds: at levels 7, 20, 38, 49, 62, 79, 95, 123 and 150, until the player has pressed rate
// twice (stored "good_time"), and at most once per run. Every button closes it and posts
// "check_show_layer" as it goes, so the lobby moves on to its next pending popup; the rate
// button also counts the press and asks the host to show the store's rating page.
//
// Layout (layout-name entries): the root of entry 2875, its entry 1 dimmed; the panel is entry
// 4 of entry 3 with the title ("Text" of 17), the question (11), a caption (2882), the close
// button (5, tag 0), the rate button (2884, tag 2) and the later button (2885, tag 1), both
// with a label "Text".
#include "game/ui/LayerPanel.h"

namespace game {

class LayerRateUs : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 2875;
    static constexpr const char* kRatedKey = "good_time";
    static constexpr int kMaxRatings = 2;

    static constexpr int kLaterTag = 1;
    static constexpr int kRateTag = 2;

    // Set when a dialog is built: one offer per run.
    static bool hasShow;
    static bool isOfferLevel(int level);
    static bool shouldShow();

    ENGINE_CREATE_FUNC(LayerRateUs)
    bool init() override;
    const char* typeName() const override { return "LayerRateUs"; }
    void refreshView() {}
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;
};

}  // namespace game
