// The die of the 3-D sprite: a texture of six pip faces in a 3 x 2 grid and the box model that
// puts each face on its side of the cube (opposite faces add up to seven).
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/bubble_art/Art.h"
#include "tools/bubble_art/Image.h"

namespace bubble_art {

namespace {

constexpr int kCell = 128;
constexpr int kColumns = 3, kRows = 2;
const Rgba kIvory{248, 244, 232, 255};
const Rgba kEdge{196, 186, 164, 255};
const Rgba kPip{34, 34, 44, 255};
const Rgba kAce{206, 40, 52, 255};

// Pip places of each face value, in thirds of the face (0 left/top, 1 middle, 2 right/bottom).
struct Pips {
    int count;
    int places[6][2];
};
const Pips kPips[6] = {
    {1, {{1, 1}}},
    {2, {{0, 0}, {2, 2}}},
    {3, {{0, 0}, {1, 1}, {2, 2}}},
    {4, {{0, 0}, {2, 0}, {0, 2}, {2, 2}}},
    {5, {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}}},
    {6, {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}}},
};

void drawFace(Image& im, int value) {
    const int cell = value - 1;
    const float x0 = static_cast<float>((cell % kColumns) * kCell), y0 = static_cast<float>((cell / kColumns) * kCell);
    im.rect(x0, y0, x0 + kCell, y0 + kCell, kEdge);
    im.roundRect(x0 + 5, y0 + 5, x0 + kCell - 5, y0 + kCell - 5, 20, kIvory);
    const Pips& pips = kPips[cell];
    for (int i = 0; i < pips.count; ++i) {
        const float cx = x0 + kCell * (0.25f + 0.25f * static_cast<float>(pips.places[i][0]));
        const float cy = y0 + kCell * (0.25f + 0.25f * static_cast<float>(pips.places[i][1]));
        im.circle(cx, cy, value == 1 ? 17.0f : 12.0f, value == 1 ? kAce : kPip);
    }
}

// "[u, v, w, h]" of a face value's cell, in 0..1 of the texture.
std::string cellRect(int value) {
    char text[96];
    const int cell = value - 1;
    std::snprintf(text, sizeof text, "[%.6f, %.6f, %.6f, %.6f]", static_cast<double>(cell % kColumns) / kColumns,
                  static_cast<double>(cell / kColumns) / kRows, 1.0 / kColumns, 1.0 / kRows);
    return text;
}

std::string modelJson() {
    return std::string("{\n  \"size\": [1, 1, 1],\n  \"faces\": {\n") + "    \"front\": " + cellRect(1) +
           ",\n    \"back\": " + cellRect(6) + ",\n    \"top\": " + cellRect(2) + ",\n    \"bottom\": " +
           cellRect(5) + ",\n    \"right\": " + cellRect(3) + ",\n    \"left\": " + cellRect(4) + "\n  }\n}\n";
}

}  // namespace

bool writeDie(const std::string& outDir) {
    Image im(kCell * kColumns, kCell * kRows);
    for (int value = 1; value <= 6; ++value) drawFace(im, value);
    const std::filesystem::path dir = std::filesystem::path(outDir) / "frustrated";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const bool picture = im.savePng((dir / "kvx_ato_coach.png").string());
    return writeFile((dir / "kvx_can_frustrated.c3b").string(), modelJson()) && picture;
}

}  // namespace bubble_art
