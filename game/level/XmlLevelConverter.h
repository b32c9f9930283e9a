#pragma once
// Two older level settings sources: the XML level converter (root attributes for the
// settings, one "Bubble" element per cell, written back as ten-column level text) and the
// dictionary file of per-level settings (shots, stars, charge bars).
#include <string>
#include <string_view>

#include "game/level/LevelRecord.h"

namespace game {

class XmlLevelConverter {
public:
    // Fills `out` (a fresh record). On success `tenColumnText` receives the level text to
    // write, taken before the start-line shift. False when the XML does not parse, has no
    // root, no cell, or a cell outside the twelve columns.
    static bool parse(std::string_view xml, int level, LevelRecord& out, std::string& tenColumnText);
    // Applies a dictionary file to `inOut` (settings only; the rest of the level stays).
    // False when it is not a readable dictionary.
    static bool applySettings(std::string_view plistXml, LevelRecord& inOut);
};

}  // namespace game
