// The item fly-in of ItemInventory and its curve control points.
#include <cmath>
#include <cstdlib>

#include "engine/actions/Actions.h"
#include "game/economy/ItemInventory.h"
#include "game/ui/NodeFlyingReward.h"

namespace game {

namespace {

// The middle of the path pushed sideways by 0.15 to 0.35 of its length: `turn` is -90 degrees
// for the right-hand side, +90 for the left. Degrees and back with the constants the paths
// were tuned with; r1 is drawn before the sine and cosine, r2 after.
engine::Vec2 controlPoint(const engine::Vec2& from, const engine::Vec2& to, float turn) {
    const engine::Vec2 d = to - from;
    const float dist = static_cast<float>(std::sqrt(static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y));
    const float degrees = static_cast<float>(std::atan2(d.y, d.x) * 360.0 / 6.283185) + turn;
    const float angle = static_cast<float>(degrees / 360.0 * 2.0 * 3.1415925);
    const int r1 = std::rand() % 5;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const int r2 = std::rand() % 5;
    return {from.x + (d.x + (0.3f + 0.1f * r1) * dist * c) / 2.0f, from.y + (d.y + (0.3f + 0.1f * r2) * dist * s) / 2.0f};
}

}  // namespace

engine::Vec2 ItemInventory::curveControlPoint(const engine::Vec2& from, const engine::Vec2& to) {
    return controlPoint(from, to, -90.0f);
}

engine::Vec2 ItemInventory::curveControlPointLeft(const engine::Vec2& from, const engine::Vec2& to) {
    return controlPoint(from, to, 90.0f);
}

namespace {

void flyItemCrediting(GameItem item, engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to, int amount,
                      float scale, bool credits) {
    NodeFlyingReward::Credit credit;
    if (credits) credit = [item, amount] { ItemInventory::addCount(item, amount); };
    engine::Node* icon = parent ? ItemInventory::createItemIcon(item, amount, 1, false) : nullptr;
    // Nothing to show the reward with: it is credited now rather than lost.
    if (!icon) {
        if (credit) credit();
        return;
    }
    // The carrier owes the reward until it lands, or until it leaves the scene before that.
    NodeFlyingReward* carrier = NodeFlyingReward::create(credit);
    if (!carrier) {
        if (credit) credit();
        return;
    }
    carrier->addChild(icon);
    parent->addChild(carrier);
    carrier->setPosition(from);
    carrier->setScale(scale);
    const engine::Vec2 c1 = ItemInventory::curveControlPoint(from, to);
    const engine::Vec2 c2 = ItemInventory::curveControlPoint(from, to);
    carrier->runAction(engine::Sequence::create(
        engine::Show::create(), engine::BezierTo::create(ItemInventory::kFlightSeconds, engine::BezierConfig{c1, c2, to}),
        engine::CallFuncN::create([](engine::Node* node) { static_cast<NodeFlyingReward*>(node)->land(); }),
        engine::RemoveSelf::create()));
}

}  // namespace

void ItemInventory::flyItemAndAdd(GameItem item, engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to,
                                  int amount, float scale) {
    flyItemCrediting(item, parent, from, to, amount, scale, true);
}

void ItemInventory::flyItem(GameItem item, engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to,
                            int amount, float scale) {
    flyItemCrediting(item, parent, from, to, amount, scale, false);
}

}  // namespace game
