#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/base/Localization.h"
#include "game/base/RandomPool.h"
#include "game/villa/VillaPet.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using engine::Vec2;
using game::VillaPet;

// A room's content scrolled 200 to the left, as a room view dragged sideways leaves it.
const Vec2 kContentOffset{-200, 0};
const Vec2 kTableSpot{700, 500};
const Vec2 kPetOnScreen = kTableSpot + kContentOffset;
constexpr int kRoom = 1;
constexpr int kDanceDraw = 1, kSmileDraw = 0;

class VillaPetTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        game::RandomPool::numbers.clear();
        content_ = engine::Node::create();
        content_->setPosition(kContentOffset);
        runningScene()->addChild(content_);
        pet_ = VillaPet::attach(content_, kRoom, kTableSpot);
        ASSERT_NE(pet_, nullptr);
    }
    void TearDown() override {
        game::RandomPool::numbers.clear();
        EconomyTest::TearDown();
    }
    Vec2 petPosition() const { return pet_->petNode()->getPosition(); }
    std::string animation() const { return pet_->skeleton()->getCurrentAnimationName(0); }
    // The pool hands out its last number first.
    static void queueDraws(std::vector<int> lastFirst) { game::RandomPool::numbers = std::move(lastFirst); }
    // A whole drag as the lobby forwards it: began, moves, ended.
    bool drag(const Vec2& from, const std::vector<Vec2>& deltas) {
        const bool took = pet_->touchBegan(from);
        for (const Vec2& d : deltas) EXPECT_EQ(pet_->touchMoved(d), took);
        EXPECT_EQ(pet_->touchEnded(), took);
        return took;
    }

    engine::Node* content_ = nullptr;
    VillaPet* pet_ = nullptr;
};

TEST_F(VillaPetTest, StandsOnTheTableSpotInItsFinishedLook) {
    EXPECT_EQ(petPosition(), kTableSpot);
    EXPECT_EQ(stored("villa_game_cat_pos_x_1", -1), 700);
    EXPECT_EQ(stored("villa_game_cat_pos_y_1", -1), 500);
    EXPECT_EQ(pet_->petNode()->getTag(), VillaPet::kButtonTag);
    EXPECT_FALSE(pet_->skeleton()->isDescriptionMissing());
    for (const char* name : {"idle1", "idle2", "idle3", "dance", "smile"})
        EXPECT_NE(pet_->skeleton()->findAnimation(name), nullptr) << name;
    ASSERT_NE(pet_->speechText(), nullptr);
    EXPECT_FALSE(pet_->speechBubble()->isVisible());
    EXPECT_EQ(animation(), "idle1");
    EXPECT_EQ(pet_->skeleton()->getQueuedAnimationNames(0),
              (std::vector<std::string>{"idle2", "idle1", "idle3", "idle1"}));
    EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
}

TEST_F(VillaPetTest, ATouchOnThePetDragsItAndATouchBesideItLeavesItToTheRoom) {
    queueDraws({kDanceDraw});
    // Just beside the box (65 left of the pet is its edge): the room takes the drag.
    EXPECT_FALSE(drag(kPetOnScreen + Vec2(-66, 0), {{40, 0}, {40, 30}}));
    EXPECT_EQ(petPosition(), kTableSpot);
    EXPECT_FALSE(pet_->isBusy());

    // Inside it: the pet follows the finger and is stored where it is let go.
    EXPECT_TRUE(drag(kPetOnScreen + Vec2(-60, 90), {{40.4f, 0}, {72.3f, -100.2f}}));
    EXPECT_EQ(petPosition(), Vec2(812.7f, 399.8f));
    EXPECT_EQ(stored("villa_game_cat_pos_x_1", -1), 812);
    EXPECT_EQ(stored("villa_game_cat_pos_y_1", -1), 399);
    EXPECT_FALSE(pet_->isDragging());

    // The box goes with the pet: a touch on its old spot is the room's now.
    EXPECT_FALSE(pet_->touchBegan(kPetOnScreen));
    EXPECT_FALSE(pet_->touchMoved({10, 10}));
}

TEST_F(VillaPetTest, DraggingStopsAtTheRoomsEdges) {
    struct Case {
        Vec2 delta, expected;
    } cases[] = {
        {{5000, 0}, {1950, 500}},  // the wide room's right limit
        {{-9000, 0}, {-450, 500}},
        {{0, -2000}, {-450, 30}},
        {{0, 9000}, {-450, 1610}},
    };
    for (const Case& c : cases) {
        queueDraws({kSmileDraw});
        const Vec2 onScreen = content_->convertToWorldSpace(petPosition());
        ASSERT_TRUE(pet_->touchBegan(onScreen));
        pet_->touchMoved(c.delta);
        EXPECT_EQ(petPosition(), c.expected) << c.delta.x << ", " << c.delta.y;
        pet_->touchEnded();
    }
    EXPECT_EQ(stored("villa_game_cat_pos_x_1", 0), -450);
    EXPECT_EQ(stored("villa_game_cat_pos_y_1", 0), 1610);
}

TEST_F(VillaPetTest, ATouchReactsOnceAndTheIdleCycleComesBack) {
    queueDraws({kSmileDraw, kDanceDraw});
    ASSERT_TRUE(pet_->touchBegan(kPetOnScreen));
    EXPECT_EQ(animation(), "dance");
    EXPECT_TRUE(pet_->isBusy());
    pet_->touchEnded();

    // A touch during the dance drags but draws no second reaction.
    step(0.5);
    EXPECT_TRUE(pet_->touchBegan(kPetOnScreen));
    EXPECT_EQ(animation(), "dance");
    EXPECT_EQ(game::RandomPool::numbers.size(), 1u);
    pet_->touchEnded();

    step(1.1);  // 1.6 s: the dance (1.53 s) is over
    EXPECT_FALSE(pet_->isBusy());
    EXPECT_EQ(animation(), "idle1");
    ASSERT_TRUE(pet_->touchBegan(kPetOnScreen));
    EXPECT_EQ(animation(), "smile");
    pet_->touchEnded();
}

TEST_F(VillaPetTest, TheIdleCycleRestartsOnlyWhenItsTimeIsUpAndThePetIsFree) {
    for (int i = 0; i < 60 * 16; ++i) pet_->secondTick(1.0f / 60);
    step(16.0);
    EXPECT_NE(pet_->skeleton()->getQueuedAnimationNames(0).size(), 4u);  // 16 s in: deep in the cycle
    for (int i = 0; i < 60; ++i) pet_->secondTick(1.0f / 60);            // past 16.8333 s
    EXPECT_EQ(animation(), "idle1");
    EXPECT_EQ(pet_->skeleton()->getQueuedAnimationNames(0).size(), 4u);

    // Busy: the cycle waits for the reaction to end, which restarts it itself.
    queueDraws({kDanceDraw});
    pet_->touchBegan(kPetOnScreen);
    pet_->touchEnded();
    for (int i = 0; i < 60 * 17; ++i) pet_->secondTick(1.0f / 60);
    EXPECT_EQ(animation(), "dance");
}

TEST_F(VillaPetTest, TwoQuickTapsSayOneLineFromTheSharedPool) {
    queueDraws({12, 4});  // line 4 first: a two-line one
    pet_->showSpeech();
    EXPECT_TRUE(pet_->isSpeaking());
    const std::string said = pet_->speechText()->getString();
    EXPECT_NE(said.find('\n'), std::string::npos) << said;
    step(2.0);
    EXPECT_TRUE(pet_->speechBubble()->isVisible());
    pet_->showSpeech();  // still showing: nothing new is said or drawn
    EXPECT_EQ(pet_->speechText()->getString(), said);
    EXPECT_EQ(game::RandomPool::numbers, std::vector<int>{12});

    step(2.0);  // 4 s: the line is over
    EXPECT_FALSE(pet_->isSpeaking());
    queueDraws({8});
    pet_->showSpeech();
    EXPECT_EQ(pet_->speechText()->getString(), game::localizedString(213 + 8));
}

// The lobby listens to the whole screen and forwards every touch; the pet's own button must
// still get the same touch, so one tap both starts the reaction and says a line.
TEST_F(VillaPetTest, OneTapReachesBothTheScreensListenerAndThePetsButton) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        pet_->touchBegan(touch->getLocation());
        return true;
    };
    listener->onTouchEnded = [this](engine::Touch*, engine::Event*) { pet_->touchEnded(); };
    director()->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, runningScene());

    queueDraws({8, kDanceDraw});
    tap(pet_->petNode());
    EXPECT_EQ(animation(), "dance");
    EXPECT_TRUE(pet_->isSpeaking());
    EXPECT_EQ(pet_->speechText()->getString(), game::localizedString(213 + 8));
}

// A room whose layout has the pet's button binds it to its own handler, places the pet itself
// and has no tick to forward.
TEST_F(VillaPetTest, APetOnTheRoomsOwnButtonKeepsTheRoomsHandlerAndTicksItself) {
    engine::Widget* button = engine::Widget::create();
    button->setPosition({300, 700});
    content_->addChild(button);
    int roomHandlerReleases = 0;
    button->addTouchEventListener([&](engine::Ref*, engine::TouchEventType type) {
        if (type == engine::TouchEventType::Ended) ++roomHandlerReleases;
    });
    VillaPet* pet = VillaPet::attachTo(button, 3);
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->petNode(), button);
    EXPECT_EQ(button->getTag(), VillaPet::kButtonTag);
    EXPECT_EQ(stored("villa_game_cat_pos_x_3", -1), -1);  // not placed yet
    tap(button);
    EXPECT_EQ(roomHandlerReleases, 1);
    EXPECT_FALSE(pet->isSpeaking());

    pet->placeOnTableSpot({5000, 10});
    EXPECT_EQ(button->getPosition(), Vec2(1550, 30));
    EXPECT_EQ(stored("villa_game_cat_pos_x_3", -1), 1550);

    pet->tickItself();
    step(16.5);
    EXPECT_LT(pet->skeleton()->getQueuedAnimationNames(0).size(), 4u);
    step(0.5);  // past 16.8333 s: the cycle began again
    EXPECT_EQ(pet->skeleton()->getQueuedAnimationNames(0).size(), 4u);

    EXPECT_EQ(VillaPet::attachTo(engine::Widget::create(), 3), nullptr);  // in no content
    EXPECT_EQ(VillaPet::attach(nullptr, 3, {0, 0}), nullptr);
}

TEST_F(VillaPetTest, TheBubbleStaysWholeOnScreenWithItsTailTowardThePet) {
    struct Case {
        float contentX;  // 200 less on screen; the bubble fits at its own place up to 535
        bool opensLeft;
    } cases[] = {{300, false}, {530, false}, {600, false}, {850, true}, {860, true}};
    for (const Case& c : cases) {
        step(4.0);  // the last line is over
        pet_->petNode()->setPosition({c.contentX, 500});
        queueDraws({0});
        pet_->showSpeech();
        const float centre = pet_->speechBubble()->convertToWorldSpace({0, 0}).x;
        EXPECT_GE(centre - 180, 0) << c.contentX;
        EXPECT_LE(centre + 180, 720) << c.contentX;
        const engine::Node* plate = pet_->speechBubble()->getChildByName("speech_plate");
        ASSERT_NE(plate, nullptr);
        EXPECT_EQ(plate->getScaleX() < 0, c.opensLeft) << c.contentX;  // its tail points at the pet
        EXPECT_EQ(centre < content_->convertToWorldSpace({c.contentX, 0}).x, c.opensLeft) << c.contentX;
    }
}

TEST_F(VillaPetTest, AfterAPurchaseThePetStaysWhereItWasLeftAndANewRoomPutsItOnTheTable) {
    queueDraws({kSmileDraw});
    pet_->touchBegan(kPetOnScreen);
    pet_->touchMoved({112.7f, -99.8f});
    pet_->touchEnded();
    pet_->petNode()->setPosition(kTableSpot);  // the room laid out again
    pet_->placeOnStoredSpot();
    EXPECT_EQ(petPosition(), Vec2(812, 400));

    // The lobby rebuilt: a new room layer, a new pet, on its table spot again.
    engine::Node* rebuilt = engine::Node::create();
    runningScene()->addChild(rebuilt);
    VillaPet* again = VillaPet::attach(rebuilt, kRoom, {900, 300});
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->petNode()->getPosition(), Vec2(900, 300));
    EXPECT_EQ(stored("villa_game_cat_pos_x_1", -1), 900);
}

}  // namespace
