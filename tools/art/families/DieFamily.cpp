// The die's texture: six ivory faces with round pips (the one a red ace), laid out in the grid
// the box model reads; and the flat die's pictures, one face each, that stand in for the model
// while a popup covers it.
#include <string>

#include "tools/art/Svg.h"
#include "tools/art/families/DieGrid.h"
#include "tools/art/families/FamilyList.h"

namespace art {

namespace {

using svg::num;

// Pip places of each face value, in quarters of the face (1 left/top, 2 middle, 3 right/bottom).
struct Pips {
    int count;
    int places[6][2];
};
const Pips kPips[6] = {
    {1, {{2, 2}}},
    {2, {{1, 1}, {3, 3}}},
    {3, {{1, 1}, {2, 2}, {3, 3}}},
    {4, {{1, 1}, {3, 1}, {1, 3}, {3, 3}}},
    {5, {{1, 1}, {3, 1}, {2, 2}, {1, 3}, {3, 3}}},
    {6, {{1, 1}, {3, 1}, {1, 2}, {3, 2}, {1, 3}, {3, 3}}},
};

// The face of `value` with its top left corner at (x0, y0).
std::string face(int value, double x0, double y0) {
    const double cell = die_grid::kCell;
    std::string out = "<rect x=\"" + num(x0) + "\" y=\"" + num(y0) + "\" width=\"" + num(cell) + "\" height=\"" +
                      num(cell) + "\" fill=\"#D8CCB0\"/><rect x=\"" + num(x0 + 5) + "\" y=\"" + num(y0 + 5) +
                      "\" width=\"" + num(cell - 10) + "\" height=\"" + num(cell - 10) +
                      "\" rx=\"22\" fill=\"url(#ivory)\"/>";
    const Pips& pips = kPips[value - 1];
    const bool ace = value == 1;
    for (int i = 0; i < pips.count; ++i) {
        const double cx = x0 + cell * 0.25 * pips.places[i][0], cy = y0 + cell * 0.25 * pips.places[i][1];
        const double r = ace ? 18 : 12;
        out += "<circle cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r) + "\" fill=\"" +
               (ace ? "#E8413C" : "#4A2A3A") + "\"/><circle cx=\"" + num(cx - r * 0.3) + "\" cy=\"" +
               num(cy - r * 0.3) + "\" r=\"" + num(r * 0.3) + "\" fill=\"#FFFFFF\" opacity=\"0.35\"/>";
    }
    return out;
}

}  // namespace

Pictures dieFamily(const IconSets&) {
    const int w = die_grid::kCell * die_grid::kColumns, h = die_grid::kCell * die_grid::kRows;
    const std::string defs = "<radialGradient id=\"ivory\" cx=\"0.4\" cy=\"0.35\" r=\"0.75\"><stop offset=\"0\" "
                             "stop-color=\"#FFFDF6\"/><stop offset=\"1\" stop-color=\"#F0E6CE\"/></radialGradient>";
    std::string body;
    for (int value = 1; value <= 6; ++value)
        body += face(value, die_grid::column(value) * die_grid::kCell, die_grid::row(value) * die_grid::kCell);
    Pictures pictures{{die_grid::kTexture, w, h, svg::document(w, h, defs, body), {}}};
    for (const die_grid::FlatFace& flat : die_grid::kFlatFaces) {
        pictures.push_back({flat.picture, die_grid::kCell, die_grid::kCell,
                            svg::document(die_grid::kCell, die_grid::kCell, defs, face(flat.value, 0, 0)), {}});
    }
    return pictures;
}

}  // namespace art
