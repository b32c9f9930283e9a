#pragma once
// The magical sale: stars won while its two-day run lasts fill a bar of three; each full bar
// completes one of four stages, each stage raises the bonus the offer shows, and only after
// the fourth stage can the bundle be bought. A purchase starts the stages again.
//
// Its stored state is four slots in "magical_sale_config": the stages completed, the stars on
// the bar, the stars won and not yet moved onto the bar, and how often the panel opened by
// itself in this cycle. The slots are read through the safe config reader, so a missing or
// damaged list reads as zeros; every reader loads them first when they are not loaded yet.
// The panel itself is not built yet: this class holds the rules it and its callers use.
#include <vector>

#include "engine/core/Scene.h"
#include "game/base/TimedRun.h"

namespace game {

class LayerMagicalSale : public engine::Layer, public TimedRun<LayerMagicalSale> {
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

    ENGINE_CREATE_FUNC(LayerMagicalSale)
    const char* typeName() const override { return "LayerMagicalSale"; }
    virtual void refreshView() {}

private:
    static int slot(size_t index);
    static void setSlot(size_t index, int value);
};

class LayerMagicalSaleComplete : public engine::Layer {
public:
    static constexpr const char* kNodeName = "LayerMagicalSaleComplete";
    ENGINE_CREATE_FUNC(LayerMagicalSaleComplete)
    const char* typeName() const override { return "LayerMagicalSaleComplete"; }
};

}  // namespace game
