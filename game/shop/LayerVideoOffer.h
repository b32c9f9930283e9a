#pragma once
// The video x2 offer: from level 60 on, about every thirteenth time the lobby's arrival queue
// asks, a panel offers coins for a rewarded video. The question itself is counted
// ("watchx2", only at level 60 and above, and also on entries that then show nothing), so the
// offer comes round at a steady pace however the lobby is entered.
//
// The coins are paid when the host reports the video watched, in the store batch that takes
// the report, so closing the game while the reward popup is up neither loses nor doubles them;
// the reward popup only shows them flying in. The panels themselves are not built yet.
#include "engine/core/Scene.h"

namespace game {

class LayerVideoOffer : public engine::Layer {
public:
    static constexpr const char* kAskedKey = "watchx2";
    static constexpr int kFirstLevel = 60;
    static constexpr int kEveryNthQuestion = 13;

    // Counts the question (from kFirstLevel on) and answers whether the offer is due.
    static bool shouldShow();

    ENGINE_CREATE_FUNC(LayerVideoOffer)
    const char* typeName() const override { return "LayerVideoOffer"; }
};

class LayerVideoOfferReward : public engine::Layer {
public:
    static constexpr const char* kNodeName = "LayerWatchVideoX2Complete";
    static constexpr int kCoins = 6000;

    // Inside the batch that takes the host's report: the coins credited.
    static void payWatchedVideo();

    ENGINE_CREATE_FUNC(LayerVideoOfferReward)
    const char* typeName() const override { return "LayerVideoOfferReward"; }
};

}  // namespace game
