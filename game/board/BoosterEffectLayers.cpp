/*
 * Plays the visuals of the pre-level boosters on layers laid over the board: lightning with a
 * board shake, specials flying out, elves with a trail, and bubbles flying to the shooter. Each
 * init starts the layer's own opening, if it has one, and the caller then sends strikes or flights
 * to given points. Strikes and flying pictures remove themselves when done, but the first three
 * layers stay until their caller takes them off, while the extra-shots layer removes itself. That
 * last layer also changes the game, since every landing bubble adds a shot to the board.
 */
#include "game/board/BoosterEffectLayers.h"

#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/core/Sprite.h"
#include "engine/effects/MotionStreak.h"
#include "engine/layout/LayoutReader.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/CountText.h"
#include "game/base/LayoutNames.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/NodeBubbleBottomRing.h"
#include "game/bubbles/ColorBubble.h"
#include "game/ui/PanelSupport.h"

namespace game {

namespace {

// Full-screen effect layouts sit 80 higher on tall screens.
void liftOnTallScreen(engine::Node* layout) {
    if (layout && isTallScreen()) layout->setPositionY(layout->getPositionY() + 80.0f);
}

// The gameplay layer an effect layer was added to; null for a layer elsewhere.
LayerBoardPlay* boardOf(const engine::Node* layer) {
    // Looks at the direct parent alone, so an effect layer nested deeper finds no board and
    // neither shakes it nor adds shots.
    return layer ? dynamic_cast<LayerBoardPlay*>(layer->getParent()) : nullptr;
}

engine::Vec2 shooterPosition() {
    // The fallback covers calls made before the queue positions have been filled in.
    return LayerBoardPlay::bottomBubblePoses.empty() ? LayerBoardPlay::kDefaultShooterPosition
                                                     : LayerBoardPlay::bottomBubblePoses[0];
}

}  // namespace

// ---- lightning ---------------------------------------------------------------------------------

bool LayerLightningEffect::init() {
    if (!Layer::init()) return false;
    playSoundEffect("kvx_pla_compile");
    if (engine::Node* layout = engine::LayoutReader::createNode(layoutName(kLayoutEntry))) {
        addChild(layout);
        liftOnTallScreen(layout);
        timeline_ = runLayoutTimeline(layout, layoutName(kLayoutEntry), 0, 20, false);
    }
    return true;
}

// The position is used as it comes, in this layer's own space. Callers pass points of the gameplay
// layer, so this layer has to sit unmoved and unscaled at that layer's origin. If the strike
// layout can't be created, the sound and the shake still happen.
void LayerLightningEffect::strikeAt(const engine::Vec2& position) {
    if (engine::Node* strike = engine::LayoutReader::createNode(layoutName(kStrikeEntry))) {
        strike->setPosition(position);
        addChild(strike);
        runLayoutTimeline(strike, layoutName(kStrikeEntry), 0, 33, false);
        strike->runAction(
            engine::Sequence::create(engine::DelayTime::create(kStrikeSeconds), engine::RemoveSelf::create()));
    }
    playSoundEffect("kvx_unu_boston");
    shakeBoard();
}

void LayerLightningEffect::shakeBoard() {
    // The shaker lives on this layer, so it stops with it; the board node is looked up at each
    // round because the layer may have been taken off its board by then.
    engine::Node* shaker = engine::Node::create();
    addChild(shaker);
    auto boardNode = [this]() -> engine::Node* {
        LayerBoardPlay* board = boardOf(this);
        return board ? board->boardNode : nullptr;
    };
    // Each round waits one step and then starts a move of the same length, so one move ends about
    // when the next begins. One more step after the last round lets the final move finish before
    // the board is put back.
    std::vector<engine::FiniteTimeAction*> steps;
    for (int i = 0; i < kShakeRounds; ++i) {
        steps.push_back(engine::DelayTime::create(kShakeStep));
        steps.push_back(engine::CallFunc::create([boardNode] {
            engine::Node* board = boardNode();
            if (!board) return;
            // Ends the previous move, which may come from the shaker of an overlapping strike. It
            // also ends whatever else runs on the board node, so lasting actions don't belong
            // there.
            board->stopAllActions();
            // Each axis gets a whole number from -10 to 9. The offset is an absolute position
            // around the rest point (0, 0), so the rounds can't add up to a drift.
            const engine::Vec2 offset(static_cast<float>(std::rand() % 20 - 10),
                                      static_cast<float>(std::rand() % 20 - 10));
            board->runAction(engine::MoveTo::create(kShakeStep, offset));
        }));
    }
    steps.push_back(engine::DelayTime::create(kShakeStep));
    steps.push_back(engine::CallFunc::create([boardNode] {
        engine::Node* board = boardNode();
        if (!board) return;
        board->stopAllActions();
        board->setPosition(0, 0);
    }));
    steps.push_back(engine::RemoveSelf::create());
    shaker->runAction(engine::Sequence::createWithActions(steps));
}

// ---- pre-level specials -----------------------------------------------------------------------

void LayerPreLevelBoosterFly::sendSpecial(int k, const engine::Vec2& target) {
    static constexpr const char* kPictures[3] = {"delegation/tag/booster_item_104.png",
                                                 "delegation/tag/booster_item_107.png",
                                                 "delegation/tag/booster_item_108.png"};
    // Wraps any k into 0..2, negatives included: 4 gives 1, and -1 gives -1 + 3 = 2.
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(kPictures[(k % 3 + 3) % 3]);
    if (!picture) return;
    const engine::Vec2 from = convertToNodeSpace(shooterPosition());
    picture->setPosition(from);
    addChild(picture);
    const engine::BezierConfig curve{curveControlPoint(from, target, 0.15f, 0.3f),
                                     curveControlPoint(from, target, 0.15f, 0.7f), target};
    // The chain swaps in the real special a fixed 1 s after this call, so kFlightSeconds has to
    // agree with that for the picture to arrive on time.
    picture->runAction(engine::Sequence::create(engine::BezierTo::create(kFlightSeconds, curve),
                                                engine::RemoveSelf::create()));
}

// ---- elves --------------------------------------------------------------------------------------

bool LayerElvesEffect::init() {
    if (!Layer::init()) return false;
    if ((layout_ = engine::LayoutReader::createNode(layoutName(kLayoutEntry)))) {
        addChild(layout_);
        liftOnTallScreen(layout_);
        timeline_ = runLayoutTimeline(layout_, layoutName(kLayoutEntry), 0, 87, false);
    }
    // Runs on the layer itself, so the sound is dropped if the layer goes within the first second.
    runAction(engine::Sequence::create(engine::DelayTime::create(1.0),
                                       engine::CallFunc::create([] { playSoundEffect("kvx_reg_fair"); })));
    return true;
}

engine::Vec2 LayerElvesEffect::startPoint() const {
    // Looked up on every call, so a flight starts from where the marker is at that moment, even if
    // the timeline moves it.
    const engine::Node* start = layout_ ? childByEntry(layout_, kStartEntry) : nullptr;
    return start ? convertToNodeSpace(start->getWorldPosition()) : shooterPosition();
}

void LayerElvesEffect::playAt(const engine::Vec2& target) {
    const engine::Vec2 start = startPoint();
    // Picks the side the curve bends to, depending on whether the target lies right of the start;
    // a target straight above counts as left.
    const bool right = target.x > start.x;
    auto control = [&](float along) {
        return right ? curveControlPoint(start, target, 0.5f, along) : curveControlPointLeft(start, target, 0.5f, along);
    };
    // The trail and the elves share this path and the same flight time, which keeps them together;
    // change either for both.
    const engine::BezierConfig path{control(0.3f), control(0.7f), target};
    if (engine::MotionStreak* streak =
            engine::MotionStreak::create(0.7f, 5.0f, 30.0f, engine::Color3B::white(), "zoo/operator/taste/impo_crosstab.png")) {
        streak->setPosition(start);
        streak->setVisible(false);
        addChild(streak);
        streak->runAction(engine::Sequence::create(engine::Show::create(), engine::BezierTo::create(kFlightSeconds, path),
                                                   engine::RemoveSelf::create()));
    }
    engine::SkeletonNode* elves = engine::SkeletonNode::create(kSkeletonFile, kAtlasFile);
    if (!elves) return;
    elves->setPosition(start);
    elves->setScale(0.6f);
    elves->setAnimation(0, "animation", true);
    addChild(elves, 0, kSkeletonName);
    playSoundEffect("kvx_gen_skate");
    // The burst belongs to this layer: it ends with it, whoever removes the layer first.
    elves->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::BezierTo::create(kFlightSeconds, path), engine::ScaleTo::create(kFlightSeconds, 0.2f)),
        engine::CallFunc::create([this, target] {
            playSoundEffect("kvx_box_noisy");
            if (engine::Node* burst = LayerBoardPlay::playLayoutEffect(this, kBurstLayout, target, 30)) burst->setScale(1.5f);
        }),
        engine::RemoveSelf::create()));
}

// ---- extra shots --------------------------------------------------------------------------------

bool LayerExtraBubblesAward::init() {
    if (!Layer::init()) return false;
    playSoundEffect(kOpenSound);
    layout_ = engine::LayoutReader::createNode(layoutName(kLayoutEntry));
    if (layout_) {
        addChild(layout_);
        liftOnTallScreen(layout_);
        timeline_ = runLayoutTimeline(layout_, layoutName(kLayoutEntry), 0, 50, false);
        // Both panels start hidden because the count isn't known yet; playAddBubbles shows the one
        // that fits.
        for (const char* name : {"Node3", "Node5"})
            if (engine::Node* panel = layout_->getChildByName(name)) panel->setVisible(false);
    }
    return true;
}

void LayerExtraBubblesAward::playAddBubbles(int n) {
    if (n < 1) {
        runAction(engine::Sequence::create(engine::DelayTime::create(2.0 / 3.0), engine::RemoveSelf::create()));
        return;
    }
    // Up to 3 shots use the three-slot panel, more use the five-slot one. Larger counts reuse
    // slots: with n = 7 the bubbles take slots 0 to 4, then 0 and 1.
    slotCount_ = n < 4 ? 3 : 5;
    panel_ = layout_ ? layout_->getChildByName(slotCount_ == 3 ? "Node3" : "Node5") : nullptr;
    engine::Node* box = panel_ ? childByEntry(panel_, kPanelEntry) : nullptr;
    label_ = box ? childByEntryAs<engine::Text>(box, kLabelEntry) : nullptr;
    slots_ = box ? childByEntry(box, kSlotsEntry) : nullptr;
    if (panel_) panel_->setVisible(true);
    if (label_) {
        label_->setString(plusCountText(n));
        label_->setLocalZOrder(1);
    }
    // The chain calls this method before it adds the layer to the board. Converting the shooter's
    // position inside the delayed step means the layer has its place in the scene by then.
    runAction(engine::Sequence::create(engine::DelayTime::create(1.0 / 12.0), engine::CallFunc::create([this, n] {
        engine::Node* container = slots_ ? slots_ : this;
        engine::Vec2 target = container->convertToNodeSpace(shooterPosition());
        if (isTallScreen()) target.y -= 80.0f;
        for (int i = 0; i < n; ++i) {
            const int slot = i % slotCount_;
            ColorBubble* bubble = ColorBubble::create(static_cast<BubbleColors>(slot + 1));
            if (!bubble) continue;
            engine::Node* place =
                slots_ ? slots_->getChildByName(layoutName(kSlotEntry) + std::to_string(slot)) : nullptr;
            // Without a slot node the bubbles line up from x = 300 in steps of 30, so slot 2
            // stands at 360.
            bubble->setPosition(place ? place->getPosition() : engine::Vec2(300.0f + 30.0f * slot, 640.0f));
            if (place) bubble->setScale(place->getScale());
            container->addChild(bubble);
            playSoundEffect("kvx_tig_illinois");
            // Starts are 10/60 s apart and all flights last 1/3 s, so bubbles land in index order,
            // which arrive relies on. For n = 3 they land 1.17, 1.33 and 1.5 s after this step.
            bubble->runAction(engine::Sequence::create(
                engine::DelayTime::create((i * 10 + 50) / 60.0),
                engine::CallFunc::create([] { playSoundEffect("kvx_foo_procedure"); }),
                engine::MoveTo::create(1.0 / 3.0, target),
                engine::CallFunc::create([this, i, n] { arrive(i, n); }), engine::RemoveSelf::create()));
        }
    })));
}

void LayerExtraBubblesAward::arrive(int i, int n) {
    if (LayerBoardPlay* board = boardOf(this)) {
        // The count goes up before the queue is laid out, so that the layout can take the new shot
        // into account.
        if (board->shotsRing) board->shotsRing->addBubblesLeft(1, false);
        board->layoutShooterQueue();
    }
    if (label_) label_->setString(plusCountText(n - i - 1));
    // The highest index lands last, so it closes the panel. With n = 3 the label is given 2, 1 and
    // then 0.
    if (i == n - 1) finish();
}

void LayerExtraBubblesAward::finish() {
    if (label_) label_->setVisible(false);
    // Frames 60 to 100 take 2/3 s at 60 frames a second, the same time the layer waits before
    // removing itself.
    if (timeline_) timeline_->gotoFrameAndPlay(60, 100, false);
    playSoundEffect("kvx_reg_fair");
    runAction(engine::Sequence::create(engine::DelayTime::create(2.0 / 3.0), engine::RemoveSelf::create()));
}

}  // namespace game
