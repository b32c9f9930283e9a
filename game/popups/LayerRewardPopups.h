#pragma once
// The shared reward popups. A feature creates one, adds it to its screen and fills it with
// addItem right away; the popup then runs by itself: the chest opens (2.083 s), the rewards
// appear on glowing cards (2.35 s) and fly to their counters (4.35 s, landing at 5.35 s); the
// popup is gone at 4.683 s. Touches do not close it.
//
//   LayerRewardReceived  two rewards, slots 1 and 2, flying to the screen's coin widget
//   LayerChestReward     the first reward, slot 2, flying to a fixed point by item
//   LayerRewardFlyIn     three rewards, slots 1 to 3, each to its own target or the coin widget
//
// The popups only show rewards: whoever opens one has stored what it shows, together with
// what marks it paid, before it is added. Nothing the popup does or misses (closed early, its
// screen replaced, the process killed) changes a count, so a reward is paid exactly once.
//
// Layout (layout-name entries): the root of the popup's entry, its entry 1 dimmed; the content
// is entry 1690 of entry 3, holding the chest (1691, or 2688 in the other two; its timeline is
// the layout of entry 1693, or 1821), the sparkle anchor (419) and the slots, named entry 1044
// followed by the slot number.
#include <vector>

#include "engine/core/Math.h"
#include "game/base/GameItem.h"
#include "game/ui/LayerPanel.h"

namespace game {

class LayerRewardPopup : public LayerPanel {
public:
    struct Reward {
        GameItem item = GameItem::none;
        int amount = 0;
        engine::Vec2 target;
        bool launched = false;  // flown out
    };

    // Layout-name entries shared by the three.
    static constexpr int kRewardContentEntry = 1690;
    static constexpr int kSparkleAnchorEntry = 419;
    static constexpr int kSlotNameEntry = 1044;
    static constexpr int kSparklesEntry = 1135;

    // The timed sequence, from the opening.
    static constexpr double kChestOpensAt = 125.0 / 60.0;
    static constexpr double kRevealAt = kChestOpensAt + 16.0 / 60.0;
    static constexpr double kFlyOutAt = kRevealAt + 2.0;
    static constexpr double kRemovedAt = kFlyOutAt + 1.0 / 3.0;
    static constexpr float kFlyingScale = 0.6f;
    // A screen's coin widget receives rewards at its node's position moved by these.
    static constexpr float kCoinWidgetOffsetX = -84.0f;
    static constexpr float kTallCoinWidgetOffsetY = 160.0f;

    bool init() override;

    // The standard close (press feedback, closing frames, removal 1/3 s later); no button of
    // the popup is bound to it.
    void onButtonTouch(engine::Ref* sender, engine::TouchEventType type) override;

    const std::vector<Reward>& rewards() const { return rewards_; }
    // The slot node of slot n (1..3), or null.
    engine::Node* slot(int n) const;
    engine::Node* chest() const { return chest_; }
    bool hasRevealed() const { return revealed_; }
    bool hasFlownOut() const { return flownOut_; }

    // Where the screen hosting the popup receives coins, in the coordinates of the popup's
    // parent: its coin widget (see CoinWidgetHost), else where the last bound coin widget
    // receives flying coins (CoinCounter::endPos).
    engine::Vec2 coinWidgetPoint() const;

protected:
    struct Look {
        int layoutEntry;
        int chestEntry;
        int chestTimelineEntry;
    };
    virtual Look look() const = 0;
    // How many rewards the popup keeps, and how many of them it shows.
    virtual size_t capacity() const = 0;
    virtual size_t shownCount() const = 0;
    // The slot the shown reward `index` sits in.
    virtual int slotOf(size_t index) const = 0;
    // Where the shown reward flies to, in the coordinates of the popup's parent.
    virtual engine::Vec2 targetOf(const Reward& reward) = 0;

    void addReward(GameItem item, int amount, const engine::Vec2& target);

private:
    void playChimes();
    void openChest();
    void reveal();
    void flyOut();

    std::vector<Reward> rewards_;
    // The subclass's numbers, kept at init.
    size_t capacity_ = 0;
    size_t shown_ = 0;
    engine::Node* chest_ = nullptr;
    engine::Timeline* chestTimeline_ = nullptr;
    bool revealed_ = false;
    bool flownOut_ = false;
};

class LayerRewardReceived : public LayerRewardPopup {
public:
    static constexpr int kLayoutEntry = 1686;
    ENGINE_CREATE_FUNC(LayerRewardReceived)
    const char* typeName() const override { return "LayerRewardReceived"; }
    // Keeps the first two rewards; later ones are ignored.
    void addItem(GameItem item, int amount);

protected:
    Look look() const override { return {kLayoutEntry, 1691, 1693}; }
    size_t capacity() const override { return 2; }
    size_t shownCount() const override { return 2; }
    int slotOf(size_t index) const override { return static_cast<int>(index) + 1; }
    engine::Vec2 targetOf(const Reward& reward) override;
};

class LayerChestReward : public LayerRewardPopup {
public:
    static constexpr int kLayoutEntry = 2683;
    ENGINE_CREATE_FUNC(LayerChestReward)
    const char* typeName() const override { return "LayerChestReward"; }
    // Keeps up to three rewards; only the first is shown.
    void addItem(GameItem item, int amount);
    // (-1, -1) until chosen: then (50, 1230), or (50, 1390) on tall screens, with the dream
    // board's dice flying to (600, 170) and its gold stars to (552, 1212.59) (+160 when tall).
    // A target set here is kept.
    void setFlyTarget(const engine::Vec2& target) { flyTarget_ = target; }
    const engine::Vec2& flyTarget() const { return flyTarget_; }

protected:
    Look look() const override { return {kLayoutEntry, 2688, 1821}; }
    size_t capacity() const override { return 3; }
    size_t shownCount() const override { return 1; }
    int slotOf(size_t) const override { return 2; }
    engine::Vec2 targetOf(const Reward& reward) override;

private:
    engine::Vec2 flyTarget_{-1, -1};
};

class LayerRewardFlyIn : public LayerRewardPopup {
public:
    static constexpr int kLayoutEntry = 3386;
    // A target with either coordinate at this value means the screen's coin widget.
    static constexpr float kCoinWidgetTarget = -1000.0f;
    ENGINE_CREATE_FUNC(LayerRewardFlyIn)
    const char* typeName() const override { return "LayerRewardFlyIn"; }
    // Keeps up to three rewards, each with its target in the coordinates of the popup's parent.
    void addItem(GameItem item, int amount, const engine::Vec2& target);

protected:
    Look look() const override { return {kLayoutEntry, 2688, 1821}; }
    size_t capacity() const override { return 3; }
    size_t shownCount() const override { return 3; }
    int slotOf(size_t index) const override { return static_cast<int>(index) + 1; }
    engine::Vec2 targetOf(const Reward& reward) override;
};

}  // namespace game
