#pragma once
// The boss of boss levels (type 52) and the boss mirror (type 46): their looks, states and the
// animations the board plays on them. When the boss is hit, throws or wins is the board's rule.
#include "engine/core/Sprite.h"
#include "game/bubbles/Bubble.h"

namespace game {

class BossBubble : public Bubble {
public:
    enum State { kIdle = 0, kHit = 1, kThrowing = 2 };
    ENGINE_CREATE_FUNC(BossBubble)
    bool init() override;
    ~BossBubble() override;
    const char* typeName() const override { return "BossBubble"; }
    void update(float dt) override;
    bool updatesEveryFrame() const override { return true; }

    void startThrowing();  // only while idle
    void stopThrowing();   // only while throwing
    void playHit();        // back to idle 1.166666 s later
    void playFirstHit();   // unless already hit
    void playWinAnimation();
    void playLoseAnimation();
    // The boss's hits left, shown on the boss.
    void showLives(int lives);

    int bossState = kIdle;
    engine::RefPtr<engine::Node> bottomNode;  // floor effect on the board's bottom root
    engine::SkeletonNode* villainSkeleton = nullptr;
    engine::SkeletonNode* elementSkeleton = nullptr;
    int throwSoundId = -1;
};

class BossMirrorBubble : public Bubble {
public:
    ENGINE_CREATE_FUNC(BossMirrorBubble)
    static BossMirrorBubble* create(BubbleColors color);
    bool init() override;
    const char* typeName() const override { return "BossMirrorBubble"; }
    void refreshView() override;
    void refreshMarkOverlay() override;
    BubbleColors storedColor() const override { return mirrorColor; }
    // The element skin the refresh picks: "1".."8" for a shown color, else "UnActive".
    std::string elementSkin() const;

    engine::Node* haloNode = nullptr;  // the color shows while it holds a child named by entry 3114
    engine::Sprite* markSprite = nullptr;
    engine::SkeletonNode* mirrorSkeleton = nullptr;
    engine::SkeletonNode* elementSkeleton = nullptr;
    int hitsLeft = 3;
    BubbleColors mirrorColor = BubbleColors::None;
};

}  // namespace game
