#pragma once
// What the overview and the guide read and write of the villa's stored rooms. Stored values
// are never trusted as indexes: a room number is clamped to 0..4 and a count to
// 0..pieces of its room, so a damaged store shows a sensible villa instead of reading past
// the five-room tables.
//
// Keys: "maxPetIndex" (newest room), "unlock_pet_<r>", "complete_pet_<r>",
// "furnitureIndex_<r>" (pieces bought), "villa2InIndex" (room for the next lobby),
// "show_villa_red_dot", "guide_villa2", "firstClearHouse" (the guide was shown).
#include <string>

namespace game {

class VillaRoomRecord {
public:
    static constexpr int kRooms = 5;
    static constexpr const char* kNewestRoomKey = "maxPetIndex";
    static constexpr const char* kRequestedRoomKey = "villa2InIndex";
    static constexpr const char* kRedDotKey = "show_villa_red_dot";
    static constexpr const char* kSecondRoomSeenKey = "guide_villa2";
    static constexpr const char* kGuideShownKey = "firstClearHouse";
    static constexpr const char* kStarsKey = "top_star_num";

    VillaRoomRecord() = delete;

    static int clampRoom(int room);
    // Pieces of furniture in the room (0 outside 0..4).
    static int pieceCount(int room);
    // Stars one piece of the room costs: 3, 6, 6, 6, 6.
    static int pieceCost(int room);

    static std::string unlockedKey(int room);
    static std::string completeKey(int room);
    static std::string boughtKey(int room);

    static int newestRoom();
    // Room 0 is always open.
    static bool isUnlocked(int room);
    static bool isComplete(int room);
    static int boughtCount(int room);
    static int stars();

    // Opens the next lobby on the room and clears the overview's red dot, in one write.
    static void requestRoom(int room);
    static bool showsRedDot();

    // The guide's purchase of the room's next piece, paid and counted in one batch: refused
    // (false, nothing stored) when the stars fall short of the price or the room is full.
    static bool buyNextPiece(int room);
};

}  // namespace game
