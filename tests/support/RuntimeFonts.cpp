/*
 * Puts the runtime tree in front of the search paths and later restores the saved list, dropping
 * the text caches after both changes so that nothing shaped with the other paths' fonts is reused.
 */
#include "tests/support/RuntimeFonts.h"

#include "engine/core/TextShaper.h"
#include "engine/services/FileUtils.h"

namespace test_support {

RuntimeFonts::RuntimeFonts() : savedPaths_(engine::FileUtils::instance().getSearchPaths()) {
    engine::FileUtils::instance().addSearchPath(GAME_RUNTIME_DIR, true);
    engine::TextShaper::clearCaches();
}

RuntimeFonts::~RuntimeFonts() {
    engine::FileUtils::instance().setSearchPaths(savedPaths_);
    engine::TextShaper::clearCaches();
}

bool RuntimeFonts::has(const std::string& font) {
    return !engine::FileUtils::instance().fullPathForFilename(font).empty();
}

}  // namespace test_support
