// Kinds that take, hold or change a color: the colorless bubbles, the worm, the shifter, the
// chameleon, the color lock, the pad and the random-color companion node.
#include <gtest/gtest.h>

#include "engine/core/Sprite.h"
#include "game/bubbles/BubbleLooks.h"
#include "game/bubbles/ColorAdoptingBubbles.h"
#include "game/bubbles/ColorChangingBubbles.h"
#include "game/bubbles/NodeRandomColorBubble.h"
#include "tests/game/bubbles/BubbleFixture.h"

namespace bubbletest {
namespace {

using game::BubbleColors;

// The unnamed namespace keeps this helper private to its source file, so a function of the same
// name elsewhere does not clash when the tests are linked.
std::string frameOf(engine::Node* node) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    return sprite ? sprite->getSourceName() : std::string("<no sprite>");
}

class ColorKindsTest : public BubbleTest {};

TEST_F(ColorKindsTest, ColorlessKindsShowNoColorUntilGivenOne) {
    auto* k11 = placed(game::ColorBubbleKind11::create());
    EXPECT_EQ(k11->type, 11);
    EXPECT_EQ(k11->color(), BubbleColors::None);
    // The sprite exists from the start and is merely hidden, so code may reach colorSprite before
    // a color is given.
    EXPECT_FALSE(k11->colorSprite->isVisible());

    auto* k22 = placed(game::ColorBubbleKind22::create());
    EXPECT_FALSE(k22->colorSprite->isVisible());
    ASSERT_NE(k22->blankLook, nullptr);
    EXPECT_TRUE(k22->blankLook->isVisible());

    // The board gives the color and turns them into ordinary bubbles.
    k11->setColor(BubbleColors::Green);
    // The caller sets color and type itself; colorise is responsible for the look.
    k11->type = 1;
    k11->colorise();
    EXPECT_TRUE(k11->colorSprite->isVisible());
    // The timeline has to stand at frame 151 as soon as colorise returns, before any time passes.
    EXPECT_EQ(k11->viewTimeline->getCurrentFrame(), 151);
    // Visible and opaque are separate here: the sprite is switched on at once with opacity 0 and
    // has faded in to 255 half a second later.
    EXPECT_EQ(k11->colorSprite->getOpacity(), 0);
    step(0.5);
    EXPECT_EQ(k11->colorSprite->getOpacity(), 255);
    EXPECT_EQ(k11->color(), BubbleColors::Green);
    EXPECT_EQ(game::ColorBubbleKind11::coloriseTint(BubbleColors::Green), engine::Color3B(22, 213, 47));

    k22->setColor(BubbleColors::Pink);
    // Here colorise runs before the type changes, the reverse of the order above. The look must
    // come out right either way.
    k22->colorise();
    k22->type = 1;
    EXPECT_TRUE(k22->colorSprite->isVisible());
    EXPECT_FALSE(k22->blankLook->isVisible());
    EXPECT_EQ(k22->color(), BubbleColors::Pink);
}

TEST_F(ColorKindsTest, WormTakesThreeHitsAndTurnsOnTheFourth) {
    // With a single color in the list the random pick can only be Cyan, which makes the result
    // predictable.
    game::LevelDataStore::randomColors = {BubbleColors::Cyan};
    auto* worm = placed(game::WormBubble::create());
    ASSERT_NE(worm->worm, nullptr);
    EXPECT_TRUE(worm->worm->isVisible());
    EXPECT_FALSE(worm->colorSprite->isVisible());

    worm->takeHit(false);
    EXPECT_EQ(worm->hitsLeft, 3) << "a hit without animation changes nothing while hits are left";
    for (int hit = 1; hit <= 3; ++hit) {
        worm->takeHit(true);
        // The count runs 2, 1, 0. Reaching zero does not turn the worm yet: it keeps type 20 until
        // another hit finds no hits left.
        EXPECT_EQ(worm->hitsLeft, 3 - hit);
        EXPECT_EQ(worm->worm->getCurrentAnimationName(), "active");
        EXPECT_EQ(worm->type, 20);
    }
    worm->takeHit(true);
    EXPECT_EQ(worm->type, 1);
    EXPECT_EQ(worm->colorValue(), BubbleColors::Cyan);
    EXPECT_EQ(worm->color(), BubbleColors::Cyan);
    EXPECT_TRUE(worm->colorSprite->isVisible());
    EXPECT_FALSE(worm->worm->isVisible());
    // One play in total after five calls of takeHit: the one without animation, the three counted
    // hits and the turning one.
    EXPECT_EQ(timesPlayed("kvx_gat_good"), 1);

    // Once turned it is an ordinary bubble: further hits do not recolor it.
    game::LevelDataStore::randomColors = {BubbleColors::Red};
    // The list now offers only Red, so a second pick would be visible as a change away from Cyan.
    worm->takeHit(true);
    EXPECT_EQ(worm->colorValue(), BubbleColors::Cyan);

    auto* flipped = placed(game::WormBubble::create());
    flipped->flipped = true;
    flipped->refreshView();
    // Flipping mirrors the worm with a negative horizontal scale; the size stays 1.16 in both
    // directions.
    EXPECT_FLOAT_EQ(flipped->worm->getScaleX(), -1.16f);
    EXPECT_FLOAT_EQ(flipped->worm->getScaleY(), 1.16f);
}

TEST_F(ColorKindsTest, ShifterSwitchesAndRefreshesAgainLater) {
    auto* shifter = placed(game::ColorShiftBubble::create());
    EXPECT_EQ(shifter->color(), BubbleColors::Red);
    shifter->switchColor(BubbleColors::Yellow);
    EXPECT_EQ(shifter->color(), BubbleColors::Yellow);
    // No time is stepped after switchColor, so the new color, the timeline range from 10 to 40 and
    // the picture must all be in place when it returns.
    EXPECT_EQ(shifter->viewTimeline->getStartFrame(), 10);
    EXPECT_EQ(shifter->viewTimeline->getEndFrame(), 40);
    EXPECT_EQ(frameOf(shifter->colorSprite), "zoo/enclosing/fina_empty.png");
}

TEST_F(ColorKindsTest, ColorChangersKeepTheirPictureForColorsOutsideSix) {
    struct Case {
        const char* what;
        std::function<game::Bubble*()> make;
        // The functions take the base type so that one table serves both kinds. The static casts
        // are valid only because each row's make creates the very kind its other functions cast
        // to; a new row must keep them matched.
        std::function<void(game::Bubble*, BubbleColors)> change;
        std::function<engine::Node*(game::Bubble*)> sprite;
        const char* blueFrame;
        const char* sound;
    };
    const Case cases[] = {
        {"chameleon", [] { return game::ColorChangeBubbleKind34::create(BubbleColors::Blue); },
         [](game::Bubble* b, BubbleColors c) { static_cast<game::ColorChangeBubbleKind34*>(b)->change(c); },
         [](game::Bubble* b) { return static_cast<game::ColorChangeBubbleKind34*>(b)->colorSprite; },
         "zoo/enclosing/fina_traditional.png", "kvx_hom_party"},
        {"color lock", [] { return game::ColorChangeBubbleKind39::create(BubbleColors::Blue); },
         [](game::Bubble* b, BubbleColors c) { static_cast<game::ColorChangeBubbleKind39*>(b)->change(c); },
         [](game::Bubble* b) { return static_cast<game::ColorChangeBubbleKind39*>(b)->colorSprite; },
         "zoo/enclosing/fina_table_level.png", "kvx_fri_angle"},
    };
    for (const Case& c : cases) {
        game::Bubble* b = placed(c.make());
        EXPECT_EQ(frameOf(c.sprite(b)), c.blueFrame) << c.what;
        // These three values have no picture in either kind. The Blue picture from creation has to
        // survive each of them.
        for (BubbleColors outside : {BubbleColors::Orange, BubbleColors::Special, BubbleColors::None}) {
            c.change(b, outside);
            EXPECT_EQ(frameOf(c.sprite(b)), c.blueFrame) << c.what << " keeps its picture";
        }
        // The sound is played on every call, one for each outside color, although the picture did
        // not change.
        EXPECT_EQ(timesPlayed(c.sound), 3) << c.what;
    }
    auto* lock = placed(game::ColorChangeBubbleKind39::create(BubbleColors::Green));
    for (int i = 0; i < 6; ++i) {
        ASSERT_NE(lock->marks[i], nullptr);
        // Exactly one of the six marks shows, and for Green it is index 2.
        EXPECT_EQ(lock->marks[i]->isVisible(), i == 2);
    }
    auto* pad = placed(game::ColorPadBubble::create(BubbleColors::Pink));
    EXPECT_EQ(frameOf(pad->colorSprite), "zoo/enclosing/path_icecarving.png");
}

TEST_F(ColorKindsTest, RandomColorNodePicksTheSkeletonOfTheColor) {
    struct Case {
        int set;
        BubbleColors color;
        const char* atlas;
    };
    // The set chooses the folder and the color chooses the file. None in set 0 and Special in set
    // 2 both end at Bubble01 of their folder.
    const Case cases[] = {{0, BubbleColors::None, "sus_young/sus_help/Bubble01.atlas"},
                          {0, BubbleColors::Purple, "sus_young/sus_help/Bubble05.atlas"},
                          {1, BubbleColors::Pink, "sus_young/sus_most/Bubble62.atlas"},
                          {2, BubbleColors::Cyan, "sus_young/sus_careless/Bubble64.atlas"},
                          {2, BubbleColors::Special, "sus_young/sus_careless/Bubble01.atlas"}};
    for (const Case& c : cases) {
        game::Bubble::bubbleSet = c.set;
        auto* node = game::NodeRandomColorBubble::create(c.color);
        ASSERT_NE(node, nullptr);
        ASSERT_NE(node->bubbleSkeleton(), nullptr);
        EXPECT_EQ(node->bubbleSkeleton()->getAtlasFile(), c.atlas);
        // A matching atlas name is not enough; the skeleton description must have been found too,
        // and its file name is printed if it was not.
        EXPECT_FALSE(node->bubbleSkeleton()->isDescriptionMissing()) << node->bubbleSkeleton()->getSkeletonFile();
    }
    // The shared set is still 2 here, left by the last row of the table.
    auto* node = game::NodeRandomColorBubble::create(BubbleColors::Red);
    scene()->addChild(node);
    node->switchColor(BubbleColors::Blue);
    int skeletons = 0;
    // switchColor has to replace the old bubble skeleton. If it merely added the new one, the
    // count would be 3.
    for (engine::Node* child : node->getChildren()) skeletons += dynamic_cast<engine::SkeletonNode*>(child) != nullptr;
    EXPECT_EQ(skeletons, 2) << "the panda and one bubble";
    // It keeps popping for as long as it lives.
    std::set<std::string> pops;
    // Forty seconds are sampled once a second. One animation name throughout would mean the panda
    // had stopped or never changed.
    for (int i = 0; i < 40; ++i) {
        pops.insert(node->panda()->getCurrentAnimationName());
        step(1.0);
    }
    EXPECT_GE(pops.size(), 2u);
    node->removeFromParent();
    // The node may be destroyed by its removal, so it is not touched again. The extra second lets
    // any work still scheduled for it show itself.
    step(1.0);
}

}  // namespace
}  // namespace bubbletest
