#pragma once
// The offer of five extra shots for a rewarded video, made from the pause button. For now only
// its least form: the rules that say when it may be offered, and a layer that counts as the
// offer having been made (this level and today); the level screens build the offer itself.
#include "engine/core/Scene.h"

namespace game {

class LayerExtraShotsVideoOffer : public engine::Layer {
public:
    static constexpr const char* kOfferDayKey = "add_five_v_d";
    static constexpr int kMinLevel = 51;
    static constexpr int kNodeNameEntry = 459;
    static constexpr int kLayoutEntry = 1508;

    // Not yet offered in this level, a video is ready and the level is above 50.
    static bool canOfferThisLevel();
    // Stored "add_five_v_d" (default -1) is not today's day of the year, a video is ready and
    // the level is above 50.
    static bool canOfferToday();
    // Set when the offer is made; the play screen clears it for each level.
    static bool offeredThisLevel;

    ENGINE_CREATE_FUNC(LayerExtraShotsVideoOffer)
    bool init() override;
    void close() { removeFromParent(); }
    const char* typeName() const override { return "LayerExtraShotsVideoOffer"; }
};

}  // namespace game
