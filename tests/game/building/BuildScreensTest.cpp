// Room building as the player meets it, on the game's own layouts: the lobby's build button,
// build mode with its buttons pressed by tag, the purchase popup, the not-enough-stars popup,
// the style confirm and the finished room's reward.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/effects/MotionStreak.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/building/BuildProgress.h"
#include "game/building/LayerBuildArea.h"
#include "game/building/LayerBuildNotEnough.h"
#include "game/building/LayerBuildReward.h"
#include "game/building/LayerBuildSelect.h"
#include "game/building/NodeBuildButton.h"
#include "game/economy/CoinCounter.h"
#include "game/ui/PanelSupport.h"
#include "tests/game/app/PopupFixture.h"

namespace {

using game::BuildProgress;
using game::LayerBuildArea;
using game::LayerBuildNotEnough;
using game::LayerBuildReward;
using game::LayerBuildSelect;
using game::NodeBuildButton;

int g_lobbiesReplaced = 0;

// The nodes of type T in the tree under `node` (itself included) that `keep` accepts.
template <class T, class Keep>
std::vector<T*> nodesUnder(engine::Node* node, Keep keep) {
    std::vector<T*> found;
    if (!node) return found;
    if (auto* t = dynamic_cast<T*>(node); t && keep(*t)) found.push_back(t);
    for (engine::Node* child : node->getChildren()) {
        std::vector<T*> more = nodesUnder<T>(child, keep);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}
template <class T>
std::vector<T*> nodesUnder(engine::Node* node) {
    return nodesUnder<T>(node, [](const T&) { return true; });
}
std::vector<engine::ParticleSystem*> particlesOf(engine::Node* node, const std::string& file) {
    return nodesUnder<engine::ParticleSystem>(node,
                                              [&file](const engine::ParticleSystem& p) { return p.getFile() == file; });
}
int g_buildModesLeft = 0;

class BuildScreensTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        BuildProgress::forget();
        g_lobbiesReplaced = 0;
        g_buildModesLeft = 0;
        LayerBuildArea::replaceLobbyHook = [] { ++g_lobbiesReplaced; };
        LayerBuildArea::leaveBuildModeHook = [] { ++g_buildModesLeft; };
        LayerBuildArea::enterBuildModeHook = nullptr;
        run(engine::Scene::create());
        engine::LayoutDiagnostics::instance().clear();
        engine::SkeletonNode::clearMissingFiles();
    }
    void TearDown() override {
        game::setTallScreen(0);
        LayerBuildArea::replaceLobbyHook = nullptr;
        LayerBuildArea::leaveBuildModeHook = nullptr;
        BuildProgress::forget();
        PopupTest::TearDown();
    }
    // The record: `area` current, the listed items of it paid (1) and the others as given.
    void storeRecord(int area, const std::vector<int>& built, int stars) {
        std::vector<int> slots(BuildProgress::kSlotCount, 0);
        slots[0] = area;
        for (int item : built)
            slots[static_cast<size_t>(BuildProgress::kFirstItemSlots[static_cast<size_t>(area)] + item)] = 1;
        std::string text;
        for (size_t i = 0; i < slots.size(); ++i) text += (i ? "*" : "") + std::to_string(slots[i]);
        store().setString(BuildProgress::kConfigKey, text);
        setStored("top_star_num", stars);
        BuildProgress::forget();
    }
    static std::vector<int> allBut(int count, int except) {
        std::vector<int> items;
        for (int i = 0; i < count; ++i)
            if (i != except) items.push_back(i);
        return items;
    }
    int stars() const { return stored("top_star_num", -1); }
    // The area as the lobby puts it up, in build mode.
    LayerBuildArea* openArea() {
        LayerBuildArea* area = LayerBuildArea::create();
        EXPECT_NE(area, nullptr);
        if (!area) return nullptr;
        runningScene()->addChild(area, -2);
        step(0.1);
        area->enterEditMode();
        step(0.5);
        return area;
    }
    // The purchase popup from the area's build button, opened (null, with a failure, without one).
    LayerBuildSelect* openSelect(LayerBuildArea* area) {
        tapTag(area, LayerBuildArea::kBuildTag);
        auto* select = popup<LayerBuildSelect>(LayerBuildSelect::kNodeName);
        EXPECT_NE(select, nullptr);
        step(0.5);
        return select;
    }
    // The buy button of the purchase popup's row k.
    static engine::Node* buyButton(LayerBuildSelect* select, int k) {
        return game::childByEntry(select->row(k), LayerBuildSelect::kBuyEntry);
    }
    template <class T>
    T* popup(const char* name) const {
        return dynamic_cast<T*>(runningScene()->getChildByName(name));
    }
};

TEST_F(BuildScreensTest, TheBuildButtonShowsTheAreaItsProgressAndWhatTheStarsBuy) {
    struct Case {
        const char* what;
        int area;
        std::vector<int> built;
        int stars;
        const char* progress;
        const char* number;
        bool badge;
        const char* count;
    };
    const Case cases[] = {
        {"7 stars in area 0", 0, {3, 17, 18, 0}, 7, "4/19", "1", true, "2"},
        {"5 stars in area 1", 1, {0}, 5, "1/15", "2", false, "0"},
        {"a whole room's price in area 1", 1, {}, 90, "0/15", "2", true, "15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storeRecord(c.area, c.built, c.stars);
        engine::Node* slot = engine::Node::create();
        runningScene()->addChild(slot);
        NodeBuildButton* button = NodeBuildButton::create();
        ASSERT_NE(button, nullptr);
        button->attachToLayout(slot, runningScene());
        ASSERT_NE(button->progressText(), nullptr);
        EXPECT_EQ(button->progressText()->getString(), c.progress);
        ASSERT_NE(button->areaNumber(), nullptr);
        EXPECT_EQ(button->areaNumber()->getString(), c.number);
        ASSERT_NE(button->badge(), nullptr);
        EXPECT_EQ(button->badge()->isVisible(), c.badge);
        EXPECT_EQ(button->badgeText()->getString(), c.count);
        button->removeFromParent();
        slot->removeFromParent();
    }
    expectFoundEveryChild();
}

TEST_F(BuildScreensTest, ABuyIsStoredBeforeTheStarsFlyAndTheItemThenTakesTheChosenStyle) {
    storeRecord(0, {}, 7);
    LayerBuildArea* area = openArea();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->badgeText()->getString(), "2");
    tapTag(area, LayerBuildArea::kBuildTag);
    auto* select = popup<LayerBuildSelect>(LayerBuildSelect::kNodeName);
    ASSERT_NE(select, nullptr);
    step(0.5);
    // Area 0 offers its first item alone.
    EXPECT_EQ(select->rowItem(0), 3);
    EXPECT_TRUE(select->row(0)->isVisible());
    EXPECT_FALSE(select->row(1)->isVisible());
    EXPECT_FALSE(select->row(2)->isVisible());

    doubleTapTag(select, LayerBuildSelect::kFirstBuyTag);
    // Stored at once, whatever follows: a close, a scene change, a kill during the flight.
    EXPECT_EQ(stars(), 4) << "charged once for a double tap";
    BuildProgress::forget();
    EXPECT_EQ(BuildProgress::itemSlotValue(0, 3), 1);
    EXPECT_EQ(area->starText()->getString(), "4");

    step(4.0);
    EXPECT_EQ(popup<LayerBuildSelect>(LayerBuildSelect::kNodeName), nullptr) << "the popup went";
    EXPECT_EQ(area->selectedItem(), 3);
    EXPECT_NE(area->itemNode(3), nullptr);
    tapTag(area, LayerBuildArea::kFirstStyleTag + 2);
    EXPECT_EQ(area->selectedStyle(), 2);
    doubleTapTag(area, LayerBuildArea::kConfirmTag);
    BuildProgress::forget();
    EXPECT_EQ(BuildProgress::itemSlotValue(0, 3), 3);
    EXPECT_EQ(stars(), 4);
    // The table raises dust as it takes its look, and nothing stays selected.
    engine::Node* items = game::childByEntry(area->root(), LayerBuildArea::kItemsEntry);
    ASSERT_NE(items, nullptr);
    EXPECT_NE(items->getChildByName("smoke"), nullptr);
    EXPECT_EQ(area->selectedItem(), -1);
    EXPECT_TRUE(engine::SkeletonNode::missingFiles().empty());

    // The next offer has three rows.
    step(1.0);
    tapTag(area, LayerBuildArea::kBuildTag);
    select = popup<LayerBuildSelect>(LayerBuildSelect::kNodeName);
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->rowItem(0), 17);
    EXPECT_EQ(select->rowItem(1), 18);
    EXPECT_EQ(select->rowItem(2), 0);
    EXPECT_TRUE(select->row(2)->isVisible());
    expectFoundEveryChild();
}

TEST_F(BuildScreensTest, OneStarShortOpensTheNoticeWhosePlayButtonAsksForTheLevelStart) {
    struct Case {
        int area;
        int stars;
    };
    for (const Case& c : {Case{0, 2}, Case{1, 5}}) {
        SCOPED_TRACE("area " + std::to_string(c.area));
        storeRecord(c.area, {}, c.stars);
        LayerBuildArea* area = openArea();
        ASSERT_NE(area, nullptr);
        tapTag(area, LayerBuildArea::kBuildTag);
        auto* select = popup<LayerBuildSelect>(LayerBuildSelect::kNodeName);
        ASSERT_NE(select, nullptr);
        step(0.5);
        tapTag(select, LayerBuildSelect::kFirstBuyTag);
        step(1.0);
        EXPECT_EQ(popup<LayerBuildSelect>(LayerBuildSelect::kNodeName), nullptr);
        auto* notice = popup<LayerBuildNotEnough>(LayerBuildNotEnough::kNodeName);
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(stars(), c.stars);
        BuildProgress::forget();
        EXPECT_EQ(BuildProgress::countBuiltItems(c.area), 0);
        step(0.5);
        tapTag(notice, LayerBuildNotEnough::kPlayTag);
        step(1.0);
        EXPECT_EQ(popup<LayerBuildNotEnough>(LayerBuildNotEnough::kNodeName), nullptr);
        EXPECT_EQ(game::requestedLobbyPanel(), static_cast<int>(game::ELayers::levelStart));
        area->removeFromParent();
    }
    expectFoundEveryChild();
}

// The game closed between a room's last style and its reward popup: the next launch's area
// puts the reward up and pays it, once.
TEST_F(BuildScreensTest, AFinishedRoomWithoutItsRewardPaysItOnceAsItShowsThenANewLobbyComes) {
    storeRecord(0, allBut(19, -1), 0);
    const int coins = game::CoinCounter::count();
    LayerBuildArea* area = openArea();
    ASSERT_NE(area, nullptr);
    step(0.5);
    auto* reward = popup<LayerBuildReward>(LayerBuildReward::kNodeName);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(game::CoinCounter::count(), coins + 5000);
    EXPECT_EQ(LayerBuildReward::open(0), nullptr) << "a second open pays nothing";
    step(1.5);
    doubleTapTag(reward, LayerBuildReward::kCollectTag);
    step(3.0);
    EXPECT_EQ(popup<LayerBuildReward>(LayerBuildReward::kNodeName), nullptr);
    EXPECT_EQ(g_lobbiesReplaced, 1);
    EXPECT_EQ(game::CoinCounter::count(), coins + 5000);

    // The new lobby's area is the second room, and the first room pays nothing more.
    area->removeFromParent();
    BuildProgress::forget();
    LayerBuildArea* next = openArea();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->area(), 1);
    step(1.0);
    EXPECT_EQ(popup<LayerBuildReward>(LayerBuildReward::kNodeName), nullptr);
    expectFoundEveryChild();
}

TEST_F(BuildScreensTest, ConfirmingTheLastPieceOpensTheRewardAfterThePause) {
    storeRecord(1, allBut(15, 9), 6);
    LayerBuildArea* area = openArea();
    ASSERT_NE(area, nullptr);
    tapTag(area, LayerBuildArea::kBuildTag);
    auto* select = popup<LayerBuildSelect>(LayerBuildSelect::kNodeName);
    ASSERT_NE(select, nullptr);
    step(0.5);
    EXPECT_EQ(select->rowItem(0), 9);
    tapTag(select, LayerBuildSelect::kFirstBuyTag);
    step(4.0);
    ASSERT_EQ(area->selectedItem(), 9);
    const int coins = game::CoinCounter::count();
    EXPECT_EQ(popup<LayerBuildReward>(LayerBuildReward::kNodeName), nullptr) << "not before the style";
    tapTag(area, LayerBuildArea::kConfirmTag);
    step(LayerBuildArea::kRewardDelaySeconds - 0.2);
    EXPECT_EQ(popup<LayerBuildReward>(LayerBuildReward::kNodeName), nullptr);
    step(0.5);
    auto* reward = popup<LayerBuildReward>(LayerBuildReward::kNodeName);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(game::CoinCounter::count(), coins + 5000);
    // Closed early (the scene changes during the flights): paid all the same, and only once.
    reward->removeFromParent();
    step(1.0);
    EXPECT_EQ(game::CoinCounter::count(), coins + 5000);
    EXPECT_EQ(LayerBuildReward::open(1), nullptr);
    BuildProgress::forget();
    EXPECT_EQ(BuildProgress::currentArea(), 1) << "the second room's reward leaves the record on it";
    expectFoundEveryChild();
}

TEST_F(BuildScreensTest, TheBackButtonAsksTheLobbyToLeaveBuildMode) {
    storeRecord(0, {3}, 0);
    LayerBuildArea* area = openArea();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->isEditing());
    EXPECT_EQ(area->getLocalZOrder(), LayerBuildArea::kEditingZOrder);
    tapTag(area, LayerBuildArea::kBackTag);
    EXPECT_EQ(g_buildModesLeft, 1);
    area->leaveEditMode();
    EXPECT_EQ(area->getLocalZOrder(), -2) << "back behind the lobby";
    // Without a lobby to ask, the area leaves build mode itself.
    LayerBuildArea::leaveBuildModeHook = nullptr;
    area->enterEditMode();
    step(0.5);
    tapTag(area, LayerBuildArea::kBackTag);
    EXPECT_FALSE(area->isEditing());
}

}  // namespace

namespace {

// Where things stand on one kind of screen, measured as a player meets them: the star counter
// in build mode, the purchase popup and its first star before it leaves, the celebration of
// the finished room, its reward popup and the not-enough-stars popup.
struct Places {
    float starCounterY = 0;
    float selectY = 0;
    engine::Vec2 starStart;
    engine::Vec2 celebration;
    float rewardY = 0;
    float notEnoughY = 0;
};

}  // namespace

TEST_F(BuildScreensTest, ATallScreenRaisesTheCounterThePopupsAndTheStarsAndCentresTheCelebration) {
    auto placesOn = [this](bool tall) {
        SCOPED_TRACE(tall ? "tall" : "normal");
        game::setTallScreen(tall ? 1 : 0);
        storeRecord(1, allBut(15, 9), 6);
        setStored(std::string(BuildProgress::kRewardPaidKeyPrefix) + "1", 0);
        Places at;
        LayerBuildArea* area = openArea();
        if (!area || !area->starText()) {
            ADD_FAILURE() << "no area with its star counter";
            return at;
        }
        at.starCounterY = area->starText()->convertToWorldSpace({0, 0}).y;
        LayerBuildSelect* select = openSelect(area);
        if (!select || !select->root()) return at;
        at.selectY = select->root()->getPositionY();
        tapTag(select, LayerBuildSelect::kFirstBuyTag);
        const auto stars =
            nodesUnder<engine::Sprite>(select, [](const engine::Sprite& s) { return s.getLocalZOrder() == 2; });
        EXPECT_EQ(stars.size(), 6u) << "a star per star paid";
        if (!stars.empty()) at.starStart = stars.front()->getPosition();
        step(4.0);
        tapTag(area, LayerBuildArea::kConfirmTag);
        if (engine::Node* star = area->getChildByName(LayerBuildArea::kCelebrationName))
            at.celebration = star->getPosition();
        else
            ADD_FAILURE() << "no celebration";
        step(LayerBuildArea::kRewardDelaySeconds + 0.5);
        if (auto* reward = popup<LayerBuildReward>(LayerBuildReward::kNodeName); reward && reward->root()) {
            at.rewardY = reward->root()->getPositionY();
            reward->removeFromParent();
        } else {
            ADD_FAILURE() << "no reward popup";
        }
        if (LayerBuildNotEnough* notice = open(LayerBuildNotEnough::create()); notice && notice->root()) {
            at.notEnoughY = notice->root()->getPositionY();
            notice->removeFromParent();
        }
        area->removeFromParent();
        return at;
    };
    const Places normal = placesOn(false);
    const Places tall = placesOn(true);

    EXPECT_EQ(normal.starStart, engine::Vec2(550, 1236));
    EXPECT_EQ(tall.starStart, engine::Vec2(550, 1396));
    EXPECT_EQ(normal.celebration, engine::Vec2(360, 640));
    EXPECT_EQ(tall.celebration, engine::Vec2(360, 720));
    struct Rise {
        const char* what;
        float normal;
        float tall;
        float rise;
    };
    const Rise rises[] = {
        {"star counter", normal.starCounterY, tall.starCounterY, 160},
        {"purchase popup", normal.selectY, tall.selectY, 80},
        {"reward popup", normal.rewardY, tall.rewardY, 80},
        {"not-enough-stars popup", normal.notEnoughY, tall.notEnoughY, 80},
    };
    for (const Rise& r : rises) EXPECT_FLOAT_EQ(r.tall - r.normal, r.rise) << r.what;
    // The counter stays on a tall screen as high under its top edge as on a normal one.
    EXPECT_FLOAT_EQ(1440 - tall.starCounterY, 1280 - normal.starCounterY);
    expectFoundEveryChild();
}

// Each star trails sparkles along its own path while it flies and flashes on the buy button
// as it lands; the trails fade a little after their stars and nothing is left behind.
TEST_F(BuildScreensTest, TheStarsOfAPurchaseTrailSparklesAndFlashOnTheButtonThenLeaveNothing) {
    storeRecord(0, {}, 7);
    LayerBuildArea* area = openArea();
    ASSERT_NE(area, nullptr);
    LayerBuildSelect* select = openSelect(area);
    ASSERT_NE(select, nullptr);
    engine::Node* button = buyButton(select, 0);
    ASSERT_NE(button, nullptr);
    const engine::Size size = button->getContentSize();
    const engine::Vec2 target =
        select->convertToNodeSpace(button->convertToWorldSpace({size.width / 2, size.height / 2}));
    tapTag(select, LayerBuildSelect::kFirstBuyTag);

    // The stars leave 0.2 s apart: each brings its trail as it sets off, and none lands yet.
    struct Moment {
        double at;
        size_t trails;
        size_t sparkles;
    };
    double now = 0;
    const auto stars =
        nodesUnder<engine::Sprite>(select, [](const engine::Sprite& s) { return s.getLocalZOrder() == 2; });
    ASSERT_EQ(stars.size(), 3u);
    const engine::Vec2 from = LayerBuildSelect::starOrigin();
    for (const Moment m : {Moment{0.1, 1, 0}, Moment{0.3, 2, 0}, Moment{0.6, 3, 0}}) {
        step(m.at - now);
        now = m.at;
        SCOPED_TRACE(m.at);
        const auto trails = nodesUnder<engine::MotionStreak>(select);
        EXPECT_EQ(trails.size(), m.trails);
        EXPECT_EQ(particlesOf(select, LayerBuildSelect::kArrivalSparkle).size(), m.sparkles);
        // The first star's trail keeps with it (a frame behind at most); on its way down from
        // the counter to the button the star swings out to the right of its way, which is the
        // screen's left.
        if (trails.empty()) continue;
        const engine::Vec2 star = stars.front()->getPosition();
        EXPECT_LT(star.distance(trails.front()->getPosition()), 20.0f);
        if (m.at >= 0.3) {
            EXPECT_LT(star.x, std::min(from.x, target.x) - 20);
        }
    }
    // The first star lands at 0.7 s: its sparkle flashes where the button is.
    step(0.75 - now);
    const auto sparkles = particlesOf(select, LayerBuildSelect::kArrivalSparkle);
    ASSERT_EQ(sparkles.size(), 1u);
    EXPECT_EQ(sparkles.front()->getParent(), select);
    EXPECT_EQ(sparkles.front()->getPosition(), target);
    EXPECT_FLOAT_EQ(sparkles.front()->getScale(), 0.8f);
    EXPECT_TRUE(timesPlayed("kvx_cap_stack") >= 1);
    // The last lands at 1.1 s; its trail has faded by 1.6 s, before the popup goes at 1.77 s.
    step(1.7 - 0.75);
    ASSERT_EQ(popup<LayerBuildSelect>(LayerBuildSelect::kNodeName), select) << "the popup is still up";
    EXPECT_TRUE(nodesUnder<engine::MotionStreak>(select).empty());
    EXPECT_EQ(timesPlayed("kvx_cap_stack"), 3);
    step(0.5);
    EXPECT_EQ(popup<LayerBuildSelect>(LayerBuildSelect::kNodeName), nullptr);
    EXPECT_TRUE(nodesUnder<engine::MotionStreak>(runningScene()).empty());
    EXPECT_TRUE(nodesUnder<engine::ParticleSystem>(runningScene()).empty());
    EXPECT_TRUE(engine::ParticleSystem::missingFiles().empty());
}

// Collected, the rewards jump to the top of the screen, each sparkling where it lands, and
// go with their sparkles; only then does the new lobby of the second room come up, which
// would take the flights away with the old one.
TEST_F(BuildScreensTest, CollectedRewardsSparkleWhereTheyLandAndGo) {
    storeRecord(0, allBut(19, -1), 0);
    LayerBuildArea* area = openArea();
    ASSERT_NE(area, nullptr);
    step(0.5);
    auto* reward = popup<LayerBuildReward>(LayerBuildReward::kNodeName);
    ASSERT_NE(reward, nullptr);
    step(LayerBuildReward::kCollectReadySeconds);
    const size_t before = runningScene()->getChildrenCount();
    tapTag(reward, LayerBuildReward::kCollectTag);
    // The first reward leaves after 1.5 s and takes at least 0.7 s, the last has landed by 3 s.
    step(2.1);
    EXPECT_TRUE(particlesOf(runningScene(), LayerBuildReward::kLandingSparkle).empty());
    double now = 2.1;
    std::vector<engine::ParticleSystem*> sparkles;
    for (; now < 3.0 && sparkles.empty(); now += 1.0 / 60) {
        step(1.0 / 60);
        sparkles = particlesOf(runningScene(), LayerBuildReward::kLandingSparkle);
    }
    ASSERT_FALSE(sparkles.empty());
    EXPECT_EQ(sparkles.size(), static_cast<size_t>(timesPlayed("kvx_tea_usa"))) << "a sparkle per landing";
    EXPECT_EQ(g_buildModesLeft, 1) << "the lobby left build mode as the popup went";
    EXPECT_EQ(g_lobbiesReplaced, 0) << "the new lobby waits for the rewards to land";
    for (engine::ParticleSystem* sparkle : sparkles) {
        EXPECT_EQ(sparkle->getParent(), runningScene());
        EXPECT_EQ(sparkle->getPosition(), engine::Vec2(360, 50));
        EXPECT_FLOAT_EQ(sparkle->getScale(), 0.5f);
    }
    // Then the rewards and their sparkles are gone.
    step(4.0 - now);
    EXPECT_EQ(timesPlayed("kvx_tea_usa"), LayerBuildReward::kSlots);
    EXPECT_TRUE(nodesUnder<engine::ParticleSystem>(runningScene()).empty());
    EXPECT_EQ(runningScene()->getChildrenCount(), before - 1) << "only the popup went, and every reward";
    EXPECT_EQ(g_lobbiesReplaced, 1) << "the second room shows once they have landed";
    EXPECT_TRUE(engine::ParticleSystem::missingFiles().empty());
}
