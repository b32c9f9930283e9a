/*
 * Drives a bubble that cracks in stages and a two-part special bubble. CrackBubble keeps a second
 * layout, crackOverlay, that may hang on a board layer instead of on the bubble; update then
 * carries it along and the destructor takes it down. takeHit plays the transitions, while
 * refreshView puts the resting frame for the current stage. BubbleType44 picks its visible part
 * from variant and shows its markers from markDistance.
 */
#include "game/bubbles/CrackBubble.h"

#include "game/bubbles/BubbleContext.h"
#include "game/bubbles/BubbleLooks.h"

namespace game {

namespace {
constexpr int kZOwnOverlay = 5;
}

CrackBubble* CrackBubble::create(int crackStage, int angle) {
    CrackBubble* bubble = create();
    if (!bubble) return nullptr;
    bubble->crackStage = crackStage;
    bubble->angle = angle;
    return bubble;
}

bool CrackBubble::init() {
    if (!Bubble::init()) return false;
    type = BubbleKind::kCrack;
    buildLook(3082, 0, 0, false);
    crackOverlay = looks::loadLayoutOrEmpty(3084);
    if (crackOverlay) {
        crackTimeline = looks::runTimeline(crackOverlay.get(), 3084, 0, 0, false);
        const BubbleContext& board = BubbleContext::current();
        if (engine::Node* overlay = board.overlayLayer()) {
            // A layer does not pass on the bubble's scale, so the overlay gets the board's scale
            // explicitly.
            crackOverlay->setScale(board.overlayScale());
            overlay->addChild(crackOverlay.get());
        } else {
            addChild(crackOverlay.get(), kZOwnOverlay);
        }
    }
    // Places the overlay right away, so that it does not wait at the origin for the first frame
    // update.
    update(0);
    return true;
}

CrackBubble::~CrackBubble() {
    // An overlay on the board's layer is not among the bubble's children and would stay on screen
    // after it.
    if (crackOverlay && crackOverlay->getParent() && crackOverlay->getParent() != this) crackOverlay->removeFromParent();
}

void CrackBubble::update(float dt) {
    Bubble::update(dt);
    if (!crackOverlay) return;
    const engine::Vec2 look = viewRoot ? viewRoot->getPosition() : engine::Vec2();
    // As a child the overlay needs just the view's offset; on the layer the bubble's position is
    // added. A bubble at (100, 200) with offset (0, 5) puts it at (100, 205).
    crackOverlay->setPosition(crackOverlay->getParent() == this ? look : getPosition() + look);
}

void CrackBubble::refreshView() {
    Bubble::refreshView();
    looks::standOn(viewTimeline.get(), crackStage <= 0 ? 0 : (crackStage == 1 ? 30 : 60));
    if (viewRoot) viewRoot->setRotation(static_cast<float>(angle));
    if (crackOverlay) crackOverlay->setRotation(static_cast<float>(angle));
}

bool CrackBubble::takeHit() {
    bool breaks = false;
    // The stage is tested before it goes up: from 0, two hits play 0 to 30 and 30 to 60, and the
    // third returns true. Those ranges end on the frames refreshView uses for stages 1 and 2.
    if (crackStage > 1) {
        breaks = true;
    } else if (crackStage == 1) {
        if (viewTimeline) viewTimeline->gotoFrameAndPlay(30, 60, false);
        if (crackTimeline) crackTimeline->gotoFrameAndPlay(0, 30, false);
    } else if (crackStage == 0) {
        if (viewTimeline) viewTimeline->gotoFrameAndPlay(0, 30, false);
        if (crackTimeline) crackTimeline->gotoFrameAndPlay(0, 30, false);
    }
    ++crackStage;
    return breaks;
}

// ---- type 44 -----------------------------------------------------------------------------------

BubbleType44* BubbleType44::create(int variant) {
    BubbleType44* bubble = create();
    if (bubble) bubble->variant = variant;
    return bubble;
}

bool BubbleType44::init() {
    if (!Bubble::init()) return false;
    type = BubbleKind::kVolcano;
    buildLook(3104, 10, 170, true);
    partA = looks::partByEntry(viewRoot, 1617);
    partB = looks::partByEntry(viewRoot, 1616);
    markerA = looks::partByEntry(looks::partByEntry(partA, 1725), 1669);
    markerB = looks::partByEntry(looks::partByEntry(partB, 1725), 1669);
    return true;
}

void BubbleType44::refreshView() {
    Bubble::refreshView();
    if (partA) partA->setVisible(variant != 1);
    if (partB) partB->setVisible(variant == 1);
}

void BubbleType44::refreshMarkOverlay() {
    Bubble::refreshMarkOverlay();
    const bool marked = markDistance >= 0;
    // Distance 0 counts as marked. Hiding the highlight after the base call gives this method the
    // last word on it.
    if (marked)
        if (engine::Node* highlight = looks::childByEntry(viewRoot, 1752)) highlight->setVisible(false);
    // Both markers are switched alike, since refreshView hides the part that is not in use
    // together with its marker.
    if (markerA) markerA->setVisible(marked);
    if (markerB) markerB->setVisible(marked);
}

}  // namespace game
