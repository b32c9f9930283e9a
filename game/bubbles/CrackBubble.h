#pragma once
// A bubble that cracks when its neighbours pop and breaks on the third touch. Its crack overlay
// hangs on the gameplay layer's overlay node (the effects above the bubbles) so that it draws above the neighbours; without a
// gameplay layer (the editor, the gallery) it hangs on the bubble itself.
#include "game/bubbles/Bubble.h"

namespace game {

class CrackBubble : public Bubble {
public:
    ENGINE_CREATE_FUNC(CrackBubble)
    static CrackBubble* create(int crackStage, int angle);
    bool init() override;
    ~CrackBubble() override;
    const char* typeName() const override { return "CrackBubble"; }
    void refreshView() override;
    void update(float dt) override;
    bool updatesEveryFrame() const override { return true; }
    // One touch: true when the bubble breaks (stage 2 or more); the stage then goes up by one.
    bool takeHit();

    int crackStage = 0;
    int angle = 0;
    engine::RefPtr<engine::Node> crackOverlay;
    engine::RefPtr<engine::Timeline> crackTimeline;
};

// Triggered special; variant 3 also covers the cells beside it (the board re-types them to 45).
class BubbleType44 : public Bubble {
public:
    ENGINE_CREATE_FUNC(BubbleType44)
    static BubbleType44* create(int variant);
    bool init() override;
    const char* typeName() const override { return "BubbleType44"; }
    void refreshView() override;
    void refreshMarkOverlay() override;

    int variant = 1;
    engine::Node* partA = nullptr;    // child named by entry 1617
    engine::Node* partB = nullptr;    // child named by entry 1616
    engine::Node* markerA = nullptr;  // entry 1669 of entry 1725 of each part
    engine::Node* markerB = nullptr;
};

}  // namespace game
