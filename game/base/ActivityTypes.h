#pragma once
// The stored numbering of the timed events and sales: the run counts under
// "activities_valid" are kept in this order, and each descriptor of a scheduled feature names
// its number.
namespace game {

enum class EActivitiesType {
    tournament = 0,
    monkeyRun = 1,
    magicPair = 2,
    shellTower = 3,
    propertyBoard = 4,
    jackpot = 5,
    dreamBoard = 6,
    treasureWheel = 7,
    wishWheel = 8,
    treasureExpress = 9,
    magicalSale = 10,
    flowerSale = 11,
    jigsaw = 12,
    boardJourney = 13,
    wonderDeals = 14,
    // Not a type: how many there are. A new type goes just above, so that the stored run counts
    // and the ticket channels grow with it.
    count
};

inline constexpr int kActivityTypeCount = static_cast<int>(EActivitiesType::count);

}  // namespace game
