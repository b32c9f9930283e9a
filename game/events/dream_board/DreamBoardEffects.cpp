/*
 * Plays the dream board's die, money and pulse animations as action sequences on the nodes
 * themselves. The functions share no state; the caller links them through the arrived callback of
 * flyMoney(), which is the place to start what follows the landing.
 */
#include "game/events/dream_board/DreamBoardEffects.h"

#include <utility>

#include "engine/actions/ActionFade.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionMove.h"
#include "engine/actions/ActionTransform.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/Text.h"
#include "game/economy/ItemInventory.h"

namespace game::dream_board_effects {

namespace {

constexpr float kDieFadeOutSeconds = 0.8f;
constexpr float kMoneyRise = 100.0f;
constexpr float kMoneyStartScale = 0.05f;
constexpr float kMoneyScale = 0.6f;
constexpr float kCurveLift = 150.0f;
constexpr float kPulseScale = 1.06f;
constexpr float kPulseSeconds = 0.1f;
constexpr int kFlightZOrder = 40;

}  // namespace

// Can be called again on a die still showing: the old sequence is stopped and the opacity
// restored, since a fade may have lowered it. With delay 0.5 and seconds 2 the die appears at 0.5,
// starts fading at 2.5 and is hidden at 3.3.
void showDie(engine::SkeletonNode* die, int face, float seconds, float delay) {
    if (!die) return;
    die->stopAllActions();
    die->setVisible(false);
    die->setOpacity(255);
    die->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::CallFunc::create([die, face] { die->setAnimation(0, "dice_throw" + std::to_string(face), false); }),
        engine::Show::create(), engine::DelayTime::create(seconds), engine::FadeOut::create(kDieFadeOutSeconds),
        engine::Hide::create()));
}

void flyMoney(engine::Node* parent, GameItem icon, int amount, const engine::Vec2& from, const engine::Vec2& to,
              float delay, std::function<void()> arrived) {
    engine::Node* money = parent ? ItemInventory::createItemIcon(icon, amount, 0, false) : nullptr;
    if (!money) {
        // Without a parent or an icon the callback runs at once, ignoring the delay, so whatever
        // waits for the money still goes on.
        if (arrived) arrived();
        return;
    }
    if (auto* label = dynamic_cast<engine::Text*>(money->getChildByName("Text")))
        label->setString("+" + std::to_string(amount));
    money->setName(kMoneyFlightName);
    money->setPosition(from);
    money->setScale(kMoneyStartScale);
    money->setVisible(false);
    parent->addChild(money, kFlightZOrder);
    const engine::Vec2 top = from + engine::Vec2(0, kMoneyRise);
    // The two control points lie above the start and above the target. From (0, 0) to (300, 500)
    // the money rises to (0, 100), then curves by (0, 250) and (300, 600) down to (300, 500).
    engine::BezierConfig curve{top + engine::Vec2(0, kCurveLift), to + engine::Vec2(0, kMoneyRise), to};
    money->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::Show::create(),
        engine::Spawn::create(engine::MoveTo::create(kMoneyRiseSeconds, top),
                              engine::ScaleTo::create(kMoneyRiseSeconds, kMoneyScale)),
        engine::BezierTo::create(kMoneyFlightSeconds, curve),
        engine::CallFunc::create([arrived = std::move(arrived)] {
            if (arrived) arrived();
        }),
        engine::RemoveSelf::create()));
}

void pulse(engine::Node* node) {
    if (!node) return;
    // The scale is reset first so that a pulse cut into by another does not start from a
    // half-grown size. The node ends at scale 1, so this suits only nodes whose normal scale is 1.
    node->setScale(1.0f);
    node->runAction(engine::Sequence::create(engine::ScaleTo::create(kPulseSeconds, kPulseScale),
                                             engine::ScaleTo::create(kPulseSeconds, 1.0f)));
}

}  // namespace game::dream_board_effects
