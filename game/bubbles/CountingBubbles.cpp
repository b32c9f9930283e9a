/*
 * Runs five bubbles whose look follows a small number or flag. Their init builds the layout and
 * sets or keeps a starting value; the create overloads that take arguments write the value
 * afterwards and do not refresh, so the look catches up at the next refreshView. The step methods
 * change the value and then differ: flipSign and both countDown methods refresh at once,
 * ToggleBubble::change plays its own animation, and setGrowing leaves the drawing to showGrowth.
 */
#include "game/bubbles/CountingBubbles.h"

#include <cstdlib>

#include "engine/actions/Actions.h"
#include "game/bubbles/BubbleContext.h"
#include "game/bubbles/BubbleLooks.h"

namespace game {

// ---- type 19 -----------------------------------------------------------------------------------

SignBubble* SignBubble::create(int sign) {
    SignBubble* bubble = create();
    // Reduces the argument to its sign, with 0 counting as plus: -7 gives -1, 0 and 4 give 1.
    // flipSign and refreshView rely on the value being 1 or -1.
    if (bubble) bubble->sign = sign < 0 ? -1 : 1;
    return bubble;
}

bool SignBubble::init() {
    if (!Bubble::init()) return false;
    type = BubbleKind::kSign;
    buildLook(3046);
    signSprite = looks::partByEntry(viewRoot, 1253);
    sign = 1;
    return true;
}

void SignBubble::refreshView() {
    Bubble::refreshView();
    looks::setFrame(signSprite, sign == 1 ? "zoo/enclosing/path_comparison.png" : "zoo/enclosing/path_framework.png");
}

void SignBubble::flipSign() {
    sign = -sign;
    // The sign has already flipped here, so the effect is the one for the new sign, not for the
    // one being left.
    BubbleContext::current().playEffect(viewRoot, sign == 1 ? "zoo/univ_chopstick.csb" : "zoo/univ_inline.csb",
                                     engine::Vec2(), 29);
    refreshView();
}

// ---- type 21 -----------------------------------------------------------------------------------

const char* CounterBubble::digitSprite(int count) {
    static const char* const kDigits[5] = {
        "zoo/enclosing/border/wond_movie.png", "zoo/enclosing/border/wond_wonderful.png",
        "zoo/enclosing/border/wond_wood.png", "zoo/enclosing/border/wond_import.png",
        "zoo/enclosing/border/wond_tall.png"};
    // Null outside 1 to 5. Callers test for it, so a count of 0 leaves the digit's last frame in
    // place.
    return count >= 1 && count <= 5 ? kDigits[count - 1] : nullptr;
}

bool CounterBubble::init() {
    if (!Bubble::init()) return false;
    type = BubbleKind::kCounter;
    buildLook(3053);
    digit = looks::partByEntry(viewRoot, 3054);
    count = 5;
    return true;
}

void CounterBubble::refreshView() {
    Bubble::refreshView();
    if (const char* frame = digitSprite(count)) looks::setFrame(digit, frame);
}

bool CounterBubble::countDown() {
    if (count <= 0) return false;
    --count;
    // The effect holds two copies of the digit, the old number and the new one. Going from 5 to 4,
    // the first gets the frame for 5 and the second the frame for 4.
    engine::Node* effect = BubbleContext::current().playEffect(viewRoot, "zoo/univ_digest.csb", engine::Vec2(), 29);
    if (effect) {
        engine::Node* before = looks::partByEntry(effect, 3055);
        engine::Node* after = looks::partByEntry(effect, 3057);
        if (const char* frame = digitSprite(count + 1)) looks::setFrame(looks::partByEntry(before, 3054), frame);
        if (engine::Node* next = looks::partByEntry(after, 3054)) {
            if (const char* frame = digitSprite(count)) looks::setFrame(next, frame);
            // From 1 to 0 there is no frame for the new number, so its digit is hidden, and the
            // part of entry 3061 with it.
            next->setVisible(count > 0);
        }
        if (engine::Node* glow = looks::partByEntry(after, 3061)) glow->setVisible(count > 0);
    }
    refreshView();
    return count > 0;
}

// ---- type 33 -----------------------------------------------------------------------------------

CountdownLockBubble* CountdownLockBubble::create(int count, bool active) {
    CountdownLockBubble* bubble = create();
    if (!bubble) return nullptr;
    bubble->count = count;
    bubble->active = active;
    return bubble;
}

bool CountdownLockBubble::init() {
    if (!Bubble::init()) return false;
    type = BubbleKind::kCountdownLock;
    buildLook(3032, 0, 0, false);
    engine::Node* panel = looks::partByEntry(viewRoot, 177);
    numberText = looks::partByEntry(panel, 43);
    lockNode = looks::partByEntry(panel, 107);
    return true;
}

void CountdownLockBubble::refreshView() {
    Bubble::refreshView();
    if (!active) {
        looks::standOn(viewTimeline.get(), 0);
        looks::setTextColor(numberText, engine::Color4B(128, 128, 128, 255));
    } else if (count < 4) {
        looks::setTextColor(numberText, engine::Color4B(255, 0, 0, 255));
        // The warning loop runs from 30 to 48 and starts only when the timeline is at frame 0. A
        // refresh while it plays therefore lets it run on instead of jumping back to 30.
        if (viewTimeline && viewTimeline->getCurrentFrame() == 0) viewTimeline->gotoFrameAndPlay(30, 48, true);
    } else {
        looks::standOn(viewTimeline.get(), 0);
        looks::setTextColor(numberText, engine::Color4B(255, 255, 255, 255));
    }
    if (lockNode) lockNode->setVisible(active);
    looks::setText(numberText, std::to_string(count));
}

bool CountdownLockBubble::countDown(bool activeNow) {
    // Uses the flag from before this call, so a lock that is just being switched on loses nothing
    // yet. With count 3 and inactive, countDown(true) leaves 3 and the next call makes it 2. At 0
    // the count stays put, and further calls keep returning true.
    if (active && count > 0) --count;
    active = activeNow;
    refreshView();
    return count == 0;
}

// ---- type 32 -----------------------------------------------------------------------------------

ToggleBubble* ToggleBubble::create(bool state) {
    ToggleBubble* bubble = create();
    if (bubble) bubble->state = state;
    return bubble;
}

bool ToggleBubble::init() {
    if (!Bubble::init()) return false;
    type = BubbleKind::kToggle;
    buildLook(2987, 0, 0, false);
    state = false;
    // Its idle: every few seconds (drawn once) a short twitch in the current state.
    if (engine::Node* idle = engine::Node::create()) {
        addChild(idle);
        // Gives 3, 4 or 5 seconds. The action sits on a child node of its own, and the callback
        // reads state each time it fires, so one endless sequence serves both states.
        const double wait = std::rand() % 3 + 3;
        idle->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::DelayTime::create(wait), engine::CallFunc::create([this] {
                if (!viewTimeline) return;
                if (state) viewTimeline->gotoFrameAndPlay(30, 80, false);
                else viewTimeline->gotoFrameAndPlay(110, 155, false);
            }))));
    }
    return true;
}

void ToggleBubble::refreshView() {
    Bubble::refreshView();
    looks::standOn(viewTimeline.get(), state ? 30 : 0);
}

void ToggleBubble::change() {
    if (viewTimeline) {
        // The range is picked from the state being left, so the flip has to come last. Leaving
        // false plays 0 to 30, and 30 is where refreshView stands for true.
        if (state) viewTimeline->gotoFrameAndPlay(80, 110, true);
        else viewTimeline->gotoFrameAndPlay(0, 30, true);
    }
    state = !state;
}

// ---- type 35 -----------------------------------------------------------------------------------

bool VineBubble::init() {
    if (!Bubble::init()) return false;
    type = BubbleKind::kVine;
    buildLook(3074, 85, 85, false);
    life = 0;
    return true;
}

void VineBubble::setGrowing(bool grow) {
    // Cutting back costs more than one step: from -2 it takes three growing calls (-1, 0, 1) until
    // isAlive is true, while a new vine at 0 needs one. Growth stops at 1.
    if (!grow) life = -2;
    else if (life < 1) ++life;
}

void VineBubble::showGrowth() { looks::standOn(viewTimeline.get(), life < 1 ? 85 : 27); }

}  // namespace game
