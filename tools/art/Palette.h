#pragma once
// The one palette of the game's art. Recipe values written "@name" are looked up here, so the
// templates and the generated families share every colour.
#include <string_view>

namespace art {

struct PaletteEntry {
    std::string_view name;
    std::string_view hex;
};

inline constexpr PaletteEntry kPalette[] = {
    // The bubble colours, in the game's colour order (1 red .. 8 cyan).
    {"red", "#E8413C"},     {"yellow", "#FFC928"},   {"green", "#3DBE4F"},    {"blue", "#2F86E8"},
    {"purple", "#9B4FE0"},  {"pink", "#F26FB8"},     {"orange", "#FF8A1F"},   {"cyan", "#2FD0DC"},
    // Panels and text.
    {"cream", "#FFF4DC"},   {"cream_shade", "#F3DDB0"}, {"gold", "#E7A93B"},  {"gold_dark", "#A8661E"},
    {"gold_light", "#FFE08A"}, {"plum", "#4A2A3A"},  {"navy", "#1F2A55"},     {"navy_light", "#33447F"},
    {"navy_dark", "#141B3A"},
    // Buttons: fill and rim.
    {"button_green", "#47C24A"},  {"button_green_rim", "#2B8A2F"},
    {"button_blue", "#3A8EF0"},   {"button_blue_rim", "#2160B0"},
    {"button_orange", "#FF9A2E"}, {"button_orange_rim", "#C0661A"},
    {"button_red", "#EE4A4A"},    {"button_red_rim", "#A82828"},
    {"disabled", "#9AA0A8"},      {"disabled_rim", "#6B7079"},
    {"white", "#FFFFFF"},
};

// The colour of a palette name; empty when there is none.
inline std::string_view paletteColor(std::string_view name) {
    for (const auto& e : kPalette)
        if (e.name == name) return e.hex;
    return {};
}

}  // namespace art
