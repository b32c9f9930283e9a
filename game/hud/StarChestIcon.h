#pragma once
// The star chest of the level map: fills with stars earned in levels (20, fewer with the
// star-chest bonus), then opens the purple chest. Its bar and its opening count a fixed 20
// stars; the text and the full test use the bonus threshold.
//
// Stored: "star_chest_star" (the counter, kept within 0..starNeeded) and "star_chest_guide"
// (1 once opened). The threshold never drops below 1.
//
// A won level stores its stars in the counter with the rest of the win, so a kill cannot lose
// them; the lobby's star flight only shows them. Until a flown star lands the icon shows the
// counter less the stars still in flight, so the chest fills, and becomes openable, star by star
// as before.
#include <string>

#include "engine/core/Math.h"
#include "game/hud/ChestIcon.h"

namespace game {

class StarChestIcon : public ChestIcon {
public:
    static constexpr const char* kCountKey = "star_chest_star";
    static constexpr const char* kGuideKey = "star_chest_guide";
    static constexpr const char* kHostName = "ItemStarChestIcon";
    static constexpr int kDefaultNeeded = 20;
    // The bar's and the opening's fixed size.
    static constexpr int kFullStars = 20;
    static constexpr const char* kStarParticles = "advanced/vlk_buy_scheme.plist";

    static int starNeeded;
    // Stars a win stored that no flight has shown yet (memory only: a relaunch shows the
    // counter as stored). The next icon created takes them to hold back for its flight.
    static int unshownStars;
    static int starCount();
    static void addStars(int n);
    // A won level's stars: into the counter now, shown when the lobby's flight lands them.
    static void payStars(int n);
    static int neededFor(int bonus);
    // The random Bezier control point of a star flying from `from` to `to` (two rand() draws).
    static engine::Vec2 curveControlPoint(const engine::Vec2& from, const engine::Vec2& to);

    ENGINE_CREATE_FUNC(StarChestIcon)
    bool init() override;
    const char* typeName() const override { return "StarChestIcon"; }

    // A flown star arrives: particles, one more star shown and a little bounce of the chest.
    void addStar();
    // No flight is coming: the stars held back for one are shown at once.
    void showHeldStars();

    // The counter as shown: without the stars still in flight.
    int progress() const override;
    int needed() const override;

protected:
    Art art() const override;
    std::string hostName() const override { return kHostName; }
    void applyBonus(int bonus) override;
    float barPercent(int progress) const override;
    void showFullChest() override;
    void openChest(engine::Node* host, int progress) override;
    void beforeTipOpens(engine::Node* host) override;

private:
    int heldBack_ = 0;
};

}  // namespace game
