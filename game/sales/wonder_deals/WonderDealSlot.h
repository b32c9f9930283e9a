#pragma once
// One slot of the wonder deals' row: the slot node with two looks of the same deal and the
// slot's timeline that switches and animates them. The later deal's look shows the goods and
// the price on a plain tag, with nothing to press; the current deal's look shows the goods and
// the buy button with the price. The timeline's frames are the looks (kLaterFrame,
// kCurrentFrame, kHiddenFrame) and the motions between them.
//
// Layout (layout-name entries) under the slot node: the later look (199) and the current look
// (208), each holding its view (200) with the groups "Node1", "Node2" and "Node4" (one, two,
// four goods) whose goods positions are 201 followed by 0..3; the later view's price label
// (50) and the current view's buy button (60) with its price label (50 of 214).
#include <array>

#include "engine/core/Math.h"

namespace engine {
class Node;
class Text;
class Timeline;
class Widget;
}  // namespace engine

namespace game {

struct WonderDeal;

class WonderDealSlot {
public:
    static constexpr int kTimelineEntry = 198;
    // The price a free deal shows.
    static constexpr int kFreeRow = 366;
    // The timeline's looks and motions.
    static constexpr int kLaterFrame = 0;
    static constexpr int kHiddenFrame = 1;
    static constexpr int kAppearLastFrame = 26;
    static constexpr int kUnlockFirstFrame = 60;
    static constexpr int kUnlockLastFrame = 110;
    static constexpr int kCurrentFrame = 150;
    static constexpr int kLeaveFirstFrame = 180;
    static constexpr int kLeaveLastFrame = 205;

    enum class Look { later, current };
    static constexpr int kLooks = 2;
    static constexpr int kGroups = 3;
    static constexpr int kMostGoods = 4;

    // Finds the looks in the slot node and runs the slot's timeline on it; false when the
    // node is missing (the slot then shows nothing and offers nothing).
    bool bind(engine::Node* slotNode);
    // Shows the deal's goods and price in both looks and rests on the current or later look.
    void show(const WonderDeal& deal, bool current);
    void rest(int frame);
    void play(int firstFrame, int lastFrame);

    engine::Node* node() const { return node_; }
    engine::Widget* button() const { return button_; }
    engine::Timeline* timeline() const { return timeline_; }
    // The group of the look that holds the deal's goods positions (null when none fits).
    engine::Node* goods(Look look) const;
    engine::Text* price(Look look) const { return views_[index(look)].price; }
    // Where good i of the current look stands, in world space.
    engine::Vec2 goodsWorldPosition(int i) const;

private:
    struct View {
        engine::Node* root = nullptr;
        std::array<engine::Node*, kGroups> groups{};
        std::array<std::array<engine::Node*, kMostGoods>, kGroups> places{};
        engine::Text* price = nullptr;
    };
    static size_t index(Look look) { return look == Look::later ? 0 : 1; }
    static View findView(engine::Node* lookNode, bool withButton, engine::Widget** button);

    engine::Node* node_ = nullptr;
    engine::Timeline* timeline_ = nullptr;
    engine::Widget* button_ = nullptr;
    std::array<View, kLooks> views_{};
    int group_ = -1;
};

}  // namespace game
