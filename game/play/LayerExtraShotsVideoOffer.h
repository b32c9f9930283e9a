#pragma once
// The offer of extra shots for a rewarded video, after the out-of-shots offer was declined or
// from the pause button: five shots once a day, else three shots once per level, from level
// 51 on and only while a video is ready. Watching keeps the offer open until the play scene
// grants the shots and closes it; "no thanks" leads on to the leave-level confirmation (or the
// warning about event items that would be lost). Its buttons act once.
//
// Layout (layout-name entries): root 1508, its entry 1 dimmed; the panel is entry 4 of entry
// 3 with the title 17 (label "Text"), the close button 5 (tag 0), "btn_watch" (tag 1), the
// message "offer_message" and the two variants "offer_five" and "offer_three".
#include "game/ui/LayerPanel.h"

namespace game {

class LayerExtraShotsVideoOffer : public LayerPanel {
public:
    static constexpr const char* kOfferDayKey = "add_five_v_d";
    static constexpr int kMinLevel = 51;
    static constexpr int kNodeNameEntry = 459;
    static constexpr int kLayoutEntry = 1508;
    static constexpr int kWatchTag = 1;

    // Not yet offered in this level, a video is ready and the level is above 50.
    static bool canOfferThisLevel();
    // Stored "add_five_v_d" (default -1) is not today's day of the year, a video is ready and
    // the level is above 50.
    static bool canOfferToday();
    // Set when the offer is made; every new play scene clears it.
    static bool offeredThisLevel;

    ENGINE_CREATE_FUNC(LayerExtraShotsVideoOffer)
    bool init() override;
    const char* typeName() const override { return "LayerExtraShotsVideoOffer"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;
    // The closing frames, then removal; called by the scene once the video paid.
    void close() { LayerPanel::close(nullptr); }

    // The five-shot variant is shown (else the three-shot one).
    bool offersFive() const { return five_; }

private:
    bool five_ = false;
    bool watching_ = false;
};

}  // namespace game
