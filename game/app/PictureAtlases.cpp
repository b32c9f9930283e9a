/*
 * Reads the atlas list line by line and hands each named file to the sprite frame cache; a missing
 * list simply gives 0.
 */
#include "game/app/PictureAtlases.h"

#include <sstream>
#include <string>

#include "engine/core/SpriteFrame.h"
#include "engine/services/FileUtils.h"

namespace game {

namespace {

// A list longer than this is no list the art tool wrote.
constexpr int kMaxAtlases = 64;

}  // namespace

int loadPictureAtlases() {
    engine::FileUtils& files = engine::FileUtils::instance();
    if (files.fullPathForFilename(kPictureAtlasList).empty()) return 0;
    std::istringstream lines(files.getStringFromFile(kPictureAtlasList));
    int added = 0, listed = 0;
    // The limit counts listed names, not successful loads, so an atlas that fails still uses up
    // one of the 64.
    for (std::string line; std::getline(lines, line) && listed < kMaxAtlases;) {
        // Stripped before the blank test, so an empty line with a Windows ending is skipped too.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        ++listed;
        if (engine::SpriteFrameCache::instance().addSpriteFramesWithFile(line)) ++added;
    }
    return added;
}

}  // namespace game
