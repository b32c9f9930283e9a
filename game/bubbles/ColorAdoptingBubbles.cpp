/*
 * Bubbles that gain or change their color in play, drawn by the color bubble they extend plus a
 * look of their own. Each init goes through initWithLook first, because that supplies viewRoot and
 * colorSprite and sets the ordinary type, which the kind then replaces. setColor only stores a
 * value; refreshView turns it into visible sprites, so a color change has to be followed by a
 * refresh. The colorise methods expect the new color to be stored already and add the effect to
 * that refresh.
 */
#include "game/bubbles/ColorAdoptingBubbles.h"

#include <cstdlib>

#include "engine/actions/Actions.h"
#include "game/base/CommonHelpers.h"
#include "game/bubbles/BubbleContext.h"
#include "game/bubbles/BubbleLooks.h"
#include "game/ui/NodeHelpers.h"

namespace game {

// ---- type 11 -----------------------------------------------------------------------------------

bool ColorBubbleKind11::init() {
    if (!initWithLook(2994)) return false;
    type = BubbleKind::kColorless;
    setColor(BubbleColors::None);
    vineChainValue = -1;
    viewTimeline = looks::runTimeline(viewRoot, 2994, 5, 150, true);
    return true;
}

void ColorBubbleKind11::refreshView() {
    ColorBubble::refreshView();
    // The base has just set this visibility from dirt and lantern, so the test for a color has to
    // come after it to take effect.
    if (colorSprite) colorSprite->setVisible(colorValue() != BubbleColors::None);
}

engine::Color3B ColorBubbleKind11::coloriseTint(BubbleColors color) {
    static const engine::Color3B kTints[8] = {{230, 28, 22},  {253, 212, 15}, {22, 213, 47},  {6, 181, 255},
                                              {171, 70, 242}, {243, 78, 223}, {254, 144, 20}, {76, 241, 249}};
    const int n = toInt(color);
    // Color 1 reads kTints[0] and color 8 reads kTints[7]; the range check keeps other values from
    // indexing outside the table.
    return n >= 1 && n <= 8 ? kTints[n - 1] : engine::Color3B(255, 255, 255);
}

void ColorBubbleKind11::colorise() {
    refreshView();
    looks::standOn(viewTimeline.get(), 151);
    // Has to follow refreshView, which puts color 1 back to full opacity. The fade below waits
    // 0.25 s and lasts 1/12 s, so the color is fully in after about a third of a second.
    if (colorSprite) colorSprite->setOpacity(0);
    engine::Node* effect = BubbleContext::current().playEffect(viewRoot, "zoo/back_assignment.csb", engine::Vec2(), 20);
    if (engine::Node* tinted = looks::partByEntry(effect, 220)) tinted->setColor(coloriseTint(colorValue()));
    if (colorSprite)
        colorSprite->runAction(engine::Sequence::create(engine::DelayTime::create(0.25),
                                                         engine::FadeIn::create(1.0 / 12.0)));
}

// ---- type 22 -----------------------------------------------------------------------------------

bool ColorBubbleKind22::init() {
    if (!initWithLook(3000)) return false;
    type = BubbleKind::kTwitchingColorless;
    setColor(BubbleColors::None);
    viewTimeline = looks::runTimeline(viewRoot, 3000, 0, 0, false);
    blankLook = looks::partByEntry(viewRoot, 3005);
    // An idle twitch every so often, for as long as the bubble lives (the waiting node is its own).
    if (engine::Node* idle = engine::Node::create()) {
        addChild(idle);
        // Drawn once per bubble, 0 to 38 seconds in steps of 2, which spreads the twitches over
        // the board. A rand of 25 gives 5, so a wait of 10 s and a twitch about every 10.38 s,
        // counting the 23/60 s left for frames 5 to 28.
        const double wait = 2.0 * (std::rand() % 20);
        engine::Timeline* timeline = viewTimeline.get();
        idle->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::DelayTime::create(wait), engine::CallFunc::create([timeline] {
                if (timeline) timeline->gotoFrameAndPlay(5, 28, false);
            }),
            engine::DelayTime::create(23.0 / 60.0))));
    }
    return true;
}

void ColorBubbleKind22::refreshView() {
    ColorBubble::refreshView();
    const bool colored = colorValue() != BubbleColors::None;
    if (colorSprite) colorSprite->setVisible(colored);
    // The blank look and the color sprite are shown in turn, never both, so taking a color swaps
    // them in one refresh.
    if (blankLook) blankLook->setVisible(!colored);
}

void ColorBubbleKind22::colorise() {
    BubbleContext::current().playEffect(this, "zoo/back_feel.csb", engine::Vec2(), 40);
    refreshView();
}

// ---- type 20 -----------------------------------------------------------------------------------

bool WormBubble::init() {
    if (!initWithLook(3048)) return false;
    type = BubbleKind::kWorm;
    setColor(BubbleColors::None);
    hitsLeft = 3;
    viewTimeline = looks::runTimeline(viewRoot, 3048, 0, 0, false);
    worm = looks::createSkeleton("sus_young/sus_sick/Spin_Worm");
    if (worm) {
        worm->setPosition(engine::Vec2(0, -55));
        worm->setAnimation(0, "idle", true);
        viewRoot->addChild(worm);
    }
    return true;
}

void WormBubble::refreshView() {
    ColorBubble::refreshView();
    const bool colored = colorValue() != BubbleColors::None;
    if (colorSprite) colorSprite->setVisible(colored);
    if (worm) {
        worm->setVisible(!colored);
        // A negative x scale mirrors the worm. The scale is written on each refresh, so a change
        // of flipped shows at the next one.
        worm->setScale(flipped ? -1.16f : 1.16f, 1.16f);
    }
}

void WormBubble::takeHit(bool animate) {
    // Once it is an ordinary bubble, further hits are the ordinary bubble's business.
    if (type != BubbleKind::kWorm) return;
    // Tested before animate, so a worm with no hits left turns either way. From 3, three animated
    // hits bring the count to 0 and the fourth call turns it.
    if (hitsLeft < 1) {
        playSoundEffect("kvx_gat_good");
        BubbleContext::current().playEffect(this, "zoo/univ_relay.csb", engine::Vec2(), 60);
        BubbleColors next = BubbleContext::current().nextShooterColor();
        // With no color, refreshView would go on showing the worm on a bubble that is about to
        // become an ordinary one.
        if (next == BubbleColors::None) next = randomColor();
        setColor(next);
        refreshView();
        type = BubbleKind::kColor;
        return;
    }
    if (!animate) return;
    --hitsLeft;
    looks::playThen(worm, "active", "idle", true, 1.5f);
}

void WormBubble::playColorise() {
    refreshView();
    BubbleContext::current().playEffect(this, "zoo/univ_relay.csb", engine::Vec2(), 60);
    if (colorSprite) {
        // Set after refreshView, which may restore full opacity; the fade then starts from
        // nothing.
        colorSprite->setOpacity(0);
        colorSprite->runAction(engine::FadeIn::create(1.0 / 6.0));
    }
}

// ---- type 25 -----------------------------------------------------------------------------------

bool ColorShiftBubble::init() {
    if (!initWithLook(3006)) return false;
    type = BubbleKind::kColorShifter;
    setColor(BubbleColors::Red);
    viewTimeline = looks::runTimeline(viewRoot, 3006, 0, 0, false);
    effectPart = looks::partByEntry(viewRoot, 3011);
    return true;
}

void ColorShiftBubble::switchColor(BubbleColors color) {
    if (viewTimeline) viewTimeline->gotoFrameAndPlay(10, 40, false);
    setColor(color);
    refreshView();
    // The delayed refresh reads the stored color when it fires, so if the color has changed again
    // by then, it draws the newer one.
    runAfterDelay(effectPart ? effectPart : viewRoot, [this] { refreshView(); }, 1.0f / 3.0f);
}

}  // namespace game
