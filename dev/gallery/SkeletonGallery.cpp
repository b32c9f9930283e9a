/*
 * Builds scenes that loop skeleton animations on a plain backdrop: one skeleton at the screen's
 * centre, or a grid filled from a tab-separated table. Both scenes start from the same backdrop
 * helper and start their animations through the same looping helper. The table is read anew for
 * each grid, and the row height follows from the number of entries, so cells get lower as the
 * table grows. A skeleton that can't be created is left out and the scene is still returned; null
 * means the scene itself could not be created.
 */
#include "dev/gallery/SkeletonGallery.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/services/FileUtils.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game {

namespace {

constexpr float kScreenWidth = 720, kScreenHeight = 1280;
// A calm mid-tone behind the skeletons: light and dark parts both read against it.
const engine::Color4B kBackdrop(116, 150, 196, 255);
const engine::Color4B kCellShade(255, 255, 255, 28);
// The table the build copies beside the descriptions.
constexpr const char* kRequestTable = "requests.tsv";
constexpr int kGridColumns = 7;
constexpr float kGridMargin = 16;
constexpr float kCellFill = 0.85f;

struct Entry {
    std::string file;
    std::string animation;
};

// The request table's files with their first asked animation; comment and short lines skipped.
std::vector<Entry> requestedSkeletons() {
    std::vector<Entry> entries;
    std::istringstream lines(engine::FileUtils::instance().getStringFromFile(kRequestTable));
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream columns(line);
        std::string file, animations;
        // Both columns must be readable. A line ending right after its first tab is skipped, while
        // an empty second column followed by another tab passes and gives an entry without an
        // animation name.
        if (!std::getline(columns, file, '\t') || !std::getline(columns, animations, '\t')) continue;
        std::istringstream first(animations);
        Entry e{file, ""};
        // Takes the first word, so "idle walk" gives "idle"; a blank column leaves the name empty,
        // which loop() turns into the skeleton's first animation.
        first >> e.animation;
        if (!file.empty()) entries.push_back(e);
    }
    return entries;
}

engine::Scene* sceneWithBackdrop() {
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    if (engine::LayerColor* backdrop = engine::LayerColor::create(kBackdrop, kScreenWidth, kScreenHeight))
        scene->addChild(backdrop, -1);
    return scene;
}

void loop(engine::SkeletonNode* skeleton, const std::string& animation) {
    // Needs a non-null skeleton. If no name was asked for and the first animation has none either,
    // no animation is set.
    const std::string name = animation.empty() ? skeleton->getAnimationName(0) : animation;
    if (!name.empty()) skeleton->setAnimation(0, name, true);
}

}  // namespace

engine::Scene* createSkeletonViewerScene(const std::string& file, const std::string& animation, const std::string& skin,
                                         float scale) {
    engine::Scene* scene = sceneWithBackdrop();
    if (!scene) return nullptr;
    engine::SkeletonNode* skeleton = engine::SkeletonNode::create(file, "", scale > 0 ? scale : 1.0f);
    if (!skeleton) return scene;
    if (!skin.empty()) skeleton->setSkin(skin);
    loop(skeleton, animation);
    skeleton->setPosition(kScreenWidth / 2, kScreenHeight / 2);
    scene->addChild(skeleton);
    return scene;
}

engine::Scene* createSkeletonGalleryScene() {
    engine::Scene* scene = sceneWithBackdrop();
    if (!scene) return nullptr;
    const std::vector<Entry> entries = requestedSkeletons();
    if (entries.empty()) return scene;
    // Rounds up, so a part-filled last row counts: 15 entries give (15 + 6) / 7 = 3 rows. The
    // return on an empty table above keeps this at 1 or more, which the division for the cell
    // height relies on.
    const int rows = (static_cast<int>(entries.size()) + kGridColumns - 1) / kGridColumns;
    const float cellW = (kScreenWidth - 2 * kGridMargin) / kGridColumns;
    const float cellH = (kScreenHeight - 2 * kGridMargin) / static_cast<float>(rows);
    for (size_t i = 0; i < entries.size(); ++i) {
        const float column = static_cast<float>(static_cast<int>(i) % kGridColumns);
        const float row = static_cast<float>(static_cast<int>(i) / kGridColumns);
        // y grows upwards, so rows are measured down from the top edge. With 3 rows a cell is
        // about 98.3 by 416, and entry 9 (column 2, row 1) has left at about 212.6 and top at 848.
        const float left = kGridMargin + column * cellW, top = kScreenHeight - kGridMargin - row * cellH;
        if ((static_cast<int>(row) + static_cast<int>(column)) % 2 == 0)
            if (engine::LayerColor* shade = engine::LayerColor::create(kCellShade, cellW, cellH)) {
                shade->setPosition(left, top - cellH);
                scene->addChild(shade);
            }
        engine::SkeletonNode* skeleton = engine::SkeletonNode::create(entries[i].file, "", 1.0f);
        if (!skeleton) continue;
        loop(skeleton, entries[i].animation);
        const engine::Size size = skeleton->getPlaceholderSize();
        // Without a described size the scale stays 1, which also avoids dividing by zero.
        // Otherwise the tighter side decides: 200 by 300 in a 98.3 by 416 cell scales by 0.85 *
        // 0.49, about 0.42.
        if (size.width > 0 && size.height > 0)
            skeleton->setScale(kCellFill * std::min(cellW / size.width, cellH / size.height));
        skeleton->setPosition(left + cellW / 2, top - cellH / 2);
        scene->addChild(skeleton);
    }
    return scene;
}

}  // namespace game
