// The tutorial overlay on a running scene: what a tap on its areas does, the bright copy, the
// overlay's static instance and its link to the level-start popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Sprite.h"
#include "engine/effects/RenderTexture.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/layout/LayoutReader.h"
#include "engine/ui/Text.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/base/StoredValues.h"
#include "game/hud/LevelStartBoosterSlot.h"
#include "game/tutorial/GuideFeatureLinks.h"
#include "tests/game/tutorial/TutorialGuideFixture.h"

namespace tutorialtest {
namespace {

using engine::TouchEventType;
using engine::Vec2;
using game::LayerTutorialGuide;

using OverlayTest = TutorialGuideTest;

// The overlay is built once and reused by step after step, so this pins its resting state: hidden,
// the tap area tagged as a plain close, and the dimming as large as the panel. The diagnostics
// must be empty as well, since a part the layout lacks could otherwise pass unnoticed.
TEST_F(OverlayTest, BuildsHiddenWithEveryPartOfItsLayout) {
    EXPECT_FALSE(guide->isVisible());
    EXPECT_EQ(LayerTutorialGuide::instance, guide);
    EXPECT_NE(guide->rootNode(), nullptr);
    EXPECT_NE(guide->panel(), nullptr);
    EXPECT_NE(guide->textLabel(), nullptr);
    EXPECT_NE(guide->messageButton(), nullptr);
    EXPECT_NE(guide->tapAreaB(), nullptr);
    EXPECT_NE(guide->tapAreaC(), nullptr);
    EXPECT_NE(guide->rootTimeline(), nullptr);
    ASSERT_NE(guide->tapArea(), nullptr);
    EXPECT_EQ(guide->tapArea()->getTag(), LayerTutorialGuide::kTagClose);
    ASSERT_NE(guide->dimLayer(), nullptr);
    EXPECT_EQ(guide->dimLayer()->getOpacity(), LayerTutorialGuide::kDimOpacity);
    EXPECT_EQ(guide->dimLayer()->getContentSize(), guide->panel()->getContentSize());
    EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
}

TEST_F(OverlayTest, TapOnTheAreaClosesTheStepAndPressesTheButtonUnderneath) {
    // The button sits under an offset parent: the tap area must find it on screen.
    engine::Node* holder = engine::Node::create();
    // With this offset and scale the button's own position is about (66.7, 166.7), from (200 -
    // 100) / 1.5 and (300 - 50) / 1.5, while on screen it is at (200, 300). An overlay that used
    // the local position would put its tap area in the wrong place.
    holder->setPosition(100, 50);
    holder->setScale(1.5f);
    runningScene()->addChild(holder);
    std::vector<TouchEventType> pressed;
    engine::Button* button = addButton(Vec2(200, 300), &pressed, holder);

    ASSERT_TRUE(guide->showBoardHint(button));
    EXPECT_TRUE(guide->isVisible());
    EXPECT_TRUE(hasChild(LayerTutorialGuide::kCopyName));
    EXPECT_TRUE(hasChild(LayerTutorialGuide::kHandName));
    EXPECT_EQ(guide->tapArea()->getTag(), LayerTutorialGuide::kTagPassOn);
    EXPECT_EQ(guide->tapArea()->getOpacity(), 0);
    const Vec2 area = worldAnchor(guide->tapArea());
    EXPECT_NEAR(area.x, 200, 0.01);
    EXPECT_NEAR(area.y, 300, 0.01);
    EXPECT_EQ(guide->textLabel()->getString(), game::splitTextIntoLines(game::localizedString(162), 2));
    EXPECT_FLOAT_EQ(guide->textBox()->getPositionY(), 1000);

    // Elsewhere the dimming takes the touch: nothing under it reacts and the step stays.
    std::vector<TouchEventType> elsewhere;
    // This button joins the scene after the overlay but at z order 0, so the overlay at 1 still
    // gets the touch first.
    addButton(Vec2(500, 900), &elsewhere);
    tapAt(Vec2(500, 900));
    EXPECT_TRUE(elsewhere.empty());
    EXPECT_TRUE(guide->isVisible());

    tapAt(Vec2(200, 300));
    EXPECT_FALSE(guide->isVisible());
    EXPECT_FALSE(hasChild(LayerTutorialGuide::kCopyName));
    EXPECT_FALSE(hasChild(LayerTutorialGuide::kHandName));
    // Comparing the whole log also catches a touch delivered twice: the step must hand on exactly
    // one Began and one Ended.
    EXPECT_EQ(pressed, kPressAndRelease);

    // Closed, the overlay lets taps through untouched.
    tapAt(Vec2(500, 900));
    EXPECT_EQ(elsewhere, kPressAndRelease);
}

// One overlay serves all the cases, so each round also checks that closing a step leaves nothing
// behind for the next: no copy, no hands, and the extra tap areas back at their parked position.
TEST_F(OverlayTest, MultiTargetStepsStayUntilEveryAreaWasTappedInAnyOrder) {
    struct Case {
        int targets;
        std::vector<int> order;
    };
    // Both orders are tried for two targets. For three, the orders are the rotations, so each
    // target is tapped once as the first, once in the middle and once as the last.
    const Case cases[] = {{2, {0, 1}}, {2, {1, 0}}, {3, {0, 1, 2}}, {3, {2, 0, 1}}, {3, {1, 2, 0}}};
    // The centres are 210 apart and the buttons 100 wide, which leaves 110 between neighbours: a
    // tap on one centre cannot land on another button.
    const Vec2 centres[] = {{150, 400}, {360, 400}, {570, 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.targets << " targets, first tap on " << c.order.front());
        std::vector<TouchEventType> logs[3];
        engine::Button* buttons[3] = {};
        for (int i = 0; i < c.targets; ++i) buttons[i] = addButton(centres[i], &logs[i]);
        if (c.targets == 2) {
            // The stored counter is set one short of the step wanted, and opening the step moves
            // it on: 5 becomes 6 here, 8 becomes 9 below.
            setStored("bubble_guide", 5);
            ASSERT_TRUE(guide->tryBoardGuideStep6(buttons[0], buttons[1]));
            EXPECT_EQ(stored("bubble_guide"), 6);
        } else {
            setStored("bubble_guide", 8);
            ASSERT_TRUE(guide->tryBoardGuideStep9(buttons[0], buttons[1], buttons[2]));
            EXPECT_EQ(stored("bubble_guide"), 9);
        }
        for (size_t k = 0; k < c.order.size(); ++k) {
            const int target = c.order[k];
            tapAt(centres[target]);
            EXPECT_EQ(logs[target], kPressAndRelease) << "tap " << k;
            // Only the last tap may close the step. With three targets, k = 0 and 1 give 1 < 3 and
            // 2 < 3, so the overlay stays; k = 2 gives 3 < 3, so it must be hidden.
            EXPECT_EQ(guide->isVisible(), k + 1 < c.order.size()) << "tap " << k;
        }
        EXPECT_FALSE(hasChild(LayerTutorialGuide::kCopyName));
        EXPECT_FALSE(hasChild(LayerTutorialGuide::kHandName));
        for (int entry : {LayerTutorialGuide::kHandAEntry, LayerTutorialGuide::kHandBEntry, LayerTutorialGuide::kHandCEntry})
            EXPECT_FALSE(hasChild(game::layoutName(entry)));
        EXPECT_FLOAT_EQ(guide->tapAreaB()->getPositionX(), LayerTutorialGuide::kParkedX);
        if (c.targets == 3) {
            EXPECT_FLOAT_EQ(guide->tapAreaC()->getPositionX(), LayerTutorialGuide::kParkedX);
        }
        EXPECT_TRUE(guide->panel()->isEnabled());
        // The listeners hold pointers into this round's logs, which end with the loop body, so the
        // buttons have to leave the scene first. They would also share their places with the next
        // round's buttons.
        for (int i = 0; i < c.targets; ++i) buttons[i]->removeFromParent();
    }
}

TEST_F(OverlayTest, BrightCopyDrawsThePresentTargetsWhereTheyAreOnScreen) {
    // Record what the picture is drawn from; the headless engine has no pixels of its own.
    std::vector<engine::DrawCommand> drawn;
    // This has to be in place before the step opens, because the copy is drawn while the step is
    // being set up. Each picture replaces the one before it, so `drawn` holds the last.
    engine::RenderTexture::setRasterizer(
        [&drawn](const std::vector<engine::DrawCommand>& commands, int, int, std::vector<uint8_t>&) { drawn = commands; });
    engine::Node* holder = engine::Node::create();
    holder->setPosition(300, 200);
    runningScene()->addChild(holder);
    engine::Text* first = engine::Text::create("first", game::kWesternFont, 30);
    first->setPosition(50, 60);
    holder->addChild(first);
    engine::Text* third = engine::Text::create("third", game::kWesternFont, 30);
    third->setPosition(100, 900);
    runningScene()->addChild(third);

    // The missing second target is left out of the picture and does not stop the step; it is the
    // first target that a step cannot do without.
    ASSERT_TRUE(guide->tryBoardGuideStep1(first, nullptr, third));
    // Each target is drawn through its world transform, parents included: as on the screen.
    engine::Renderer screen;
    screen.enabled = true;
    // The scene is drawn into a separate renderer to get the reference transforms, so the expected
    // values come from the engine's own traversal and not from sums repeated in the test.
    runningScene()->visit(screen, engine::AffineTransform::identity(), 255, engine::Color3B::white());
    auto onScreen = [&screen](const std::string& text) {
        for (const engine::DrawCommand& command : screen.commands())
            if (command.kind == engine::DrawCommand::Kind::Text && command.text() == text) return command.transform();
        // A text that is not on the screen gives the identity, whose offset is 0, 0, so the
        // comparison below is made against the corner of the screen.
        return engine::AffineTransform::identity();
    };
    std::vector<std::string> texts;
    for (const engine::DrawCommand& command : drawn) {
        if (command.kind != engine::DrawCommand::Kind::Text) continue;
        texts.push_back(command.text());
        const engine::AffineTransform expected = onScreen(command.text());
        EXPECT_NEAR(command.transform().tx, expected.tx, 0.01) << command.text();
        EXPECT_NEAR(command.transform().ty, expected.ty, 0.01) << command.text();
    }
    // The loop above checks nothing when no text was drawn, so this list is what proves that both
    // targets were there, once each and in the order they were passed.
    EXPECT_EQ(texts, (std::vector<std::string>{"first", "third"}));

    auto* copy = dynamic_cast<engine::Sprite*>(guide->getChildByName(LayerTutorialGuide::kCopyName));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getLocalZOrder(), 1);
    EXPECT_TRUE(copy->isFlippedY());
    // The copy spans the full 720 x 1280 design area and is centred on it at (360, 640). That is
    // why targets drawn at their screen positions fall exactly over the originals.
    EXPECT_EQ(copy->getContentSize(), engine::Size(720, 1280));
    EXPECT_EQ(copy->getPosition(), Vec2(360, 640));
    // The hand points at the first target.
    const Vec2 hand = guide->getChildByName(LayerTutorialGuide::kHandName)->getPosition();
    // The first target is at 300 + 50 = 350 across and 200 + 60 = 260 up once its parent's offset
    // is added; the hand sits 130 above that.
    EXPECT_NEAR(hand.x, 350, 0.01);
    EXPECT_NEAR(hand.y, 260 + 130, 0.01);
}

TEST_F(OverlayTest, NoStepWithoutTheNodeToPointAt) {
    // The second and third nodes are present, yet neither takes the place of the first. The
    // counter must stay at 0, or a step that was never shown would count as done.
    EXPECT_FALSE(guide->tryBoardGuideStep1(nullptr, runningScene(), runningScene()));
    EXPECT_EQ(stored("bubble_guide"), 0);
    EXPECT_FALSE(guide->showBoardHint(nullptr));
    EXPECT_FALSE(guide->showTargetsHint({}));
    EXPECT_FALSE(guide->isVisible());
}

TEST_F(OverlayTest, TheStaticInstanceIsClearedOnlyByTheOverlayItPointsAt) {
    // Each overlay takes over the static pointer when it is created, so `newer` displaces `older`,
    // just as `older` displaced the fixture's own overlay.
    engine::RefPtr<LayerTutorialGuide> older(LayerTutorialGuide::create());
    engine::RefPtr<LayerTutorialGuide> newer(LayerTutorialGuide::create());
    EXPECT_EQ(LayerTutorialGuide::instance, newer.get());
    older.reset();
    step(0.1);  // drains the creator's reference: the older overlay is destroyed
    EXPECT_EQ(LayerTutorialGuide::instance, newer.get());
    newer.reset();
    step(0.1);
    // The fixture's overlay is still in the scene, but the pointer does not fall back to it:
    // destroying the current overlay leaves null.
    EXPECT_EQ(LayerTutorialGuide::instance, nullptr);
}

// The popup of the booster introduction: one real slot per booster, under a node of its own.
struct LevelStartPopupStandIn {
    engine::Node* popup = nullptr;
    // An entry stays null when its layout node could not be made, so a test asserts the slot it
    // needs before using it.
    game::LevelStartBoosterSlot* slots[4] = {};
};

// The slots stand in a row at x = 180, 300, 420 and 540, all at y = 500, and hold items 3 to 6 in
// that order. The 120 between them lets a tap be aimed at one slot.
LevelStartPopupStandIn makeLevelStartPopup(engine::Node* scene) {
    LevelStartPopupStandIn out;
    out.popup = engine::Layer::create();
    scene->addChild(out.popup);
    for (int i = 0; i < 4; ++i) {
        engine::Node* layoutNode = engine::LayoutReader::createNode(game::layoutName(395));
        if (!layoutNode) continue;
        layoutNode->setPosition(180 + 120 * static_cast<float>(i), 500);
        out.popup->addChild(layoutNode);
        out.slots[i] = game::LevelStartBoosterSlot::create();
        out.slots[i]->setItem(game::gameItem(3 + i));
        out.slots[i]->attachToLayout(layoutNode, out.popup);
    }
    return out;
}

TEST_F(OverlayTest, BoosterIntroductionPressesThePopupsOwnSlot) {
    setLevel(100);  // every booster unlocked
    LevelStartPopupStandIn stand = makeLevelStartPopup(runningScene());
    ASSERT_NE(stand.slots[1], nullptr);
    // The overlay must know the popup before the step's tap, because that tap selects a slot
    // inside the popup and not the one the overlay displays.
    guide->setLevelStartPopup(stand.popup);
    const Vec2 slotPoint = worldAnchor(stand.slots[1]->layoutNode());
    ASSERT_TRUE(guide->tryBoosterIntroGuide(slotPoint, game::GameItem::preLevelBoosterB));
    EXPECT_EQ(stored("booster_guide4"), 1);
    EXPECT_EQ(guide->introducedBooster, game::GameItem::preLevelBoosterB);
    EXPECT_EQ(guide->tapArea()->getTag(), LayerTutorialGuide::kTagPressBooster);
    // The overlay shows a slot of its own that cannot be pressed.
    engine::Node* shown = guide->getChildByName(LayerTutorialGuide::kCopyName);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(worldAnchor(shown), slotPoint);
    auto* button = dynamic_cast<engine::Widget*>(shown->getChildByName(game::layoutName(20)));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnabled());
    // Opening the introduction must not select anything. With this checked first, the selection
    // found after the tap can only come from the tap.
    EXPECT_FALSE(stand.slots[1]->isSelected());

    tapAt(slotPoint);
    EXPECT_FALSE(guide->isVisible());
    EXPECT_FALSE(hasChild(LayerTutorialGuide::kCopyName));
    EXPECT_TRUE(stand.slots[1]->isSelected());
    // The neighbour stays unselected, so the overlay picked the slot by its booster and did not
    // press every slot in the popup.
    EXPECT_FALSE(stand.slots[0]->isSelected());

    // A second visit at the same level finds the introduction done.
    EXPECT_FALSE(guide->tryBoosterIntroGuide(slotPoint, game::GameItem::preLevelBoosterB));
}

TEST_F(OverlayTest, PopupClosedWhileTheOverlayRefersToItIsForgotten) {
    LevelStartPopupStandIn stand = makeLevelStartPopup(runningScene());
    ASSERT_NE(stand.slots[0], nullptr);
    guide->setLevelStartPopup(stand.popup);
    const Vec2 slotPoint = worldAnchor(stand.slots[0]->layoutNode());
    ASSERT_TRUE(guide->tryBoosterIntroGuide(slotPoint, game::GameItem::preLevelBoosterA));

    stand.popup->removeFromParent();
    // Removing the popup gives up the scene's reference, and the step drains what the autorelease
    // pool still holds. The popup's destruction is what clears the overlay's link.
    step(0.1);
    EXPECT_EQ(guide->levelStartPopup(), nullptr);
    // The tap finds no popup to press (a dangling one would be read here).
    tapAt(slotPoint);
    EXPECT_FALSE(guide->isVisible());

    // A newer popup replaces the older one; the older one going does not clear it.
    LevelStartPopupStandIn first = makeLevelStartPopup(runningScene());
    LevelStartPopupStandIn second = makeLevelStartPopup(runningScene());
    guide->setLevelStartPopup(first.popup);
    guide->setLevelStartPopup(second.popup);
    first.popup->removeFromParent();
    step(0.1);
    // The link is cleared only by the popup it currently points to. If any popup could clear it,
    // closing the first here would cut the overlay off from the second.
    EXPECT_EQ(guide->levelStartPopup(), second.popup);

    // The overlay going first leaves the popup a harmless link.
    guide->removeFromParent();
    step(0.1);
    second.popup->removeFromParent();
    step(0.1);
}

// The order of the three steps is the point of this test: each starts from the dimming the one
// before left behind. The first turns it off, the second leaves it alone and the third sets it
// again.
TEST_F(OverlayTest, SharedStepDimsAgainAfterAStepThatTurnedTheDimmingOff) {
    int journeyStep = 0;
    // The link reads and writes a local counter, so the test sees the step being recorded without
    // real journey data. The lambdas refer to that local, and TearDown replaces them with the
    // launch links.
    game::guideFeatureLinks().journeyMapStep = {[&] { return journeyStep; }, [&](int v) { journeyStep = v; }};
    engine::Button* target = addButton(Vec2(360, 600), nullptr);
    // The target starts hidden so that the check below shows the step itself making it visible.
    target->setVisible(false);
    ASSERT_TRUE(guide->tryJourneyGuideStep1(target));
    EXPECT_TRUE(target->isVisible());
    EXPECT_EQ(journeyStep, 1);
    EXPECT_EQ(guide->dimLayer()->getOpacity(), 0);
    EXPECT_FLOAT_EQ(guide->tapArea()->getScale(), 100);
    // The whole screen is the tap area: a tap anywhere closes and reaches the target.
    tapAt(Vec2(20, 1200));
    EXPECT_FALSE(guide->isVisible());

    // A step with its own display keeps the dimming as it was ...
    setStored("merge_build_guide", 2);
    ASSERT_TRUE(guide->tryMergeBuildGuideStep3(target));
    // The 0 here is carried over from the journey step.
    EXPECT_EQ(guide->dimLayer()->getOpacity(), 0);
    EXPECT_FALSE(hasChild(LayerTutorialGuide::kHandName));
    tapAt(Vec2(20, 1200));
    EXPECT_FALSE(guide->isVisible());
    // ... and the shared routine dims again.
    ASSERT_TRUE(guide->showBoosterBarHint(target));
    EXPECT_EQ(guide->dimLayer()->getOpacity(), LayerTutorialGuide::kDimOpacity);
}

// These steps have two stages within one opening: the first tap keeps the overlay up and changes
// what it shows, and the second closes it. All taps are at (100, 100), far from the target at
// (360, 600), so no stage depends on hitting the target.
TEST_F(OverlayTest, FollowUpStepsChangeTheirTextOnTheFirstTapAndCloseOnTheSecond) {
    engine::Button* target = addButton(Vec2(360, 600), nullptr);

    // Merge storage: the first tap swaps the hand for the dragging finger and lifts the dimming.
    ASSERT_TRUE(guide->tryMergeStorageGuideStep1(target));
    // Opening the step stores 1 and the first tap stores 2, so the counter tells the two stages
    // apart.
    EXPECT_EQ(stored("merge_storage_guide"), 1);
    tapAt(Vec2(100, 100));
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(stored("merge_storage_guide"), 2);
    EXPECT_EQ(guide->textLabel()->getString(), game::splitTextIntoLines(game::localizedString(401), 2));
    EXPECT_FALSE(hasChild(LayerTutorialGuide::kHandName));
    engine::Node* finger = guide->getChildByName(LayerTutorialGuide::kFingerName);
    ASSERT_NE(finger, nullptr);
    EXPECT_FLOAT_EQ(finger->getScale(), 1.3f);
    EXPECT_FLOAT_EQ(finger->getRotation(), 60);
    EXPECT_EQ(guide->dimLayer()->getOpacity(), 0);
    tapAt(Vec2(100, 100));
    EXPECT_FALSE(guide->isVisible());
    EXPECT_FALSE(hasChild(LayerTutorialGuide::kFingerName));
    EXPECT_FALSE(hasChild(LayerTutorialGuide::kCopyName));
    // The second stage had lifted the dimming, so closing must bring it back or a later step that
    // leaves it alone would open undimmed.
    EXPECT_EQ(guide->dimLayer()->getOpacity(), LayerTutorialGuide::kDimOpacity);

    // Merge orders: the first tap moves the counter on and shows the second text.
    setStored("merge_order_guide", 1);
    ASSERT_TRUE(guide->tryMergeOrderGuideStep2(target));
    tapAt(Vec2(100, 100));
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(stored("merge_order_guide"), 3);
    EXPECT_EQ(guide->textLabel()->getString(), game::splitTextIntoLines(game::localizedString(468), 3));
    tapAt(Vec2(100, 100));
    EXPECT_FALSE(guide->isVisible());
    EXPECT_EQ(stored("merge_order_guide"), 3);
}

TEST_F(OverlayTest, MergeIntroductionOpensTheMergeGameBesideTheOverlay) {
    game::GuideFeatureLinks& links = game::guideFeatureLinks();
    // The links supply the season's remaining time and the layer to open, so the step runs without
    // the merge game itself; a bare layer is enough, since only its name and place are checked.
    links.mergeSeasonSecondsLeft = [] { return 3600; };
    links.createMergeLayer = [] { return static_cast<engine::Node*>(engine::Layer::create()); };
    std::vector<TouchEventType> pressed;
    engine::Button* icon = addButton(Vec2(600, 300), &pressed);
    ASSERT_TRUE(guide->tryMergeGuideStep1(icon));
    EXPECT_EQ(guide->tapArea()->getTag(), LayerTutorialGuide::kTagOpenMerge);
    tapAt(Vec2(600, 300));
    EXPECT_FALSE(guide->isVisible());
    engine::Node* merge = runningScene()->getChildByName(LayerTutorialGuide::kMergeLayerName);
    ASSERT_NE(merge, nullptr);
    // At z order 0 the merge layer lies below the overlay, which the fixture put at 1.
    EXPECT_EQ(merge->getLocalZOrder(), 0);
    // The merge game takes over; the icon itself is not pressed.
    EXPECT_TRUE(pressed.empty());
}

}  // namespace
}  // namespace tutorialtest
