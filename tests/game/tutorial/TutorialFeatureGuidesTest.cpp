// The one-time feature guides: each fires on exactly one value of its step counter, moves it on
// before it shows, and never shows again; the lobby's arrival guides show one per entry.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/base/CommonHelpers.h"
#include "game/base/StoredValues.h"
#include "game/tutorial/GuideFeatureLinks.h"
#include "tests/game/tutorial/TutorialGuideFixture.h"

namespace tutorialtest {
namespace {

using engine::Node;
using engine::Vec2;
using game::LayerTutorialGuide;

// Counters and flags another feature keeps, held here for the links.
struct LinkedFeatures {
    // Every counter starts at 0, the value on which a first step fires, and the times and the flag
    // below say that each feature is running. A test therefore changes only what it wants to
    // block.
    int jigsaw = 0, journeyMap = 0, journeyTask = 0, journeyBalloon = 0, buildButton = 0, buildArea = 0;
    int mergeSeconds = 3600, expressSeconds = 3600, jigsawSeconds = 3600;
    bool monthlyShows = true;

    // The links keep pointers into this object, so it must stay at its address while a guide may
    // use them. In return, a field changed later reaches the guides without another install.
    void install() {
        game::GuideFeatureLinks& links = game::guideFeatureLinks();
        // Wraps one int as the read and write pair a guide expects; a guide's write lands in the
        // field itself, where the test reads it.
        auto counter = [](int* value) {
            return game::GuideCounter{[value] { return *value; }, [value](int v) { *value = v; }};
        };
        links.jigsawStep = counter(&jigsaw);
        links.journeyMapStep = counter(&journeyMap);
        links.journeyTaskStep = counter(&journeyTask);
        links.journeyBalloonStep = counter(&journeyBalloon);
        links.buildButtonGuideShown = counter(&buildButton);
        links.buildAreaGuideShown = counter(&buildArea);
        links.mergeSeasonSecondsLeft = [this] { return mergeSeconds; };
        links.treasureExpressSecondsLeft = [this] { return expressSeconds; };
        links.jigsawSecondsLeft = [this] { return jigsawSeconds; };
        links.monthlyPassShouldShow = [this] { return monthlyShows; };
    }
};

// Gives each test three buttons to point at and the linked features in a running state. The second
// section is public because the table's functions are built outside the class and still need the
// features, dismiss() and setLevel().
class FeatureGuidesTest : public TutorialGuideTest {
protected:
    void SetUp() override {
        TutorialGuideTest::SetUp();
        features.install();
        // The buttons stand at x 150, 350 and 550, all at y 500. The placement test counts on the
        // middle one being at (350, 500).
        for (int i = 0; i < 3; ++i) targets[i] = addButton(Vec2(150 + 200 * static_cast<float>(i), 500), nullptr);
        setLevel(70);  // the quest and the monthly pass show from here on
    }
public:
    // Hides a shown step without a tap, as leaving the screen would.
    void dismiss() { guide->setVisible(false); }
    using EconomyTest::setLevel;

    LinkedFeatures features;
    Node* targets[3] = {};
};

// One guide: how to read and set its counter, the value it fires on, and the call.
struct GuideCase {
    const char* name;
    // Reading and writing take the test as an argument because linked counters live in its
    // features; stored ones ignore it.
    std::function<int(FeatureGuidesTest&)> read;
    std::function<void(FeatureGuidesTest&, int)> write;
    // The guide fires when its counter holds exactly this value and leaves it one higher.
    int from;
    // Gets the array of three targets and uses as many as its guide needs, so every guide can be
    // called in the same way.
    std::function<bool(LayerTutorialGuide&, Node* const*)> show;
};

// For counters kept in the store, where a missing key reads as 0. The functions capture the key as
// a pointer, not its text, so it has to outlive the table; the string literals passed here do.
GuideCase storedCounter(const char* name, const char* key, int from, std::function<bool(LayerTutorialGuide&, Node* const*)> show) {
    return {name, [key](FeatureGuidesTest&) { return game::getStoredInt(key, 0); },
            [key](FeatureGuidesTest&, int v) { game::setStoredInt(key, v); }, from, std::move(show)};
}

// Takes a pointer to member, not an address, because the table is built without a fixture at hand.
// The test passed at call time decides whose field is read or written.
GuideCase linkedCounter(const char* name, int LinkedFeatures::*member, int from,
                 std::function<bool(LayerTutorialGuide&, Node* const*)> show) {
    return {name, [member](FeatureGuidesTest& t) { return t.features.*member; },
            [member](FeatureGuidesTest& t, int v) { t.features.*member = v; }, from, std::move(show)};
}

// The table behind both loops over all guides; a guide added here gets both checks. Rows with the
// same counter form a chain in which step N fires on N - 1: board 3 on 2, journey 6 on 5. Board
// step 2 is left out because it also needs level 5, while SetUp sets 70, and has its own test.
std::vector<GuideCase> allGuides() {
    using G = LayerTutorialGuide;
    return {
        storedCounter("board 1", "bubble_guide", 0, [](G& g, Node* const* t) { return g.tryBoardGuideStep1(t[0], t[1], t[2]); }),
        storedCounter("board 3", "bubble_guide", 2, [](G& g, Node* const* t) { return g.tryBoardGuideStep3(t[0]); }),
        storedCounter("board 4", "bubble_guide", 3, [](G& g, Node* const* t) { return g.tryBoardGuideStep4(t[0]); }),
        storedCounter("board 5", "bubble_guide", 4, [](G& g, Node* const* t) { return g.tryBoardGuideStep5(t[0]); }),
        storedCounter("board 6", "bubble_guide", 5, [](G& g, Node* const* t) { return g.tryBoardGuideStep6(t[0], t[1]); }),
        storedCounter("board 7", "bubble_guide", 6, [](G& g, Node* const* t) { return g.tryBoardGuideStep7(t[0]); }),
        storedCounter("board 8", "bubble_guide", 7, [](G& g, Node* const* t) { return g.tryBoardGuideStep8(t[0]); }),
        storedCounter("board 9", "bubble_guide", 8, [](G& g, Node* const* t) { return g.tryBoardGuideStep9(t[0], t[1], t[2]); }),
        storedCounter("board 10", "bubble_guide", 9, [](G& g, Node* const* t) { return g.tryBoardGuideStep10(t[0]); }),
        storedCounter("level quest", "level_quest", 0, [](G& g, Node* const* t) { return g.tryLevelQuestGuide(t[0]); }),
        linkedCounter("build button", &LinkedFeatures::buildButton, 0, [](G& g, Node* const* t) { return g.tryBuildButtonGuide(t[0]); }),
        linkedCounter("build area", &LinkedFeatures::buildArea, 0, [](G& g, Node* const* t) { return g.tryBuildIntroGuide(t[0]); }),
        storedCounter("merge 1", "merge_guide", 0, [](G& g, Node* const* t) { return g.tryMergeGuideStep1(t[0]); }),
        storedCounter("merge 3", "merge_guide", 2, [](G& g, Node* const* t) { return g.tryMergeGuideStep3(t[0], t[1]); }),
        storedCounter("merge order 1", "merge_order_guide", 0, [](G& g, Node* const* t) { return g.tryMergeOrderGuideStep1(t[0]); }),
        storedCounter("merge order 2", "merge_order_guide", 1, [](G& g, Node* const* t) { return g.tryMergeOrderGuideStep2(t[0]); }),
        storedCounter("merge build 1", "merge_build_guide", 0, [](G& g, Node* const* t) { return g.tryMergeBuildGuideStep1(t[0]); }),
        storedCounter("merge build 2", "merge_build_guide", 1, [](G& g, Node* const* t) { return g.tryMergeBuildGuideStep2(t[0]); }),
        storedCounter("merge build 3", "merge_build_guide", 2, [](G& g, Node* const* t) { return g.tryMergeBuildGuideStep3(t[0]); }),
        storedCounter("merge storage", "merge_storage_guide", 0, [](G& g, Node* const* t) { return g.tryMergeStorageGuideStep1(t[0]); }),
        storedCounter("merge buy item", "merge_buy_item_guide", 0, [](G& g, Node* const* t) { return g.tryMergeBuyItemGuide(t[0], t[1]); }),
        linkedCounter("journey 1", &LinkedFeatures::journeyMap, 0, [](G& g, Node* const* t) { return g.tryJourneyGuideStep1(t[0]); }),
        linkedCounter("journey 2", &LinkedFeatures::journeyMap, 1, [](G& g, Node* const* t) { return g.tryJourneyGuideStep2(t[0]); }),
        linkedCounter("journey 3", &LinkedFeatures::journeyMap, 2, [](G& g, Node* const* t) { return g.tryJourneyGuideStep3(t[0]); }),
        linkedCounter("journey 4", &LinkedFeatures::journeyMap, 3, [](G& g, Node* const* t) { return g.tryJourneyGuideStep4(t[0], t[1]); }),
        linkedCounter("journey 5", &LinkedFeatures::journeyMap, 4, [](G& g, Node* const* t) { return g.tryJourneyGuideStep5(t[0], t[1]); }),
        linkedCounter("journey 6", &LinkedFeatures::journeyMap, 5, [](G& g, Node* const* t) { return g.tryJourneyGuideStep6(t[0], t[1]); }),
        linkedCounter("journey task", &LinkedFeatures::journeyTask, 0, [](G& g, Node* const* t) { return g.tryJourneyTaskGuide(t[0]); }),
        linkedCounter("journey balloon", &LinkedFeatures::journeyBalloon, 0, [](G& g, Node* const* t) { return g.tryJourneyBalloonGuide(t[0]); }),
        linkedCounter("jigsaw 1", &LinkedFeatures::jigsaw, 0, [](G& g, Node* const* t) { return g.tryJigsawGuideStep1(t[0]); }),
        linkedCounter("jigsaw 2", &LinkedFeatures::jigsaw, 1, [](G& g, Node* const* t) { return g.tryJigsawGuideStep2(t[0]); }),
        linkedCounter("jigsaw 3", &LinkedFeatures::jigsaw, 2, [](G& g, Node* const* t) { return g.tryJigsawGuideStep3(t[0]); }),
        storedCounter("express 1", "te_guide", 0, [](G& g, Node* const* t) { return g.tryTreasureExpressGuideStep1(t[0]); }),
        storedCounter("express 2", "te_guide", 1, [](G& g, Node* const* t) { return g.tryTreasureExpressGuideStep2(t[0]); }),
        storedCounter("express 3", "te_guide", 2, [](G& g, Node* const* t) { return g.tryTreasureExpressGuideStep3(t[0]); }),
        storedCounter("monthly 1", "monthly_guide", 0, [](G& g, Node* const* t) { return g.tryMonthlyPassGuideStep1(t[0]); }),
        storedCounter("monthly 2", "monthly_guide", 1, [](G& g, Node* const* t) { return g.tryMonthlyPassGuideStep2(t[0]); }),
        storedCounter("win streak", "streak_guide", 0, [](G& g, Node* const* t) { return g.tryWinStreakGuide(t[0]); }),
        storedCounter("booster 3", "booster_guide3", 0,
               [](G& g, Node* const* t) { return g.tryBoosterIntroGuide(t[0]->getPosition(), game::GameItem::preLevelBoosterA); }),
        storedCounter("booster 6", "booster_guide6", 0,
               [](G& g, Node* const* t) { return g.tryBoosterIntroGuide(t[0]->getPosition(), game::GameItem::preLevelBoosterD); }),
    };
}

TEST_F(FeatureGuidesTest, EachGuideFiresOnItsOneValueMovesOnFirstAndNeverShowsAgain) {
    // Each row writes its counter before calling, so rows that share a key do not depend on what
    // an earlier row left there.
    for (const GuideCase& c : allGuides()) {
        SCOPED_TRACE(c.name);
        // Tries the values on either side, which catches a guide that fires on "at least" instead
        // of "exactly". Board 3, firing on 2, must refuse 1 and 3; a guide firing on 0 is tried on
        // 1 only, as -1 is skipped.
        for (int other : {c.from - 1, c.from + 1}) {
            if (other < 0) continue;
            c.write(*this, other);
            EXPECT_FALSE(c.show(*guide, targets)) << "at " << other;
            EXPECT_EQ(c.read(*this), other);
            EXPECT_FALSE(guide->isVisible());
        }
        c.write(*this, c.from);
        ASSERT_TRUE(c.show(*guide, targets));
        // Checked while the step is still on screen: the counter has to move before any tap, so a
        // player who leaves in the middle does not meet the step again.
        EXPECT_EQ(c.read(*this), c.from + 1);
        EXPECT_TRUE(guide->isVisible());
        // Hidden by hand so that the visibility checks that follow, here and in the next row,
        // speak of their own call and not of this step.
        dismiss();
        // Left without a tap, the step is not shown again.
        EXPECT_FALSE(c.show(*guide, targets));
        EXPECT_EQ(c.read(*this), c.from + 1);
        EXPECT_FALSE(guide->isVisible());
    }
}

TEST_F(FeatureGuidesTest, WithoutItsTargetAGuideShowsNothingAndKeepsItsCounter) {
    // An array of nulls and not a null array, because the table's functions index it. Guides with
    // several targets are tried with all of them missing at once.
    Node* none[3] = {nullptr, nullptr, nullptr};
    for (const GuideCase& c : allGuides()) {
        // rfind with position 0 asks whether the name starts with "booster". Those rows read
        // t[0]->getPosition() before the guide is even called, which would go through a null
        // pointer here.
        if (std::string(c.name).rfind("booster", 0) == 0) continue;  // takes a point, not a node
        SCOPED_TRACE(c.name);
        // At its firing value nothing but the missing target can stop the guide. The counter must
        // stay there, so that the guide can still show once its target exists.
        c.write(*this, c.from);
        EXPECT_FALSE(c.show(*guide, none));
        EXPECT_EQ(c.read(*this), c.from);
        EXPECT_FALSE(guide->isVisible());
    }
}

TEST_F(FeatureGuidesTest, GuidesOfFeaturesThatAreNotThereStayQuiet) {
    // Undoes the install made in SetUp, so the guides meet links that no feature has filled in.
    game::resetGuideFeatureLinks();
    EXPECT_FALSE(guide->tryMergeGuideStep1(targets[0]));
    EXPECT_FALSE(guide->tryMonthlyPassGuideStep1(targets[0]));
    EXPECT_FALSE(guide->tryTreasureExpressGuideStep1(targets[0]));
    EXPECT_FALSE(guide->tryJigsawGuideStep1(targets[0]));
    EXPECT_FALSE(guide->tryJourneyGuideStep1(targets[0]));
    EXPECT_FALSE(guide->tryBuildButtonGuide(targets[0]));
    // These three counters are in the store and can be read without the links. They must stay at
    // 0, or the guide would be used up before its feature had ever appeared.
    EXPECT_EQ(stored("merge_guide"), 0);
    EXPECT_EQ(stored("monthly_guide"), 0);
    EXPECT_EQ(stored("te_guide"), 0);
    EXPECT_FALSE(guide->isVisible());
    // A refused guide must leave the button it was given on screen.
    EXPECT_TRUE(targets[0]->isVisible());
}

TEST_F(FeatureGuidesTest, GuidesWaitForTheirConditionWithTheirCounterKept) {
    struct Case {
        const char* name;
        std::function<void(FeatureGuidesTest&, bool)> setCondition;
        std::function<bool(LayerTutorialGuide&, Node*)> show;
        const char* key;
    };
    // Values sit close to each edge: level 19 against 20, and 0 or -1 seconds left against 1.
    // Conditions stay as a row leaves them, so the rows after the first run at level 20 and not at
    // SetUp's 70.
    const Case cases[] = {
        {"quest from level 20", [](FeatureGuidesTest& t, bool on) { t.setLevel(on ? 20 : 19); },
         [](LayerTutorialGuide& g, Node* n) { return g.tryLevelQuestGuide(n); }, "level_quest"},
        {"express while it runs", [](FeatureGuidesTest& t, bool on) { t.features.expressSeconds = on ? 1 : 0; },
         [](LayerTutorialGuide& g, Node* n) { return g.tryTreasureExpressGuideStep1(n); }, "te_guide"},
        {"merge while a season runs", [](FeatureGuidesTest& t, bool on) { t.features.mergeSeconds = on ? 1 : -1; },
         [](LayerTutorialGuide& g, Node* n) { return g.tryMergeGuideStep1(n); }, "merge_guide"},
        {"monthly pass when it shows", [](FeatureGuidesTest& t, bool on) { t.features.monthlyShows = on; },
         [](LayerTutorialGuide& g, Node* n) { return g.tryMonthlyPassGuideStep1(n); }, "monthly_guide"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read first, because the refused call must keep this value and the granted one must raise
        // it by exactly one. Every row has a key of its own, so no row uses up another's guide.
        const int before = stored(c.key);
        c.setCondition(*this, false);
        EXPECT_FALSE(c.show(*guide, targets[0]));
        EXPECT_EQ(stored(c.key), before);
        c.setCondition(*this, true);
        EXPECT_TRUE(c.show(*guide, targets[0]));
        EXPECT_EQ(stored(c.key), before + 1);
        dismiss();
    }
    // The jigsaw's first step waits for the event too, its counter kept by the event.
    features.jigsawSeconds = -1;
    // Kept out of the table because its rows read their counter from the store by key, while this
    // one is a field of the features.
    EXPECT_FALSE(guide->tryJigsawGuideStep1(targets[0]));
    EXPECT_EQ(features.jigsaw, 0);
    features.jigsawSeconds = 60;
    EXPECT_TRUE(guide->tryJigsawGuideStep1(targets[0]));
    EXPECT_EQ(features.jigsaw, 1);
}

TEST_F(FeatureGuidesTest, AimingStepOnlyAtLevelFiveAndOnlyAfterTheFirstStep) {
    setLevel(5);
    // A fresh install that reaches level 5 has not seen step 1: no step 2.
    EXPECT_FALSE(guide->tryBoardGuideStep2(targets[0]));
    EXPECT_EQ(stored("bubble_guide"), 0);
    // Stands for a player who has seen step 1. With the counter now right, the refusal at level 6
    // can come only from the level, and the counter stays at 1 for the success at level 5.
    setStored("bubble_guide", 1);
    setLevel(6);
    EXPECT_FALSE(guide->tryBoardGuideStep2(targets[0]));
    EXPECT_EQ(stored("bubble_guide"), 1);
    setLevel(5);
    EXPECT_TRUE(guide->tryBoardGuideStep2(targets[0]));
    EXPECT_EQ(stored("bubble_guide"), 2);
}

TEST_F(FeatureGuidesTest, BoosterIntroductionOnlyForTheLevelStartBoosters) {
    // None of these has an introduction, so the guide must refuse them before showing anything.
    // The last two are made from bare numbers, to cover values that do not come from a named item.
    for (game::GameItem item : {game::GameItem::wildBubble, game::GameItem::unlimitedBoosterA, game::GameItem::coins,
                                game::gameItem(-7), game::gameItem(99)}) {
        SCOPED_TRACE(game::itemNumber(item));
        EXPECT_FALSE(guide->tryBoosterIntroGuide(Vec2(100, 100), item));
        EXPECT_EQ(LayerTutorialGuide::boosterGuideKey(item), "");
    }
    EXPECT_FALSE(guide->isVisible());
    // Every booster has its own key: C uses booster_guide5, while the table above uses
    // booster_guide3 for A and booster_guide6 for D. That is why showing C below does not use up
    // A.
    EXPECT_EQ(LayerTutorialGuide::boosterGuideKey(game::GameItem::preLevelBoosterC), "booster_guide5");
    // Each booster is introduced once, independently of the others.
    EXPECT_TRUE(guide->tryBoosterIntroGuide(Vec2(100, 100), game::GameItem::preLevelBoosterC));
    dismiss();
    EXPECT_TRUE(guide->tryBoosterIntroGuide(Vec2(100, 100), game::GameItem::preLevelBoosterA));
    dismiss();
    // C is refused although A was shown in between, so what counts is C's own counter and not
    // which booster came last.
    EXPECT_FALSE(guide->tryBoosterIntroGuide(Vec2(100, 100), game::GameItem::preLevelBoosterC));
}

TEST_F(FeatureGuidesTest, LobbyArrivalShowsTheFirstPendingGuideOnly) {
    // Five icons share three buttons. That does no harm, as one entry shows a single guide and the
    // checks tell the guides apart by their counters, not by the node pointed at.
    LayerTutorialGuide::ArrivalTargets icons;
    icons.questNode = targets[0];
    icons.mergeIcon = targets[1];
    icons.monthlyPassIcon = targets[2];
    icons.treasureExpressIcon = targets[0];
    icons.jigsawIcon = targets[1];
    // Listed in the order in which arrival tries the guides, so each entry turns the leftmost 0
    // that can fire into a 1. The jigsaw's value comes from the features because its counter is
    // not in the store.
    auto counters = [this] {
        return std::vector<int>{stored("level_quest"), stored("merge_guide"), stored("monthly_guide"), stored("te_guide"),
                                features.jigsaw};
    };
    // Every first step is pending; each lobby entry shows the next one in the fixed order.
    const std::vector<std::vector<int>> afterEntry = {
        {1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {1, 1, 1, 0, 0}, {1, 1, 1, 1, 0}, {1, 1, 1, 1, 1}};
    for (size_t entry = 0; entry < afterEntry.size(); ++entry) {
        SCOPED_TRACE(::testing::Message() << "lobby entry " << entry);
        // One call stands for one lobby entry. In the third, quest and merge are already at 1, no
        // longer the value their first steps fire on, so the monthly pass gets its turn and the
        // list becomes {1, 1, 1, 0, 0}.
        EXPECT_TRUE(guide->tryArrivalGuides(icons));
        EXPECT_EQ(counters(), afterEntry[entry]);
        dismiss();
    }
    // A sixth entry finds all five counters at 1, and with no first step left it must report that
    // nothing was shown.
    EXPECT_FALSE(guide->tryArrivalGuides(icons));
    EXPECT_FALSE(guide->isVisible());

    // A guide whose feature is not running is passed over, and waits for a later entry.
    for (const char* key : {"level_quest", "merge_guide", "monthly_guide", "te_guide"}) setStored(key, 0);
    features.jigsaw = 0;
    // The merge counter is at 0, so its guide is due, but no season runs. With the quest marked as
    // done below, the entry goes on to the monthly pass and gives {1, 0, 1, 0, 0}; merge stays at
    // 0 for a later visit.
    features.mergeSeconds = -1;
    setStored("level_quest", 1);
    EXPECT_TRUE(guide->tryArrivalGuides(icons));
    EXPECT_EQ(counters(), (std::vector<int>{1, 0, 1, 0, 0}));
}

TEST_F(FeatureGuidesTest, StepsPlaceTheirTextHandAndTapAreaAsTheyAreTold) {
    // A few steps whose own layout differs from the shared routine's.
    const Vec2 icon = worldAnchor(targets[1]);  // (350, 500); 100 x 100, anchored in the middle
    ASSERT_TRUE(guide->tryTreasureExpressGuideStep1(targets[1]));
    EXPECT_FLOAT_EQ(guide->textBox()->getPositionY(), 360);
    EXPECT_EQ(guide->tapArea()->getTag(), LayerTutorialGuide::kTagPassOn);
    EXPECT_EQ(worldAnchor(guide->tapArea()), icon);
    // Fetched once and used for all later steps, which holds as long as the guide moves this same
    // node and does not replace it.
    Node* hand = guide->getChildByName(LayerTutorialGuide::kHandName);
    ASSERT_NE(hand, nullptr);
    // To the right of the icon, at (440, 500), turned by 90; the monthly pass step below mirrors
    // it on the left, at (260, 500), turned by -90.
    EXPECT_EQ(hand->getPosition(), icon + Vec2(90, 0));
    EXPECT_FLOAT_EQ(hand->getRotation(), 90);
    dismiss();

    // Has to run before step 2 below: it moves monthly_guide from 0 to 1, the value on which the
    // second step fires.
    ASSERT_TRUE(guide->tryMonthlyPassGuideStep1(targets[1]));
    EXPECT_FLOAT_EQ(guide->textBox()->getPositionY(), 500);
    EXPECT_EQ(hand->getPosition(), icon + Vec2(-90, 0));
    EXPECT_FLOAT_EQ(hand->getRotation(), -90);
    dismiss();

    // The second step points at the target's own corner and takes a tap anywhere.
    ASSERT_TRUE(guide->tryMonthlyPassGuideStep2(targets[1]));
    // The button is 100 wide and high around (350, 500), so its lower left corner is (300, 450),
    // and the hand sits 120 below that, at (300, 330).
    EXPECT_EQ(hand->getPosition(), icon + Vec2(-50, -50) + Vec2(0, -120));
    EXPECT_FLOAT_EQ(guide->tapArea()->getScale(), 100);
    EXPECT_EQ(guide->tapArea()->getTag(), LayerTutorialGuide::kTagCloseWholeScreen);
    dismiss();

    // The item low on the screen puts the text above it, and the reverse.
    ASSERT_TRUE(guide->tryMergeBuyItemGuide(targets[1], targets[2]));
    // With the item at y 500 the text goes to 720; once the item is moved up to 900 the text drops
    // to 260, so the two never share a place.
    EXPECT_FLOAT_EQ(guide->textBox()->getPositionY(), 720);
    dismiss();
    // The first call moved the counter to 1; without going back to 0 the guide would refuse to
    // show a second time.
    setStored("merge_buy_item_guide", 0);
    targets[1]->setPositionY(900);
    ASSERT_TRUE(guide->tryMergeBuyItemGuide(targets[1], targets[2]));
    EXPECT_FLOAT_EQ(guide->textBox()->getPositionY(), 260);
    // Moved back because the streak check below still measures from the icon position taken at the
    // start, (350, 500).
    targets[1]->setPositionY(500);
    dismiss();

    // Tall screens move the streak widget and its hand to the right.
    game::setTallScreen(1);
    ASSERT_TRUE(guide->tryWinStreakGuide(targets[1]));
    // Looks up the guide's own child, not the button in targets[1]. On a tall screen it stands 160
    // to the right, at (510, 500), and the hand 70 below it, at (510, 430).
    Node* widget = guide->getChildByName(LayerTutorialGuide::kCopyName);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->getPosition(), icon + Vec2(160, 0));
    EXPECT_EQ(hand->getPosition(), icon + Vec2(160, -70));
    EXPECT_EQ(guide->tapArea()->getTag(), LayerTutorialGuide::kTagCloseAnyTap);
    // The setting belongs to the game and not to this guide, so it is put back before the test
    // ends.
    game::setTallScreen(0);
}

}  // namespace
}  // namespace tutorialtest
