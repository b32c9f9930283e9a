#pragma once
// The level chest of the level map: fills with won levels (20, fewer with the level-chest
// bonus), then opens the blue chest. The counter is static, so the level-complete panel adds
// won levels without an icon.
//
// Stored: "level_chest_level" (the counter, kept within 0..levelNeeded), "level_chest_guide"
// (1 once opened: no more pointing hand) and "versions" (installs of generation 2 or older
// scale the bonus from a base of 10 instead of 20).
//
// The threshold never drops below 1, however large the bonus: a threshold of 0 would leave the
// chest full for ever, to be opened on every tap.
#include <string>

#include "game/hud/ChestIcon.h"

namespace game {

class LevelChestIcon : public ChestIcon {
public:
    static constexpr const char* kCountKey = "level_chest_level";
    static constexpr const char* kGuideKey = "level_chest_guide";
    static constexpr const char* kVersionsKey = "versions";
    static constexpr int kHostNameEntry = 354;
    static constexpr int kDefaultNeeded = 20;

    // Won levels needed; 20 after every icon's init, recomputed while the bonus is above 0.
    static int levelNeeded;
    static int count();
    // Adds n, keeping the counter within 0..levelNeeded.
    static void addCount(int n);
    // The threshold for a bonus in percent and a stored "versions".
    static int neededFor(int bonus, int versions);

    ENGINE_CREATE_FUNC(LevelChestIcon)
    bool init() override;
    const char* typeName() const override { return "LevelChestIcon"; }

    int progress() const override { return count(); }
    int needed() const override;

protected:
    Art art() const override;
    std::string hostName() const override;
    void applyBonus(int bonus) override;
    float barPercent(int progress) const override;
    void showFullChest() override;
    void openChest(engine::Node* host, int progress) override;
};

}  // namespace game
