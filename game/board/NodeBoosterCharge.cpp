/*
 * Charges four color gauges, shows their state and turns a press on a full one into a booster. A
 * charge picks the gauge, is refused if the level does not use it or it is full, and otherwise
 * raises the stored value at once while particles and the bar catch up. When the bar arrives at
 * full, refreshView shows the full effect. A press then sends a particle to the shooter, and on
 * its arrival the booster is armed and the gauge set to zero. The stored value decides; bars and
 * effects only follow it.
 */
#include "game/board/NodeBoosterCharge.h"

#include <cstdlib>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/core/Sprite.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/layout/LayoutReader.h"
#include "engine/ui/LoadingBar.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/LayerBoosterBall.h"
#include "game/level/LevelDataStore.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

// These three tables are indexed by gauge number, so their order must match gaugeForColor: red,
// blue, green, yellow.
constexpr const char* kChargeParticles[NodeBoosterCharge::kGaugeCount] = {
    "advanced/vlk_sno_yourselves.plist", "advanced/vlk_get_call_level.plist", "advanced/vlk_cou_associated.plist",
    "advanced/vlk_tho_searching.plist"};
constexpr const char* kEmptyEffects[NodeBoosterCharge::kGaugeCount] = {
    "off/mech_build_in.csb", "off/mech_castle.csb", "off/mech_come.csb", "off/mech_creation.csb"};
constexpr const char* kReleaseParticles[NodeBoosterCharge::kGaugeCount] = {
    "advanced/vlk_bou_dead.plist", "advanced/vlk_fra_delicious.plist", "advanced/vlk_cas_windows.plist",
    "advanced/vlk_kna_semantics.plist"};
// The picture of the big charge's flight.
constexpr const char* kChargeSprite = "zoo/sad/fina_wear.png";
constexpr const char* kChargeArrivalEffect = "zoo/univ_control.csb";

// -15..14 on each axis.
engine::Vec2 jitter() {
    return {static_cast<float>(std::rand() % 30 - 15), static_cast<float>(std::rand() % 30 - 15)};
}
// From 0.5 to 2.4 in steps of 0.1: a remainder of 7 gives 1.2.
float particleScale() { return static_cast<float>(std::rand() % 20) * 0.1f + 0.5f; }

}  // namespace

// Callers test for the negative answer before they index the gauges.
int NodeBoosterCharge::gaugeForColor(BubbleColors color) {
    switch (color) {
        case BubbleColors::Red: return 0;
        case BubbleColors::Yellow: return 3;
        case BubbleColors::Green: return 2;
        case BubbleColors::Blue: return 1;
        default: return -1;
    }
}

// Gauges 1 and 3 share slot 2, so a slot cannot be turned back into a gauge.
int NodeBoosterCharge::ballSlotForGauge(int gauge) {
    static constexpr int kSlots[kGaugeCount] = {4, 2, 6, 2};
    return inRange(gauge) ? kSlots[gauge] : -1;
}

// Missing layout parts do not fail the call. A gauge without a node keeps null pointers, which the
// other methods check before use.
bool NodeBoosterCharge::init() {
    if (!Node::init()) return false;
    layout_ = engine::LayoutReader::createNode(layoutName(kLayoutEntry));
    if (layout_) {
        addChild(layout_);
        timeline_ = runLayoutTimeline(layout_, layoutName(kLayoutEntry), 0, 0, false);
        if (timeline_) timeline_->gotoFrameAndPause(0);
    }
    engine::Node* holder = layout_ ? childByEntry(layout_, kGaugeHolderEntry) : nullptr;
    const auto& fills = LevelDataStore::boosterFills;
    for (int i = 0; i < kGaugeCount; ++i) {
        Gauge& g = gauges_[static_cast<size_t>(i)];
        g.value = 0;
        // The child's name is the base name followed by the index, so gauge 2 ends in "2". Without
        // a holder no gauge gets a node.
        g.node = holder ? holder->getChildByName(layoutName(kGaugeEntry) + std::to_string(i)) : nullptr;
        if (!g.node) continue;
        g.button = childByEntryAs<engine::Widget>(g.node, kButtonEntry);
        if (g.button) {
            // The tag is how onButtonTouch learns which gauge was pressed.
            g.button->setTag(i);
            g.button->addTouchEventListener(
                [this](engine::Ref* sender, engine::TouchEventType type) { onButtonTouch(sender, type); });
        }
        g.bar = childByEntryAs<engine::LoadingBar>(g.node, kBarEntry);
        g.fullEffect = childByEntry(g.node, kFullEffectEntry);
        // Started once here; refreshView later only shows or hides it.
        if (g.fullEffect) runLayoutTimeline(g.fullEffect, layoutName(kFullEffectTimelineEntry), 0, 200, true);
        // Must come before the placing below, which reads this visibility.
        g.node->setVisible(fills[static_cast<size_t>(i)] > 0);
    }
    auto visible = [this](int i) { return gauges_[static_cast<size_t>(i)].node && gauges_[static_cast<size_t>(i)].node->isVisible(); };
    auto setY = [this](int i, float y) {
        if (engine::Node* n = gauges_[static_cast<size_t>(i)].node) n->setPositionY(y);
    };
    // Gauges 0 and 3 sit at the bottom. Gauge 2 stands above gauge 0 at 290, or drops to 170 when
    // gauge 0 is hidden. Gauge 1 drops to 170 only when gauge 3 is hidden and otherwise keeps the
    // height from the layout.
    setY(0, 170);
    setY(3, 170);
    setY(2, visible(0) ? 290.0f : 170.0f);
    if (!visible(3)) setY(1, 170);
    refreshView();
    return true;
}

bool NodeBoosterCharge::isEnabled(int gauge) const {
    return inRange(gauge) && LevelDataStore::boosterFills[static_cast<size_t>(gauge)] > 0;
}

// isEnabled comes first because it also checks the range, which keeps the index below within
// bounds.
bool NodeBoosterCharge::refuses(int gauge) const {
    return !isEnabled(gauge) || gauges_[static_cast<size_t>(gauge)].value >= kFull;
}

// Does not check the range itself, so callers pass a valid gauge. A gauge without a node answers
// the zero point.
engine::Vec2 NodeBoosterCharge::gaugePoint(int gauge) const {
    const engine::Node* n = gauges_[static_cast<size_t>(gauge)].node;
    return n ? local(n->getWorldPosition()) : engine::Vec2();
}

// Animates only; the caller changes the value. Because the caller raises it right after this call,
// crossed has to be worked out beforehand.
void NodeBoosterCharge::runBar(int gauge, float wait, float seconds, float to, bool crossed) {
    engine::LoadingBar* bar = gauges_[static_cast<size_t>(gauge)].bar;
    auto arrive = [this, crossed] {
        if (!crossed) return;
        playSoundEffect(kFullSound);
        refreshView();
    };
    // Without a bar this node waits the same total time, so the sound and the full effect still
    // come at the right moment.
    if (!bar) {
        runAction(engine::Sequence::create(engine::DelayTime::create(wait + seconds), engine::CallFunc::create(arrive)));
        return;
    }
    bar->runAction(engine::Sequence::create(engine::DelayTime::create(wait), engine::ProgressTo::create(seconds, to),
                                            engine::CallFunc::create(arrive)));
}

void NodeBoosterCharge::flyParticle(const char* plist, const engine::Vec2& from, const engine::Vec2& to, float seconds,
                                    float delay) {
    engine::ParticleSystem* particle = engine::ParticleSystem::create(plist);
    if (!particle) return;
    particle->setPosition(from + jitter());
    particle->setScale(particleScale());
    addChild(particle, 100);
    // A delayed particle stays hidden at its start until its turn, so a stream does not show as
    // one heap.
    if (delay > 0) {
        particle->setVisible(false);
        particle->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::Show::create(),
                                                     engine::MoveTo::create(seconds, to), engine::RemoveSelf::create()));
    } else {
        particle->runAction(engine::Sequence::create(engine::MoveTo::create(seconds, to), engine::RemoveSelf::create()));
    }
}

// Answers false when nothing was charged: a color without a gauge, an unused gauge or a full one.
bool NodeBoosterCharge::chargeGaugeByColor(BubbleColors color, const engine::Vec2& from, int amount) {
    const int g = gaugeForColor(color);
    if (g < 0 || refuses(g)) return false;
    Gauge& gauge = gauges_[static_cast<size_t>(g)];
    const engine::Vec2 start = local(from);
    const engine::Vec2 target = gaugePoint(g) + jitter();
    // One millisecond per unit of distance: 600 units take 0.6 s.
    const float t = start.distance(target) * 0.001f;
    if (amount == 30) {
        // Two flights along one curve: a spark, then the flash that plays on arrival.
        const engine::Vec2 back = start - (target - start) / 7.0f;
        // The first control point lies a seventh of the path behind the start, so the flight backs
        // off before it heads for the gauge. A start at x = 0 and a target at x = 700 put it at
        // -100.
        const engine::BezierConfig curve{back, curveControlPoint(start, target, 0.15f, 0.7f), target};
        if (engine::Sprite* spark = engine::Sprite::createWithSpriteFrameName(kChargeSprite)) {
            spark->setPosition(start);
            addChild(spark, 100);
            spark->runAction(engine::Sequence::create(engine::EaseCubicIn::create(engine::BezierTo::create(0.7, curve)),
                                                      engine::RemoveSelf::create()));
        }
        // An empty node that flies only to time the arrival. Being separate from the spark, it
        // plays the effect even when the sprite could not be created.
        engine::Node* carrier = engine::Node::create();
        carrier->setPosition(start);
        addChild(carrier, 100);
        carrier->runAction(engine::Sequence::create(
            engine::EaseCubicIn::create(engine::BezierTo::create(0.7, curve)), engine::CallFunc::create([this, g] {
                LayerBoardPlay::playLayoutEffect(this, kChargeArrivalEffect, gaugePoint(g), 29);
            }),
            engine::RemoveSelf::create()));
    } else {
        flyParticle(kChargeParticles[g], start, target, t, 0);
    }
    // From 80 a charge of 30 gives 110, which crosses. The value may stay above 100, since every
    // test for full uses "at least".
    const bool crossed = gauge.value < kFull && gauge.value + static_cast<float>(amount) >= kFull;
    runBar(g, t, 0.5f, gauge.value + static_cast<float>(amount), crossed);
    // Raised now, not on arrival, so a second charge during the flight builds on the right value.
    gauge.value += static_cast<float>(amount);
    return true;
}

bool NodeBoosterCharge::fillGaugeByColor(BubbleColors color, const engine::Vec2& from) {
    const int g = gaugeForColor(color);
    if (g < 0 || refuses(g)) return false;
    Gauge& gauge = gauges_[static_cast<size_t>(g)];
    // An earlier charge may still be moving the bar, so it is set to the stored value before the
    // new run.
    if (gauge.bar) gauge.bar->setPercent(gauge.value);
    const engine::Vec2 start = local(from);
    const engine::Vec2 target = gaugePoint(g);
    const float t = start.distance(target) * 0.001f;
    // The 50 particles leave 0.02 s apart, the last at 0.98 s. They arrive from t to t + 0.98
    // while the bar runs from t to t + 1, so it fills as the stream comes in.
    for (int i = 0; i < 50; ++i) flyParticle(kChargeParticles[g], start, target, t, static_cast<float>(i) * 0.02f);
    runBar(g, t, 1.0f, kFull, true);
    gauge.value = kFull;
    return true;
}

void NodeBoosterCharge::chargeFirstGaugeFrom(const engine::Vec2& from) {
    if (refuses(0)) return;
    Gauge& gauge = gauges_[0];
    const engine::Vec2 start = local(from);
    const engine::Vec2 target = gaugePoint(0);
    const float t = start.distance(target) * 0.001f;
    if (engine::ParticleSystem* particle = engine::ParticleSystem::create(kChargeParticles[0])) {
        particle->setPosition(start);
        addChild(particle, 100);
        particle->runAction(engine::Sequence::create(engine::MoveTo::create(t, target), engine::RemoveSelf::create()));
    }
    // The flight time serves as both the wait and the bar's run: at 400 units the bar moves from
    // 0.4 s to 0.8 s. Each call adds 5, so an empty gauge needs 20.
    runBar(0, t, t, gauge.value + 5, gauge.value + 5 >= kFull);
    gauge.value += 5;
}

// Adds 15 without any flight. An empty gauge is full after seven calls: six give 90, the seventh
// 105.
void NodeBoosterCharge::chargeThirdGauge() {
    if (refuses(2)) return;
    Gauge& gauge = gauges_[2];
    runBar(2, 0, 0.2f, gauge.value + 15, gauge.value + 15 >= kFull);
    gauge.value += 15;
}

void NodeBoosterCharge::clearThirdGauge() {
    Gauge& gauge = gauges_[2];
    // A full gauge keeps its charge, so an earned ball is not lost.
    if (gauge.value >= kFull) return;
    gauge.value = 0;
    if (gauge.bar)
        gauge.bar->runAction(engine::Sequence::create(engine::ProgressTo::create(0.2, 0),
                                                      engine::CallFunc::create([this] { refreshView(); })));
    else
        refreshView();
}

// Unlike clearThirdGauge this empties full gauges as well. Gauges already at zero are skipped and
// play no effect.
void NodeBoosterCharge::emptyAllGauges() {
    for (int i = 0; i < kGaugeCount; ++i) {
        Gauge& gauge = gauges_[static_cast<size_t>(i)];
        if (gauge.value <= 0) continue;
        gauge.value = 0;
        if (!gauge.bar) continue;
        LayerBoardPlay::playLayoutEffect(gauge.bar, kEmptyEffects[i], engine::Vec2(), 60);
        gauge.bar->runAction(engine::Sequence::create(engine::ProgressTo::create(0.33, 0),
                                                      engine::CallFunc::create([this] { refreshView(); })));
    }
    refreshView();
}

// Sets bars directly, without animation, and derives the full effect from the stored value, so the
// value must be changed before the call.
void NodeBoosterCharge::refreshView() {
    for (Gauge& gauge : gauges_) {
        if (gauge.bar) gauge.bar->setPercent(gauge.value);
        if (gauge.fullEffect) gauge.fullEffect->setVisible(gauge.value >= kFull);
    }
}

void NodeBoosterCharge::onButtonTouch(engine::Ref* sender, engine::TouchEventType type) {
    auto* widget = dynamic_cast<engine::Widget*>(sender);
    if (!widget) return;
    const int i = widget->getTag();
    if (!inRange(i)) return;
    Gauge& gauge = gauges_[static_cast<size_t>(i)];
    const LayerBoardPlay* board = LayerBoardPlay::instance;
    // A touch does nothing while the gauge is below full, while any booster is armed or while the
    // board blocks input.
    if (gauge.value < kFull || LayerBoosterBall::isAnyBoosterArmed() || (board && board->inputBlocked)) return;
    switch (type) {
        case engine::TouchEventType::Began:
            widget->setScale(0.9f);
            widget->setColor({180, 180, 180});
            return;
        case engine::TouchEventType::Canceled:
            widget->setScale(1.0f);
            widget->setColor(engine::Color3B::white());
            return;
        case engine::TouchEventType::Moved: return;
        case engine::TouchEventType::Ended: break;
    }
    widget->setScale(1.0f);
    widget->setColor(engine::Color3B::white());
    playSoundEffect(kReleaseSound);
    // Just below full, so that a second press while the ball travels is refused.
    gauge.value = kFull - 1;
    // The bar empties during the flight, while the stored value reaches zero only when arm runs.
    if (gauge.bar) gauge.bar->runAction(engine::ProgressTo::create(0.33, 0));
    const engine::Vec2 shooter = LayerBoardPlay::bottomBubblePoses.empty()
                                     ? LayerBoardPlay::kDefaultShooterPosition
                                     : LayerBoardPlay::bottomBubblePoses[0];
    // Looks the board up again on arrival, since it may be gone by then. The gauge is emptied
    // either way.
    auto arm = [this, i] {
        if (LayerBoardPlay* layer = LayerBoardPlay::instance) layer->useBooster(ballSlotForGauge(i));
        gauges_[static_cast<size_t>(i)].value = 0;
        refreshView();
    };
    engine::ParticleSystem* particle = engine::ParticleSystem::create(kReleaseParticles[i]);
    // Without a particle there is no arrival to wait for, so the booster is armed at once.
    if (!particle) {
        arm();
        return;
    }
    particle->setPosition(gaugePoint(i));
    addChild(particle, 100);
    // arm runs before the particle hides and removes itself; RemoveSelf stands last because it
    // takes away the node that runs this sequence.
    particle->runAction(engine::Sequence::create(engine::MoveTo::create(0.33, local(shooter)),
                                                 engine::CallFunc::create(arm), engine::Hide::create(),
                                                 engine::RemoveSelf::create()));
}

}  // namespace game
