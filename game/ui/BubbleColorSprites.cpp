/*
 * Maps a bubble color and the current art set to a sprite path held in a fixed table. The paths
 * are static, so the returned reference stays valid for the rest of the program.
 */
#include "game/ui/BubbleColorSprites.h"

namespace game {

const std::string& BubbleColorSprites::path(BubbleColors c) {
    // Strings made once: every refresh of a bubble's look asks for its sprite.
    static const std::string kSets[3][8] = {
        {"zoo/enclosing/fina_though.png", "zoo/enclosing/fina_empty.png", "zoo/enclosing/fina_instantiated.png",
         "zoo/enclosing/fina_expression.png", "zoo/enclosing/fina_north.png", "zoo/enclosing/fina_delighted.png",
         "zoo/enclosing/fina_cascading.png", "zoo/enclosing/fina_bounds.png"},
        {"zoo/enclosing/assign/snap_ski.png", "zoo/enclosing/assign/snap_plan.png",
         "zoo/enclosing/assign/snap_regard.png", "zoo/enclosing/assign/snap_ime.png",
         "zoo/enclosing/assign/snap_odr.png", "zoo/enclosing/assign/snap_rewrite.png",
         "zoo/enclosing/assign/snap_signature.png", "zoo/enclosing/assign/snap_print.png"},
        {"zoo/enclosing/housework/snap_town.png", "zoo/enclosing/housework/snap_winner.png",
         "zoo/enclosing/housework/snap_data_bound.png", "zoo/enclosing/housework/snap_mix.png",
         "zoo/enclosing/housework/snap_alarmclock.png", "zoo/enclosing/housework/snap_big.png",
         "zoo/enclosing/housework/snap_alias.png", "zoo/enclosing/housework/snap_america.png"},
    };
    const int n = toInt(c);
    // Colors count from 1 and the table from 0: color 3 in set 1 reads kSets[1][2]. A color out of
    // range ignores the art set altogether.
    if (n < 1 || n > 8) return kSets[0][0];
    // artSet is public and can hold any number, so it is checked at each read before it becomes an
    // index.
    const int set = artSet >= 0 && artSet <= 2 ? artSet : 0;
    return kSets[set][n - 1];
}

}  // namespace game
