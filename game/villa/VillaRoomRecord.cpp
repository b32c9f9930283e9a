#include "game/villa/VillaRoomRecord.h"

#include <algorithm>

#include "engine/services/SettingsStore.h"
#include "game/base/StoredValues.h"
#include "game/economy/StarBalance.h"
#include "game/villa/VillaState.h"

namespace game {

namespace {

std::string roomKey(const char* prefix, int room) { return prefix + std::to_string(VillaRoomRecord::clampRoom(room)); }

}  // namespace

// The rules are the villa state's; this reads them for the overview and the guide.
int VillaRoomRecord::clampRoom(int room) { return VillaState::clampRoom(room); }

int VillaRoomRecord::pieceCount(int room) { return VillaState::pieceCount(room); }

int VillaRoomRecord::pieceCost(int room) { return VillaState::pieceCost(VillaState::clampRoom(room)); }

std::string VillaRoomRecord::unlockedKey(int room) { return roomKey("unlock_pet_", room); }

std::string VillaRoomRecord::completeKey(int room) { return roomKey("complete_pet_", room); }

std::string VillaRoomRecord::boughtKey(int room) { return roomKey("furnitureIndex_", room); }

int VillaRoomRecord::newestRoom() { return VillaState::maxPet(); }

bool VillaRoomRecord::isUnlocked(int room) { return room == 0 || getStoredBool(unlockedKey(room), false); }

bool VillaRoomRecord::isComplete(int room) { return VillaState::isComplete(clampRoom(room)); }

int VillaRoomRecord::boughtCount(int room) { return VillaState::boughtCount(clampRoom(room)); }

int VillaRoomRecord::stars() { return StarBalance::count(); }

void VillaRoomRecord::requestRoom(int room) {
    engine::SettingsStore::Batch batch;
    setStoredInt(kRequestedRoomKey, clampRoom(room));
    setStoredBool(kRedDotKey, false);
}

bool VillaRoomRecord::showsRedDot() { return getStoredBool(kRedDotKey, false); }

// The room's own purchase: count, stars and, for the last piece, the completion and its gift
// in one batch.
bool VillaRoomRecord::buyNextPiece(int room) {
    return VillaState::buyNextPiece(clampRoom(room)).outcome == VillaState::Purchase::bought;
}

}  // namespace game
