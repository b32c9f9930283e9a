// Where the lobby's widgets end up on screen at level 30 (quest shown), on the standard and the
// tall design: the quest card and the chests keep clear of the top bar and of each other, open
// tips stay on screen, and the amounts of reward icons are readable beside their pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Sprite.h"
#include "engine/core/View.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/ui/Text.h"
#include "game/app/GameApplication.h"
#include "game/base/CommonHelpers.h"
#include "game/base/GameItem.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/hud/LevelChestIcon.h"
#include "game/hud/NodeQuest.h"
#include "game/hud/StarChestIcon.h"
#include "game/lobby/SceneLobby.h"
#include "game/play/LayerQuestReward.h"
#include "game/villa/VillaItems.h"
#include "tests/game/app/DesignScreens.h"
#include "tests/game/app/EconomyFixture.h"
#include "tests/support/NodeBoxes.h"

namespace {

using game::GameItem;
using game::NodeQuest;
using game::SceneLobby;
using testsupport::boxesOverlap;
using testsupport::containsBox;
using testsupport::describeBox;
using testsupport::worldBox;

// An item icon is recognised by this entry alone: collectItemIcons takes a node for an icon when
// it has a direct child of this name, shown or not.
constexpr int kBitmapAmountEntry = 241;

using designscreens::Screen;

// Everything the node and its shown children cover, in design points.
engine::Rect footprint(const engine::Node* node) {
    engine::Rect box = worldBox(node);
    // A bare holder has no area, so its own box must not count. With a 0 x 0 holder at (0, 0) and
    // one shown child of 50 x 50 at (100, 100), the child's box replaces the holder's; a union
    // would start at the origin and claim 150 x 150.
    bool any = box.size.width > 0 && box.size.height > 0;
    for (const engine::Node* child : testsupport::shownDescendants(node)) {
        const engine::Rect b = worldBox(child);
        box = any ? box.unionWith(b) : b;
        any = true;
    }
    return box;
}

std::string describe(const char* name, const engine::Rect& box) {
    return std::string(name) + " (" + std::to_string(box.getMinX()) + ", " + std::to_string(box.getMinY()) + ", " +
           std::to_string(box.size.width) + " x " + std::to_string(box.size.height) + ")";
}

// The shown amount label of an item icon (plain or bitmap), or null.
const engine::Text* shownAmount(const engine::Node* icon) {
    // Only direct children are searched, and the first visible label wins. An icon may hold a
    // hidden label next to the one in use, so being a Text is not enough. The tests assert on the
    // null before they read the label.
    for (const engine::Node* child : icon->getChildren()) {
        auto* text = dynamic_cast<const engine::Text*>(child);
        if (text && text->isVisible()) return text;
    }
    return nullptr;
}

// The item icons (the pictures that hold a bitmap amount label) below `root`.
void collectItemIcons(const engine::Node* root, std::vector<const engine::Node*>& out) {
    // The root itself is not tested. The search goes on below an icon once it is found, and
    // results are appended without clearing the vector, so calls for several roots add up in one
    // list.
    for (const engine::Node* child : root->getChildren()) {
        if (child->getChildByName(game::layoutName(kBitmapAmountEntry))) out.push_back(child);
        collectItemIcons(child, out);
    }
}

// Each test runs once per Screen listed at the end. SetUp picks the screen, the level and the
// stored quest before a lobby exists, the enter methods then make and run one, and the static
// finders look its widgets up by name each time they are called.
class LobbyLayoutTest : public economytest::EconomyTest, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        view_ = designscreens::useScreen(director(), GetParam(), "lobby-layout");
        setLevel(30);
        // A quest whose reward is a timed item: its picture carries a clock badge.
        setStored(NodeQuest::kTypeKey, 1);
        setStored(NodeQuest::kEndTimeKey, now() + 36000);
        setStored(NodeQuest::kTargetKey, 50);
        // At 10 of 50 the quest is under way, neither untouched nor complete.
        setStored(NodeQuest::kCurrentKey, 10);
        setStored(NodeQuest::kRewardItemKey, game::itemNumber(GameItem::levelCoinBonusTime));
        setStored(NodeQuest::kRewardCountKey, 15);
    }
    void TearDown() override {
        // These two are statics and outlive the lobby. Without the reset, the 7 that the pending
        // progress test stores could reach the lobby of the next test.
        NodeQuest::tempCount = 0;
        NodeQuest::willReward = false;
        EconomyTest::TearDown();
        // The screen is left last, in the reverse order of SetUp, so the fixture is torn down
        // while its view is still in place.
        designscreens::leaveScreen(director());
    }

    SceneLobby* enter() {
        // The arrival type is a static, set before the scene is created. If the scene is not a
        // SceneLobby the cast gives null, nothing is run, and the caller gets the null.
        SceneLobby::fromType = game::EnterLevelFromType::appLaunch;
        auto* lobby = dynamic_cast<SceneLobby*>(SceneLobby::createScene());
        if (lobby) run(lobby);
        return lobby;
    }
    // The lobby, once its quest card and both chests are bound; null (and a failure) otherwise.
    SceneLobby* enterWithWidgets() {
        SceneLobby* lobby = enter();
        // The chain stops at a null lobby, so the finders are not called on one. Returning null
        // lets the caller's ASSERT end the test there, since the EXPECT below only records the
        // failure.
        const bool bound = lobby && quest(lobby) && starChest(lobby) && levelChest(lobby);
        EXPECT_TRUE(bound) << "the lobby or one of its quest card and chests was not made";
        return bound ? lobby : nullptr;
    }
    engine::Rect screen() const {
        const engine::Size size = director()->getVisibleSize();
        return {0, 0, size.width, size.height};
    }
    // Null both when no child has the name and when the child is of another class, so one null
    // check covers a missing widget and a wrongly bound one. The two chest finders behave the same
    // way.
    static NodeQuest* quest(SceneLobby* lobby) {
        return dynamic_cast<NodeQuest*>(lobby->getChildByName(game::layoutName(NodeQuest::kHostNameEntry)));
    }
    static game::ChestIcon* levelChest(SceneLobby* lobby) {
        return dynamic_cast<game::ChestIcon*>(
            lobby->getChildByName(game::layoutName(game::LevelChestIcon::kHostNameEntry)));
    }
    static game::ChestIcon* starChest(SceneLobby* lobby) {
        return dynamic_cast<game::ChestIcon*>(lobby->getChildByName(game::StarChestIcon::kHostName));
    }
    // The widgets of the top bar: lives, coins and the villa task.
    static std::vector<std::pair<const char*, engine::Rect>> topBar(SceneLobby* lobby) {
        // The lives and the villa task are siblings of the coin widget, so its parent serves as
        // the holder for all three. Footprints are taken instead of plain boxes so that parts
        // reaching outside a widget's own node count too.
        const engine::Node* holder = lobby->coinWidgetNode()->getParent();
        std::vector<std::pair<const char*, engine::Rect>> boxes;
        boxes.emplace_back("lives", footprint(holder->getChildByName(game::layoutName(3186))));
        boxes.emplace_back("coins", footprint(lobby->coinWidgetNode()));
        // TheVillaStarsLeaveFromTheStarCounter finds this box by its label, so the two strings
        // must stay equal.
        boxes.emplace_back("villa task", footprint(holder->getChildByName(game::layoutName(2133))));
        return boxes;
    }
    static void openChestTip(game::ChestIcon* chest) {
        // Calls the chest's touch handler directly with the end of a touch. No touch is
        // dispatched, so it does not matter here whether something lies over the button.
        chest->onButtonTouch(chest->chestButton(), engine::TouchEventType::Ended);
    }

    engine::RefPtr<engine::View> view_;
};

TEST_P(LobbyLayoutTest, QuestCardAndChestsKeepClearOfTheTopBarAndOfEachOther) {
    SceneLobby* lobby = enterWithWidgets();
    ASSERT_NE(lobby, nullptr);
    NodeQuest* card = quest(lobby);
    game::ChestIcon* star = starChest(lobby);
    game::ChestIcon* level = levelChest(lobby);
    step(1.0);
    // The tip is a child of the card's button, and footprint takes in shown children. An open tip
    // would widen the card's box and make the checks below measure the wrong thing.
    ASSERT_FALSE(card->isTipOpen());
    const engine::Rect cardBox = footprint(card->button());
    const engine::Rect starBox = footprint(star->chestButton());
    // The card picture alone, without its children, for the checks of what the star chest runs
    // under. The list of widgets below uses the full footprint, because there everything the chest
    // shows must keep clear.
    const engine::Rect levelBox = worldBox(level->chestButton());
    const std::pair<const char*, engine::Rect> widgets[] = {
        {"quest card", cardBox}, {"star chest", starBox}, {"level chest", footprint(level->chestButton())}};
    // Three widgets against three top bar boxes make nine overlap checks, besides one screen check
    // per widget. All are EXPECTs, so one run reports every pair that collides.
    for (const auto& [name, box] : widgets) {
        EXPECT_TRUE(containsBox(screen(), box)) << describe(name, box);
        for (const auto& [barName, barBox] : topBar(lobby))
            EXPECT_FALSE(boxesOverlap(box, barBox)) << describe(name, box) << " covers " << describe(barName, barBox);
    }
    // The star chest's progress bar shows above the level chest's card, not under it, and so
    // does the open button a full chest shows in its place.
    EXPECT_FALSE(boxesOverlap(starBox, levelBox))
        << describe("star chest", starBox) << " runs under " << describe("level chest card", levelBox);
    ASSERT_NE(star->openButton(), nullptr);
    // The open button is measured by its own box, whether or not it is shown at the moment, so the
    // chest need not be filled first.
    EXPECT_FALSE(boxesOverlap(worldBox(star->openButton()), levelBox))
        << describeBox(star->openButton()) << " runs under " << describe("level chest card", levelBox);
    // The quest colour's two bubbles side by side on the card, each whole.
    const engine::Node* bubbles[] = {card->button()->getChildByName(game::layoutName(NodeQuest::kColorGroupEntry))};
    ASSERT_NE(bubbles[0], nullptr);
    const engine::Node* a = bubbles[0]->getChildByName(game::layoutName(NodeQuest::kColorSpriteEntryA));
    const engine::Node* b = bubbles[0]->getChildByName(game::layoutName(NodeQuest::kColorSpriteEntryB));
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(boxesOverlap(worldBox(a), worldBox(b))) << describeBox(a) << " under " << describeBox(b);
    for (const engine::Node* bubble : {a, b})
        EXPECT_TRUE(containsBox(worldBox(card->button()), worldBox(bubble))) << describeBox(bubble);
}

TEST_P(LobbyLayoutTest, OpenTipsStayOnScreenAndOffTheTopBar) {
    // Each row pairs a way to open a tip with a way to find it. The lambdas capture nothing, so
    // they convert to plain function pointers; the tip is looked up only after opening.
    const struct {
        const char* name;
        void (*open)(SceneLobby*);
        engine::Node* (*tip)(SceneLobby*);
    } tips[] = {
        {"quest tip", [](SceneLobby* l) { quest(l)->openTip(); },
         [](SceneLobby* l) { return quest(l)->button()->getChildByName(game::layoutName(NodeQuest::kTipEntry)); }},
        {"star chest tip", [](SceneLobby* l) { openChestTip(starChest(l)); },
         [](SceneLobby* l) { return starChest(l)->tipPanel(); }},
        {"level chest tip", [](SceneLobby* l) { openChestTip(levelChest(l)); },
         [](SceneLobby* l) { return levelChest(l)->tipPanel(); }},
    };
    // Without the quest (below level 20) the chests start the column 100 points higher.
    for (int current : {30, 10}) {
        SCOPED_TRACE("level " + std::to_string(current));
        setLevel(current);
        // Each pass makes a new lobby, as the level is set before it. The quest card's node is
        // required at level 10 too; only the check of its tip is left out there.
        SceneLobby* lobby = enterWithWidgets();
        ASSERT_NE(lobby, nullptr);
        step(0.5);
        for (const auto& t : tips) {
            // Comparing the function pointer with the first row's singles out the quest tip. At
            // level 30 all three tips are checked, at level 10 only those of the two chests.
            if (t.tip == tips[0].tip && !NodeQuest::shouldShow()) continue;
            SCOPED_TRACE(t.name);
            t.open(lobby);
            step(0.5);  // the opening animation has ended
            engine::Node* tip = t.tip(lobby);
            ASSERT_NE(tip, nullptr);
            ASSERT_TRUE(tip->isVisible());
            const engine::Rect box = worldBox(tip);
            EXPECT_TRUE(containsBox(screen(), box)) << describeBox(tip);
            for (const auto& [barName, barBox] : topBar(lobby))
                EXPECT_FALSE(boxesOverlap(box, barBox)) << describeBox(tip) << " covers " << describe(barName, barBox);
            step(4.0);  // closed by itself
        }
    }
}

TEST_P(LobbyLayoutTest, TipTextsReadAtTheSizeOfTheCountsBesideThem) {
    SceneLobby* lobby = enterWithWidgets();
    ASSERT_NE(lobby, nullptr);
    NodeQuest* card = quest(lobby);
    card->openTip();
    openChestTip(starChest(lobby));
    step(0.5);
    const auto lineHeight = [](const engine::Text* text) {
        // Explicit line breaks plus one give the number of lines, so a box 60 points high whose
        // text has one break counts as 30 points per line. Without the division a two-line tip
        // would pass with letters half the wanted size.
        const float lines =
            static_cast<float>(std::count(text->getString().begin(), text->getString().end(), '\n') + 1);
        return worldBox(text).size.height / lines;
    };
    // The tip's words sit one level deeper than the entry: the entry names a holder, and the label
    // inside it is found by type and by the name "Text".
    const engine::Text* chestTipText = engine::findChild<engine::Text>(
        starChest(lobby)->tipPanel()->getChildByName(game::layoutName(game::ChestIcon::kTipTextEntry)), "Text");
    const struct {
        const char* name;
        const engine::Text* text;
        const engine::Text* count;
    } cases[] = {
        {"quest title", card->titleText(), card->progressText()},
        {"star chest tip", chestTipText, starChest(lobby)->progressText()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.text && c.count);
        // A lower bound only: the words may be larger than the count beside them, not smaller.
        EXPECT_GE(lineHeight(c.text), lineHeight(c.count))
            << describeBox(c.text) << " \"" << c.text->getString() << "\"";
    }
}

TEST_P(LobbyLayoutTest, PendingProgressFliesAndRisesIntoTheQuestCardAndNotOverTheTopBar) {
    // Set before the lobby is made, so that the pending amount is there when the quest card is
    // built. TearDown clears it again.
    NodeQuest::tempCount = 7;
    SceneLobby* lobby = enter();
    ASSERT_NE(lobby, nullptr);
    NodeQuest* card = quest(lobby);
    ASSERT_TRUE(card && card->plusLabel());
    // Taken once, before the first frame, like the top bar boxes below. Every later frame is
    // compared with these resting places, not with boxes measured again.
    const engine::Rect cardBox = worldBox(card->button());
    const auto bar = topBar(lobby);
    const auto overTopBar = [&bar](const engine::Rect& box) {
        return std::any_of(bar.begin(), bar.end(),
                           [&box](const auto& widget) { return boxesOverlap(box, widget.second); });
    };
    // Sampled through the bubbles' flight and the label's rise; the first frame that goes wrong
    // is reported.
    int seen = 0;
    // An empty string means that nothing has gone wrong yet. Each is filled at most once, so it
    // keeps the first bad frame and the box seen there, and the EXPECT_EQ with "" prints it.
    std::string labelOverBar, labelAwayFromCard, bubbleOverBar;
    // 240 steps of a sixtieth of a second cover four seconds.
    for (int frame = 0; frame < 240; ++frame) {
        step(1.0 / 60);
        for (const engine::Node* child : card->layoutNode()->getChildren()) {
            // A flying bubble is known by its place: a visible sprite directly under the card's
            // layout node. The button is skipped, since it is the card itself.
            if (child == card->button() || !child->isVisible() || !dynamic_cast<const engine::Sprite*>(child)) continue;
            if (bubbleOverBar.empty() && overTopBar(worldBox(child)))
                bubbleOverBar = "frame " + std::to_string(frame) + ": " + describeBox(child);
        }
        engine::Text* plus = card->plusLabel();
        // The displayed opacity also reflects the parents' opacity, so a label that is faded out
        // with its parent is skipped although its visible flag is set.
        if (!plus->isVisible() || plus->getDisplayedOpacity() == 0) continue;
        // Counts the frames in which the label could be judged. Without the check on it below, a
        // label that never appears would pass both label checks.
        ++seen;
        const engine::Rect box = worldBox(plus);
        const std::string at = "frame " + std::to_string(frame) + ": " + describeBox(plus);
        if (labelOverBar.empty() && overTopBar(box)) labelOverBar = at;
        // Touching the card is enough; the label may stick out of it while it rises.
        if (labelAwayFromCard.empty() && !boxesOverlap(box, cardBox)) labelAwayFromCard = at;
    }
    EXPECT_GT(seen, 0);
    EXPECT_EQ(bubbleOverBar, "") << "a flying bubble over the top bar";
    EXPECT_EQ(labelOverBar, "") << "the label over the top bar";
    EXPECT_EQ(labelAwayFromCard, "") << "away from " << describe("the quest card", cardBox);
    EXPECT_EQ(card->plusLabel()->getString(), "+7");
}

TEST_P(LobbyLayoutTest, RewardAmountsSitBesidePicturesInTheCardAndThePopup) {
    SceneLobby* lobby = enterWithWidgets();
    ASSERT_NE(lobby, nullptr);
    NodeQuest* card = quest(lobby);
    card->openTip();
    game::LayerQuestReward* popup = game::LayerQuestReward::create();
    ASSERT_NE(popup, nullptr);
    lobby->addChild(popup, 1);
    const GameItem items[] = {GameItem::coins, GameItem::levelCoinBonusTime, GameItem::preLevelBoosterC};
    // Coins get 2000 and the other two items 15 each, so amounts of four and of two digits are
    // both measured.
    for (int i = 0; i < 3; ++i) popup->addReward(items[i], i == 0 ? 2000 : 15, {360, 640});
    popup->show();
    step(1.5);
    std::vector<const engine::Node*> icons;
    collectItemIcons(card->rewardHolder(), icons);
    // One icon comes from the open card. The popup's three are then appended to the same vector,
    // which gives the 4 below and lets one loop check both places.
    ASSERT_EQ(icons.size(), 1u);
    collectItemIcons(popup, icons);
    ASSERT_EQ(icons.size(), 4u);
    for (const engine::Node* icon : icons) {
        SCOPED_TRACE(icon->getName());
        const engine::Text* amount = shownAmount(icon);
        ASSERT_NE(amount, nullptr);
        // In the game's own font with its outline, clear of the picture (and of its badge).
        EXPECT_EQ(amount->getFontName(), game::kWesternFont);
        EXPECT_GT(amount->getOutlineSize(), 0);
        // The label is a child of the icon but must lie outside the icon's own box. That box is
        // the picture alone, as worldBox, unlike footprint, is not joined with the children's
        // boxes.
        EXPECT_FALSE(boxesOverlap(worldBox(amount), worldBox(icon)))
            << describeBox(amount) << " \"" << amount->getString() << "\" over " << describeBox(icon);
    }
}

// The villa's purchase stars leave from the point the star counter recorded: on the counter,
// on screen, whichever the screen's height.
TEST_P(LobbyLayoutTest, TheVillaStarsLeaveFromTheStarCounter) {
    // The point is a static, so one recorded by an earlier test would still be there. Clearing it
    // makes the check depend on what this lobby records.
    game::VillaTaskItem::starFlyOrigin = {};
    SceneLobby* lobby = enterWithWidgets();
    ASSERT_NE(lobby, nullptr);
    step(0.5);
    const engine::Vec2 origin = game::VillaTaskItem::starFlyOrigin;
    const auto bar = topBar(lobby);
    const auto counter =
        std::find_if(bar.begin(), bar.end(), [](const auto& w) { return std::string(w.first) == "villa task"; });
    // Must stop the test here: the iterator is dereferenced next, and the end of the vector has no
    // element.
    ASSERT_NE(counter, bar.end());
    EXPECT_TRUE(counter->second.containsPoint(origin))
        << "(" << origin.x << ", " << origin.y << ") is off " << describe(counter->first, counter->second);
}

// Six tests on two screens give twelve cases; screenName supplies the suffix that tells them
// apart.
INSTANTIATE_TEST_SUITE_P(Screens, LobbyLayoutTest, ::testing::Values(designscreens::kStandard, designscreens::kTall),
                         designscreens::screenName);

}  // namespace
