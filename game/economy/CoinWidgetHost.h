#pragma once
// A screen that shows a coin widget and lets other panels find it: the reward popups fly
// their rewards to it. The lobby and the jackpot scene are such screens.
namespace engine {
class Node;
}  // namespace engine

namespace game {

class CoinWidgetHost {
public:
    virtual ~CoinWidgetHost() = default;
    // The layout node the screen gave to CoinCounter::attachToLayout, or null.
    virtual engine::Node* coinWidgetNode() const = 0;

    // The nearest ancestor that knows its coin widget, starting at `node`; null when none does.
    static const CoinWidgetHost* around(const engine::Node* node);
};

}  // namespace game
