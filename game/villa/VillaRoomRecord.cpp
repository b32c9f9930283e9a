#include "game/villa/VillaRoomRecord.h"

#include <algorithm>

#include "engine/services/SettingsStore.h"
#include "game/base/StoredValues.h"

namespace game {

namespace {

constexpr int kPieces[VillaRoomRecord::kRooms] = {24, 29, 27, 26, 26};
constexpr int kFirstRoomCost = 3;
constexpr int kCostStep = 3;
constexpr int kHighestCost = 6;

std::string roomKey(const char* prefix, int room) { return prefix + std::to_string(VillaRoomRecord::clampRoom(room)); }

}  // namespace

int VillaRoomRecord::clampRoom(int room) { return std::clamp(room, 0, kRooms - 1); }

int VillaRoomRecord::pieceCount(int room) { return room >= 0 && room < kRooms ? kPieces[room] : 0; }

int VillaRoomRecord::pieceCost(int room) { return std::min(kCostStep * clampRoom(room) + kFirstRoomCost, kHighestCost); }

std::string VillaRoomRecord::unlockedKey(int room) { return roomKey("unlock_pet_", room); }

std::string VillaRoomRecord::completeKey(int room) { return roomKey("complete_pet_", room); }

std::string VillaRoomRecord::boughtKey(int room) { return roomKey("furnitureIndex_", room); }

int VillaRoomRecord::newestRoom() { return clampRoom(getStoredInt(kNewestRoomKey, 0)); }

bool VillaRoomRecord::isUnlocked(int room) { return room == 0 || getStoredBool(unlockedKey(room), false); }

bool VillaRoomRecord::isComplete(int room) { return getStoredBool(completeKey(room), false); }

int VillaRoomRecord::boughtCount(int room) {
    return std::clamp(getStoredInt(boughtKey(room), 0), 0, pieceCount(clampRoom(room)));
}

int VillaRoomRecord::stars() { return getStoredCount(kStarsKey, 0); }

void VillaRoomRecord::requestRoom(int room) {
    engine::SettingsStore::Batch batch;
    setStoredInt(kRequestedRoomKey, clampRoom(room));
    setStoredBool(kRedDotKey, false);
}

bool VillaRoomRecord::showsRedDot() { return getStoredBool(kRedDotKey, false); }

bool VillaRoomRecord::buyNextPiece(int room) {
    room = clampRoom(room);
    const int bought = boughtCount(room);
    const int balance = stars();
    const int cost = pieceCost(room);
    if (balance < cost || bought >= pieceCount(room) || isComplete(room)) return false;
    engine::SettingsStore::Batch batch;
    setStoredInt(boughtKey(room), bought + 1);
    setStoredInt(kStarsKey, balance - cost);
    return true;
}

}  // namespace game
