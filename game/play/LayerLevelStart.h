#pragma once
// The popup before a level: the level number, the four pre-level booster slots (items 3..6),
// a free booster won by watching a rewarded video, and the play and close buttons. Its
// choices are statics the board reads when the level starts: the slots' flags, and the
// video's booster (BoosterChain::videoBooster).
//
// Play needs a life (or unlimited lives); without one the lives refill panel opens and the
// popup stays. Play, the video and close each act once: a double tap starts one scene.
//
// Layout (layout-name entries): root 981, its entry 1 dimmed; the panel is entry 4 of entry
// 3 with the title 17 (label "Text"), the slots 1000 followed by 1..4, the close button 5
// (tag 0), the play button "btn_play" (tag 1), the video button "btn_video" (tag 2) inside
// "video_booster", the widget shown instead of it "no_video", the caption
// "boosters_caption", and optionally the unlimited banner "unlimited_banner" (label
// "Text", icons "banner_icon_1".."banner_icon_4") and the draw picture "draw_picture".
#include <array>

#include "game/base/GameItem.h"
#include "game/economy/PreLevelBoosterChoice.h"
#include "game/ui/LayerPanel.h"

namespace engine {
class Sprite;
}

namespace game {

class LevelStartBoosterSlot;

class LayerLevelStart : public LayerPanel {
public:
    static constexpr int kBoosterCount = PreLevelBoosterChoice::kCount;
    static constexpr int kNodeNameEntry = 3253;
    static constexpr int kLayoutEntry = 981;
    static constexpr int kSlotEntry = 1000;
    static constexpr int kDrawOverlayEntry = 1003;
    static constexpr int kPlayTag = 1;
    static constexpr int kVideoTag = 2;
    // From this level on a ready video offers a free booster.
    static constexpr int kVideoBoosterLevel = 101;
    static constexpr const char* kDrawOverlayName = "LayerPlayLevelV";

    // Index GameItem - 3 (items 3..6); the popup clears all four when it opens.
    static constexpr bool (&isSelect)[kBoosterCount] = PreLevelBoosterChoice::chosen;

    // The flag of a pre-level booster; null for any other item.
    static bool* selectFlag(GameItem item) { return PreLevelBoosterChoice::flag(item); }
    static void clearSelection() { PreLevelBoosterChoice::clear(); }
    // The sprite frame the video draw shows for `index`: "delegation/tag/booster_item_10"
    // followed by (index mod 4) + 1 and ".png".
    static std::string drawPicture(int index);

    // Opened again from the level-failed panel rather than from the map.
    bool fromLevel = false;

    ENGINE_CREATE_FUNC(LayerLevelStart)
    bool init() override;
    ~LayerLevelStart() override;
    const char* typeName() const override { return "LayerLevelStart"; }

    void refreshView();
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;
    void onVideoRewarded();

    int level() const { return level_; }
    int drawIndex() const { return drawIndex_; }
    // Play was accepted (a scene is on its way); later taps do nothing.
    bool isStarting() const { return starting_; }

private:
    void play();
    void watchVideo();
    void closePopup();
    bool openLivesRefillWithoutLives();
    void playBoosterDraw();
    void showDrawPicture();

    int level_ = 1;
    int drawIndex_ = 0;
    bool starting_ = false;
    std::array<LevelStartBoosterSlot*, kBoosterCount> slots_{};
    engine::Node* videoButton_ = nullptr;
    engine::Node* noVideo_ = nullptr;
    engine::Node* banner_ = nullptr;
    engine::Sprite* drawPicture_ = nullptr;
};

}  // namespace game
