#pragma once
// One picture of the runtime tree as the art tool renders it: a complete SVG document drawn at
// the size the game shows it, under the name the game asks for.
#include <string>
#include <vector>

namespace art {

struct Picture {
    std::string name;    // as the game names it, e.g. "hud/coin.png"; ".jpg" names are written as JPEG
    int width = 0;       // pixels
    int height = 0;
    std::string svg;     // the whole document; its viewBox is scaled to width x height
    std::string source;  // what provides it (a recipe file and line, or a family), for the manifest
};

using Pictures = std::vector<Picture>;

}  // namespace art
