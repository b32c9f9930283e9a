#pragma once
// The stars won in levels that the home decoration spends (stored "top_star_num"). Read through
// the count reader, so a damaged negative value reads as 0; a gain saturates instead of
// wrapping, and a spend that would take the balance below zero changes nothing.
namespace game {

class StarBalance {
public:
    StarBalance() = delete;

    static constexpr const char* kKey = "top_star_num";

    static int count();
    // Adds n (a won level's stars, inside the win's batch); the result stays in 0..INT32_MAX.
    static void add(int n);
    // Takes `cost` and returns true when the balance holds it; false, and nothing stored, when
    // it is short or the cost is negative (a negative price would be a hidden grant).
    static bool trySpend(int cost);
    // Puts the balance at n (floored at 0): the stored form the villa's own accessors keep.
    static void set(int n);
};

}  // namespace game
