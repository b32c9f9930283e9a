#pragma once
// Writes a LevelDesign as the plain text of each level format. Scrambling is the caller's
// step (game::LevelScrambler), as for every level file.
#include <string>

#include "tools/levels/LevelDesign.h"

namespace levelgen {

std::string encodeKeyword(const LevelDesign& design);
// Level text through the game's own writer (with "SL 0", so rows are never shifted).
std::string encodeLevelText(const LevelDesign& design);
std::string encodeXml(const LevelDesign& design);
std::string encodeJson(const LevelDesign& design);

}  // namespace levelgen
