#pragma once
// The free-coins panel: the offer of three rewards a watched video pays, the views left as
// used-view signs and "n/4", the watch button (or, with no view left, the countdown to the
// next one) and the re-roll button. The panel only asks for the video; the lobby pays it when
// the host reports it finished (FreeCoinsViews::payVideo) and puts up LayerFreeCoinsReward.
//
// Layout (layout-name entries): the root of entry 1113, its entry 1 dimmed; the body is entry
// 4 of entry 3 with the close button (5, tag 0), the watch button (1119, tag 1, label
// "Text"), the caption (458) and the title ("Text" of 22; 17 is the title's ribbon). The
// reward area (403) holds the re-roll button (62, tag 2), the used-view signs (336 followed
// by 0..3, each with its "Image"), the used-views text (99), the slots (1125 followed by 0..2
// below 1124), the re-roll effect's host (1127 below 345), the turning glow (1131 below 345)
// and the no-views box (1128) with the countdown (305).
#include <array>

#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/rewards/FreeCoinsViews.h"
#include "game/ui/LayerPanel.h"

namespace game {

class LayerFreeCoins : public LayerPanel {
public:
    static constexpr int kLayoutEntry = 1113;
    static constexpr int kWatchEntry = 1119;
    static constexpr int kRewardAreaEntry = 403;
    static constexpr int kRerollEntry = 62;
    static constexpr int kSignEntry = 336;
    static constexpr int kUsedViewsEntry = 99;
    static constexpr int kSlotsEntry = 1124;
    static constexpr int kSlotEntry = 1125;
    static constexpr int kEffectsEntry = 345;
    static constexpr int kEffectHostEntry = 1127;
    static constexpr int kGlowEntry = 1131;
    static constexpr int kNoViewsEntry = 1128;
    static constexpr int kCountdownEntry = 305;
    static constexpr int kTitleTextEntry = 22;
    static constexpr int kCaptionEntry = 458;
    static constexpr int kRevealEntry = 1135;

    static constexpr int kWatchTag = 1;
    static constexpr int kRerollTag = 2;

    // Rows of the main table.
    static constexpr int kTitleRow = 22;
    static constexpr int kWatchRow = 23;
    static constexpr int kNoVideoRow = 24;
    static constexpr int kCaptionRow = 25;
    static constexpr int kNoticeTitleRow = 46;
    static constexpr int kNoticeBodyRow = 47;
    static constexpr int kNoticeButtonRow = 48;
    static constexpr const char* kNoticeLayout = "nt_chic_offer.csb";

    static constexpr const char* kOpenSound = "kvx_par_scissors";
    static constexpr const char* kRevealSound = "kvx_ada_cache";
    static constexpr const char* kTickKey = "free_coins_tick";

    // The re-roll after a paid video waits this long; its wait marks it apart from the others.
    static constexpr float kAfterVideoDelay = 1.5f;

    ENGINE_CREATE_FUNC(LayerFreeCoins)
    bool init() override;
    const char* typeName() const override { return "LayerFreeCoins"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    // A new offer in the slots; with a view left and a video to watch, the reveal plays after
    // `delay` seconds.
    void rollRewards(float delay);
    void refreshView();
    void onSecondTick(float dt);

    engine::Widget* watchButton() const { return watch_; }
    engine::Widget* rerollButton() const { return reroll_; }
    engine::Text* usedViewsText() const { return usedViews_; }
    engine::Text* countdownText() const { return countdown_; }
    engine::Node* noViewsBox() const { return noViews_; }
    engine::Node* sign(int i) const { return i >= 0 && i < FreeCoinsViews::kMaxViews ? signs_[i] : nullptr; }
    engine::Node* slot(int i) const { return i >= 0 && i < FreeCoinsViews::kSlots ? slots_[i] : nullptr; }

private:
    void bindParts();
    void showNoVideoNotice();
    void playReveal();

    engine::Widget* watch_ = nullptr;
    engine::Widget* reroll_ = nullptr;
    engine::Text* watchLabel_ = nullptr;
    engine::Text* usedViews_ = nullptr;
    engine::Text* countdown_ = nullptr;
    engine::Node* noViews_ = nullptr;
    engine::Node* effectHost_ = nullptr;
    std::array<engine::Node*, FreeCoinsViews::kMaxViews> signs_{};
    std::array<engine::Node*, FreeCoinsViews::kSlots> slots_{};
};

}  // namespace game
