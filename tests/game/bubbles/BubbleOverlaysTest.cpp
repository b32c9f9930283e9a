// The look the base class builds from the state: overlays created and removed with their
// state, their removal effects, the arrow, covers, counters, the mark highlight, and the
// creatures that live on the board's top layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Sprite.h"
#include "engine/layout/LayoutNodeInfo.h"
#include "game/base/LayoutNames.h"
#include "game/bubbles/BossBubbles.h"
#include "game/bubbles/BubbleCatalogue.h"
#include "game/bubbles/BubbleLooks.h"
#include "game/bubbles/ColorBubble.h"
#include "game/bubbles/CrackBubble.h"
#include "game/bubbles/GearBubble.h"
#include "game/bubbles/PlainBubbles.h"
#include "game/bubbles/SwitchingBubbles.h"
#include "game/merge/MergeFeature.h"
#include "tests/game/bubbles/BubbleFixture.h"

namespace bubbletest {
namespace {

using game::BubbleColors;
using game::BubbleTopKind;
using game::ColorBubble;
using game::layoutName;

// Drives bubbles through state changes and checks the nodes that result: overlay children of the
// look, their animations and timelines, and parts that hang on board layers. Tests that write a
// field or a top flag refresh before they look, while toggles, rotateArrow and setVineCover act on
// the nodes at once. Motions, effects that remove themselves and parts that follow their bubble
// need step() to run the scene first. The layer roots in Bubble and the answers of `board` are
// shared state, so a test sets them before the refresh that reads them; the fixture resets the
// roots around a test.
class BubbleOverlaysTest : public BubbleTest {
protected:
    // Adds one more blue bubble to the scene on each call, refreshed once with nothing on it.
    // Overlays seen later therefore come from the test's own refresh.
    ColorBubble* bubble() { return placed(ColorBubble::create(BubbleColors::Blue)); }
};

// Runs each overlay through the same cycle: state on, two refreshes, state off, one refresh. The
// overlay is found by its node name among the direct children of the look.
TEST_F(BubbleOverlaysTest, OverlaysFollowTheirState) {
    struct Case {
        const char* name;
        std::function<void(ColorBubble&, bool)> set;
    };
    // The value that clears an overlay depends on the field: ropeStage and plusMinusValue go back
    // to 0, vineChainValue, ironChainCode and vineCoverState to -1, and color2 to None.
    const Case cases[] = {
        {"TopIce", [](ColorBubble& b, bool on) { b.setTop(BubbleTopKind::Ice, on); }},
        {"TopDirt", [](ColorBubble& b, bool on) { b.hasDirt = on; }},
        {"TopChain", [](ColorBubble& b, bool on) { b.chained = on; }},
        {"TopRope", [](ColorBubble& b, bool on) { b.ropeStage = on ? 1 : 0; }},
        {"TopNet", [](ColorBubble& b, bool on) { b.setTop(BubbleTopKind::Net, on); }},
        {"TopHelmet", [](ColorBubble& b, bool on) { b.setTop(BubbleTopKind::Helmet, on); }},
        {"BubbleTopBeeCell", [](ColorBubble& b, bool on) { b.setTop(BubbleTopKind::BeeCell, on); }},
        {"TopVineChain", [](ColorBubble& b, bool on) { b.vineChainValue = on ? 215 : -1; }},
        {"TopPlusMinusChange", [](ColorBubble& b, bool on) { b.plusMinusValue = on ? 2 : 0; }},
        {"TopCrown", [](ColorBubble& b, bool on) { b.setTop(BubbleTopKind::Crown, on); }},
        {"TopIronChain", [](ColorBubble& b, bool on) { b.ironChainCode = on ? 44 : -1; }},
        {"TopMerge", [](ColorBubble& b, bool on) { b.color2 = on ? BubbleColors::Red : BubbleColors::None; }},
        {"TopVine", [](ColorBubble& b, bool on) { b.vineCoverState = on ? 1 : -1; }},
        {"NodeCardMergeTicket", [](ColorBubble& b, bool on) { b.setTicketsOn(game::kMergeTicketCard, on ? 1 : 0); }},
    };
    for (const Case& c : cases) {
        ColorBubble* b = bubble();
        c.set(*b, true);
        b->refreshView();
        // The second refresh meets unchanged state. If it built the overlay without looking for
        // the existing one, the count below would be 2.
        b->refreshView();
        int count = 0;
        // The comparison adds 1 for a matching name and 0 otherwise, so duplicates show up, which
        // getChildByName would hide.
        for (engine::Node* child : b->viewRoot->getChildren()) count += child->getName() == c.name;
        EXPECT_EQ(count, 1) << c.name << ": created once however often it is refreshed";
        c.set(*b, false);
        b->refreshView();
        // The crown stays for good; everything else goes with its state.
        EXPECT_EQ(b->viewRoot->getChildByName(c.name) != nullptr, std::string(c.name) == "TopCrown") << c.name;
    }
}

// The sound belongs to the change from ice to no ice, not to the state of having none: the first
// refresh after clearing the flag plays it, and the two that follow find nothing left to remove.
TEST_F(BubbleOverlaysTest, IceRemovalSoundPlaysOncePerRemoval) {
    ColorBubble* b = bubble();
    b->setTop(BubbleTopKind::Ice, true);
    b->refreshView();
    b->setTop(BubbleTopKind::Ice, false);
    b->refreshView();
    b->refreshView();
    b->refreshView();
    EXPECT_EQ(timesPlayed("kvx_nea_roundtrip"), 1);
    // The break effect plays and goes by itself.
    EXPECT_EQ(b->viewRoot->getChildrenCount(), 4u);  // three color parts and the effect
    // 1.1 seconds outlast the break effect, which takes itself out of the look and leaves the
    // three color parts.
    step(1.1);
    EXPECT_EQ(b->viewRoot->getChildrenCount(), 3u);
}

// The removed net is handed to the bubble's parent for its jump, so the extra node is looked for
// on the scene and not on the bubble.
TEST_F(BubbleOverlaysTest, RemovedNetJumpsOffFromTheParentAndGoes) {
    ColorBubble* b = bubble();
    b->setPosition(300, 500);
    b->setTop(BubbleTopKind::Net, true);
    b->refreshView();
    // Taken while the net is still on the bubble, so the one extra child afterwards is the jumping
    // net alone.
    const size_t before = scene()->getChildrenCount();
    b->setTop(BubbleTopKind::Net, false);
    b->refreshView();
    EXPECT_EQ(timesPlayed("kvx_pat_menu"), 1);
    ASSERT_EQ(scene()->getChildrenCount(), before + 1);
    // The jumping net is drawn at 5, the same z-order a netted bubble has, so it does not drop
    // behind plain neighbours at 0.
    EXPECT_EQ(scene()->getChildren().back()->getLocalZOrder(), 5);
    step(1.2);
    EXPECT_EQ(scene()->getChildrenCount(), before);

    // Without a parent the net just goes.
    ColorBubble* loose = ColorBubble::create(BubbleColors::Red);
    // This bubble is never added to the scene. There is no parent to carry the jump, and the
    // removal has to cope with that and still clear netNode.
    loose->setTop(BubbleTopKind::Net, true);
    loose->refreshView();
    loose->setTop(BubbleTopKind::Net, false);
    loose->refreshView();
    EXPECT_EQ(loose->netNode.get(), nullptr);
}

// Both rope pieces exist at either stage and only their visibility changes.
TEST_F(BubbleOverlaysTest, RopeShowsItsStage) {
    ColorBubble* b = bubble();
    // Going back from 2 to 1 matters: piece 2912 must be hidden again and 2911 shown, which a rope
    // that could only advance would miss.
    for (int stage : {1, 2, 1}) {
        b->ropeStage = stage;
        b->refreshView();
        ASSERT_TRUE(b->ropeNode);
        EXPECT_EQ(game::looks::childByEntry(b->ropeNode.get(), 2911)->isVisible(), stage == 1);
        EXPECT_EQ(game::looks::childByEntry(b->ropeNode.get(), 2912)->isVisible(), stage == 2);
    }
}

// Covers take two pieces of state, the Cover flag and coverState. The flag decides whether a
// coverState may stand at all, and the refresh brings the two into line.
TEST_F(BubbleOverlaysTest, CoverStateWithoutCoverIsDropped) {
    ColorBubble* b = bubble();
    b->coverState = 2;
    // With no Cover flag the refresh resets the stale 2 to -1. Left at 2, it would make color()
    // answer None for a bubble that visibly has no cover.
    b->refreshView();
    EXPECT_EQ(b->coverState, -1);
    EXPECT_EQ(b->color(), BubbleColors::Blue);

    b->setTop(BubbleTopKind::Cover, true);
    b->coverState = 2;
    b->refreshView();
    // The cast yields null both for a missing child and for one that is not a skeleton, so the
    // assertion below covers both before the animation is read.
    auto* cover = dynamic_cast<engine::SkeletonNode*>(game::looks::childByEntry(b->viewRoot, 2886));
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->getCurrentAnimationName(), "idle01");
    EXPECT_EQ(b->color(), BubbleColors::None);
    // No refresh follows: the toggle changes the state and starts the motion itself. From 2 to 1
    // it plays "01" and queues "idle02" behind it, and the way back plays "02".
    b->toggleOpenCover();
    EXPECT_EQ(b->coverState, 1);
    EXPECT_EQ(cover->getCurrentAnimationName(), "01");
    EXPECT_EQ(cover->getQueuedAnimationNames(), std::vector<std::string>{"idle02"});
    b->toggleOpenCover();
    EXPECT_EQ(b->coverState, 2);
    EXPECT_EQ(cover->getCurrentAnimationName(), "02");

    // Taking the flag off while coverState is 2 clears both sides, the state to -1 and the node
    // from the look.
    b->setTop(BubbleTopKind::Cover, false);
    b->refreshView();
    EXPECT_EQ(b->coverState, -1);
    EXPECT_EQ(game::looks::childByEntry(b->viewRoot, 2886), nullptr);
}

// Angles are kept in degrees from 0 to 300 and one arrow step is worth 60 degrees; -1 means there
// is no arrow. rotateArrow updates arrowAngle at once, while the node turns to it over time.
TEST_F(BubbleOverlaysTest, ArrowTurnsBySteps) {
    struct Case {
        int angle, step, expected;
    };
    // Turns wrap both ways: 300 + 60 gives 360 and becomes 0, 0 - 60 becomes 300, and 60 - 2 * 60
    // is -60 and becomes 300. An angle of -1 is left alone rather than being turned to 59.
    const Case cases[] = {{-1, 1, -1}, {300, 1, 0}, {0, -1, 300}, {120, 2, 240}, {60, -2, 300}, {0, 0, 0}};
    for (const Case& c : cases) {
        ColorBubble* b = bubble();
        b->arrowAngle = c.angle;
        b->arrowStep = c.step;
        // Builds arrowNode at the starting angle, so that rotateArrow has a node to turn.
        b->refreshView();
        b->rotateArrow();
        EXPECT_EQ(b->arrowAngle, c.expected) << c.angle << " step " << c.step;
        if (c.angle < 0) {
            EXPECT_FALSE(b->arrowNode);
            continue;
        }
        // Lets the turn finish, as the node's rotation is compared with the final angle.
        step(0.4);
        // The node may have turned past 0 or 360, so its rotation is brought into one circle
        // first. Adding 720 keeps the argument of fmod positive: -60 becomes 660, which leaves
        // 300.
        EXPECT_NEAR(std::fmod(b->arrowNode->getRotation() + 720, 360.0), c.expected, 0.01);
    }
}

// vineChainValue picks two things at once, which piece is visible and how far the whole node is
// turned. The same piece serves several values: 2930 is shown at 0 degrees for 211, at 180 for 213
// and at 300 for 219.
TEST_F(BubbleOverlaysTest, VineChainPieceAndTurn) {
    struct Case {
        int value;
        int visibleEntry;  // -1: none
        float rotation;
    };
    // 223 shows none of the three pieces, yet its node exists and is turned by 120. Its entry of
    // -1 equals no piece, so the loop below expects all three hidden.
    const Case cases[] = {{210, 2834, 0},   {211, 2930, 0},   {212, 2931, 0},   {213, 2930, 180},
                          {216, 2931, 120}, {219, 2930, 300}, {222, 2931, 240}, {223, -1, 120}};
    for (const Case& c : cases) {
        ColorBubble* b = bubble();
        b->vineChainValue = c.value;
        b->refreshView();
        ASSERT_TRUE(b->vineChainNode);
        EXPECT_FLOAT_EQ(b->vineChainNode->getRotation(), c.rotation) << c.value;
        for (int entry : {2834, 2930, 2931})
            EXPECT_EQ(game::looks::childByEntry(b->vineChainNode.get(), entry)->isVisible(), entry == c.visibleEntry)
                << c.value << " piece " << entry;
    }
}

// The flags are tried one at a time on a fresh bubble, because a second flag could end the
// shortcut on behalf of one that the check overlooks.
TEST_F(BubbleOverlaysTest, APlainBubbleTakesUpAnOverlayFlagWhicheverByteItSitsIn) {
    // A bubble with nothing on it skips the overlay steps; every flag must still end that.
    struct Case {
        BubbleTopKind kind;
        // Reads the pointer the bubble keeps instead of searching the look by name, since
        // creatures such as the octopus hang on the bubble or a board layer and not on the look.
        std::function<bool(const ColorBubble&)> shown;
    };
    const Case cases[] = {
        {BubbleTopKind::Fly, [](const ColorBubble& b) { return b.flySkeleton != nullptr; }},
        {BubbleTopKind::Shell, [](const ColorBubble& b) { return b.shellNode != nullptr; }},
        {BubbleTopKind::Ice, [](const ColorBubble& b) { return b.iceNode != nullptr; }},
        {BubbleTopKind::Net, [](const ColorBubble& b) { return b.netNode != nullptr; }},
        {BubbleTopKind::SnowMonster, [](const ColorBubble& b) { return b.snowMonsterSkeleton != nullptr; }},
        {BubbleTopKind::Octopus, [](const ColorBubble& b) { return b.octopusSkeleton != nullptr; }},
        {BubbleTopKind::Helmet, [](const ColorBubble& b) { return b.helmetSkeleton != nullptr; }},
        {BubbleTopKind::GoldenBeetles, [](const ColorBubble& b) { return b.goldenBeetlesSkeleton != nullptr; }},
        {BubbleTopKind::BeeCell, [](const ColorBubble& b) { return b.beeCellNode != nullptr; }},
        {BubbleTopKind::BeeCells, [](const ColorBubble& b) { return b.beeCellsNode != nullptr; }},
        {BubbleTopKind::AlienMonster, [](const ColorBubble& b) { return b.alienSkeleton != nullptr; }},
    };
    for (const Case& c : cases) {
        ColorBubble* b = bubble();
        // Refreshes once more with nothing on, so the flag is set on a bubble that has just taken
        // the shortcut. The assertion after it rules out an overlay that was there already.
        b->refreshView();
        ASSERT_FALSE(c.shown(*b)) << static_cast<int>(c.kind);
        b->setTop(c.kind, true);
        b->refreshView();
        EXPECT_TRUE(c.shown(*b)) << static_cast<int>(c.kind);
    }
}

// The counter's node and its timeline are held by separate pointers. The refresh has to clear the
// timeline even when the node pointer is already empty, so the cleanup may not depend on the node
// alone.
TEST_F(BubbleOverlaysTest, ACounterTimelineLeftWithoutItsNodeStillGoesWithTheValue) {
    ColorBubble* b = bubble();
    b->plusMinusValue = 2;
    b->refreshView();
    ASSERT_TRUE(b->plusMinusTimeline);
    // Takes the node off the look and drops the bubble's own reference, leaving the timeline as
    // the one remaining part of the counter.
    b->plusMinusNode->removeFromParent();
    b->plusMinusNode.reset();
    b->plusMinusValue = 0;
    b->refreshView();
    EXPECT_FALSE(b->plusMinusTimeline);
}

// The sign picks the frame the timeline rests on: 2 shows frame 0 and -3 shows frame 20. A value
// of 0 means no counter, and node and timeline both go.
TEST_F(BubbleOverlaysTest, PlusMinusCounterShowsSignByFrame) {
    ColorBubble* b = bubble();
    b->plusMinusValue = 2;
    b->refreshView();
    ASSERT_TRUE(b->plusMinusTimeline);
    EXPECT_EQ(b->plusMinusTimeline->getCurrentFrame(), 0);
    b->plusMinusValue = -3;
    b->refreshView();
    EXPECT_EQ(b->plusMinusTimeline->getCurrentFrame(), 20);
    b->plusMinusValue = 0;
    b->refreshView();
    EXPECT_FALSE(b->plusMinusTimeline);
    EXPECT_FALSE(b->plusMinusNode);
}

// The highlight's look is chosen when it is put up, from markKind and from whether the blue ball
// is armed. It then stays through a later change of the armed ball, until markDistance returns to
// -1.
TEST_F(BubbleOverlaysTest, MarkHighlightKeepsItsKindUntilTheMarkGoes) {
    // The highlight node has the same name whatever it looks like, so the looks are told apart by
    // the layout file they were built from.
    auto highlightLayout = [](ColorBubble* b) {
        engine::Node* h = b->viewRoot->getChildByName(layoutName(1752));
        return h ? engine::getLayoutFile(h) : std::string("none");
    };
    ColorBubble* b = bubble();
    board.blueBall = true;
    b->markDistance = 0;
    b->markKind = 1;
    b->refreshView();
    EXPECT_EQ(highlightLayout(b), layoutName(2890));
    board.blueBall = false;
    b->refreshView();
    EXPECT_EQ(highlightLayout(b), layoutName(2890)) << "the armed-ball highlight stays after disarming";
    // A markDistance of -1 means unmarked, while 0 is already a mark. This removes the highlight
    // although markKind still says 1.
    b->markDistance = -1;
    b->refreshView();
    EXPECT_EQ(highlightLayout(b), "none");

    b->markDistance = 1;
    b->markKind = 7;
    b->refreshView();
    EXPECT_EQ(highlightLayout(b), layoutName(2893));
    // Kind 10 shows no highlight even though the bubble is still marked at distance 1, so the one
    // put up for kind 7 has to come down.
    b->markKind = 10;
    b->refreshView();
    EXPECT_EQ(highlightLayout(b), "none");
    // With nothing up, the next kind chooses its look afresh: kind 3 gives 2896 and not the 2893
    // shown for kind 7.
    b->markKind = 3;
    b->refreshView();
    EXPECT_EQ(highlightLayout(b), layoutName(2896));
}

// The cover and the highlight are kept by the bubble once put up; one taken away by anyone
// else, or left on a look the bubble no longer wears, is put up again as if never shown.
TEST_F(BubbleOverlaysTest, CoverAndHighlightTakenAwayElsewhereArePutUpAgain) {
    // Counts instead of just finding, so a cover or highlight put up twice would fail as well.
    auto count = [](ColorBubble* b, int entry) {
        int n = 0;
        for (engine::Node* child : b->viewRoot->getChildren()) n += child->getName() == layoutName(entry);
        return n;
    };
    ColorBubble* b = bubble();
    b->setTop(BubbleTopKind::Cover, true);
    b->markDistance = 0;
    b->markKind = 1;
    b->refreshView();
    ASSERT_EQ(count(b, 2886), 1);
    ASSERT_EQ(count(b, 1752), 1);
    // Removes both nodes without telling the bubble. A pointer the bubble still holds does not
    // prove that the node is on the look, so the refresh has to notice that it no longer hangs
    // there.
    game::looks::childByEntry(b->viewRoot, 2886)->removeFromParent();
    game::looks::childByEntry(b->viewRoot, 1752)->removeFromParent();
    b->refreshView();
    EXPECT_EQ(count(b, 2886), 1);
    EXPECT_EQ(count(b, 1752), 1);

    // A cover and a highlight moved off the look are not taken from where they went.
    engine::Node* elsewhere = engine::Node::create();
    // This node is not added to the scene, so the reference is what keeps it alive across the
    // refresh.
    engine::RefPtr<engine::Node> keep(elsewhere);
    for (int entry : {2886, 1752}) {
        // Holds the node between removeFromParent and addChild, when it has no parent to own it.
        engine::RefPtr<engine::Node> moved(game::looks::childByEntry(b->viewRoot, entry));
        moved->removeFromParent();
        elsewhere->addChild(moved.get(), 0, layoutName(entry));
    }
    // Both states are cleared while their nodes hang elsewhere. The bubble may take down only what
    // is still on its own look, so `elsewhere` must keep its two children.
    b->setTop(BubbleTopKind::Cover, false);
    b->markDistance = -1;
    b->refreshView();
    EXPECT_EQ(count(b, 2886), 0);
    EXPECT_EQ(count(b, 1752), 0);
    EXPECT_EQ(elsewhere->getChildrenCount(), 2u);
}

// A highlight taken down and put up again (as an aim sweep does) is the one a fresh mark
// shows: its timeline starts over, a hidden one is not brought back, another look is built.
TEST_F(BubbleOverlaysTest, HighlightPutUpAgainLooksLikeAFreshOne) {
    // A snapshot of what a highlight shows. The scales of its children are included because a
    // timeline that ran on, instead of starting over, can show there while layout and position
    // stay the same.
    struct Shown {
        std::string layout;
        bool visible = false;
        float x = 0, y = 0;
        std::vector<float> childScales;
        bool operator==(const Shown&) const = default;
    };
    auto shown = [](ColorBubble* b) {
        Shown s;
        engine::Node* h = b->viewRoot->getChildByName(layoutName(1752));
        // Without a highlight the snapshot stays at its defaults. Two such snapshots are equal, so
        // the test asserts that the expected layout is not empty before it compares.
        if (!h) return s;
        s.layout = engine::getLayoutFile(h);
        s.visible = h->isVisible();
        s.x = h->getPosition().x;
        s.y = h->getPosition().y;
        for (engine::Node* child : h->getChildren()) s.childScales.push_back(child->getScaleX());
        return s;
    };
    // Marks through refreshMarkOverlay and not through a full refreshView, so that the highlight
    // step has to do the work by itself.
    auto mark = [](ColorBubble* b, int kind) {
        b->markDistance = 0;
        b->markKind = kind;
        b->refreshMarkOverlay();
    };
    auto unmark = [](ColorBubble* b) {
        b->markDistance = -1;
        b->refreshMarkOverlay();
    };
    // Four combinations: armed or not, with kind 1 and with the own-highlight kind.
    for (bool blueBall : {true, false})
        for (int kind : {1, static_cast<int>(game::kMarkOwnHighlight)}) {
            board.blueBall = blueBall;
            ColorBubble* again = bubble();
            mark(again, kind);
            step(0.4);  // the timeline is under way
            unmark(again);
            // Time passes while the highlight is down. One whose timeline was still running would
            // come back at a later point than a fresh one starts from.
            step(0.3);
            // The two bubbles are marked without a step in between, so their timelines stand at
            // the same moment and the snapshots can be compared exactly.
            mark(again, kind);
            ColorBubble* fresh = bubble();
            mark(fresh, kind);
            const Shown expected = shown(fresh);
            ASSERT_FALSE(expected.layout.empty());
            EXPECT_EQ(shown(again), expected) << "blue ball " << blueBall << " kind " << kind;
        }

    board.blueBall = false;
    ColorBubble* b = bubble();
    mark(b, 1);
    b->viewRoot->getChildByName(layoutName(1752))->setVisible(false);  // as some kinds do
    unmark(b);
    mark(b, 1);
    EXPECT_TRUE(shown(b).visible) << "a hidden highlight is not put up again";
    unmark(b);
    // The highlight just taken down was built for kind 1. This kind needs layout 2893, so using
    // the old node again would show the wrong look.
    mark(b, game::kMarkOwnHighlight);
    EXPECT_EQ(shown(b).layout, layoutName(2893)) << "another look is built, not the one taken down";
}

// Fly and snow monster hang on the shared top layer, so the bubble has to do for them what a
// parent does for a child: pass on its scale and position and take them away when it goes.
TEST_F(BubbleOverlaysTest, TopCreaturesLiveOnTheBoardLayerAndGoWithTheBubble) {
    engine::RefPtr<engine::Node> top(engine::Node::create());
    scene()->addChild(top.get());
    // Has to be set before the refresh that builds the creatures, as that is when they are given
    // their parent.
    game::Bubble::nodeTopRoot = top.get();
    {
        ColorBubble* b = bubble();
        b->setPosition(100, 200);
        b->setScale(0.5f);
        b->setTop(BubbleTopKind::Fly, true);
        b->setTop(BubbleTopKind::SnowMonster, true);
        b->refreshView();
        ASSERT_EQ(top->getChildrenCount(), 2u);
        EXPECT_EQ(b->flySkeleton->getParent(), top.get());
        EXPECT_FLOAT_EQ(b->flySkeleton->getScale(), 0.5f);
        // The move alone does not reach the fly, which is no child of the bubble. The next frame's
        // update copies the position over.
        b->setPosition(150, 250);
        step(1.0 / 60);
        EXPECT_EQ(b->flySkeleton->getPosition(), engine::Vec2(150, 250));
        // Clearing one flag removes that creature alone: the layer goes from two children to one,
        // the fly.
        b->setTop(BubbleTopKind::SnowMonster, false);
        b->refreshView();
        EXPECT_EQ(top->getChildrenCount(), 1u);
        b->removeFromParent();
    }
    step(1.0 / 60);  // the bubble is gone; it took its fly along
    EXPECT_EQ(top->getChildrenCount(), 0u);
}

// The fixture leaves nodeTopRoot null, so the octopus falls back to the bubble itself. Its parent
// is the bubble and not viewRoot.
TEST_F(BubbleOverlaysTest, TopCreaturesWithoutBoardLayerSitOnTheBubble) {
    ColorBubble* b = bubble();
    b->setTop(BubbleTopKind::Octopus, true);
    b->refreshView();
    ASSERT_TRUE(b->octopusSkeleton);
    EXPECT_EQ(b->octopusSkeleton->getParent(), b);
    EXPECT_EQ(b->octopusSkeleton->getCurrentAnimationName(), "octopus");
}

// Tears down in the awkward order, layer before bubble. The bubble still holds a fly whose parent
// has gone and has to let go of it without touching the layer.
TEST_F(BubbleOverlaysTest, BoardLayerGoingFirstLeavesNothingDangling) {
    engine::Node* top = engine::Node::create();
    scene()->addChild(top);
    game::Bubble::nodeTopRoot = top;
    // Keeps the bubble past its removal from the scene, so that its end comes at the reset below
    // and not earlier.
    engine::RefPtr<ColorBubble> b(bubble());
    b->setTop(BubbleTopKind::Fly, true);
    b->refreshView();
    top->removeFromParent();
    game::Bubble::nodeTopRoot = nullptr;
    step(1.0 / 60);  // the layer is freed; the bubble still holds its fly
    b->removeFromParent();
    b.reset();
    step(1.0 / 60);
    // There is no value to compare; getting here without a crash is the result.
    SUCCEED();
}

// An empty cell ignores flags and marks in its look and in its z-order: a net would give another
// bubble 5 and a mark 1, but the cell stays at 0.
TEST_F(BubbleOverlaysTest, EmptyCellNeverShowsOverlays) {
    auto* cell = placed(game::EmptyCellBubble::create());
    cell->setTop(BubbleTopKind::Ice, true);
    cell->setTop(BubbleTopKind::Net, true);
    cell->markDistance = 0;
    cell->refreshView();
    EXPECT_EQ(cell->viewRoot->getChildrenCount(), 0u);
    EXPECT_EQ(cell->getLocalZOrder(), 0);
}

// Empty cells skip the per-frame update, as their look never takes a creature; should one be
// given a creature all the same, it follows the cell like any other bubble's.
TEST_F(BubbleOverlaysTest, ACreatureGivenToAnEmptyCellStillFollowsIt) {
    engine::RefPtr<engine::Node> top(engine::Node::create());
    scene()->addChild(top.get());
    game::Bubble::nodeTopRoot = top.get();
    auto* cell = placed(game::EmptyCellBubble::create());
    cell->setPosition(100, 200);
    cell->setTop(BubbleTopKind::Fly, true);
    cell->refreshView();
    EXPECT_FALSE(cell->flySkeleton);
    // The qualified call skips the cell's own refreshView, which ignores the Fly flag, and runs
    // the base version that builds the creature.
    cell->Bubble::refreshView();
    ASSERT_TRUE(cell->flySkeleton);
    cell->setPosition(150, 250);
    // The position is right only if gaining the fly also started the per-frame update that the
    // cell had been doing without.
    step(1.0 / 60);
    EXPECT_EQ(cell->flySkeleton->getPosition(), engine::Vec2(150, 250));
    cell->removeFromParent();
    game::Bubble::nodeTopRoot = nullptr;
}

// Plain bubbles take no per-frame update until a creature sits on them; the kinds whose parts
// live on a board layer have one from the start and keep those parts under the bubble.
TEST_F(BubbleOverlaysTest, PartsOnBoardLayersFollowTheirBubble) {
    engine::RefPtr<engine::Node> layer(engine::Node::create());
    scene()->addChild(layer.get());
    board.overlay = layer.get();
    // One node stands in for both the overlay layer and the bottom root, so the same parent check
    // fits each kind of part.
    game::Bubble::nodeBottomRoot = layer.get();
    struct Case {
        const char* kind;
        std::function<game::Bubble*()> make;
        // Each row's cast relies on the `make` of that same row, so the two have to be changed
        // together.
        std::function<engine::Node*(game::Bubble*)> part;
    };
    // Gear and cloud are handed their layer by an explicit attach call. Boss and crack find it
    // themselves while being created or refreshed, so the roots have to be set before `make` runs.
    const Case cases[] = {
        {"gear",
         [&] {
             auto* gear = placed(game::GearBubble::create(1));
             gear->attachUnderlay(layer.get());
             return gear;
         },
         [](game::Bubble* b) { return static_cast<game::GearBubble*>(b)->underlayNode.get(); }},
        {"boss", [&] { return placed(game::BossBubble::create()); },
         [](game::Bubble* b) { return static_cast<game::BossBubble*>(b)->bottomNode.get(); }},
        {"crack", [&] { return placed(game::CrackBubble::create(0, 0)); },
         [](game::Bubble* b) { return static_cast<game::CrackBubble*>(b)->crackOverlay.get(); }},
        {"cloud",
         [&] {
             auto* cloud = placed(game::BlackCloudBubble::create(72));
             cloud->attachCloudSkeleton(layer.get());
             return cloud;
         },
         [](game::Bubble* b) { return static_cast<game::BlackCloudBubble*>(b)->cloudSkeleton.get(); }},
    };
    for (const Case& c : cases) {
        game::Bubble* b = c.make();
        engine::Node* part = c.part(b);
        ASSERT_TRUE(part) << c.kind;
        ASSERT_EQ(part->getParent(), layer.get()) << c.kind;
        b->setPosition(70, 130);
        // One frame is enough for the part to catch up. Bubble and layer are both children of the
        // scene, so the same coordinates mean the same place.
        step(1.0 / 60);
        EXPECT_EQ(part->getPosition(), engine::Vec2(70, 130)) << c.kind;
        b->removeFromParent();
    }
    game::Bubble::nodeBottomRoot = nullptr;
}

// An empty cell left by a fall makes its look only once something needs it; whatever needs it
// then finds the cell as one made with its look at once: the look first among its children,
// with the layout's shared root info, and everything hung or drawn on it after the look.
TEST_F(BubbleOverlaysTest, AnEmptyCellsLateLookIsTheOneMadeAtOnce) {
    engine::RefPtr<engine::Node> top(engine::Node::create());
    scene()->addChild(top.get());
    game::Bubble::nodeTopRoot = top.get();
    // Unnamed, so no one can ask a cell for its look by name.
    EXPECT_EQ(placed(game::EmptyCellBubble::create())->viewRoot->getName(), "");
    struct Case {
        const char* what;
        std::function<void(game::Bubble&)> need;
    };
    const Case cases[] = {
        {"child", [](game::Bubble& b) { b.addChild(engine::Node::create()); }},
        {"child in z", [](game::Bubble& b) { b.addChild(engine::Node::create(), -3); }},
        {"child with a tag", [](game::Bubble& b) { b.addChild(engine::Node::create(), 0, 7); }},
        {"child with a name", [](game::Bubble& b) { b.addChild(engine::Node::create(), 0, "hung"); }},
        {"base overlays",
         [](game::Bubble& b) {
             b.setTop(BubbleTopKind::Ice, true);
             b.Bubble::refreshView();
         }},
        {"a creature followed",
         [](game::Bubble& b) {
             b.setTop(BubbleTopKind::Fly, true);
             b.Bubble::refreshView();
             b.setPosition(150, 250);
         }},
    };
    // Turns a cell into lines of text: its children in order with name, z-order and tag, then the
    // children of its look. Order counts in the comparison, so a look added after the child that
    // called for it would show up.
    auto shape = [](game::Bubble& b) {
        std::vector<std::string> out;
        for (engine::Node* child : b.getChildren())
            out.push_back(std::string(child == b.viewRoot ? "look " : "") + child->getName() + " z" +
                          std::to_string(child->getLocalZOrder()) + " t" + std::to_string(child->getTag()));
        if (b.viewRoot)
            for (engine::Node* child : b.viewRoot->getChildren()) out.push_back("  " + child->getName());
        // The fly hangs on the top layer and not among the cell's children, so its position gets a
        // line of its own.
        if (b.flySkeleton) {
            const engine::Vec2 at = b.flySkeleton->getPosition();
            out.push_back("fly " + std::to_string(at.x) + "," + std::to_string(at.y));
        }
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::EmptyCellBubble* late = game::EmptyCellBubble::createAwaitingLook();
        game::EmptyCellBubble* whole = game::EmptyCellBubble::create();
        for (game::EmptyCellBubble* b : {late, whole}) {
            scene()->addChild(b);
            b->setPosition(100, 200);
        }
        // Makes sure the late cell really starts without a look; otherwise the comparison would be
        // between two cells made the same way.
        ASSERT_EQ(late->viewRoot, nullptr);
        EXPECT_EQ(late->getChildrenCount(), 0u);
        c.need(*late);
        c.need(*whole);
        step(1.0 / 60);
        ASSERT_NE(late->viewRoot, nullptr);
        EXPECT_FALSE(late->awaitingLook());
        // Compares the pointers, so both looks must share one root info object and not merely hold
        // equal ones.
        EXPECT_EQ(late->viewRoot->getUserObject(), whole->viewRoot->getUserObject());
        EXPECT_EQ(late->viewRoot->getPosition(), whole->viewRoot->getPosition());
        // The look joins a cell that is already on the running scene, so it has to be started as
        // well or it would stay still.
        EXPECT_TRUE(late->viewRoot->isRunning());
        EXPECT_EQ(shape(*late), shape(*whole));
        late->removeFromParent();
        whole->removeFromParent();
    }
    game::Bubble::nodeTopRoot = nullptr;
}

// The shell hides its siblings on the look instead of removing them, so taking it off has to turn
// their visibility back on.
TEST_F(BubbleOverlaysTest, FireBallUnderShellShowsOnlyTheShell) {
    auto* ball = placed(game::FireBallBubble::create());
    ball->setTop(BubbleTopKind::Shell, true);
    ball->refreshView();
    for (engine::Node* child : ball->viewRoot->getChildren())
        EXPECT_EQ(child->isVisible(), child == ball->shellNode.get()) << child->getName();
    ball->setTop(BubbleTopKind::Shell, false);
    ball->refreshView();
    for (engine::Node* child : ball->viewRoot->getChildren()) EXPECT_TRUE(child->isVisible()) << child->getName();
}

// A prop plays a stretch of 720 frames from a start drawn as a multiple of 120 up to 480, for
// example 240 to 960. That leaves five possible starts.
TEST_F(BubbleOverlaysTest, IdlePropsStartAtRandomOffsetsAndKeepTheirs) {
    std::set<int> starts;
    for (int i = 0; i < 40; ++i) {
        auto* prop = placed(game::BubbleType10::create());
        const int start = prop->viewTimeline->getStartFrame();
        EXPECT_EQ(start % 120, 0);
        EXPECT_LE(start, 480);
        EXPECT_EQ(prop->viewTimeline->getEndFrame(), start + 720);
        starts.insert(start);
    }
    // More than two different starts among 40 props show that the draw varies. The fixture seeds
    // rand(), so the draws repeat from run to run.
    EXPECT_GT(starts.size(), 2u);
    auto* prop = placed(game::BubbleType10::create());
    const int start = prop->viewTimeline->getStartFrame();
    step(0.5);
    // A refresh must not draw again, or the prop would jump to another place in its motion.
    prop->refreshView();
    EXPECT_EQ(prop->viewTimeline->getStartFrame(), start);
}

TEST_F(BubbleOverlaysTest, DimToggleAndVineCoverPlayTheirMotions) {
    ColorBubble* b = bubble();
    // A fresh bubble has dimState -1, which the toggle leaves as it is.
    b->toggleDimmed();
    EXPECT_EQ(b->dimState, -1) << "only 1 and 2 swap";
    b->dimState = 2;
    b->toggleDimmed();
    EXPECT_EQ(b->dimState, 1);
    // The state changes at the call but the opacity gets there over time, so the fade is given 0.4
    // seconds before it is read: 255 when bright, 100 when dimmed.
    step(0.4);
    EXPECT_EQ(b->colorSprite->getOpacity(), 255);
    b->toggleDimmed();
    step(0.4);
    EXPECT_EQ(b->dimState, 2);
    EXPECT_EQ(b->colorSprite->getOpacity(), 100);

    b->setVineCover(1);
    ASSERT_TRUE(b->vineCoverTimeline);
    EXPECT_EQ(b->vineCoverTimeline->getStartFrame(), 0);
    EXPECT_EQ(b->vineCoverTimeline->getEndFrame(), 20);
    // The second stage plays frames 20 to 40, going on from where the first one ended at 20. At
    // stage 2 the vine also hides the color.
    b->setVineCover(2);
    EXPECT_EQ(b->vineCoverTimeline->getStartFrame(), 20);
    EXPECT_EQ(b->vineCoverTimeline->getEndFrame(), 40);
    EXPECT_EQ(b->color(), BubbleColors::None);
}

// The layout of a pop follows the bubble's color unless its kind brings its own. A kind may also
// have no pop effect at all, so callers have to expect null for both the node and the timeline.
TEST_F(BubbleOverlaysTest, PopEffectsByColorAndKind) {
    EXPECT_EQ(game::Bubble::popEffectLayoutPath(BubbleColors::Cyan), "zoo/back_regular.csb");
    EXPECT_EQ(game::Bubble::popEffectLayoutPath(BubbleColors::Special), "zoo/back_mechanical.csb");
    ColorBubble* b = bubble();
    engine::Node* effect = b->createPopEffectNode();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(engine::getLayoutFile(effect), "zoo/back_draw.csb");
    EXPECT_NE(b->createPopEffectTimeline(), nullptr);
    // A closed cover hides the color, but the pop still shows the bubble's own.
    b->setTop(BubbleTopKind::Cover, true);
    // Set without a refresh. color() would now answer None, so the pop has to read the bubble's
    // own blue to arrive at the same layout as before.
    b->coverState = 2;
    EXPECT_EQ(engine::getLayoutFile(b->createPopEffectNode()), "zoo/back_draw.csb");
    EXPECT_EQ(engine::getLayoutFile(game::createBubbleOfKind(3)->createPopEffectNode()), layoutName(1590));
    EXPECT_EQ(game::createBubbleOfKind(24)->createPopEffectNode(), nullptr);
    EXPECT_EQ(game::createBubbleOfKind(24)->createPopEffectTimeline(), nullptr);
}

}  // namespace
}  // namespace bubbletest
