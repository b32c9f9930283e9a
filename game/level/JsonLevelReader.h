#pragma once
// The JSON level format: shots "q", mode "gm", block rows "gl", color count "c", mode
// parameters "gmp" (gem goal, repetition, the boss block of boss levels), fixed shooter
// colors "pq", cells "g" built from pieces, and star scores "sl".
#include <string_view>

#include "engine/core/JsonDocument.h"
#include "game/level/LevelRecord.h"

namespace game {

class JsonLevelReader {
public:
    // Fills `out` (a fresh record) from the descrambled JSON of level `level`. False when it
    // does not parse, a required key is missing or of the wrong kind, a cell or route lies
    // outside the board, the board passes the level bounds, or there is no bubble.
    static bool parse(std::string_view text, int level, LevelRecord& out);

    // The boss block of "gmp" into out.bossSettings; appends one type-54 cell per distinct
    // route start to out.bubbleCoinfigDatas. False when "bl", "rct" or "rp" is missing.
    static bool readBossSettings(engine::JsonValue gmp, LevelRecord& out);
};

}  // namespace game
