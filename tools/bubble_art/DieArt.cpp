// The die of the 3-D sprite: the box model that puts each face of the texture grid on its side
// of the cube (opposite faces add up to seven). The texture is drawn by art_render's die family
// from the same grid.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/art/families/DieGrid.h"
#include "tools/bubble_art/Art.h"

namespace bubble_art {

namespace {

// "[u, v, w, h]" of a face value's cell, in 0..1 of the texture.
std::string cellRect(int value) {
    char text[96];
    std::snprintf(text, sizeof text, "[%.6f, %.6f, %.6f, %.6f]",
                  static_cast<double>(die_grid::column(value)) / die_grid::kColumns,
                  static_cast<double>(die_grid::row(value)) / die_grid::kRows, 1.0 / die_grid::kColumns,
                  1.0 / die_grid::kRows);
    return text;
}

std::string modelJson() {
    return std::string("{\n  \"size\": [1, 1, 1],\n  \"faces\": {\n") + "    \"front\": " + cellRect(1) +
           ",\n    \"back\": " + cellRect(6) + ",\n    \"top\": " + cellRect(2) + ",\n    \"bottom\": " +
           cellRect(5) + ",\n    \"right\": " + cellRect(3) + ",\n    \"left\": " + cellRect(4) + "\n  }\n}\n";
}

}  // namespace

bool writeDie(const std::string& outDir) {
    return writeFile((std::filesystem::path(outDir) / die_grid::kModel).string(), modelJson());
}

}  // namespace bubble_art
