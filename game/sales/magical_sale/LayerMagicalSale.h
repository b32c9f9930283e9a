#pragma once
// The magical sale: stars won while its two-day run lasts fill a bar of three; each full bar
// completes one of four stages, each stage raises the bonus the offer shows, and only after
// the fourth stage can the bundle be bought. A purchase starts the stages again.
//
// Its stored state is four slots in "magical_sale_config": the stages completed, the stars on
// the bar, the stars won and not yet moved onto the bar, and how often the panel opened by
// itself in this cycle. The slots are read through the safe config reader, so a missing or
// damaged list reads as zeros; every reader loads them first when they are not loaded yet.
//
// The panel (layout-name entries): the root of entry 3255, its panel (entry 4 of entry 3) with
// the title ("Text" of 17), the countdown (187), the body (80), the stages (3275 followed by
// 1..4 in 3274, each with its plate, star, bonus (241) and tick (398)), the bar group (336:
// bar 129, label 411, caption 1453), the done text (3267), the bonus box (3282 in 3281: label
// 1303, caption 1019), the buy button (60) and the close button (5). Each stage runs its own
// timeline (3276..3279 for stages 1..4: open at rest on frame 0, done on 361, completing over
// 110..336) and holds a burst (107); the finale burst (107 of 1706) sits on the bonus box; the
// root's timeline opens (0..20), celebrates a stage (50..130) and closes (160..180); the light
// and "+N%" over the panel when a stage completes is the layout of entry 3292.
#include <array>
#include <string>
#include <vector>

#include "game/base/GameItem.h"
#include "game/base/TimedRun.h"
#include "game/ui/LayerPanel.h"

namespace engine {
class LoadingBar;
class ParticleSystem;
class Text;
class Timeline;
}  // namespace engine

namespace game {

class NodeCountdownClock;

class LayerMagicalSale : public LayerPanel, public TimedRun<LayerMagicalSale> {
public:
    static constexpr const char* kConfigKey = "magical_sale_config";
    static constexpr size_t kConfigSlots = 4;
    static constexpr size_t kStageSlot = 0;
    static constexpr size_t kProgressSlot = 1;
    static constexpr size_t kPendingSlot = 2;
    static constexpr size_t kShowsSlot = 3;
    static constexpr int kStages = 4;
    static constexpr int kBarStars = 3;

    static constexpr const char* kEndTimeKey = "magical_sale_endtime";
    static constexpr int kRunSeconds = 172800;

    static std::vector<int> configs;
    static void loadConfig();
    static void saveConfig();
    // The four slots become 0 (a new run, a purchase).
    static void reset();

    // Stages completed (0..kStages) and stars on the bar (0..kBarStars), clamped as shown.
    static int stage();
    static int progress();
    static void setStage(int value);
    // Stars won and not yet on the bar; the level-complete screen adds a win's stars here.
    static int pendingProgress();
    static void setPendingProgress(int value);
    // A won level's stars while the run lasts, stored with the win.
    static void addWonStars(int stars);
    // Every stage is done: the bundle can be bought.
    static bool isComplete();
    // The bonus the offer shows at `stage` stages done, in percent (clamped to 0..kStages).
    static int bonusPercent(int stage);
    // The bonus as the panel shows it: "60%".
    static std::string bonusLabel(int stage);

    // Due as an arrival popup: the bar would be full and it has not opened by itself at this
    // stage yet.
    static bool shouldShow();
    static void markShown();

    // What opening the panel does to the slots: the pending stars move onto the bar, and a
    // full bar completes the next stage and empties, extra stars dropped. The stage and the
    // emptied bar are saved together, so closing the panel while it celebrates cannot count
    // one bar twice. Nothing happens without pending stars or after the last stage. True when
    // a stage completed.
    static bool movePendingOntoBar();

    // What the sale sells: its one bundle, whatever stage it was bought at (the stages only
    // decide when the buy button opens and what the bonus label reads). The delivery grants
    // it and the panel shows it.
    struct Bundle {
        int product;
        std::vector<GameItem> items;
        int each;
        int coins;
    };
    static const Bundle& bundle();

    static constexpr int kLayoutEntry = 3255;
    static constexpr int kStageTimelineEntry = 3276;  // stage 1; the next stages follow on
    static constexpr int kCelebrationEntry = 3292;
    static constexpr int kStageOpenFrame = 0;
    static constexpr int kStageDoneFrame = 361;
    static constexpr int kCelebrateFirstFrame = 50;
    static constexpr int kCelebrateLastFrame = 130;
    static constexpr int kBuyTag = 1;
    static constexpr int kHostBuyMessage = 80;
    // What the store charges for the bundle, in US cents.
    static constexpr int kPriceCents = 1999;

    ENGINE_CREATE_FUNC(LayerMagicalSale)
    bool init() override;
    const char* typeName() const override { return "LayerMagicalSale"; }
    // Shows the stored slots: the stages done, the bar, the bonus, the buy button.
    void refreshView();
    // Buy only after the last stage, and it only asks the host: the purchase's delivery grants.
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    // What the bar and the stages show now (for the screens' checks and the tests).
    float barPercent() const;
    bool buyEnabled() const;
    std::string bonusText() const;
    engine::Node* rewardNode() const { return rewardNode_; }
    // Stage `index` (0..kStages-1): its timeline and its burst (null when the layout lacks them).
    engine::Timeline* stageTimeline(int index) const;
    engine::ParticleSystem* stageBurst(int index) const;
    engine::ParticleSystem* finaleBurst() const { return finale_; }

private:
    static int slot(size_t index);
    static void setSlot(size_t index, int value);
    // The pending stars reach the bar (stored at once); the bar then fills, and a completed
    // stage celebrates before the view settles on the stored slots. Only what shows is
    // delayed: each step is a delayed child of the panel, so closing the panel ends it.
    void playProgressAnimation();
    // Fills the row under the bonus box with the bundle's goods, so the price says what it buys.
    void showBundle(engine::Node* row);
    void bindStages();
    void fillBar(int stars);
    // The celebration's steps for the stage `done` that has just completed (0-based). Each
    // shows only while the panel is open and the stored stage is still the one completed (a
    // bundle delivered meanwhile starts the stages again and redraws the panel at once).
    bool celebrates(int done) const;
    void completeStage(int done);
    void showCelebration(int done);
    void showReward(int done);
    void showNewBonus(int done);
    void settleCelebration(int done);

    engine::LoadingBar* bar_ = nullptr;
    engine::Text* barLabel_ = nullptr;
    engine::Node* barGroup_ = nullptr;
    engine::Node* doneText_ = nullptr;
    engine::Node* rewardNode_ = nullptr;
    engine::Text* bonusLabel_ = nullptr;
    engine::Widget* buyButton_ = nullptr;
    NodeCountdownClock* clock_ = nullptr;
    std::array<engine::Node*, kStages> stageNodes_{};
    std::array<engine::Timeline*, kStages> stageTimelines_{};
    std::array<engine::ParticleSystem*, kStages> stageBursts_{};
    engine::ParticleSystem* finale_ = nullptr;
};

// The popup of a delivered bundle; any button closes it.
class LayerMagicalSaleComplete : public LayerPanel {
public:
    static constexpr const char* kNodeName = "LayerMagicalSaleComplete";
    static constexpr int kLayoutEntry = 3294;
    ENGINE_CREATE_FUNC(LayerMagicalSaleComplete)
    bool init() override;
    const char* typeName() const override { return "LayerMagicalSaleComplete"; }
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;
};

}  // namespace game
