/*
 * Adds to a few plain kinds what their shared layout look doesn't cover, such as hiding parts,
 * picking a picture or setting a flag. The refreshView() overrides run the base refresh first and
 * then adjust what it left, so their own changes must stay last. The init() overrides pass on a
 * failure of the base before they do anything else.
 */
#include "game/bubbles/PlainBubbles.h"

#include <cstdlib>

#include "engine/core/Sprite.h"
#include "game/bubbles/BubbleLooks.h"

namespace game {

namespace {

// Under a shell a ball shows only the shell; without one all of its own look again.
void showOnlyShell(Bubble& bubble) {
    if (!bubble.viewRoot) return;
    const bool shelled = bubble.hasTop(BubbleTopKind::Shell);
    for (engine::Node* child : bubble.viewRoot->getChildren()) child->setVisible(!shelled);
    // The loop hides the shell too when it is a direct child, so it is shown again last. Without a
    // shell the loop shows every direct child, so one that must stay hidden has to be hidden after
    // this call.
    if (shelled && bubble.shellNode) bubble.shellNode->setVisible(true);
}

}  // namespace

void FireBallBubble::refreshView() {
    Bubble::refreshView();
    showOnlyShell(*this);
}

void BubbleType14::refreshView() {
    Bubble::refreshView();
    showOnlyShell(*this);
}

void BubbleType10::refreshView() {
    Bubble::refreshView();
    // Each one starts its idle at one of five offsets so that a row of them is out of step.
    if (viewTimeline && viewTimeline->getCurrentFrame() == 0) {
        // A timeline already past frame 0 keeps its place. With k = 3 the idle loops over frames
        // 360 to 1080.
        const int k = std::rand() % 5;
        viewTimeline->gotoFrameAndPlay(120 * k, 120 * k + 720, true);
    }
}

bool BubbleType26::init() {
    if (!PlainLookBubble::init()) return false;
    flag26 = true;
    return true;
}

bool BubbleType28::init() {
    if (!PlainLookBubble::init()) return false;
    flag28 = true;
    return true;
}

BubbleType47* BubbleType47::create(BubbleColors color) {
    BubbleType47* bubble = create();
    if (!bubble) return nullptr;
    bubble->ownColor = color;
    // The color is set only after create() has finished, so the view is refreshed once more with
    // it in place.
    bubble->refreshView();
    return bubble;
}

void BubbleType47::refreshView() {
    Bubble::refreshView();
    if (markDistance >= 0)
        if (engine::Node* highlight = looks::childByEntry(viewRoot, 1752)) highlight->setVisible(false);
}

void BubbleType47::refreshMarkOverlay() {
    Bubble::refreshMarkOverlay();
    if (engine::Node* highlight = looks::childByEntry(viewRoot, 1752)) highlight->setVisible(false);
}

bool BubbleType51::init() {
    if (!PlainLookBubble::init()) return false;
    variant51 = std::rand() % 2;
    looks::setFrame(looks::partByEntry(viewRoot, 1253),
                    variant51 == 1 ? "zoo/enclosing/path_surprise.png" : "zoo/enclosing/path_assert.png");
    return true;
}

bool HouseBubble::init() {
    if (!Bubble::init()) return false;
    type = BubbleKind::kHouse;
    setViewRoot(engine::Sprite::createWithSpriteFrameName("zoo/enclosing/path_house.png"));
    return viewRoot != nullptr;
}

}  // namespace game
