// The farm pass as a player meets it: the panel's claim button, the lobby icon, and a season
// that ends while the game runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/services/NotificationCenter.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/Text.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/base/SceneSwitch.h"
#include "game/economy/ItemInventory.h"
#include "game/lobby/SceneLobby.h"
#include "game/passes/FarmPassIcon.h"
#include "game/passes/FarmPassRules.h"
#include "game/passes/LayerFarmPass.h"
#include "game/ui/PanelSupport.h"
#include "tests/game/app/PopupFixture.h"
#include "tests/support/ListWindow.h"

namespace {

using game::FarmPassIcon;
using game::FarmPassRules;
using game::ItemInventory;
using game::LayerFarmPass;
using game::SceneLobby;

constexpr int kKinds = 7;

class FarmPassPanelTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        for (int n = 0; n < kKinds; ++n) setStored(ItemInventory::countKey(game::gameItem(n)), 0);
    }
    static int units() {
        int total = 0;
        for (int n = 0; n < kKinds; ++n) total += ItemInventory::itemCount(game::gameItem(n));
        return total;
    }
    static bool shown(const engine::Node* parent, int entry) {
        const engine::Node* node = game::childByEntry(parent, entry);
        return node && node->isVisible();
    }
    LayerFarmPass* openPass() { return open(LayerFarmPass::create(), game::layoutName(LayerFarmPass::kNodeEntry)); }
    SceneLobby* enter(game::EnterLevelFromType reason) {
        SceneLobby::fromType = reason;
        auto* lobby = dynamic_cast<SceneLobby*>(SceneLobby::createScene());
        if (lobby) run(lobby);
        return lobby;
    }
    template <class T>
    static T* childOf(const engine::Node* parent) {
        for (engine::Node* child : parent->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
    // Steps the arrival queue, closing what else it opens, until a child of that name is up.
    engine::Node* afterQueue(SceneLobby* lobby, const std::string& name) {
        for (int i = 0; i < 14; ++i) {
            step(0.6);
            if (engine::Node* found = lobby->getChildByName(name)) return found;
            for (engine::Node* child : std::vector<engine::Node*>(lobby->getChildren()))
                if (dynamic_cast<game::LayerPanel*>(child)) child->removeFromParent();
            engine::NotificationCenter::instance().post(game::notify::kCheckShowLayer);
        }
        return nullptr;
    }
};

// One tap or a double tap in one frame: every open stage pays once, and the panel shows the
// stages claimed.
TEST_F(FarmPassPanelTest, TheClaimButtonPaysEveryOpenStageOnce) {
    for (bool doubleTap : {false, true}) {
        SCOPED_TRACE(doubleTap ? "double tap" : "one tap");
        for (int n = 0; n < kKinds; ++n) setStored(ItemInventory::countKey(game::gameItem(n)), 0);
        setStored(FarmPassRules::kSeasonKey, 1);
        setStored(FarmPassRules::kCollectKey, 0);
        setStored(FarmPassRules::kVipCollectKey, 0);
        setStored(FarmPassRules::vipKey(1), 1);
        setLevel(241);  // four stages into season 1
        LayerFarmPass* pass = openPass();
        ASSERT_NE(pass, nullptr);
        step(0.5);
        ASSERT_NE(pass->claimButton(), nullptr);
        EXPECT_TRUE(pass->claimButton()->isEnabled());
        EXPECT_TRUE(shown(pass->row(0), LayerFarmPass::kHighlightEntry));
        if (doubleTap)
            doubleTapTag(pass, LayerFarmPass::kClaimTag);
        else
            tapTag(pass, LayerFarmPass::kClaimTag);
        step(0.1);
        EXPECT_EQ(units(), 6) << "free 3 and 4, VIP 3, 5, 4 and 4";
        EXPECT_EQ(stored(FarmPassRules::kCollectKey), 4);
        EXPECT_EQ(stored(FarmPassRules::kVipCollectKey), 4);
        EXPECT_FALSE(pass->claimButton()->isEnabled());
        for (int i = 0; i < 4; ++i) {
            const engine::Node* row = pass->row(i);
            EXPECT_TRUE(shown(row, LayerFarmPass::kReachedEntry)) << i;
            EXPECT_TRUE(shown(game::childByEntry(row, LayerFarmPass::kVipCellEntry), LayerFarmPass::kBadgeEntry)) << i;
            EXPECT_FALSE(shown(row, LayerFarmPass::kHighlightEntry)) << i;
        }
        EXPECT_FALSE(shown(pass->row(4), LayerFarmPass::kReachedEntry));
        EXPECT_EQ(buttonByTag(pass, LayerFarmPass::kClaimTag), nullptr) << "nothing left to claim";
        step(1.0);
        EXPECT_EQ(units(), 6);
        runningScene()->removeAllChildren();
    }
    expectFoundEveryChild();
}

// Every way to the VIP track asks the host for the purchase while the season's track is not
// bought; the offer opens once however often its button is tapped, and closes by its button.
TEST_F(FarmPassPanelTest, TheVipButtonsAskForThePurchaseOnlyWhileNotBought) {
    const auto buyMessages = [this] {
        const std::vector<int> sent = host().messages();
        return static_cast<int>(std::count(sent.begin(), sent.end(), LayerFarmPass::kHostBuyMessage));
    };
    setLevel(45);
    LayerFarmPass* pass = openPass();
    ASSERT_NE(pass, nullptr);
    step(0.5);
    // Each button names what it does: the offer's button the popup it opens, never a claim.
    const auto label = [&](int tag) {
        const engine::Text* text = game::textChild(buttonByTag(pass, tag));
        return text ? text->getString() : std::string("(none)");
    };
    EXPECT_EQ(label(LayerFarmPass::kOfferTag), game::localizedString(LayerFarmPass::kOfferButtonRow));
    EXPECT_EQ(label(LayerFarmPass::kClaimTag), game::localizedString(LayerFarmPass::kClaimRow));
    for (int tag : {LayerFarmPass::kBuyTag, LayerFarmPass::kVipColumnTag}) {
        SCOPED_TRACE("tag " + std::to_string(tag));
        const int before = buyMessages();
        tapTag(pass, tag);
        EXPECT_EQ(buyMessages(), before + 1);
    }
    doubleTapTag(pass, LayerFarmPass::kOfferTag);
    const std::string offerName = game::layoutName(LayerFarmPass::kOfferNodeEntry);
    int offers = 0;
    for (engine::Node* child : runningScene()->getChildren())
        if (dynamic_cast<game::LayerFarmPassVipOffer*>(child)) ++offers;
    EXPECT_EQ(offers, 1);
    engine::Node* offer = runningScene()->getChildByName(offerName);
    ASSERT_NE(offer, nullptr);
    step(0.5);
    const int before = buyMessages();
    tapTag(offer, game::LayerFarmPassVipOffer::kBuyTag);
    EXPECT_EQ(buyMessages(), before + 1);
    tapTag(offer, game::LayerPanel::kCloseTag);
    step(0.5);
    EXPECT_EQ(runningScene()->getChildByName(offerName), nullptr);

    // Bought: the buttons that buy are gone and the column takes no tap.
    FarmPassRules::setVip();
    pass->refreshView();
    EXPECT_EQ(label(LayerFarmPass::kClaimTag), game::localizedString(LayerFarmPass::kClaimAllRow));
    EXPECT_EQ(buttonByTag(pass, LayerFarmPass::kBuyTag), nullptr);
    EXPECT_EQ(buttonByTag(pass, LayerFarmPass::kOfferTag), nullptr);
    EXPECT_EQ(buttonByTag(pass, LayerFarmPass::kVipColumnTag), nullptr);
    expectFoundEveryChild();
}

TEST_F(FarmPassPanelTest, TheIconShowsTheStageProgressTheDotAndItsCount) {
    struct Case {
        int level;
        int collect;
        const char* text;
        bool dot;
        const char* count;
    };
    const Case cases[] = {{11, 0, "10/10", true, "1"}, {15, 1, "4/10", false, "0"},
                          {41, 0, "10/10", true, "2"}, {201, 20, nullptr, false, "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        setStored(FarmPassRules::kCollectKey, c.collect);
        setLevel(c.level);
        SceneLobby* lobby = enter(game::EnterLevelFromType::appLaunch);
        ASSERT_NE(lobby, nullptr);
        auto* icon = dynamic_cast<FarmPassIcon*>(lobby->getChildByName(FarmPassIcon::kHostName));
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(icon->progressText(), nullptr);
        EXPECT_EQ(icon->progressText()->getString(),
                  c.text ? std::string(c.text) : game::localizedString(FarmPassIcon::kOverRow));
        ASSERT_NE(icon->dot(), nullptr);
        EXPECT_EQ(icon->dot()->isVisible(), c.dot);
        EXPECT_EQ(icon->dotText()->getString(), c.count);
    }
}

// The lights on a node: skeletons under the light name.
std::vector<engine::SkeletonNode*> lightsOn(const engine::Node* host) {
    std::vector<engine::SkeletonNode*> lights;
    if (!host) return lights;
    for (engine::Node* child : host->getChildren())
        if (child->getName() == LayerFarmPass::kGlowName)
            if (auto* light = dynamic_cast<engine::SkeletonNode*>(child)) lights.push_back(light);
    return lights;
}

// Every light the panel and its icon carry: the right skeleton playing its loop at its size,
// found and described, a pair's second one slower; none sits over a button's label.
TEST_F(FarmPassPanelTest, ThePanelAndItsIconCarryTheirAnimatedLights) {
    setLevel(45);
    LayerFarmPass* pass = openPass();
    ASSERT_NE(pass, nullptr);
    step(0.5);
    engine::Node* panel = pass->offerButton() ? pass->offerButton()->getParent() : nullptr;
    ASSERT_NE(panel, nullptr);
    engine::Node* vipColumn = game::childByEntry(panel, LayerFarmPass::kVipColumnEntry);
    struct Case {
        const char* where;
        const engine::Node* host;
        const char* skeleton;
        const char* animation;
        size_t count;
        float skeletonScale, scaleX, scaleY;
    };
    const std::string folder = "sus_young/sus_inorder/";
    const auto expectLights = [&folder](const Case& c) {
        SCOPED_TRACE(c.where);
        ASSERT_NE(c.host, nullptr);
        const std::vector<engine::SkeletonNode*> lights = lightsOn(c.host);
        ASSERT_EQ(lights.size(), c.count);
        for (size_t i = 0; i < lights.size(); ++i) {
            const engine::SkeletonNode* light = lights[i];
            EXPECT_EQ(light->getSkeletonFile(), folder + c.skeleton + "/" + c.skeleton + ".skel");
            EXPECT_EQ(light->getAtlasFile(), folder + c.skeleton + "/" + c.skeleton + ".atlas");
            EXPECT_FALSE(light->isDescriptionMissing());
            EXPECT_NE(light->findAnimation(c.animation), nullptr);
            EXPECT_EQ(light->getCurrentAnimationName(), c.animation);
            ASSERT_NE(light->getCurrent(), nullptr);
            EXPECT_TRUE(light->getCurrent()->loop);
            EXPECT_FLOAT_EQ(light->getSkeletonScale(), c.skeletonScale);
            EXPECT_FLOAT_EQ(light->getScaleX(), c.scaleX);
            EXPECT_FLOAT_EQ(light->getScaleY(), c.scaleY);
            EXPECT_FLOAT_EQ(light->getTimeScale(), i == 0 ? 1.0f : 0.9f);
        }
    };
    const Case cases[] = {
        {"title band, blue", game::childByEntry(panel, LayerFarmPass::kBlueLightEntry), "Cross_light_square",
         "blue_light", 1, 1.0f, 1.13f, 1.1f},
        {"title band, purple", game::childByEntry(panel, LayerFarmPass::kPurpleLightEntry), "Cross_light_square",
         "purple_light", 1, 1.1f, 1.0f, 1.0f},
        {"VIP-offer button", pass->offerButton(), "farm_pass_green", "animation1", 2, 1.0f, 1.0f, 1.0f},
        {"VIP heading", game::childByEntry(vipColumn, LayerFarmPass::kRaysEntry), "farm_pass_gold", "animation1", 2,
         1.23f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) expectLights(c);
    const engine::Text* label = game::textChild(pass->offerButton());
    ASSERT_NE(label, nullptr);
    for (const engine::SkeletonNode* light : lightsOn(pass->offerButton()))
        EXPECT_GT(label->getLocalZOrder(), light->getLocalZOrder()) << "the button's label stays over its light";
    // A finger on the lit button reaches the button: the lights over it take no touch.
    engine::Widget* offer = pass->offerButton();
    const engine::Size size = offer->getContentSize();
    const engine::Vec2 centre = offer->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    engine::EventDispatcher& touches = engine::Director::getInstance()->getEventDispatcher();
    touches.dispatchTouchBegan(0, centre);
    touches.dispatchTouchEnded(0, centre);
    EXPECT_NE(runningScene()->getChildByName(game::layoutName(LayerFarmPass::kOfferNodeEntry)), nullptr);

    // The lobby icon's.
    SceneLobby* lobby = enter(game::EnterLevelFromType::appLaunch);
    ASSERT_NE(lobby, nullptr);
    auto* icon = dynamic_cast<FarmPassIcon*>(lobby->getChildByName(FarmPassIcon::kHostName));
    ASSERT_NE(icon, nullptr);
    step(0.5);
    expectLights(Case{"lobby icon", game::childByEntry(icon->button(), FarmPassIcon::kRaysEntry), "Cross_light_icon",
                      "animation", 1, 0.9f, 1.0f, 1.0f});
    EXPECT_TRUE(engine::SkeletonNode::missingFiles().empty());
}

// The glow round a reached VIP reward still to claim: the looping skeleton, made once and kept
// through refreshes, gone from a stage once claimed; unreached stages have none.
TEST_F(FarmPassPanelTest, TheGlowMarksReachedVipRewardsUntilClaimed) {
    setStored(FarmPassRules::kSeasonKey, 1);
    setStored(FarmPassRules::kCollectKey, 0);
    setStored(FarmPassRules::kVipCollectKey, 0);
    setStored(FarmPassRules::vipKey(1), 1);
    setLevel(241);  // four stages reached
    LayerFarmPass* pass = openPass();
    ASSERT_NE(pass, nullptr);
    step(0.5);
    const auto glowOf = [&](int stage) {
        const std::vector<engine::SkeletonNode*> lights =
            lightsOn(game::childByEntry(pass->row(stage), LayerFarmPass::kVipCellEntry));
        return lights.empty() ? nullptr : lights.front();
    };
    std::vector<engine::SkeletonNode*> before;
    for (int i = 0; i < FarmPassRules::kStages; ++i) {
        SCOPED_TRACE("stage " + std::to_string(i));
        engine::SkeletonNode* glow = glowOf(i);
        before.push_back(glow);
        ASSERT_EQ(glow != nullptr, i < 4);
        if (!glow) continue;
        EXPECT_EQ(lightsOn(glow->getParent()).size(), 1u);
        EXPECT_EQ(glow->getSkeletonFile(), "sus_young/sus_inorder/edging_light_yellow/edging_light_yellow.skel");
        EXPECT_EQ(glow->getCurrentAnimationName(), "animation");
        EXPECT_TRUE(glow->getCurrent() && glow->getCurrent()->loop);
        EXPECT_FLOAT_EQ(glow->getPositionY(), 5.0f);
        EXPECT_EQ(glow->getLocalZOrder(), 0);
    }
    pass->refreshView();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(glowOf(i), before[static_cast<size_t>(i)]) << "made once, stage " << i;
    tapTag(pass, LayerFarmPass::kClaimTag);
    step(0.1);
    for (int i = 0; i < FarmPassRules::kStages; ++i) EXPECT_EQ(glowOf(i), nullptr) << "claimed, stage " << i;
    runningScene()->removeAllChildren();
}

// The last level of the season is won while the game runs: the icon says so within a second,
// the next lobby shows the season-end popup, its button opens the pass where the last stage
// is still claimed, and closing the pass starts the next season.
TEST_F(FarmPassPanelTest, ASeasonThatEndsWhileTheGameRunsGoesOnToTheNext) {
    setLevel(200);
    setStored(FarmPassRules::kCollectKey, 19);
    SceneLobby* lobby = enter(game::EnterLevelFromType::levelWon);
    ASSERT_NE(lobby, nullptr);
    auto* icon = dynamic_cast<FarmPassIcon*>(lobby->getChildByName(FarmPassIcon::kHostName));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->progressText()->getString(), "9/10");
    EXPECT_EQ(afterQueue(lobby, "LayerClaimFarmPass"), nullptr) << "no season end before its last level is won";

    setLevel(201);
    step(1.1);
    EXPECT_EQ(icon->progressText()->getString(), game::localizedString(FarmPassIcon::kOverRow));
    EXPECT_TRUE(icon->dot()->isVisible());

    lobby = enter(game::EnterLevelFromType::levelWon);
    ASSERT_NE(lobby, nullptr);
    engine::Node* end = afterQueue(lobby, "LayerClaimFarmPass");
    ASSERT_NE(end, nullptr);
    tapTag(end, 1);
    EXPECT_TRUE(FarmPassRules::isResetPending());
    step(0.6);
    auto* pass = dynamic_cast<LayerFarmPass*>(lobby->getChildByName(game::layoutName(LayerFarmPass::kNodeEntry)));
    ASSERT_NE(pass, nullptr);
    step(0.5);
    EXPECT_TRUE(pass->seasonOverText()->isVisible());
    EXPECT_FALSE(pass->progressBox()->isVisible());
    // The stages keep the season's levels, not those of the block the level is in now.
    const auto* lastStep = game::childByEntryAs<engine::Text>(
        game::childByEntries(pass->row(19), {LayerFarmPass::kStepBoxEntry, LayerFarmPass::kStepEntry}),
        LayerFarmPass::kStepLevelEntry);
    ASSERT_NE(lastStep, nullptr);
    EXPECT_EQ(lastStep->getString(), "200");
    tapTag(pass, LayerFarmPass::kClaimTag);
    EXPECT_EQ(units(), 1) << "stage 19's free reward";
    EXPECT_EQ(FarmPassRules::season(), 0) << "still the old season while the pass is open";
    step(3.0);  // the reward list over the pass flies what was paid and goes
    EXPECT_EQ(FarmPassRules::season(), 0);
    tapTag(pass, LayerFarmPass::kCloseTag);
    EXPECT_EQ(FarmPassRules::season(), 1);
    EXPECT_EQ(stored(FarmPassRules::kCollectKey, -5), 0);
    EXPECT_EQ(stored(FarmPassRules::kVipCollectKey, -5), 0);
    EXPECT_FALSE(FarmPassRules::isResetPending());
    auto* newIcon = dynamic_cast<FarmPassIcon*>(lobby->getChildByName(FarmPassIcon::kHostName));
    ASSERT_NE(newIcon, nullptr);
    EXPECT_EQ(newIcon->progressText()->getString(), "0/10");
    EXPECT_FALSE(newIcon->dot()->isVisible());

    lobby = enter(game::EnterLevelFromType::levelWon);
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(afterQueue(lobby, "LayerClaimFarmPass"), nullptr) << "the new season runs";
}

// A row shows while any part of it is in the list's window (the clip cuts it at the edge);
// rows wholly outside are hidden.
TEST_F(FarmPassPanelTest, RowsAcrossTheWindowsEdgesShowAndOnlyRowsOutsideAreHidden) {
    setLevel(241);
    LayerFarmPass* pass = openPass();
    ASSERT_NE(pass, nullptr);
    step(0.5);
    // Rows 162.52 apart, each 150 tall, in a 625 tall window.
    test_support::expectRowsShown(pass->list(),
                                  {
                                      {"at the top: the fourth row across the bottom edge", 0, {0, 1, 2, 3}},
                                      {"half a row down: four rows, the fifth still below", 81.26f, {0, 1, 2, 3}},
                                      {"a row down: the first leaving at the top, the fifth coming in", 162.52f,
                                       {0, 1, 2, 3, 4}},
                                      {"far down", 1000, {5, 6, 7, 8, 9}},
                                  },
                                  FarmPassRules::kStages, [&](size_t i) { return pass->row(static_cast<int>(i)); });
}

// The VIP offer's list cuts what it draws to its window, so the reached items' plates must
// lie in it: all of them while a few are centred, the first and the last at the two ends of a
// long list.
TEST_F(FarmPassPanelTest, TheVipOffersReachedItemsLieInsideItsListWindow) {
    const auto worldBox = [](const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->getNodeToWorldTransform().applyToRect(engine::Rect(0, 0, size.width, size.height));
    };
    const auto inside = [](const engine::Rect& box, const engine::Rect& window) {
        return box.getMinX() >= window.getMinX() - 0.5f && box.getMaxX() <= window.getMaxX() + 0.5f &&
               box.getMinY() >= window.getMinY() - 0.5f && box.getMaxY() <= window.getMaxY() + 0.5f;
    };
    struct Case {
        const char* name;
        int level;
        bool toRightEnd;
        std::vector<int> items;  // those whose plates must lie in the window
    } cases[] = {
        {"four stages in: centred", 241, false, {0, 1, 2, 3}},
        {"fourteen stages in, at the start", 350, false, {0}},
        {"fourteen stages in, scrolled to the end", 350, true, {13}},
    };
    setStored(FarmPassRules::kSeasonKey, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setLevel(c.level);
        auto* offer = open(game::LayerFarmPassVipOffer::create());
        ASSERT_NE(offer, nullptr);
        auto* list =
            game::childByEntryAs<engine::ScrollView>(offer->content(), game::LayerFarmPassVipOffer::kListEntry);
        ASSERT_NE(list, nullptr);
        if (c.toRightEnd) list->jumpToRight();
        if (!c.toRightEnd) {
            EXPECT_EQ(list->getInnerContainerPosition().x, 0) << "opens at the start";
        }
        const engine::Rect window = worldBox(list);
        for (int i : c.items) {
            SCOPED_TRACE("item " + std::to_string(i));
            const engine::Node* item = list->getChildByName("Item_" + std::to_string(i));
            ASSERT_NE(item, nullptr);
            ASSERT_TRUE(item->isVisible());
            const engine::Node* plate = item->getChildByName("item_plate");
            ASSERT_NE(plate, nullptr);
            EXPECT_TRUE(inside(worldBox(plate), window));
        }
        offer->removeFromParent();
    }
}

}  // namespace
