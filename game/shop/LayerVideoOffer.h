#pragma once
// The video x2 offer: from level 60 on, about every thirteenth time the lobby's arrival queue
// asks, a panel offers coins for a rewarded video. The question itself is counted
// ("watchx2", only at level 60 and above), so the offer comes round at a steady pace however
// the lobby is entered.
//
// The coins are paid when the host reports the video watched, in the store batch that takes
// the report, so closing the game while the reward popup is up neither loses nor doubles them;
// the reward popup only shows them flying in.
//
// Layouts (layout-name entries): the offer is entry 2798, its panel (entry 4 of entry 3) with
// the title ("Text" of 17), the amount (241), the body (80), the watch button (1119, its
// label 2807) and the close button (5). The reward is entry 2808 with the title, the amount,
// the body (993), the collect button (77, its "Text") and the close button.
#include "game/ui/LayerPanel.h"

namespace engine {
class Text;
}

namespace game {

class LayerVideoOffer : public LayerPanel {
public:
    static constexpr const char* kAskedKey = "watchx2";
    static constexpr int kFirstLevel = 60;
    static constexpr int kEveryNthQuestion = 13;
    static constexpr int kLayoutEntry = 2798;
    static constexpr int kAmountEntry = 241;
    static constexpr int kBodyEntry = 80;
    static constexpr int kWatchEntry = 1119;
    static constexpr int kWatchLabelEntry = 2807;
    static constexpr int kWatchTag = 1;
    static constexpr int kTitleRow = 335;
    static constexpr int kBodyRow = 336;
    static constexpr int kWatchRow = 337;

    // Counts the question (from kFirstLevel on) and answers whether the offer is due.
    static bool shouldShow();

    ENGINE_CREATE_FUNC(LayerVideoOffer)
    bool init() override;
    const char* typeName() const override { return "LayerVideoOffer"; }
    // Watch asks for a video and leaves the panel open: only the host's report closes it.
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;
};

class LayerVideoOfferReward : public LayerPanel {
public:
    static constexpr const char* kNodeName = "LayerWatchVideoX2Complete";
    static constexpr int kCoins = 6000;
    static constexpr int kLayoutEntry = 2808;
    static constexpr int kBodyEntry = 993;
    static constexpr int kCollectEntry = 77;
    static constexpr int kTitleRow = 338;
    static constexpr int kBodyRow = 339;
    static constexpr int kCollectRow = 340;

    // Inside the batch that takes the host's report: the coins credited.
    static void payWatchedVideo();

    ENGINE_CREATE_FUNC(LayerVideoOfferReward)
    bool init() override;
    const char* typeName() const override { return "LayerVideoOfferReward"; }
    // Either button flies the coins paid already to the counter and closes the popup.
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;
};

}  // namespace game
