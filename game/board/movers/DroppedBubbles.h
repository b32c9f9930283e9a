#pragma once
// Bubbles that leave the board in their own way, and the mirror bosses of mode 3: a type-46
// core takes hits, changes color while it has lives and falls with its type-47 parts when they
// are gone, while the racoon hops on to the next core still standing.
namespace engine {
class Node;
}

namespace game {

class Bubble;
class LayerBoardPlay;

class DroppedBubbles {
public:
    explicit DroppedBubbles(LayerBoardPlay& layer) : layer_(layer) {}

    // The fall of a gear or a mirror-boss core; false for every other bubble.
    bool drop(Bubble* b);
    void hitMirrorBoss(Bubble* core, float delay);
    // The cores that have gone leave the targets; the racoon moves on when the core it sits on
    // is one of them (or, with none left, leaves).
    void advanceRacoon(float delay);

private:
    void moveRacoonTo(engine::Node* parent);

    LayerBoardPlay& layer_;
};

}  // namespace game
