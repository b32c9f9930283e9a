/*
 * Stores a villa, opens its overview and checks what each room's entry looks like and where a tap
 * leads. Entering the lobby is replaced by a counter, so a tap on an open room can be seen without
 * leaving the scene, and the room it asked for is read back from the store. One test follows the
 * timed unlock of a new room up to its automatic switch to the lobby. Others close stacked
 * overviews and take layouts away. The static gift flag and the scene switch are shared with the
 * rest of the process, so the fixture resets both around each test.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/Timeline.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/base/LayoutNames.h"
#include "game/base/Localization.h"
#include "game/base/SceneSwitch.h"
#include "game/ui/LayerLoadFailure.h"
#include "game/ui/PanelSupport.h"
#include "game/villa/LayerVillaOverview.h"
#include "game/villa/VillaFeature.h"
#include "game/villa/VillaProgressItem.h"
#include "game/villa/VillaState.h"
#include "tests/game/app/PopupFixture.h"

namespace {

constexpr int kRoomTitleEntry = 803;

using game::LayerVillaOverview;
using game::VillaState;

int lobbiesEntered = 0;
// Takes the place of the real scene switch. How the lobby is entered does not matter here, only
// how often.
void recordLobby(game::EnterLevelFromType) { ++lobbiesEntered; }

// A stored villa: the newest room, which rooms are open and finished, pieces bought per room.
struct Villa {
    // A case may leave out trailing members, which then keep these defaults: {0} alone is a villa
    // with room 0 open. Inside a given array the missing entries become false or zero, so {true,
    // true} opens rooms 0 and 1.
    int newest = 0;
    std::array<bool, 5> unlocked{true, false, false, false, false};
    std::array<bool, 5> complete{};
    std::array<int, 5> bought{};
};

// Turns a Villa into store entries, opens overviews on it, and reduces what they show to short
// values the tests can compare.
class VillaOverviewTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        lobbiesEntered = 0;
        game::SceneSwitch::setSwitches(&recordLobby, nullptr);
        game::VillaProgressItem::bShowVillaGift = false;
        engine::LayoutDiagnostics::instance().clear();
        engine::SkeletonNode::clearMissingFiles();
    }
    void TearDown() override {
        game::SceneSwitch::setSwitches(nullptr, nullptr);
        game::VillaProgressItem::bShowVillaGift = false;
        PopupTest::TearDown();
    }
    // Writes all five rooms every time, so a round in a loop does not inherit open rooms or pieces
    // from the one before. Keys outside the Villa, such as the red dot, are left to the test.
    void storeVilla(const Villa& v) const {
        setStored(VillaState::kNewestRoomKey, v.newest);
        for (int r = 0; r < 5; ++r) {
            store().setBool(VillaState::unlockedKey(r), v.unlocked[r]);
            store().setBool(VillaState::completeKey(r), v.complete[r]);
            setStored(VillaState::boughtKey(r), v.bought[r]);
        }
    }
    // Held for the whole test, so a test may ask an overview that closed itself where it is.
    LayerVillaOverview* openOverview() {
        LayerVillaOverview* overview = game::openVillaOverview(*runningScene());
        EXPECT_NE(overview, nullptr);
        if (overview) opened_.emplace_back(overview);
        return overview;
    }
    std::vector<engine::RefPtr<LayerVillaOverview>> opened_;
    // A null node counts as not shown, so an absent sign and a hidden one read the same.
    static bool shown(const engine::Node* node) { return node && node->isVisible(); }
    // Looks at the red channel alone, which is enough to tell the locked grey from the full 255 of
    // an opened room.
    static bool greyed(const engine::Node* node) {
        return node && node->getColor().r == LayerVillaOverview::kLockedGrey;
    }
    // Gives "-" when the progress group is hidden, so the case tables can hold one string per room
    // whether or not progress is due.
    static std::string progressOf(const LayerVillaOverview* o, int room) {
        return shown(o->progressGroup(room)) && o->progressText(room) ? o->progressText(room)->getString() : "-";
    }
    // The list scrolled to its top (0) or bottom (100), or in between (-1).
    static int scrolled(const LayerVillaOverview* o) {
        const engine::ScrollView* list = o->list();
        const float y = list->getInnerContainerPosition().y;
        // The inner container moves between this value, at the top, and 0, at the bottom. With a
        // list 1000 high and contents of 1800, the top is y = -800, the bottom is y = 0, and -400
        // gives -1. Half a unit of slack absorbs rounding.
        const float lowest = list->getContentSize().height - list->getInnerContainerSize().height;
        if (y <= lowest + 0.5f) return 0;
        if (y >= -0.5f) return 100;
        return -1;
    }
};

TEST_F(VillaOverviewTest, EachRoomShowsLockedCompleteOrItsProgressFromTheStore) {
    struct Case {
        const char* name;
        Villa villa;
        const char* looks;  // per room: L locked, C complete, P in progress, - open and idle
        std::array<const char*, 5> progress;
        int scroll;
    };
    // The totals after the slash are the rooms' piece counts. The damaged rows show the limits:
    // newest 9 is read as the last room and -4 as the first, 500 pieces show as 26/26 and -3 as
    // 0/24.
    const Case cases[] = {
        {"first room", {0, {true}, {}, {5}}, "PLLLL", {"5/24", "-", "-", "-", "-"}, 0},
        {"fourth room",
         {3, {true, true, true, true, false}, {true, true, true, false, false}, {24, 29, 27, 7, 0}},
         "CCCPL",
         {"-", "-", "-", "7/26", "-"},
         100},
        {"all done",
         {4, {true, true, true, true, true}, {true, true, true, true, true}, {24, 29, 27, 26, 26}},
         "CCCCC",
         {"-", "-", "-", "-", "-"},
         100},
        // A damaged store: the newest room past the last, a count past the room's pieces.
        {"damaged newest and count",
         {9, {true, true, true, true, true}, {true, true, true, true, false}, {24, 29, 27, 26, 500}},
         "CCCCP",
         {"-", "-", "-", "-", "26/26"},
         100},
        {"negative count", {-4, {true}, {}, {-3}}, "PLLLL", {"0/24", "-", "-", "-", "-"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storeVilla(c.villa);
        LayerVillaOverview* o = openOverview();
        ASSERT_NE(o, nullptr);
        // Gives the opening and the list's scrolling time to finish, so the looks and the scroll
        // position are read at rest.
        step(2.5);
        for (int r = 0; r < 5; ++r) {
            SCOPED_TRACE("room " + std::to_string(r));
            const char look = c.looks[r];
            EXPECT_EQ(shown(o->lockSign(r)), look == 'L');
            EXPECT_EQ(greyed(o->picture(r)), look == 'L');
            EXPECT_EQ(shown(o->badge(r)), look == 'C');
            EXPECT_EQ(progressOf(o, r), c.progress[r]);
            // The lobby's progress widget names the room the same way.
            const auto* title = game::childByEntryAs<engine::Text>(o->entry(r), kRoomTitleEntry);
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->getString(), game::VillaProgressItem::roomTitle(r));
        }
        EXPECT_EQ(scrolled(o), c.scroll);
        // Removed before the next case is stored, so that overviews do not pile up in the scene.
        o->removeFromParent();
    }
    expectFoundEveryChild();
    EXPECT_TRUE(engine::SkeletonNode::missingFiles().empty());
}

TEST_F(VillaOverviewTest, TheBarFillsWithTheNewestRoomsPiecesAndTheRedDotMarksIt) {
    storeVilla({2, {true, true, true}, {true, true}, {24, 29, 9}});
    store().setBool(VillaState::kRedDotKey, true);
    LayerVillaOverview* o = openOverview();
    ASSERT_NE(o, nullptr);
    // Room 2 has 9 of its 27 pieces, so the bar stands at about 33.33 percent.
    EXPECT_NEAR(o->progressBar(2)->getPercent(), 9 * 100.0f / 27.0f, 0.01f);
    ASSERT_TRUE(shown(o->redDot()));
    // The dot sits 361 units lower for each room: for room 2 that is 1798.39 - 722 = 1076.39.
    EXPECT_NEAR(o->redDot()->getPositionY(), 1798.39f - 2 * 361.0f, 0.01f);

    store().setBool(VillaState::kRedDotKey, false);
    // The same overview is shown again, not a new one, so this also checks that show() reads the
    // flag afresh.
    o->show();
    EXPECT_FALSE(shown(o->redDot()));
}

TEST_F(VillaOverviewTest, TheFirstOverviewWithTheSecondRoomOpenNotesItOnce) {
    const struct {
        int newest;
        bool noted;
    } cases[] = {{0, false}, {1, true}, {2, false}};
    // The note depends on room 1 being the newest. With room 2 the newest it is not written,
    // although room 1 is open there too.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.newest);
        // Cleared for each case, or the note from the second one would still be there when the
        // third is checked.
        store().remove(VillaState::kSecondRoomSeenKey);
        storeVilla({c.newest, {true, true, true}});
        // Removed without a step in between, so the note has to be written during the opening
        // itself.
        openOverview()->removeFromParent();
        EXPECT_EQ(store().getBool(VillaState::kSecondRoomSeenKey, false), c.noted);
    }
}

TEST_F(VillaOverviewTest, TheUnlockOpensTheNewRoomOnItsStepsAndThenTheLobbyOnIt) {
    // Room 1 was just completed: room 2 is open with nothing bought.
    storeVilla({2, {true, true, true}, {true, true}, {24, 29, 0}});
    store().setBool(VillaState::kRedDotKey, true);
    // This flag, with room 2 open and still empty, is what makes the overview play the unlock
    // instead of showing the room as open straight away.
    game::VillaProgressItem::bShowVillaGift = true;
    LayerVillaOverview* o = openOverview();
    ASSERT_NE(o, nullptr);
    double at = 0;
    // Takes times counted from the opening and steps by the difference: going from 0.05 to 0.15
    // runs 0.1 seconds. The times must therefore be given in ascending order.
    auto stepTo = [&](double t) {
        step(t - at);
        at = t;
    };

    // The store already has room 2 open, but the overview starts it off locked and grey so that
    // the unlock has something to change.
    EXPECT_TRUE(shown(o->lockSign(2)));
    EXPECT_TRUE(greyed(o->picture(2)));
    EXPECT_EQ(progressOf(o, 2), "-");
    stepTo(0.05);
    EXPECT_EQ(progressOf(o, 2), "-");
    // The progress appears between 0.05 and 0.15 seconds, while the lock is still in place. The
    // lock goes later, between 1.15 and 1.3.
    stepTo(0.15);
    EXPECT_EQ(progressOf(o, 2), "0/27");
    EXPECT_TRUE(shown(o->badge(1)));
    EXPECT_EQ(progressOf(o, 1), "-");

    // Taps while it plays do nothing, and showing it again starts no second unlock.
    tap(o->entry(0));
    o->show();
    stepTo(1.15);
    EXPECT_TRUE(shown(o->lockSign(2)));
    stepTo(1.3);
    EXPECT_FALSE(shown(o->lockSign(2)));
    EXPECT_EQ(o->picture(2)->getColor().r, 255);

    stepTo(7.15);
    EXPECT_EQ(lobbiesEntered, 0);
    // The -1 is the default for a key that is not stored, so it means no room has been asked for
    // yet.
    EXPECT_EQ(stored(VillaState::kRequestedRoomKey, -1), -1);
    EXPECT_TRUE(game::VillaProgressItem::bShowVillaGift);
    stepTo(7.25);
    EXPECT_EQ(lobbiesEntered, 1);
    EXPECT_EQ(stored(VillaState::kRequestedRoomKey, -1), 2);
    // Reads with a default of true, so a flag that was merely missing would fail. It has to be
    // stored as false.
    EXPECT_FALSE(store().getBool(VillaState::kRedDotKey, true));
    EXPECT_FALSE(game::VillaProgressItem::bShowVillaGift);
    // Runs well past the switch, as a second unlock started by the extra show() would enter the
    // lobby again in this time.
    stepTo(9.0);
    EXPECT_EQ(lobbiesEntered, 1);
    expectFoundEveryChild();
    EXPECT_TRUE(engine::SkeletonNode::missingFiles().empty());
}

TEST_F(VillaOverviewTest, AnOpenRoomOpensTheLobbyOnItALockedOneOnlyShowsTheNotice) {
    const struct {
        int room;
        bool opens;
    } cases[] = {{0, true}, {1, true}, {2, false}, {4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        lobbiesEntered = 0;
        // Taken away in each round so that -1 can show that a tap on a locked room stored nothing.
        store().remove(VillaState::kRequestedRoomKey);
        store().setBool(VillaState::kRedDotKey, true);
        storeVilla({1, {true, true}, {true}, {24, 3}});
        LayerVillaOverview* o = openOverview();
        ASSERT_NE(o, nullptr);
        step(1.5);
        // The lower rooms are out of reach while the list stands at its top, and a tap needs the
        // entry in view.
        if (c.room > 1) o->list()->jumpToBottom();
        // Forgets the sounds made while opening, so the single click counted below belongs to the
        // tap.
        clearSounds();
        tap(o->entry(c.room));
        EXPECT_EQ(timesPlayed(game::kClickSound), 1);
        EXPECT_EQ(lobbiesEntered, c.opens ? 1 : 0);
        EXPECT_EQ(stored(VillaState::kRequestedRoomKey, -1), c.opens ? c.room : -1);
        // Entering the lobby clears the red dot, while a tap on a locked room leaves it set.
        EXPECT_EQ(store().getBool(VillaState::kRedDotKey, true), !c.opens);
        step(0.5);
        engine::Node* box = engine::findChild(o->lockedNotice(), "notice_box");
        ASSERT_NE(box, nullptr);
        // The notice is present from the start, so its box's opacity tells whether it was brought
        // up: zero until a locked room is tapped.
        EXPECT_EQ(box->getOpacity() > 0, !c.opens);
        o->removeFromParent();
    }
}

TEST_F(VillaOverviewTest, CloseRemovesItAndOpensNothingAndEveryNotificationStacksOneMore) {
    storeVilla({0});
    LayerVillaOverview* first = openOverview();
    LayerVillaOverview* second = openOverview();
    ASSERT_TRUE(first && second);
    const std::string name = game::layoutName(LayerVillaOverview::kNodeNameEntry);
    EXPECT_EQ(name, "GameVillaView");
    int named = 0;
    // Counts by name, because both overviews carry the same one and a lookup by name would stop at
    // a single node.
    for (engine::Node* child : runningScene()->getChildren()) named += child->getName() == name ? 1 : 0;
    EXPECT_EQ(named, 2);

    clearSounds();
    // The second tap of the pair must neither play the sound again nor reach the overview
    // underneath, which stays in the scene.
    doubleTapTag(second, LayerVillaOverview::kCloseTag);
    EXPECT_EQ(timesPlayed(game::kCloseSound), 1);
    step(0.5);
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_EQ(first->getParent(), runningScene());
    EXPECT_EQ(lobbiesEntered, 0);
}

TEST_F(VillaOverviewTest, WithoutItsLayoutsTheOverviewShowsTheFailureWhoseButtonClosesIt) {
    storeVilla({1, {true, true}});
    // Without the locked-room notice the rooms still open.
    removeAsset(engine::LayoutReader::fileNameFor(game::layoutName(804)));
    LayerVillaOverview* noNotice = openOverview();
    ASSERT_NE(noNotice, nullptr);
    EXPECT_EQ(noNotice->lockedNotice(), nullptr);
    step(1.5);
    noNotice->list()->jumpToBottom();
    // Room 3 is locked and there is no notice to bring up, so this tap has to pass without effect.
    tap(noNotice->entry(3));
    EXPECT_EQ(lobbiesEntered, 0);
    noNotice->list()->jumpToTop();
    tap(noNotice->entry(1));
    EXPECT_EQ(lobbiesEntered, 1);
    noNotice->removeFromParent();

    // Without its own layout it opens with the failure, and its button closes the panel
    // instead of opening room 0 (whose tag it shares).
    removeAsset(engine::LayoutReader::fileNameFor(game::layoutName(LayerVillaOverview::kLayoutEntry)));
    LayerVillaOverview* lost = openOverview();
    ASSERT_NE(lost, nullptr);
    ASSERT_NE(lost->loadFailure(), nullptr);
    // Without the layout there are no entries, so the null must be expected here. The overview
    // object itself still exists and carries the failure.
    EXPECT_EQ(lost->entry(0), nullptr);
    step(0.5);
    // Searches inside the failure panel alone, as the tag by itself does not tell its button from
    // a room.
    tapTag(lost->loadFailure(), game::LayerLoadFailure::kButtonTag);
    step(0.5);
    EXPECT_EQ(lost->getParent(), nullptr);
    // Both values are left from the tap on room 1 above. Had the button opened room 0, the count
    // would be 2 and the stored room 0.
    EXPECT_EQ(lobbiesEntered, 1);
    EXPECT_EQ(stored(VillaState::kRequestedRoomKey, -1), 1);
}

}  // namespace
