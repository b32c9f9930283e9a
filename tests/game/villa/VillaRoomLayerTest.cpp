/*
 * Drives the villa room layer as a player would, with taps, touches and stepped time, and compares
 * what it shows and stores with VillaState and the view table. Tests go through openRoom, which
 * sets the stored and static state before the layer is created, then tap by tag and step the clock
 * until an animation reaches a known point. Purchases are checked at once in the store and later
 * on the screen. The current room, map touchability, pet factory and the fake pet's counters are
 * static, so TearDown resets them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/effects/ParticleSystem.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/NotificationCenter.h"
#include "engine/services/RecordingAudioDevice.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/NotificationNames.h"
#include "game/villa/LayerVillaRoom.h"
#include "game/villa/LobbyMapBlocker.h"
#include "game/villa/VillaItems.h"
#include "game/villa/VillaProgressItem.h"
#include "game/villa/VillaState.h"
#include "game/villa/VillaViewTable.h"
#include "tests/game/app/HudFixture.h"

namespace {

using game::LayerVillaRoom;
using game::VillaState;

std::string key(const char* format, int room) { return VillaState::roomKey(format, room); }

// A pet that takes every touch beginning in its box and counts what the room asks of it.
struct PetCalls {
    int made = 0;
    int speeches = 0;
    int moves = 0;
    int replaced = 0;
    engine::Vec2 spot;
};
// Global, because the room owns the pet it gets from the factory and a test holds no pointer to
// it. TearDown puts the counts back to zero for the next test.
PetCalls petCalls;

class FakePet : public game::VillaRoomPet {
public:
    // Decides by x alone: a touch at {50, 300} goes to the pet, one at {400, 600} is left to the
    // room. Returning true claims the touch, so its moves come here instead of scrolling the view.
    bool touchBegan(const engine::Vec2& at) override { return at.x < 100; }
    bool touchMoved(const engine::Vec2&) override { return ++petCalls.moves > 0; }
    bool touchEnded() override { return true; }
    void secondTick(float) override {}
    void showSpeech() override { ++petCalls.speeches; }
    void placeOnStoredSpot() override { ++petCalls.replaced; }
};

std::unique_ptr<game::VillaRoomPet> makeFakePet(engine::Node*, int, const engine::Vec2& spot) {
    ++petCalls.made;
    petCalls.spot = spot;
    return std::make_unique<FakePet>();
}

class VillaRoomLayerTest : public hudtest::HudTest {
protected:
    // The values below are statics of the game, so one left behind would leak into tests that run
    // later in the same process.
    void TearDown() override {
        LayerVillaRoom::setPetFactory(nullptr);
        petCalls = PetCalls();
        LayerVillaRoom::m_petIndex = 0;
        LayerVillaRoom::setMapTouchable(true);
        game::VillaProgressItem::bShowVillaGift = false;
        game::setTallScreen(0);
        hudtest::HudTest::TearDown();
    }
    // The lobby's room layer on `room`, the newest room, with `bought` pieces and `stars`.
    LayerVillaRoom* openRoom(int room, int bought, int stars) {
        // create() takes no arguments, so the bought count, the stars and m_petIndex must be in
        // place before it builds the room. openRoom(0, 13, 3) gives a room with pieces 0 to 12
        // bought and the price of one more.
        setStored("maxPetIndex", room);
        setStored(key("furnitureIndex_%d", room), bought);
        LayerVillaRoom::setStarCount(stars);
        LayerVillaRoom::m_petIndex = room;
        // The lobby's touch blocker, off: the room holds the map still with it.
        const std::string blockerName = game::layoutName(game::kLobbyBlockerEntry);
        if (!runningScene()->getChildByName(blockerName)) {
            engine::Widget* blocker = engine::Widget::create();
            blocker->setEnabled(false);
            runningScene()->addChild(blocker, 0, blockerName);
        }
        LayerVillaRoom* layer = LayerVillaRoom::create();
        if (layer) runningScene()->addChild(layer, -2);
        step(0.05);
        return layer;
    }
    // Tags count on from the pieces: with room 0's 24 pieces the hint is 25 and the buy button 27.
    int tagOfHint(const LayerVillaRoom* l) const { return l->pieceCount() + 1; }
    // The hint tapped and the panel's opening played.
    void openPanel(LayerVillaRoom* l) {
        tapTag(l, tagOfHint(l));
        step(0.8);
    }
    // The tag between the hint's and this one, pieces + 2, starts a purchase too; the test of the
    // last piece taps it.
    int tagOfBuy(const LayerVillaRoom* l) const { return l->pieceCount() + 3; }
    // Null counts as not shown, so a node that doesn't exist fails an EXPECT_TRUE instead of
    // crashing the run.
    bool shown(const engine::Node* node) const { return node && node->isVisible(); }
};

TEST_F(VillaRoomLayerTest, TheRoomShowsTheBoughtPiecesAndTheWornOnesStillToReplace) {
    struct Case {
        int room;
        int bought;
    };
    // The cases take room 0 empty, below the swap at 14 pieces and on it, room 1 complete with 29,
    // and the other rooms partly built.
    for (const Case c : {Case{0, 0}, Case{0, 10}, Case{0, 14}, Case{1, 29}, Case{2, 8}, Case{3, 3}, Case{4, 20}}) {
        SCOPED_TRACE("room " + std::to_string(c.room) + ", " + std::to_string(c.bought) + " bought");
        LayerVillaRoom* layer = openRoom(c.room, c.bought, 0);
        ASSERT_NE(layer, nullptr);
        ASSERT_NE(layer->content(), nullptr);
        EXPECT_EQ(layer->pieceCount(), VillaState::pieceCount(c.room));
        for (int i = 0; i < layer->pieceCount(); ++i) {
            ASSERT_NE(layer->piece(i), nullptr) << "piece " << i;
            // Index 12 is the thirteenth piece. With 14 bought, 12 < 14 would make it visible, but
            // piece 13 has taken its place, so it must be hidden. With 10 bought it is hidden
            // because it isn't bought yet.
            const bool replaced = c.room == 0 && i == 12 && c.bought >= 14;
            EXPECT_EQ(layer->piece(i)->isVisible(), i < c.bought && !replaced) << "piece " << i;
            // Whether a worn counterpart exists depends on the room and the piece, not on the
            // count bought; a purchase changes its visibility alone.
            EXPECT_EQ(layer->oldPiece(i) != nullptr, VillaState::hasOldCounterpart(c.room, i)) << "piece " << i;
            if (layer->oldPiece(i)) {
                EXPECT_EQ(layer->oldPiece(i)->isVisible(), i >= c.bought) << "worn piece " << i;
            }
        }
        // In room 0 companions show whether or not their piece is bought; in the other rooms they
        // come with it.
        for (const auto& [piece, node] : layer->companions())
            EXPECT_EQ(node->isVisible(), c.room == 0 || piece < c.bought) << "companion of " << piece;
        const bool complete = c.bought >= layer->pieceCount();
        EXPECT_EQ(shown(layer->hintNode()), !complete);
        EXPECT_EQ(layer->costText()->getString(), std::to_string(VillaState::pieceCost(c.room)));
        if (!complete) {
            const game::VillaView view = game::VillaViewTable::shared().at(c.room, c.bought);
            EXPECT_TRUE(view.found);
            EXPECT_EQ(layer->hintNode()->getPosition(), view.hint);
        }
        EXPECT_NE(layer->petNode(), nullptr);
        EXPECT_EQ(layer->petNode()->getTag(), LayerVillaRoom::kTagPet);
        layer->removeFromParent();
    }
    EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
    // The shipped view table has a line for every room and count.
    for (int room = 0; room < VillaState::kRooms; ++room)
        for (int count = 0; count <= VillaState::pieceCount(room); ++count)
            EXPECT_TRUE(game::VillaViewTable::shared().at(room, count).found) << room << "/" << count;
}

// The hint opens the panel, its buy button buys the first piece: the piece and its stars are
// stored at once, the stars fly to the hint, the piece appears, the worn one goes and the
// hint moves on to the next piece.
TEST_F(VillaRoomLayerTest, BuyingTheFirstPieceByTapsStoresItChargesItsStarsAndShowsIt) {
    LayerVillaRoom* layer = openRoom(0, 0, 3);
    ASSERT_NE(layer, nullptr);
    openPanel(layer);
    EXPECT_TRUE(layer->panelOpen());
    tapTag(layer, tagOfBuy(layer));
    // Checked before any step: the tap itself stores count 1 and leaves 3 - 3 = 0 stars, so the
    // purchase doesn't depend on the animation finishing.
    EXPECT_EQ(stored(key("furnitureIndex_%d", 0)), 1);
    EXPECT_EQ(LayerVillaRoom::starCount(), 0);
    EXPECT_FALSE(layer->panelOpen());
    // The checks follow the animation: at 0.1 s three stars fly and the map is held, by 2.1 s the
    // map is free, and by 4.1 s the new piece has replaced the worn one and the hint stands where
    // the table puts it for count 1.
    step(0.1);
    EXPECT_EQ(layer->flyingStars(), VillaState::pieceCost(0));
    EXPECT_FALSE(LayerVillaRoom::isMapTouchable()) << "the lobby waits for the purchase";
    step(2.0);
    EXPECT_TRUE(LayerVillaRoom::isMapTouchable());
    step(2.0);
    EXPECT_TRUE(shown(layer->piece(0)));
    EXPECT_FALSE(shown(layer->oldPiece(0)));
    EXPECT_EQ(layer->flyingStars(), 0);
    EXPECT_EQ(layer->hintNode()->getPosition(), game::VillaViewTable::shared().at(0, 1).hint);
}

// The stars leave from the point the lobby's star counter recorded, on either screen (the
// counter records it where it stands, raised already on a tall screen); every star sounds its
// landing on the hint, and the first one bursts there with its layout and a sparkle in
// front of the room, which go by themselves.
TEST_F(VillaRoomLayerTest, TheStarsLeaveFromTheCounterAndTheFirstToLandSparklesAtTheHint) {
    const engine::Vec2 counter = game::VillaTaskItem::starFlyOrigin;
    constexpr const char* kSparkle = "advanced/vlk_ali_pick.plist";
    // Searches the layer's children afresh on each call. Sparkles remove themselves, so a list
    // taken before a step may point to nodes that are gone.
    auto sparklesOf = [kSparkle](engine::Node* layer) {
        std::vector<engine::Node*> found;
        for (engine::Node* child : layer->getChildren())
            if (auto* p = dynamic_cast<engine::ParticleSystem*>(child); p && p->getFile() == kSparkle)
                found.push_back(p);
        return found;
    };
    auto landings = [] {
        engine::RecordingAudioDevice* recorder = engine::AudioEngine::instance().recorder();
        const std::vector<std::string> played = recorder ? recorder->playedFiles() : std::vector<std::string>();
        return std::count(played.begin(), played.end(), "take/kvx_pro_enclosing.ogg");
    };
    for (const bool tall : {false, true}) {
        SCOPED_TRACE(tall ? "tall" : "normal");
        game::setTallScreen(tall ? 1 : 0);
        game::VillaTaskItem::starFlyOrigin = {560, tall ? 1340.0f : 1180.0f};
        // Empties the record of played files so that landings() counts this pass alone; otherwise
        // the tall pass would start from the normal pass's 6.
        engine::AudioEngine::instance().reset();
        LayerVillaRoom* layer = openRoom(1, 5, 30);
        ASSERT_NE(layer, nullptr);
        ASSERT_NE(layer->hintButton(), nullptr);
        // Taken before the purchase, because the hint moves on to the next piece afterwards while
        // the stars aim at where it stood.
        const engine::Vec2 target = layer->hintButton()->getWorldPosition();
        openPanel(layer);
        tapTag(layer, tagOfBuy(layer));
        const int cost = VillaState::pieceCost(1);
        // No step has run since the tap, so the stars must already exist and stand exactly on the
        // recorded origin.
        for (int i = 0; i < cost; ++i) {
            ASSERT_NE(layer->star(i), nullptr);
            EXPECT_EQ(layer->star(i)->getPosition().x, game::VillaTaskItem::starFlyOrigin.x);
            EXPECT_EQ(layer->star(i)->getPosition().y, game::VillaTaskItem::starFlyOrigin.y);
        }
        // Star 0 lands at 0.8 s, the others 0.12 s apart after it.
        step(0.75);
        EXPECT_TRUE(sparklesOf(layer).empty());
        step(0.1);
        std::vector<engine::Node*> sparkles = sparklesOf(layer);
        ASSERT_EQ(sparkles.size(), 1u);
        EXPECT_EQ(sparkles.front()->getPosition().x, target.x);
        EXPECT_EQ(sparkles.front()->getPosition().y, target.y);
        EXPECT_EQ(sparkles.front()->getLocalZOrder(), 2);
        EXPECT_FLOAT_EQ(sparkles.front()->getScale(), 1.0f);
        // The clock stands at 0.85 s after the tap. The last of 6 stars lands at 0.8 + 5 x 0.12 =
        // 1.4 s, and this step of 0.72 s ends at 1.57 s, so all six landings have sounded.
        step(0.12 * cost);
        EXPECT_EQ(landings(), cost);
        EXPECT_LE(sparklesOf(layer).size(), 1u) << "only the first star sparkles";
        step(3.0);
        EXPECT_TRUE(sparklesOf(layer).empty());
        layer->removeFromParent();
    }
    game::VillaTaskItem::starFlyOrigin = counter;
    EXPECT_TRUE(engine::ParticleSystem::missingFiles().empty());
}

// Room 0's fourteenth piece takes the place of its thirteenth: bought, it shows and the
// thirteenth fades away, and rooms built later keep the thirteenth hidden.
TEST_F(VillaRoomLayerTest, TheFourteenthPieceOfTheFirstRoomReplacesTheThirteenth) {
    LayerVillaRoom* layer = openRoom(0, 13, 3);
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(shown(layer->piece(12)));
    openPanel(layer);
    tapTag(layer, tagOfBuy(layer));
    step(5.0);
    EXPECT_TRUE(shown(layer->piece(13)));
    EXPECT_FALSE(shown(layer->piece(12)));
    layer->removeFromParent();
    // Built from the store with 14 pieces and no purchase running, so this checks how a room is
    // set up, not the fade.
    LayerVillaRoom* later = openRoom(0, 14, 0);
    ASSERT_NE(later, nullptr);
    EXPECT_FALSE(shown(later->piece(12)));
    EXPECT_TRUE(shown(later->piece(13)));
}

// A pressed piece jiggles (and is disabled while it does) and, where the room says so, is
// tinted with its companion; letting go takes the tint back. Piece 1 never jiggles.
TEST_F(VillaRoomLayerTest, PressedPiecesJiggleAndTintWithTheirCompanions) {
    const engine::Color3B pressed(213, 213, 213);
    const engine::Color3B white(255, 255, 255);
    LayerVillaRoom* layer = openRoom(0, 20, 0);
    ASSERT_NE(layer, nullptr);
    auto* piece3 = dynamic_cast<engine::Widget*>(layer->piece(3));
    ASSERT_NE(piece3, nullptr);
    // Tint and jiggle end separately: Canceled brings the white back at once, without a step,
    // while the piece is expected to be enabled again only after 0.6 s, when the jiggle has run
    // out.
    layer->onRoomButtonTouch(piece3, engine::TouchEventType::Began);
    EXPECT_FALSE(piece3->isEnabled()) << "jiggling";
    EXPECT_EQ(piece3->getColor(), pressed);
    layer->onRoomButtonTouch(piece3, engine::TouchEventType::Canceled);
    EXPECT_EQ(piece3->getColor(), white);
    step(0.6);
    EXPECT_TRUE(piece3->isEnabled());
    auto* second = dynamic_cast<engine::Widget*>(layer->piece(1));
    ASSERT_NE(second, nullptr);
    layer->onRoomButtonTouch(second, engine::TouchEventType::Began);
    EXPECT_TRUE(second->isEnabled()) << "piece 1 never jiggles";
    layer->onRoomButtonTouch(second, engine::TouchEventType::Ended);
}

TEST_F(VillaRoomLayerTest, ASecondTapOnTheHintBuysInRoomsZeroOneAndThreeOnly) {
    for (int room = 0; room < VillaState::kRooms; ++room) {
        SCOPED_TRACE("room " + std::to_string(room));
        LayerVillaRoom* layer = openRoom(room, 2, 50);
        ASSERT_NE(layer, nullptr);
        // The first tap opens the panel. In rooms 0, 1 and 3 the second one buys, 2 to 3 pieces,
        // and closes it; in rooms 2 and 4 the count stays 2 and the panel stays open. With 50
        // stars, price can't be the reason.
        tapTag(layer, tagOfHint(layer));
        tapTag(layer, tagOfHint(layer));
        const bool buys = room == 0 || room == 1 || room == 3;
        EXPECT_EQ(stored(key("furnitureIndex_%d", room)), buys ? 3 : 2);
        EXPECT_EQ(layer->panelOpen(), !buys);
        step(6.0);
        layer->removeFromParent();
    }
    // The tags 29 = 27 + 2 and 28 = 26 + 2 are accepted, once with false and once with true as the
    // last argument. Tag 30 = 29 + 1 is the hint's own and is refused with false, although room 1
    // can buy through its hint.
    EXPECT_TRUE(LayerVillaRoom::isBuyRequest(2, 29, 27, false));
    EXPECT_TRUE(LayerVillaRoom::isBuyRequest(4, 28, 26, true));
    EXPECT_FALSE(LayerVillaRoom::isBuyRequest(1, 30, 29, false));
}

TEST_F(VillaRoomLayerTest, OneStarShortShowsTheNoticeAndChangesNothing) {
    LayerVillaRoom* layer = openRoom(1, 4, 5);
    ASSERT_NE(layer, nullptr);
    openPanel(layer);
    tapTag(layer, tagOfBuy(layer));
    EXPECT_EQ(stored(key("furnitureIndex_%d", 1)), 4);
    EXPECT_EQ(LayerVillaRoom::starCount(), 5);
    ASSERT_NE(layer->notice(), nullptr);
    // The notice hangs on the scene, not on the layer, so removing the room doesn't take it along.
    // The map is held from the refusal and free again by 2.1 s.
    EXPECT_EQ(layer->notice()->getParent(), runningScene());
    EXPECT_FALSE(LayerVillaRoom::isMapTouchable());
    step(2.1);
    EXPECT_TRUE(LayerVillaRoom::isMapTouchable());
    // A second refusal reuses the notice.
    openPanel(layer);
    tapTag(layer, tagOfBuy(layer));
    int notices = 0;
    for (engine::Node* child : runningScene()->getChildren()) notices += child == layer->notice();
    EXPECT_EQ(notices, 1);
}

TEST_F(VillaRoomLayerTest, ADoubleTapOnBuyBuysOnePiece) {
    LayerVillaRoom* layer = openRoom(0, 5, 30);
    ASSERT_NE(layer, nullptr);
    openPanel(layer);
    // The double tap and the later tap on the hint all come before the first purchase has played
    // out. A second purchase would show as 7 pieces and 24 stars instead of 6 and 27.
    doubleTapTag(layer, tagOfBuy(layer));
    step(0.1);
    tapTag(layer, tagOfHint(layer));
    EXPECT_EQ(stored(key("furnitureIndex_%d", 0)), 6);
    EXPECT_EQ(LayerVillaRoom::starCount(), 27);
}

// The newest room's last piece: the next room opens and, after the piece has shown, one overview
// is asked for; the last room completes without asking.
TEST_F(VillaRoomLayerTest, TheLastPieceOpensTheNextRoomAndAsksForTheOverviewOnce) {
    for (int room : {3, 4}) {
        SCOPED_TRACE("room " + std::to_string(room));
        // Room 3's pass leaves the red dot set, which would fail room 4's check that there is
        // none.
        store().remove("show_villa_red_dot");
        economytest::NotificationLog log({game::notify::kShowVilla});
        LayerVillaRoom* layer = openRoom(room, VillaState::pieceCount(room) - 1, 6);
        ASSERT_NE(layer, nullptr);
        openPanel(layer);
        tapTag(layer, layer->pieceCount() + 2);
        // The completion is stored with the tap, but the notice that asks for the overview comes
        // between 3 and 4 s later. Room 4 has no successor: maxPetIndex stays 4, and neither red
        // dot nor notice follows.
        EXPECT_TRUE(store().getBool(key("complete_pet_%d", room), false));
        EXPECT_EQ(stored("maxPetIndex"), room < 4 ? room + 1 : 4);
        EXPECT_EQ(store().getBool("show_villa_red_dot", false), room < 4);
        step(3.0);
        EXPECT_EQ(log.count(game::notify::kShowVilla), 0) << "not before the piece shows";
        step(1.0);
        EXPECT_EQ(log.count(game::notify::kShowVilla), room < 4 ? 1 : 0);
        EXPECT_EQ(game::VillaProgressItem::bShowVillaGift, room < 4);
        int overviews = 0;
        for (engine::Node* child : runningScene()->getChildren()) overviews += child->getName() == "GameVillaView";
        EXPECT_EQ(overviews, room < 4 ? 1 : 0) << "the villa's registration opens the overview on the notice";
        EXPECT_FALSE(shown(layer->hintNode()));
        game::VillaProgressItem::bShowVillaGift = false;
        layer->removeFromParent();
        // The overview the completion opened, over whatever comes next.
        while (engine::Node* overview = runningScene()->getChildByName("GameVillaView")) overview->removeFromParent();
    }
}

TEST_F(VillaRoomLayerTest, DraggingTheViewStaysWithinTheRoom) {
    struct Case {
        int room;
        bool tall;
        engine::Vec2 asked;
        engine::Vec2 kept;
    };
    // In room 0 on a normal screen the view may go from -880 to 0 across and from -304 to 0
    // vertically, so {100, 100} is pulled to {0, 0}. Values within range come back unchanged, as
    // in room 2. On a tall screen room 4 stops at -44.
    const Case cases[] = {
        {0, false, {100, 100}, {0, 0}},         {0, false, {-5000, -5000}, {-880, -304}},
        {1, false, {-5000, 0}, {-1680, 0}},     {4, true, {-300, -500}, {-300, -44}},
        {2, false, {-400, -200}, {-400, -200}},
    };
    for (const Case& c : cases) {
        const engine::Vec2 kept = LayerVillaRoom::clampView(c.room, c.asked, {0, 0}, c.tall);
        EXPECT_FLOAT_EQ(kept.x, c.kept.x) << "room " << c.room;
        EXPECT_FLOAT_EQ(kept.y, c.kept.y) << "room " << c.room;
    }
    // Room 0 keeps the panel's x between 50 and 1360: 20 becomes 50, 900 stays, 1500 becomes 1360.
    // The right limit depends on the room; room 1 has 1632.
    for (auto [x, kept] : {std::pair{20.0f, 50.0f}, {900.0f, 900.0f}, {1500.0f, 1360.0f}})
        EXPECT_FLOAT_EQ(LayerVillaRoom::clampPanelX(0, x), kept);
    EXPECT_FLOAT_EQ(LayerVillaRoom::clampPanelX(1, 1700), 1632);

    LayerVillaRoom* layer = openRoom(0, 3, 0);
    ASSERT_NE(layer, nullptr);
    engine::RefPtr<engine::Touch> touch(engine::Touch::create(0, {400, 600}));
    layer->handleTouchBegan({400, 600});
    // The touch is moved before the handler runs, so the point passed in and the one the touch
    // carries agree. The drag of -4400 and +2400 goes past both limits, and the view ends at -880
    // and 0.
    touch->moveTo({-4000, 3000});
    layer->handleTouchMoved({-4000, 3000}, touch.get());
    layer->handleTouchEnded({-4000, 3000});
    EXPECT_FLOAT_EQ(layer->content()->getPositionX(), -880);
    EXPECT_FLOAT_EQ(layer->content()->getPositionY(), 0);
}

// The room asks its pet through VillaRoomPet: made on the table's spot, a touch on it drags the
// pet instead of the view, its button has it speak, and a purchase puts it back on its spot.
TEST_F(VillaRoomLayerTest, ThePetTakesItsTouchesAndSpeaksWhenTapped) {
    // Must be set before openRoom, since the pet is made while the room is being built.
    LayerVillaRoom::setPetFactory(&makeFakePet);
    LayerVillaRoom* layer = openRoom(0, 3, 10);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(petCalls.made, 1);
    EXPECT_EQ(petCalls.spot, game::VillaViewTable::shared().at(0, 3).pet);
    const engine::Vec2 before = layer->content()->getPosition();
    engine::RefPtr<engine::Touch> touch(engine::Touch::create(0, {50, 300}));
    layer->handleTouchBegan({50, 300});
    touch->moveTo({-300, 300});
    layer->handleTouchMoved({-300, 300}, touch.get());
    layer->handleTouchEnded({-300, 300});
    EXPECT_EQ(petCalls.moves, 1);
    EXPECT_EQ(layer->content()->getPosition(), before) << "the pet was dragged, not the room";
    layer->onRoomButtonTouch(layer->petNode(), engine::TouchEventType::Ended);
    EXPECT_EQ(petCalls.speeches, 1);
    openPanel(layer);
    tapTag(layer, tagOfBuy(layer));
    step(5.0);
    EXPECT_EQ(petCalls.replaced, 1);
}

}  // namespace
