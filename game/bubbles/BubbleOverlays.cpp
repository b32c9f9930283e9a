// The look of the base bubble: z-order, the overlay nodes that follow the state, and the
// removal-mark highlight. Each overlay node is created once while its condition holds and
// removed when it stops holding; some removals leave an effect behind.
#include "game/bubbles/Bubble.h"

#include <cstdlib>
#include <cstring>

#include "engine/actions/Actions.h"
#include "engine/layout/LayoutReader.h"
#include "game/base/CommonHelpers.h"
#include "game/base/CountText.h"
#include "game/base/LayoutNames.h"
#include "game/bubbles/BubbleContext.h"
#include "game/bubbles/BubbleLooks.h"

namespace game {

namespace {

// Order inside viewRoot: shell, ice, dirt and chain at 1, the mark highlight at 2, and rope,
// shift, arrow, cover, helmet and net at 3. The highlight therefore covers the first group and
// stays behind the second.
constexpr int kZOverlayLow = 1;
constexpr int kZOverlayHigh = 3;
constexpr int kZHighlight = 2;
// Top-root creatures sit this high on the bubble itself when there is no board layer.
constexpr int kZOwnTopCreatures = 20;

// Falls back to an empty node when the layout is missing, so the overlay's member is still filled
// and the refresh steps do not try to load it again on each redraw.
engine::Node* addOverlay(engine::Node* viewRoot, int entry, int z, const std::string& name) {
    engine::Node* node = looks::loadLayoutOrEmpty(entry);
    if (!node) return nullptr;
    node->setPosition(engine::Vec2());
    viewRoot->addChild(node, z, name);
    return node;
}

// A removal effect: the layout of `entry` plays frames 0..lastFrame once in `viewRoot` and goes
// after `seconds`.
void playRemoval(engine::Node* viewRoot, int entry, int lastFrame, float seconds) {
    // An effect has nothing to show without its layout, so here a missing one is skipped rather
    // than replaced by an empty node.
    engine::Node* node = looks::loadLayout(entry);
    if (!node) return;
    viewRoot->addChild(node);
    looks::runTimeline(node, entry, 0, lastFrame, false);
    // The lifetime is given apart from the frame range, and the two must agree: callers pass 60
    // frames with 1.0 s and 35 frames with 0.5833333 s, both 60 frames a second. A shorter time
    // would cut the effect off.
    node->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::RemoveSelf::create()));
}

// Clears the caller's member too, because the refresh steps read a null member as "not shown" and
// will build the overlay anew. The parent is tested since the node may already have been detached
// elsewhere.
void removeNode(engine::RefPtr<engine::Node>& node) {
    if (node && node->getParent()) node->removeFromParent();
    node.reset();
}

}  // namespace

bool Bubble::hasAnyTop() const {
    // The flags read as a few words: the test runs for every bubble that drops or is redrawn.
    static_assert(kBubbleTopKindCount == 23);
    // The reads cover 8 + 8 + 4 + 2 bytes and the last flag is taken alone, 23 in total; flag 17,
    // for example, lands in `high`. A new kind changes the count, trips the assertion, and needs
    // these reads extended. Copying with memcpy avoids alignment and aliasing trouble.
    uint64_t low, middle;
    uint32_t high;
    uint16_t top;
    std::memcpy(&low, topFlags.data(), 8);
    std::memcpy(&middle, topFlags.data() + 8, 8);
    std::memcpy(&high, topFlags.data() + 16, 4);
    std::memcpy(&top, topFlags.data() + 20, 2);
    return (low | middle | high | top | topFlags[22]) != 0;
}

// Decides whether refreshView may take its short path, so a new overlay has to add both its state
// and its node here, or its step can be skipped.
bool Bubble::mayShowOverlays() const {
    if (hasAnyTop()) return true;
    // Tested all at once, not one branch each: for the bubbles asked about, all are clear.
    const bool state = hasDirt | chained | (ropeStage > 0) | (shiftDirection >= 0) | (arrowAngle >= 0) | minusTwo |
                       plusTwo | (plusMinusValue != 0) | (vineChainValue != -1);
    // Held nodes count even when the state is clear, because the removal is still to be done: when
    // ropeStage drops to 0 while ropeNode is set, refreshRope must run to take the node away and
    // play its effect.
    return state || anyHeld(shellNode, beeCellNode, beeCellsNode, iceNode, dirtNode, chainNode, ropeNode, shiftNode,
                            arrowNode, helmetSkeleton, netNode, minusTwoNode, plusTwoNode, plusMinusNode,
                            plusMinusTimeline, vineChainNode, goldenBeetlesSkeleton, alienSkeleton, flySkeleton,
                            snowMonsterSkeleton, octopusSkeleton);
}

void Bubble::refreshView() {
    if (!viewRoot) lookNeeded();
    if (!keepZOrder) applyZOrder();
    // Without any overlay state or node every overlay step but the cover's changes nothing.
    if (!mayShowOverlays()) {
        // The cover's node and coverState are not among the things tested above, so its step runs
        // on this path too, to drop a leftover node and reset the state.
        if (viewRoot) refreshCover();
        refreshMarkOverlay();
        return;
    }
    if (viewRoot) {
        refreshShell();
        refreshBeeCells();
        refreshIce();
        refreshDirt();
        refreshChain();
        refreshRope();
        refreshShift();
        refreshArrow();
        refreshCover();
        refreshHelmet();
        refreshNet();
        // Both of these sit at z 0, under the other overlays, and are built once because the
        // member is tested first.
        if (minusTwo && !minusTwoNode) minusTwoNode = addOverlay(viewRoot, 2922, 0, "TopMinus2");
        if (plusTwo && !plusTwoNode) plusTwoNode = addOverlay(viewRoot, 2923, 0, "TopPlus2");
        refreshPlusMinus();
        refreshVineChain();
        refreshGoldenBeetles();
        refreshAlien();
    }
    // Outside the viewRoot test, since these creatures hang on nodeTopRoot or on the bubble itself
    // and not in viewRoot.
    refreshTopCreatures();
    refreshMarkOverlay();
}

// The first matching case wins, so the order of the tests is the priority. A netted bubble with an
// arrow gets 5, not 7, and a wall with a rope gets 3, not 2. Moving a test changes how bubbles
// overlap.
void Bubble::applyZOrder() {
    int z;
    if (hasTop(BubbleTopKind::Net)) z = 5;
    // An arrow at 0 degrees is an arrow too (-1 means none).
    else if (arrowAngle >= 0) z = 7;
    else if (type == BubbleKind::kCloud || type == BubbleKind::kVillain || type == BubbleKind::kBee) z = 8;
    else if (type == BubbleKind::kGear || type == BubbleKind::kRotator || type == BubbleKind::kMirrorBoss ||
             type == BubbleKind::kRingRotator || type == BubbleKind::kManEater)
        z = 7;
    else if (ropeStage > 0 || coverState > 0 || hasLantern) z = 3;
    else if (type == BubbleKind::kFireBall || type == BubbleKind::kWaterBall || type == BubbleKind::kGreenBall ||
             type == BubbleKind::kBottle)
        z = 4;
    else if (type == BubbleKind::kVolcano) z = 5;
    else if (type == BubbleKind::kBlackHole) z = 8;
    else if (type == BubbleKind::kWorm || type == BubbleKind::kWall || type == BubbleKind::kCannon ||
             type == BubbleKind::kCountdownLock || type == BubbleKind::kCrack || type == BubbleKind::kSkull)
        z = 2;
    else if (vineChainValue > 0) z = 7;
    else if (shiftDirection == 1) z = 2;
    else if (dimState == 2) z = -1;
    else if (dimState == 1) z = 2;
    else z = markDistance >= 0 ? 1 : 0;
    // With no special state or kind, a marked bubble (markDistance 0 or more) gets 1 and so draws
    // over its unmarked neighbours at 0.
    setLocalZOrder(z);
}

// The held node serves as memory of the last state: flag set and no node means put it up, flag
// clear and a node means the shell has just gone. That way the removal effect plays once, not on
// each redraw.
void Bubble::refreshShell() {
    if (hasTop(BubbleTopKind::Shell)) {
        if (!shellNode) shellNode = addOverlay(viewRoot, 2898, kZOverlayLow, layoutName(1615));
    } else if (shellNode) {
        removeNode(shellNode);
        playRemoval(viewRoot, 2899, 35, 0.5833333f);
    }
}

// Both overlays are added under the same child name, so they are told apart by their members and
// must not be looked up by name.
void Bubble::refreshBeeCells() {
    if (hasTop(BubbleTopKind::BeeCell)) {
        if (!beeCellNode) beeCellNode = addOverlay(viewRoot, 2901, kZOverlayLow, "BubbleTopBeeCell");
    } else if (beeCellNode) {
        removeNode(beeCellNode);
    }
    if (hasTop(BubbleTopKind::BeeCells)) {
        if (!beeCellsNode) beeCellsNode = addOverlay(viewRoot, 2902, kZOverlayLow, "BubbleTopBeeCell");
    } else if (beeCellsNode) {
        removeNode(beeCellsNode);
    }
}

void Bubble::refreshIce() {
    if (hasTop(BubbleTopKind::Ice)) {
        if (!iceNode) iceNode = addOverlay(viewRoot, 2903, kZOverlayLow, "TopIce");
    } else if (iceNode) {
        removeNode(iceNode);
        playSoundEffect("kvx_nea_roundtrip");
        playRemoval(viewRoot, 2904, 60, 1.0f);
    }
}

void Bubble::refreshDirt() {
    if (hasDirt) {
        if (!dirtNode) dirtNode = addOverlay(viewRoot, 2906, kZOverlayLow, "TopDirt");
    } else if (dirtNode) {
        removeNode(dirtNode);
        playSoundEffect("kvx_emp_business");
        // Played inside viewRoot at its origin, so the effect moves with the bubble.
        BubbleContext::current().playEffect(viewRoot, "zoo/univ_import.csb", engine::Vec2(), 60);
    }
}

void Bubble::refreshChain() {
    if (chained) {
        if (!chainNode) chainNode = addOverlay(viewRoot, 2907, kZOverlayLow, "TopChain");
    } else if (chainNode) {
        removeNode(chainNode);
        playRemoval(viewRoot, 2908, 60, 1.0f);
    }
}

void Bubble::refreshRope() {
    if (ropeStage > 0) {
        if (!ropeNode) ropeNode = addOverlay(viewRoot, 2910, kZOverlayHigh, "TopRope");
        // Set on each refresh, not only on creation, so a rope going from stage 2 to 1 swaps its
        // two parts on the node already shown.
        if (engine::Node* tied = looks::partByEntry(ropeNode.get(), 2912)) tied->setVisible(ropeStage == 2);
        if (engine::Node* loose = looks::partByEntry(ropeNode.get(), 2911)) loose->setVisible(ropeStage != 2);
    } else if (ropeNode) {
        removeNode(ropeNode);
        // Played in the bubble's parent, hence at the bubble's own position there, and so not tied
        // to the bubble's nodes.
        BubbleContext::current().playEffect(getParent(), "zoo/univ_teapot.csb", getPosition(), 60);
    }
}

void Bubble::refreshShift() {
    if (shiftDirection >= 0) {
        if (!shiftNode) {
            shiftNode = addOverlay(viewRoot, 2915, kZOverlayHigh, layoutName(1599));
            // Started only together with the node; restarting it on each refresh would throw the
            // loop back to frame 0.
            shiftTimeline = looks::runTimeline(shiftNode.get(), 2915, 0, 120, true);
        }
    } else if (shiftNode) {
        removeNode(shiftNode);
        // The timeline belongs to the node just removed, so its reference goes at the same time.
        shiftTimeline.reset();
    }
}

void Bubble::refreshArrow() {
    if (arrowAngle >= 0) {
        if (!arrowNode) arrowNode = addOverlay(viewRoot, 2917, kZOverlayHigh, layoutName(2888));
        // A turn in progress (rotateArrow) ends on the same angle; do not cut it short.
        if (arrowNode->getNumberOfRunningActions() == 0) arrowNode->setRotation(static_cast<float>(arrowAngle));
    } else if (arrowNode) {
        removeNode(arrowNode);
    }
}

// Returns the node only while it is still a child of viewRoot. If it was removed or moved
// elsewhere, the stale reference is dropped and the caller sees null, as if it had never been put
// up.
engine::Node* Bubble::shownChild(engine::RefPtr<engine::Node>& held) const {
    if (held && held->getParent() != viewRoot) held.reset();
    return held.get();
}

void Bubble::refreshCover() {
    // Only this step gives a child the cover's name; the node it put up is kept, so that the
    // bubbles without a cover (nearly all) need no search for one.
    static const std::string name = layoutName(2886);
    if (hasTop(BubbleTopKind::Cover)) {
        if (!shownChild(coverNode_)) {
            engine::SkeletonNode* cover = looks::createSkeleton("sus_young/sus_public/Spine_Ball_panda");
            // coverNode_ stays null on failure, so the next refresh tries again.
            if (!cover) return;
            viewRoot->addChild(cover, kZOverlayHigh, name);
            coverNode_ = cover;
            // The state is read only when the cover is created: 1 plays "idle02" once, any other
            // value loops "idle01". A later change of coverState does not alter the animation
            // here.
            if (coverState == 1) cover->setAnimation(0, "idle02", false);
            else cover->setAnimation(0, "idle01", true);
        }
    } else {
        // Without the cover flag the state is always -1, which also keeps applyZOrder from
        // treating the bubble as covered on later refreshes.
        if (coverState != -1) coverState = -1;
        if (engine::Node* cover = shownChild(coverNode_)) viewRoot->removeChild(cover);
        coverNode_.reset();
    }
}

void Bubble::refreshHelmet() {
    if (hasTop(BubbleTopKind::Helmet)) {
        if (!helmetSkeleton) {
            helmetSkeleton = looks::createSkeleton("sus_young/sus_sell/casque");
            if (!helmetSkeleton) return;
            viewRoot->addChild(helmetSkeleton.get(), kZOverlayHigh, "TopHelmet");
            helmetSkeleton->setAnimation(0, "close", false);
            // A fresh helmet starts at state 0 along with its "close" animation, whatever state an
            // earlier helmet left behind.
            helmetState = 0;
        }
    } else if (helmetSkeleton) {
        if (helmetSkeleton->getParent()) helmetSkeleton->removeFromParent();
        helmetSkeleton.reset();
    }
}

void Bubble::refreshNet() {
    if (hasTop(BubbleTopKind::Net)) {
        if (!netNode) netNode = addOverlay(viewRoot, 2920, kZOverlayHigh, "TopNet");
        return;
    }
    if (!netNode) return;
    // The held node goes first; what falls is a separate copy, so the bubble can change or
    // disappear while the net is still in the air.
    removeNode(netNode);
    playSoundEffect("kvx_pat_menu");
    engine::Node* parent = getParent();
    if (!parent) return;
    engine::Node* copy = looks::loadLayout(2920);
    if (!copy) return;
    // The copy hangs beside the bubble and no longer inherits its scale or position, so both are
    // copied over.
    copy->setScale(getScaleX(), getScaleY());
    copy->setPosition(getPosition());
    parent->addChild(copy, 5);
    const float x = getPositionX();
    // A draw of 0..299 less 150 lands the net between 150 to the left and 149 to the right of the
    // bubble.
    const int r1 = std::rand() % 300;
    // The jump is higher for bubbles further up: at y = 600 the height is 150..249 plus 120, that
    // is 270..369.
    const float height = static_cast<float>(std::rand() % 100 + 150 + static_cast<int>(getPositionY()) / 5);
    // Six steps of 0.05 s, giving 0.8 to 1.05 s, so nets removed together do not fall in step.
    const double duration = (std::rand() % 6) * 0.05 + 0.8;
    // The end point at y = -100 is fixed in the parent's coordinates; the copy removes itself on
    // arrival, so nothing needs to hold it.
    copy->runAction(engine::Sequence::create(
        engine::JumpTo::create(duration, engine::Vec2(x + static_cast<float>(r1) - 150.0f, -100.0f), height, 1),
        engine::RemoveSelf::create()));
}

void Bubble::refreshPlusMinus() {
    if (plusMinusValue == 0) {
        // Runs on a null node too, which removeNode accepts, so zero needs no test for whether
        // anything was shown.
        removeNode(plusMinusNode);
        plusMinusTimeline.reset();
        return;
    }
    if (!plusMinusNode) {
        plusMinusNode = addOverlay(viewRoot, 2924, 0, "TopPlusMinusChange");
        plusMinusTimeline = looks::runTimeline(plusMinusNode.get(), 2924, 0, 0, false);
    }
    // Both texts are written on each refresh, whichever of them the frame chosen below shows.
    looks::setText(looks::partByEntry(plusMinusNode.get(), 2926), plusCountText(plusMinusValue));
    looks::setText(looks::partByEntry(plusMinusNode.get(), 2927), std::to_string(plusMinusValue));
    // The sign picks the frame: 3 stands on frame 0, -2 on frame 20. Zero never gets here.
    looks::standOn(plusMinusTimeline.get(), plusMinusValue >= 1 ? 0 : 20);
}

void Bubble::refreshVineChain() {
    // Only -1 means no vine chain; any other value keeps the overlay, including those that show no
    // piece.
    if (vineChainValue == -1) {
        removeNode(vineChainNode);
        return;
    }
    if (!vineChainNode) vineChainNode = addOverlay(viewRoot, 2928, kZOverlayLow, "TopVineChain");
    engine::Node* end = looks::partByEntry(vineChainNode.get(), 2834);
    engine::Node* straight = looks::partByEntry(vineChainNode.get(), 2930);
    engine::Node* bent = looks::partByEntry(vineChainNode.get(), 2931);
    // All pieces are hidden first, so that a change of value never leaves the previous piece
    // visible beside the new one.
    for (engine::Node* piece : {end, straight, bent})
        if (piece) piece->setVisible(false);
    static const float kRotations[6] = {0, 180, 120, 60, 300, 240};
    const int v = vineChainValue;
    if (v == 210) {
        vineChainNode->setRotation(0);
        if (end) end->setVisible(true);
    } else if (v >= 211 && v <= 222) {
        // Values from 211 on come in pairs that share a rotation, the first of a pair straight and
        // the second bent. 215 gives k = 2, 120 degrees, straight; 216 gives the same angle, bent;
        // 222 gives k = 5, 240 degrees, bent.
        const int k = (v - 211) / 2;
        vineChainNode->setRotation(kRotations[k]);
        engine::Node* piece = (v - 211) % 2 == 0 ? straight : bent;
        if (piece) piece->setVisible(true);
    } else {
        // Any other value leaves the three pieces hidden.
        vineChainNode->setRotation(120);
    }
}

engine::SkeletonNode* Bubble::addTopRootSkeleton(const char* stem, const char* animation) {
    engine::SkeletonNode* skeleton = looks::createSkeleton(stem);
    if (!skeleton) return nullptr;
    followTopCreatures();
    skeleton->setAnimation(0, animation, true);
    // In the shared top layer the skeleton does not inherit the bubble's scale, so it is copied;
    // as a child of the bubble it inherits it, and copying would apply it twice.
    if (nodeTopRoot) {
        skeleton->setScale(getScaleX(), getScaleY());
        nodeTopRoot->addChild(skeleton);
    } else {
        addChild(skeleton, kZOwnTopCreatures);
    }
    // Placed only after it has a parent, since the two parents differ in their coordinates.
    placeTopRootSkeleton(skeleton);
    return skeleton;
}

void Bubble::dropTopRootSkeleton(engine::RefPtr<engine::SkeletonNode>& skeleton) {
    if (skeleton && skeleton->getParent()) skeleton->removeFromParent();
    skeleton.reset();
}

void Bubble::refreshTopCreatures() {
    struct Creature {
        BubbleTopKind kind;
        engine::RefPtr<engine::SkeletonNode>* skeleton;
        const char* stem;
        const char* animation;
    };
    // Each row points to this bubble's own member, so the loop can fill or clear it in place; for
    // that reason the table is built per call and cannot be static.
    const Creature creatures[] = {
        {BubbleTopKind::Fly, &flySkeleton, "sus_young/sus_everything/TopFly", "idle"},
        {BubbleTopKind::SnowMonster, &snowMonsterSkeleton, "sus_young/sus_email/SnowMonster", "snow_monster"},
        {BubbleTopKind::Octopus, &octopusSkeleton, "sus_young/sus_email/octopus", "octopus"},
    };
    for (const Creature& c : creatures) {
        if (hasTop(c.kind)) {
            // A failed load leaves the member null, so it is tried again on the next refresh.
            if (!*c.skeleton) *c.skeleton = addTopRootSkeleton(c.stem, c.animation);
        } else if (*c.skeleton) {
            dropTopRootSkeleton(*c.skeleton);
        }
    }
}

void Bubble::refreshGoldenBeetles() {
    if (hasTop(BubbleTopKind::GoldenBeetles)) {
        // Already shown, so its idle loop is left to run undisturbed.
        if (goldenBeetlesSkeleton) return;
        goldenBeetlesSkeleton = looks::createSkeleton("sus_young/sus_get/golden_beetles");
        if (!goldenBeetlesSkeleton) return;
        goldenBeetlesSkeleton->setAnimation(0, "idle", true);
        viewRoot->addChild(goldenBeetlesSkeleton.get(), kZOverlayHigh);
    } else if (goldenBeetlesSkeleton) {
        if (goldenBeetlesSkeleton->getParent()) goldenBeetlesSkeleton->removeFromParent();
        goldenBeetlesSkeleton.reset();
    }
}

void Bubble::refreshAlien() {
    if (!hasTop(BubbleTopKind::AlienMonster)) {
        if (alienSkeleton && alienSkeleton->getParent()) alienSkeleton->removeFromParent();
        alienSkeleton.reset();
        return;
    }
    if (!alienSkeleton) {
        alienSkeleton = looks::createSkeleton("sus_young/sus_maintain/alien_monster");
        if (!alienSkeleton) return;
        // One of 0.95, 1.0 or 1.05, drawn once per creature so that neighbours drift apart.
        alienSkeleton->setTimeScale(static_cast<float>(std::rand() % 3) * 0.05f + 0.95f);
        viewRoot->addChild(alienSkeleton.get(), kZOverlayHigh);
    }
    // Asked on every refresh, but loopAnimation leaves a matching loop running, so only a change
    // of alienCount between 0 and 1 or more switches the animation.
    looks::loopAnimation(alienSkeleton.get(), alienCount >= 1 ? "idle1" : "idle2");
}

void Bubble::refreshMarkOverlay() {
    // Counts every call, including those that return early for want of a viewRoot.
    ++markOverlayRefreshes;
    if (!viewRoot) return;
    // Redrawn on every aim move: the name is made once, and as only this step gives a child
    // that name, the highlight it put up is kept rather than searched for.
    static const std::string name = layoutName(1752);
    engine::Node* highlight = shownChild(highlightNode_);
    // Distance 0 is a mark as well; a bubble can also be marked with a kind that asks for no
    // highlight.
    const bool marked = markDistance >= 0 && markKind != kMarkWithoutHighlight;
    if (!marked) {
        if (!highlight) return;
        // Kept only while nothing but its timeline has changed it (some kinds hide it): the
        // timeline sets every value it plays again when it restarts.
        if (highlight->isVisible()) {
            spareHighlight = highlight;
            // The entry is kept with the node because a spare can only stand in for a highlight of
            // the same layout.
            spareHighlightEntry = highlightEntry;
        }
        // `highlight` is a bare pointer kept alive by highlightNode_, so that reference is
        // released only after the node has left its parent.
        highlight->removeFromParent();
        highlightNode_.reset();
        return;
    }
    // A highlight, once shown, stays until the mark is cleared (even when the blue ball is
    // disarmed in between).
    if (highlight) return;
    const bool blueBall = BubbleContext::current().isBlueBallArmed();
    // An armed blue ball takes precedence over the mark's kind.
    const int entry = blueBall ? 2890 : (markKind == kMarkOwnHighlight ? 2893 : 2896);
    engine::Node* node = nullptr;
    // The spare is reused only if its layout matches and nobody else has adopted it; a node cannot
    // be added to a second parent.
    if (spareHighlight && spareHighlightEntry == entry && !spareHighlight->getParent()) {
        node = spareHighlight.get();
        node->setPosition(engine::Vec2());
        viewRoot->addChild(node, kZHighlight, name);
        spareHighlight.reset();  // the parent holds it now
    } else {
        node = addOverlay(viewRoot, entry, kZHighlight, name);
    }
    highlightNode_ = node;
    // Remembered for the time the mark is cleared: the blue ball may be disarmed by then, and the
    // entry could no longer be worked out from the current state.
    highlightEntry = entry;
    // Run anew for spares as well as fresh nodes, which puts a reused highlight back to frame 0.
    // The blue ball's loop is 0..115, the other two are 0..90.
    looks::runTimeline(node, entry, 0, blueBall ? 115 : 90, true);
}

}  // namespace game
