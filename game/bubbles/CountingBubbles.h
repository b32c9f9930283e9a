#pragma once
// Kinds that keep a small count or switch: the plus/minus sign, the extra-shots counter, the
// lock that counts down while active, the two-state toggle and the vine that grows or withers.
#include "game/bubbles/Bubble.h"

namespace game {

class SignBubble : public Bubble {
public:
    ENGINE_CREATE_FUNC(SignBubble)
    static SignBubble* create(int sign);
    bool init() override;
    const char* typeName() const override { return "SignBubble"; }
    void refreshView() override;
    void flipSign();

    int sign = 1;
    engine::Node* signSprite = nullptr;  // child named by entry 1253
};
using BubbleType19 = SignBubble;

class CounterBubble : public Bubble {
public:
    ENGINE_CREATE_FUNC(CounterBubble)
    bool init() override;
    const char* typeName() const override { return "CounterBubble"; }
    void refreshView() override;
    // One less; true while the count stays above 0. Nothing (false) at 0 or below.
    bool countDown();
    bool decrementCount() { return countDown(); }
    static const char* digitSprite(int count);

    int count = 5;
    engine::Node* digit = nullptr;  // child named by entry 3054
};

class CountdownLockBubble : public Bubble {
public:
    ENGINE_CREATE_FUNC(CountdownLockBubble)
    static CountdownLockBubble* create(int count, bool active);
    bool init() override;
    const char* typeName() const override { return "CountdownLockBubble"; }
    void refreshView() override;
    // An active lock counts one down; then it takes `activeNow`. True when the count is 0.
    bool countDown(bool activeNow);

    int count = 0;
    bool active = false;
    engine::Node* numberText = nullptr;  // entry 43 of entry 177
    engine::Node* lockNode = nullptr;    // entry 107 of entry 177
};

class ToggleBubble : public Bubble {
public:
    ENGINE_CREATE_FUNC(ToggleBubble)
    static ToggleBubble* create(bool state);
    bool init() override;
    const char* typeName() const override { return "ToggleBubble"; }
    void refreshView() override;
    void change();

    bool state = false;
};
using ColorChangeBubbleKind32 = ToggleBubble;

class VineBubble : public Bubble {
public:
    ENGINE_CREATE_FUNC(VineBubble)
    bool init() override;
    const char* typeName() const override { return "VineBubble"; }
    // true: grows by one while below 1; false: cut back to -2.
    void setGrowing(bool grow);
    void stepGrowth(bool grow) { setGrowing(grow); }
    bool isAlive() const { return life > 0; }
    bool isGrown() const { return isAlive(); }
    void showGrowth();

    int life = 0;
};

}  // namespace game
