#pragma once
// What the bubble kinds ask of the board they are played on: its random draws, the plays of
// the level, the overlay layer for effects that must sit above every bubble, the next shooter
// color, the armed booster ball and the one-shot layout effects. A board installs itself
// while it lives; without one (a bubble in a gallery or a test) the quiet base answers: the
// shared random queue, a first play, no overlay layer, a random color, no ball armed.
#include <string>

#include "engine/core/Math.h"
#include "game/level/BubbleColors.h"

namespace engine {
class Node;
}

namespace game {

class BubbleContext {
public:
    BubbleContext() = default;
    virtual ~BubbleContext() = default;
    BubbleContext(const BubbleContext&) = delete;
    BubbleContext& operator=(const BubbleContext&) = delete;

    // The installed context, or the quiet one.
    static BubbleContext& current();
    // `context` answers from now on; it must stay alive until it is uninstalled.
    static void install(BubbleContext* context);
    // Back to the quiet one, unless another context was installed since.
    static void uninstall(const BubbleContext* context);

    // A number of the shared random queue (RandomPool).
    virtual int drawRandom();
    // Plays of the current level, this one included.
    virtual int levelPlays() const { return 1; }
    // The layer above every bubble, and the scale of bubbles there; null when there is none.
    virtual engine::Node* overlayLayer() const { return nullptr; }
    virtual float overlayScale() const { return 1.0f; }
    // The color the shooter offers next (None when it offers none).
    virtual BubbleColors nextShooterColor();
    virtual bool isBlueBallArmed() const { return false; }
    // A layout played once at `pos` in `parent` for `frames` frames, then removed; null when
    // it could not be made.
    virtual engine::Node* playEffect(engine::Node* parent, const std::string& layoutPath, const engine::Vec2& pos,
                                     int frames);
};

}  // namespace game
