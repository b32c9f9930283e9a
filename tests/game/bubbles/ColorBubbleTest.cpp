// The color bubble's own parts: sprites by color, dim and gem looks, the second color, the
// lantern, elves, iron chains and tickets.
#include <gtest/gtest.h>

#include "engine/core/Sprite.h"
#include "engine/layout/LayoutNodeInfo.h"
#include "game/base/LayoutNames.h"
#include "game/bubbles/BubbleLooks.h"
#include "game/bubbles/ColorBubble.h"
#include "game/bubbles/NodeRandomColorBubble.h"
#include "game/events/wish_wheel/WishWheelFeature.h"
#include "game/merge/MergeFeature.h"
#include "tests/game/bubbles/BubbleFixture.h"

namespace bubbletest {
namespace {

using game::BubbleColors;
using game::BubbleTopKind;
using game::ColorBubble;

// Casting a null or non-sprite node gives null, so a failed lookup yields the text "<no sprite>"
// and shows up as a readable mismatch, not a crash.
std::string frameOf(engine::Node* node) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    return sprite ? sprite->getSourceName() : std::string("<no sprite>");
}

class ColorBubbleTest : public BubbleTest {
protected:
    ColorBubble* make(BubbleColors c) { return placed(ColorBubble::create(c)); }
};

TEST_F(ColorBubbleTest, SpriteByColorAndArtSet) {
    struct Case {
        int set;
        BubbleColors color;
        const char* frame;
    };
    const Case cases[] = {
        {0, BubbleColors::Red, "zoo/enclosing/fina_though.png"},
        {0, BubbleColors::Cyan, "zoo/enclosing/fina_bounds.png"},
        {1, BubbleColors::Green, "zoo/enclosing/assign/snap_regard.png"},
        {2, BubbleColors::Orange, "zoo/enclosing/housework/snap_alias.png"},
        {7, BubbleColors::Blue, "zoo/enclosing/fina_expression.png"},  // an unknown set reads as set 0
        {0, BubbleColors::Special, "zoo/enclosing/fina_exercise.png"},
    };
    for (const Case& c : cases) {
        // The set is shared by all bubbles, so it has to be written before make. No refreshView
        // follows, which means the picture must already be right when make returns.
        game::Bubble::bubbleSet = c.set;
        ColorBubble* b = make(c.color);
        EXPECT_EQ(frameOf(b->colorSprite), c.frame) << "set " << c.set << " color " << toInt(c.color);
        // Comparing names alone would accept a path with no picture behind it, so the file itself
        // is looked up too.
        EXPECT_TRUE(engine::FileUtils::instance().isFileExist(c.frame)) << c.frame << " is drawn by the art tool";
    }
    // The last row leaves the set at 0, so this reads the same art as the first row: None gives
    // the picture of Red.
    EXPECT_EQ(game::Bubble::colorSpritePath(BubbleColors::None), "zoo/enclosing/fina_though.png");
}

TEST_F(ColorBubbleTest, TheColorFollowsTheSpriteFieldWhereverItPoints) {
    ColorBubble* b = make(BubbleColors::Red);
    ASSERT_EQ(frameOf(b->colorSprite), "zoo/enclosing/fina_though.png");
    // A second sprite takes over the field. The refresh has to write through whatever colorSprite
    // points to at that moment, not through a sprite remembered from creation.
    engine::Sprite* other = engine::Sprite::create();
    b->viewRoot->addChild(other);
    b->colorSprite = other;
    b->refreshView();
    EXPECT_EQ(frameOf(other), "zoo/enclosing/fina_though.png");
    engine::Node* plain = engine::Node::create();
    b->viewRoot->addChild(plain);
    // A plain node is a legal value for the field, so the refresh must check the type before it
    // sets a picture.
    b->colorSprite = plain;
    b->setColor(BubbleColors::Cyan);
    b->refreshView();  // no sprite to show it on: nothing changes, nothing breaks
    // The color is already Cyan, but the sprite is no longer reachable through the field and still
    // shows Red.
    EXPECT_EQ(frameOf(other), "zoo/enclosing/fina_though.png");
    // Pointing the field back is enough: the bubble kept Cyan while it had nowhere to show it, and
    // the next refresh draws it.
    b->colorSprite = other;
    b->refreshView();
    EXPECT_EQ(frameOf(other), "zoo/enclosing/fina_bounds.png");
}

TEST_F(ColorBubbleTest, DimLooks) {
    ColorBubble* orange = make(BubbleColors::Orange);
    // The same dim value that changes Green below must leave Orange with a full-color picture of
    // its own.
    orange->dimState = 2;
    orange->refreshView();
    EXPECT_EQ(frameOf(orange->colorSprite), "zoo/enclosing/fina_cascading.png") << "colors 7 and 8 keep their look";

    ColorBubble* green = make(BubbleColors::Green);
    green->dimState = 2;
    green->refreshView();
    EXPECT_EQ(frameOf(green->colorSprite), "zoo/enclosing/fina_topological.png");
    // Dim states 1 and 2 share one picture for Green and differ in opacity alone: 255 for state 1
    // and 128 for state 2.
    EXPECT_EQ(green->colorSprite->getOpacity(), 128);
    ColorBubble* bright = make(BubbleColors::Green);
    bright->dimState = 1;
    bright->refreshView();
    EXPECT_EQ(frameOf(bright->colorSprite), "zoo/enclosing/fina_topological.png");
    EXPECT_EQ(bright->colorSprite->getOpacity(), 255);
}

// Level 15 falls in ten-level block 1, which is odd, and level 25 in block 2, which is even. Both
// sit mid-block, so the test does not pin down which block a level such as 20 belongs to.
TEST_F(ColorBubbleTest, GemShowsColorCyclingNodeInOddTenLevelBlocks) {
    // The look depends on the stored level, so the level is written before the bubble is made and
    // refreshed.
    engine::SettingsStore::instance().setInt("levelId", 15);
    ColorBubble* rescue = make(BubbleColors::Blue);
    rescue->setTop(BubbleTopKind::Gem, true);
    rescue->refreshView();
    EXPECT_EQ(frameOf(rescue->colorSprite), "zoo/enclosing/path_eai.png");
    // The cycling node is recognized by its type among the direct children of viewRoot; one nested
    // deeper would not be found.
    bool hasRandomNode = false;
    for (engine::Node* child : rescue->viewRoot->getChildren())
        hasRandomNode |= dynamic_cast<game::NodeRandomColorBubble*>(child) != nullptr;
    EXPECT_TRUE(hasRandomNode);
    // The two gem looks exclude each other: with the cycling node present, the glint of the other
    // look must be absent.
    EXPECT_EQ(game::looks::childByEntry(rescue->viewRoot, 2953), nullptr);

    engine::SettingsStore::instance().setInt("levelId", 25);
    ColorBubble* gem = make(BubbleColors::Blue);
    gem->setTop(BubbleTopKind::Gem, true);
    gem->refreshView();
    EXPECT_EQ(frameOf(gem->colorSprite), "zoo/enclosing/path_loud.png");
    EXPECT_NE(game::looks::childByEntry(gem->viewRoot, 2952), nullptr);
    auto* light = dynamic_cast<engine::SkeletonNode*>(game::looks::childByEntry(gem->viewRoot, 2953));
    ASSERT_NE(light, nullptr);
    // The glint hides, waits 3.1 s or more, then shows and plays, again and again.
    step(1.0 / 60);
    // One frame is enough for the glint to hide itself, so the wait below starts from a hidden
    // node.
    EXPECT_FALSE(light->isVisible());
    bool shown = false;
    // At most 70 steps of 0.1 s, or 7 s, are allowed for a wait of at least 3.1 s. The loop stops
    // at the first visible step, so the animation name is read while the glint is showing.
    for (int i = 0; i < 70 && !shown; ++i) {
        step(0.1);
        shown = light->isVisible();
    }
    EXPECT_TRUE(shown);
    EXPECT_EQ(light->getCurrentAnimationName(), "animation");

    // Clearing the flag does not end the look by itself in this test; the refresh after it must
    // take both gem parts off the view again.
    gem->setTop(BubbleTopKind::Gem, false);
    gem->refreshView();
    EXPECT_EQ(game::looks::childByEntry(gem->viewRoot, 2952), nullptr);
    EXPECT_EQ(game::looks::childByEntry(gem->viewRoot, 2953), nullptr);
}

TEST_F(ColorBubbleTest, LanternShowsUnderDirtAndHidesTheColor) {
    ColorBubble* b = make(BubbleColors::Purple);
    // Dirt and lantern are set together to show that neither suppresses the other: both top nodes
    // must exist after one refresh.
    b->hasDirt = true;
    b->hasLantern = true;
    b->refreshView();
    EXPECT_FALSE(b->colorSprite->isVisible());
    engine::Node* lantern = b->viewRoot->getChildByName("TopLantern");
    ASSERT_NE(lantern, nullptr);
    // The picture sits two levels down, entry 1613 inside entry 177 of the lantern. A wrong step
    // on the way ends as a frame mismatch.
    EXPECT_EQ(frameOf(game::looks::childByEntry(game::looks::childByEntry(lantern, 177), 1613)),
              "zoo/enclosing/fina_fox.png");
    EXPECT_NE(b->viewRoot->getChildByName("TopDirt"), nullptr);
    b->hasDirt = false;
    b->hasLantern = false;
    b->refreshView();
    EXPECT_TRUE(b->colorSprite->isVisible());
    // The node outlives the flag, so finding TopLantern on the view does not prove that hasLantern
    // is still set.
    EXPECT_NE(b->viewRoot->getChildByName("TopLantern"), nullptr) << "a lantern, once lit, stays";
}

TEST_F(ColorBubbleTest, SecondColorSpriteByFormatAndSet) {
    // The arguments are color, level format and art set. Set 2 moves Blue to the housework folder
    // and set 1 moves Red to assign, while Special stays in the base folder even with set 2.
    EXPECT_EQ(ColorBubble::secondColorSpritePath(BubbleColors::Blue, 4, 0), "zoo/enclosing/BubbleDown01_04.png");
    EXPECT_EQ(ColorBubble::secondColorSpritePath(BubbleColors::Blue, 3, 2), "zoo/enclosing/housework/cil_maintain.png");
    EXPECT_EQ(ColorBubble::secondColorSpritePath(BubbleColors::Cyan, 0, 0), "zoo/enclosing/BubbleDown64.png");
    EXPECT_EQ(ColorBubble::secondColorSpritePath(BubbleColors::Red, 1, 1), "zoo/enclosing/assign/snap_driver.png");
    EXPECT_EQ(ColorBubble::secondColorSpritePath(BubbleColors::Special, 4, 2), "zoo/enclosing/fina_header.png");

    // The format is shared state that the refresh reads when it picks the second picture, so it is
    // set first.
    game::LevelDataStore::format = 4;
    ColorBubble* b = make(BubbleColors::Red);
    b->color2 = BubbleColors::Green;
    b->refreshView();
    engine::Node* merge = b->viewRoot->getChildByName("TopMerge");
    ASSERT_NE(merge, nullptr);
    // The layout file tells which design the merge node was built from, and entry 182 inside it
    // carries the picture for color2, not for the bubble's main color.
    EXPECT_EQ(engine::getLayoutFile(merge), game::layoutName(2945));
    EXPECT_EQ(frameOf(game::looks::childByEntry(merge, 182)), "zoo/enclosing/fina_holiday.png");
}

TEST_F(ColorBubbleTest, IronChainSpriteByGroup) {
    struct Case {
        int code;
        const char* frame;  // null: no chain picture
    };
    // Neighboring codes can belong to different groups: 37 and 38 have different pictures. Code 30
    // has none.
    const Case cases[] = {{16, "zoo/enclosing/export/movi_politely.png"},
                          {21, "zoo/enclosing/export/movi_finalization.png"},
                          {37, "zoo/enclosing/export/movi_fossil.png"},
                          {38, "zoo/enclosing/export/movi_february.png"},
                          {46, "zoo/enclosing/export/movi_refresh.png"},
                          {49, "zoo/enclosing/export/movi_multi_thread.png"},
                          {30, nullptr}};
    for (const Case& c : cases) {
        ColorBubble* b = make(BubbleColors::Red);
        b->ironChainCode = c.code;
        b->refreshView();
        // The chain node and its links must exist for every code in the table, including 30. A
        // code without a picture hides the links and does not leave them out.
        engine::Node* links = game::looks::childByEntry(b->viewRoot->getChildByName("TopIronChain"), 220);
        ASSERT_NE(links, nullptr) << c.code;
        EXPECT_EQ(links->isVisible(), c.frame != nullptr) << c.code;
        if (c.frame) {
            EXPECT_EQ(frameOf(links), c.frame) << c.code;
        }
    }
}

TEST_F(ColorBubbleTest, ElvesFollowTheExtraShotsFlag) {
    ColorBubble* b = make(BubbleColors::Red);
    b->setTop(BubbleTopKind::ExtraShots, true);
    b->refreshView();
    // Setting the flag and refreshing is enough to have one elf; no count was given by hand.
    EXPECT_EQ(b->elvesCount, 1);
    ASSERT_NE(b->viewRoot->getChildByName("elves0"), nullptr);
    // With the count raised to 3, the next refresh must add the missing elves1 and elves2 beside
    // elves0.
    b->elvesCount = 3;
    b->setTop(BubbleTopKind::Shell, true);
    b->refreshView();
    for (int i = 0; i < 3; ++i) {
        engine::Node* elf = b->viewRoot->getChildByName("elves" + std::to_string(i));
        ASSERT_NE(elf, nullptr) << i;
        EXPECT_FALSE(elf->isVisible()) << "hidden under a shell";
        // Each elf is turned 50 degrees further than the one before, so the three stand at 0, 50
        // and 100. The shell hides them but keeps the nodes and their rotation.
        EXPECT_FLOAT_EQ(elf->getRotation(), i * 50.0f);
    }
    // Without the flag the nodes go, but elvesCount is not reset, so the count alone does not tell
    // whether elves are shown.
    b->setTop(BubbleTopKind::ExtraShots, false);
    b->refreshView();
    EXPECT_EQ(b->viewRoot->getChildByName("elves2"), nullptr);
    EXPECT_EQ(b->elvesCount, 3) << "the count stays";

    ColorBubble* none = make(BubbleColors::Red);
    // The negative count must neither be raised to one elf nor drive the loop that builds them.
    none->elvesCount = -2;
    none->setTop(BubbleTopKind::ExtraShots, true);
    none->refreshView();
    EXPECT_EQ(none->viewRoot->getChildByName("elves0"), nullptr) << "a negative count shows nothing";
}

TEST_F(ColorBubbleTest, PlainMeansCarryingNothing) {
    EXPECT_TRUE(make(BubbleColors::Red)->isPlain());
    struct Case {
        const char* what;
        std::function<void(ColorBubble&)> set;
    };
    // Each row changes one thing on a fresh bubble, so a property that isPlain fails to consider
    // is named by its own row. No refresh is called, so the answer has to come from the bubble's
    // state. A counter of -1 shows that negative values count as carrying something.
    const Case cases[] = {
        {"merge ticket", [](ColorBubble& b) { b.setTicketsOn(game::kMergeTicketCard, 1); }},
        {"gem", [](ColorBubble& b) { b.setTop(BubbleTopKind::Gem, true); }},
        {"crown", [](ColorBubble& b) { b.setTop(BubbleTopKind::Crown, true); }},
        {"closed cover", [](ColorBubble& b) { b.coverState = 2; }},
        {"bright", [](ColorBubble& b) { b.dimState = 1; }},
        {"plus two", [](ColorBubble& b) { b.plusTwo = true; }},
        {"counter", [](ColorBubble& b) { b.plusMinusValue = -1; }},
        {"booster fill", [](ColorBubble& b) { b.fillsBooster = true; }},
        {"lantern", [](ColorBubble& b) { b.hasLantern = true; }},
        {"iron chain", [](ColorBubble& b) { b.ironChainCode = 20; }},
        {"vine chain", [](ColorBubble& b) { b.vineChainValue = 210; }},
    };
    for (const Case& c : cases) {
        ColorBubble* b = make(BubbleColors::Red);
        c.set(*b);
        EXPECT_FALSE(b->isPlain()) << c.what;
    }
}

TEST_F(ColorBubbleTest, TicketsAndGemEffects) {
    ColorBubble* b = make(BubbleColors::Red);
    b->setTicketsOn(game::kWishWheelTicketCard, 2);
    b->refreshView();
    engine::Node* ticket = b->viewRoot->getChildByName("NodeWishWheelCardTicket");
    ASSERT_NE(ticket, nullptr);
    EXPECT_FLOAT_EQ(ticket->getScale(), 2.0f);
    // A count of zero is how tickets are taken off: the following refresh must remove the node,
    // not leave an empty one.
    b->setTicketsOn(game::kWishWheelTicketCard, 0);
    b->refreshView();
    EXPECT_EQ(b->viewRoot->getChildByName("NodeWishWheelCardTicket"), nullptr);

    EXPECT_EQ(engine::getLayoutFile(make(BubbleColors::Cyan)->createGemNode()), game::layoutName(2972));
    // Special has no gem version, so both makers return null and callers have to check before
    // using the result.
    EXPECT_EQ(make(BubbleColors::Special)->createGemNode(), nullptr);
    EXPECT_EQ(make(BubbleColors::Special)->createGemTimeline(), nullptr);
}

}  // namespace
}  // namespace bubbletest
