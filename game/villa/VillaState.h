#pragma once
// The villa's stored state and the rules read from it: which room the lobby shows, what a
// piece costs, buying the next piece and completing a room. Every stored room number and count
// is clamped before it indexes a room table, so a damaged store shows a valid room.
//
// Stored keys (%d is the room, 0..4): "maxPetIndex", "unlock_pet_%d", "complete_pet_%d",
// "furnitureIndex_%d", "petIndex", "villa2InIndex", "show_villa_red_dot", "firstClearHouse";
// the balance itself is "top_star_num".
#include <string>

namespace game {

class VillaState {
public:
    static constexpr int kRooms = 5;
    static constexpr int kLastRoom = kRooms - 1;
    static constexpr int kNoRequest = -1;
    // Items of the second build area that open the villa.
    static constexpr int kAreaItemsToOpen = 15;
    static constexpr int kLongestRoom = 29;
    static constexpr const char* kNewestRoomKey = "maxPetIndex";
    static constexpr const char* kRequestedRoomKey = "villa2InIndex";
    static constexpr const char* kRedDotKey = "show_villa_red_dot";
    static constexpr const char* kSecondRoomSeenKey = "guide_villa2";
    static constexpr const char* kGuideShownKey = "firstClearHouse";

    static std::string roomKey(const char* format, int room);
    // The keys of one room, its number clamped to 0..4.
    static std::string unlockedKey(int room);  // "unlock_pet_%d"
    static std::string completeKey(int room);  // "complete_pet_%d"
    static std::string boughtKey(int room);    // "furnitureIndex_%d"

    static int pieceCount(int room);  // 0 outside 0..4
    // The room's layout, its content size (the dragged view) and where the layout stands.
    static const char* layoutFile(int room);
    static float contentWidth(int room);
    static float contentHeight(int room);
    static float layoutOffsetY(int room);
    static int pieceCost(int room);  // min(3 x room + 3, 6)
    static int clampRoom(int room);
    static int maxPet();               // "maxPetIndex" in 0..4
    static int boughtCount(int room);  // "furnitureIndex_%d" in 0..pieceCount
    static bool isComplete(int room);  // "complete_pet_%d"
    static bool hasOldCounterpart(int room, int piece);
    static bool firstGuideSeen();      // "firstClearHouse"
    static bool isUnlocked(int room);  // room 0 always
    static bool showsRedDot();         // the overview marks the newest room

    // Opens the next lobby on the room and clears the overview's red dot, in one write.
    static void requestRoom(int room);

    // The built items of the second build area, as the room-building record counts them.
    static int secondAreaBuiltCount();

    struct Choice {
        int room = 0;
        bool show = false;
    };
    // Stores room 0 as unlocked, clears the overview's red dot and consumes the requested room;
    // answers the room to show and whether the lobby shows the villa at all.
    static Choice loadVillaState();

    enum class Purchase { bought, notEnoughStars, roomComplete };
    struct PurchaseResult {
        Purchase outcome = Purchase::roomComplete;
        int count = 0;           // pieces bought afterwards
        bool completed = false;  // this purchase completed the newest room
    };
    // Buys the next piece of `room`: the count, the stars and, for the last piece of the newest
    // room, its completion and its gift are stored in one batch, so no moment of what follows
    // can lose one of them.
    static PurchaseResult buyNextPiece(int room);

private:
    static void completeRoom(int room);
};

}  // namespace game
