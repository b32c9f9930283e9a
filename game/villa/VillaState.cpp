/*
 * Keeps the villa's progress in the settings store and works out the rest from clamped reads and
 * constant room tables; the class holds no copy of its own. A purchase reads the bought count,
 * spends stars, stores the new count and, on the last piece of the newest room, marks that room
 * complete and moves the newest-room number on. The lobby's load later picks its room from that
 * number, or from a one-time request left by requestRoom.
 */
#include "game/villa/VillaState.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/services/SettingsStore.h"
#include "game/base/BuildRecord.h"
#include "game/base/CommonHelpers.h"
#include "game/base/StoredValues.h"
#include "game/economy/StarBalance.h"
#include "game/villa/VillaProgressItem.h"

namespace game {

namespace {

constexpr int kPieces[VillaState::kRooms] = {24, 29, 27, 26, 26};
constexpr const char* kLayouts[VillaState::kRooms] = {"nt_hey_refuse.csb", "nt_hey_bury.csb", "nt_hey_stateless.csb",
                                                      "nt_hey_bed.csb", "nt_hey_array.csb"};
constexpr float kWidths[VillaState::kRooms] = {1600, 2400, 1600, 1600, 1600};
constexpr float kHeights[VillaState::kRooms] = {1584, 1584, 1584, 1584, 1484};
constexpr float kOffsetsY[VillaState::kRooms] = {0, 0, 0, 0, 50};
// The pieces that replace a worn piece standing in the room until they are bought.
constexpr int kOldCounterparts[VillaState::kRooms][VillaState::kLongestRoom] = {
    {0,   1,  2,   3,   -4,  5,   6,   7,   8,   9,   -10, -11, 12,  -13, 14,
     -15, 16, -17, -18, -19, -20, -21, -22, -23, -24, -25, -26, -27, -28},
    {0,   1,   2,   -3,  -4,  -5,  -6,  -7,  -8,  -9,  -10, 11,  12,  -13, -14,
     -15, -16, -17, -18, -19, -20, -21, -22, -23, -24, -25, -26, -27, -28},
    {0,  1,   2,   -3, -4,  -5,  -6,  7,   8,   -9,  10,  -11, -12, -13, -14,
     15, -16, -17, 18, -19, -20, -21, -22, -23, -24, -25, -26, -27, -28},
    {0,   1,   2,   -3,  4,   -5,  -6,  -7,  -8,  -9,  -10, -11, -12, -13, -14,
     -15, -16, -17, -18, -19, -20, -21, -22, -23, -24, -25, -26, -27, -28},
    {0,   1,   2,   -3,  -4,  -5,  -6,  -7,  -8,  -9,  -10, -11, -12, -13, -14,
     -15, -16, -17, -18, -19, -20, -21, -22, -23, -24, -25, -26, -27, -28},
};

}  // namespace

std::string VillaState::roomKey(const char* format, int room) {
    char key[48];
    std::snprintf(key, sizeof key, format, room);
    return key;
}

std::string VillaState::unlockedKey(int room) { return roomKey("unlock_pet_%d", clampRoom(room)); }

std::string VillaState::completeKey(int room) { return roomKey("complete_pet_%d", clampRoom(room)); }

std::string VillaState::boughtKey(int room) { return roomKey("furnitureIndex_%d", clampRoom(room)); }

bool VillaState::isUnlocked(int room) { return room == 0 || getStoredBool(unlockedKey(room), false); }

bool VillaState::showsRedDot() { return getStoredBool(kRedDotKey, false); }

// The number is only clamped to 0..4 here; loadVillaState is what drops a request above the newest
// room.
void VillaState::requestRoom(int room) {
    engine::SettingsStore::Batch batch;
    setStoredInt(kRequestedRoomKey, clampRoom(room));
    setStoredBool(kRedDotKey, false);
}

int VillaState::pieceCount(int room) { return room >= 0 && room < kRooms ? kPieces[room] : 0; }

const char* VillaState::layoutFile(int room) { return kLayouts[clampRoom(room)]; }

float VillaState::contentWidth(int room) { return kWidths[clampRoom(room)]; }

float VillaState::contentHeight(int room) { return kHeights[clampRoom(room)]; }

float VillaState::layoutOffsetY(int room) { return kOffsetsY[clampRoom(room)]; }

// Gives 3 stars in room 0 and 6 from room 1 on: room 2 would come to 9 and is capped.
int VillaState::pieceCost(int room) { return std::min(3 * clampRoom(room) + 3, 6); }

int VillaState::clampRoom(int room) { return std::clamp(room, 0, kLastRoom); }

int VillaState::maxPet() { return clampRoom(getStoredInt(kNewestRoomKey, 0)); }

// A room outside the range answers 0 and is not clamped, which would report another room's pieces.
// A stored 40 in room 0 reads as 24.
int VillaState::boughtCount(int room) {
    if (room < 0 || room >= kRooms) return 0;
    return std::clamp(getStoredInt(boughtKey(room), 0), 0, kPieces[room]);
}

bool VillaState::isComplete(int room) { return getStoredBool(completeKey(room), false); }

// The table says yes by holding the piece's own number and no by holding its negative: in room 0,
// piece 5 holds 5 and piece 4 holds -4. Rows are padded to the longest room, so the piece is
// checked against the room's real count first.
bool VillaState::hasOldCounterpart(int room, int piece) {
    if (room < 0 || room >= kRooms || piece < 0 || piece >= kPieces[room]) return false;
    return kOldCounterparts[room][piece] == piece;
}

bool VillaState::firstGuideSeen() { return getStoredBool(kGuideShownKey, false); }

int VillaState::secondAreaBuiltCount() { return BuildRecord::load().countBuiltItems(1); }

VillaState::Choice VillaState::loadVillaState() {
    Choice choice;
    const int newest = maxPet();
    const int requested = getStoredInt(kRequestedRoomKey, kNoRequest);
    // A requested room is one the overview could offer: unlocked, so at most the newest.
    const bool hasRequest = requested >= 0 && requested <= newest;
    {
        engine::SettingsStore::Batch batch;
        setStoredBool(unlockedKey(0), true);
        setStoredBool(kRedDotKey, false);
        // Consumed: a missing key reads as no request.
        if (requested != kNoRequest) engine::SettingsStore::instance().remove(kRequestedRoomKey);
    }
    // An unusable request was removed above as well, so it is ignored once and does not return.
    // With newest room 3, a request for 1 gives room 1 and a request for 4 gives room 3.
    choice.room = hasRequest ? requested : newest;
    // The room is filled in even when this gate keeps the villa hidden, and by then the request is
    // already spent.
    if (!showVillaFirst() && secondAreaBuiltCount() < kAreaItemsToOpen) return choice;
    // With every room complete the villa shows only after the overview asked for a room.
    choice.show = hasRequest || !isComplete(kLastRoom);
    return choice;
}

VillaState::PurchaseResult VillaState::buyNextPiece(int room) {
    PurchaseResult result;
    if (room < 0 || room >= kRooms) return result;
    const int bought = boughtCount(room);
    result.count = bought;
    if (bought >= kPieces[room]) return result;
    const int cost = pieceCost(room);
    // Opened before the stars are spent, so that the spending and the new count fall in the same
    // batch. The count is written only after trySpend succeeds; a refusal leaves it as it was.
    engine::SettingsStore::Batch batch;
    if (!StarBalance::trySpend(cost)) {
        result.outcome = Purchase::notEnoughStars;
        return result;
    }
    result.outcome = Purchase::bought;
    result.count = bought + 1;
    setStoredInt(boughtKey(room), result.count);
    // The newest room is read before completeRoom moves it. In room 0 the 24th piece opens room 1
    // if room 0 is still the newest; filling an older room stores its count without a completion
    // or a gift.
    if (result.count >= kPieces[room] && room == maxPet()) {
        completeRoom(room);
        result.completed = true;
    }
    return result;
}

// Runs inside the caller's batch. After the last room the newest number stays 4 and no red dot is
// raised, since no further room opens. The gift is not paid twice because buyNextPiece returns
// early once the room is full.
void VillaState::completeRoom(int room) {
    setStoredBool(completeKey(room), true);
    if (room < kLastRoom) setStoredBool(kRedDotKey, true);
    const int next = std::min(room + 1, kLastRoom);
    setStoredInt(kNewestRoomKey, next);
    setStoredBool(unlockedKey(next), true);
    VillaProgressItem::payRoomGift(room);
}

}  // namespace game
