/*
 * Sends a removed bubble's gem on a curved flight and settles the target count and score when it
 * lands, not when it is picked up. collect builds the node, chooses between the rescue look and
 * the plain one, and chains wait, trail, flight and landing into one action sequence. The landing
 * goes through MoverHooks::deferred, so arrive runs on whichever hooks are in place by then.
 */
#include "game/board/movers/GemCollection.h"

#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/layout/LayoutReader.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LayoutNames.h"
#include "game/board/BoardMath.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/RemovalEffects.h"
#include "game/board/ShotCycle.h"
#include "game/board/movers/MoverHooks.h"
#include "game/bubbles/ColorBubble.h"
#include "game/hud/ScoreProgressBar.h"
#include "game/level/LevelDataStore.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {
constexpr int kRescueGemEntry = 1607;
constexpr int kRescueGemPartEntry = 419;

engine::Vec2 leftControl(const engine::Vec2& from, const engine::Vec2& to, float along) {
    engine::Vec2 p = curveControlPointLeft(from, to, 0.3f, along);
    // A gem leaving the left edge never bends off screen.
    if (p.x < 10) p.x = 10;
    return p;
}
}  // namespace

// The counter is reached through the shot cycle and is skipped without one; the effect and the
// score do not depend on it.
void GemCollection::arrive(const engine::Vec2& end) {
    playSoundEffect("kvx_tal_flag");
    if (ShotCycle* cycle = ShotCycle::of(&layer_)) cycle->specials().addTargetCount(-1);
    effects::playAt(layer_, "zoo/univ_pumpkin.csb", 60, end);
    if (LevelDataStore::levelFormat() != LevelDataStore::kFormatKeyword) ScoreProgressBar::addScore(kGemScore);
}

bool GemCollection::collect(Bubble* b) {
    if (!b) return false;
    // The gem test first: most bubbles that leave carry none, and the cast is the dearer test.
    auto* bubble = b->hasGem() ? dynamic_cast<ColorBubble*>(b) : nullptr;
    // A gem on a bubble that is no ColorBubble counts as no gem; the tickets still fly.
    if (!bubble) {
        layer_.flyEventTicket(b);
        return false;
    }
    const engine::Vec2 at = b->getPosition();
    const bool rescue = LevelDataStore::isOddTenLevelBlock();
    const float scale = layer_.bubbleScale;
    // Drawn before the branch, ahead of the panda's own draw, so that one does not shift this
    // gem's flight time.
    const int r = LayerBoardPlay::nextRandom();
    engine::Node* gem = nullptr;
    engine::RefPtr<engine::Timeline> timeline;
    if (rescue) {
        // Remainders 30 to 99 pass, so the first sound plays about 70 times in 100.
        playSoundEffect(std::rand() % 100 > 29 ? "kvx_sof_process" : "kvx_tha_binary");
        if (auto* panda = engine::SkeletonNode::create("sus_young/sus_how/panda_save_1.skel",
                                                       "sus_young/sus_how/panda_save_1.atlas", 1.0f);
            panda && layer_.boardNode) {
            panda->setAnimation(0, "landAni", true);
            panda->setPosition(at);
            panda->setScale(scale);
            panda->setVisible(false);
            layer_.boardNode->addChild(panda, 11);
            const float x = at.x + static_cast<float>(nonNegativeModulo(LayerBoardPlay::nextRandom(), 300) - 150);
            // Jump height 0 makes this a straight move to y = -100, ending between 150 left and
            // 149 right of the gem. It takes longer from higher up: 1.95 s from y = 640.
            panda->runAction(engine::Sequence::create(engine::DelayTime::create(kRescueWait), engine::Show::create(),
                                                      engine::JumpTo::create(at.y / 1280.0 * 3.9, {x, -100.0f}, 0, 1),
                                                      engine::RemoveSelf::create()));
        }
        gem = engine::LayoutReader::createNode(layoutName(kRescueGemEntry));
        if (gem) timeline = runLayoutTimeline(gem, layoutName(kRescueGemEntry), 0, 50, false);
    } else {
        playSoundEffect("kvx_sof_process");
        gem = bubble->createGemNode();
        if (gem) {
            timeline = bubble->createGemTimeline();
            if (timeline) {
                gem->runAction(timeline.get());
                timeline->gotoFrameAndPlay(30, 61, false);
            }
        }
    }
    // An empty node takes the gem's place when none could be built, so the flight still ends in
    // arrive and the target count still goes down.
    if (!gem) gem = engine::Node::create();
    gem->setPosition(at);
    gem->setScale(scale);
    layer_.addChild(gem, 1);

    const engine::Vec2 end = layer_.screen().targetIconPosition();
    const engine::BezierConfig path{leftControl(at, end, 0.39f), leftControl(at, end, 0.61f), end};
    // This gives 40 to 59 sixtieths, or 0.67 to 0.98 s: r = 27 leaves 7, so 47 / 60, about 0.78 s.
    const double flight = (nonNegativeModulo(r, 20) + 40) / 60.0;
    LayerBoardPlay* layer = &layer_;
    // The trail follows the same path in the same time as the gem, then lingers 0.7 s before it
    // goes.
    auto release = engine::CallFunc::create([layer, gem, at, path, flight, rescue] {
        if (rescue) gem->removeChildByName(layoutName(kRescueGemPartEntry));
        LayerBoardPlay::playTrailEffect(layer, at,
                                        engine::Sequence::create(engine::BezierTo::create(flight, path),
                                                                 engine::MoveBy::create(0.7, {0, 1}),
                                                                 engine::RemoveSelf::create()));
    });
    auto fly = engine::Spawn::create(engine::BezierTo::create(flight, path), engine::ScaleTo::create(flight, 0.7f * scale));
    auto land = engine::CallFunc::create(MoverHooks::deferred(layer_, [end](MoverHooks& h) { h.gems.arrive(end); }));
    if (rescue) {
        gem->runAction(engine::Sequence::create(engine::DelayTime::create(kRescueWait), release, fly, land,
                                                engine::RemoveSelf::create()));
    } else {
        // The local timeline reference ends with this call, so the callback uses a raw pointer and
        // relies on the gem, which runs the timeline as its action.
        engine::Timeline* tl = timeline.get();
        gem->runAction(engine::Sequence::create(
            engine::ScaleTo::create(0.3, 1.5f * scale), engine::ScaleTo::create(0.43333334, scale),
            engine::CallFunc::create([tl] {
                if (tl) tl->gotoFrameAndPlay(0, tl->getEndFrame(), true);
            }),
            engine::DelayTime::create(0.3), release, fly, land, engine::RemoveSelf::create()));
    }
    layer_.flyEventTicket(b);
    return true;
}

}  // namespace game
