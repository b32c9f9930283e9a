// The language flags of the settings panel: three bands from a small set of colours, a
// different mix for each place in the picker, across or upright by turns, in a soft frame.
#include <string>

#include "tools/art/Svg.h"
#include "tools/art/families/FamilyList.h"

namespace art {

namespace {

using svg::num;

constexpr int kFlagCount = 30;  // the picker's languages
const char* const kBandColours[6] = {"#D8343C", "#FAFAFA", "#2A5BB0", "#FFC928", "#2E9A50", "#2A2A38"};

std::string flag(int n) {
    const int step = 1 + (n / 6) % 5;
    const bool upright = n % 2;
    std::string body = "<clipPath id=\"flag\"><rect x=\"3\" y=\"3\" width=\"90\" height=\"58\" rx=\"8\"/></clipPath>"
                       "<g clip-path=\"url(#flag)\">";
    for (int band = 0; band < 3; ++band) {
        const std::string fill = kBandColours[(n + band * step) % 6];
        body += upright ? "<rect x=\"" + num(3 + band * 30) + "\" y=\"3\" width=\"30.5\" height=\"58\" fill=\"" + fill + "\"/>"
                        : "<rect x=\"3\" y=\"" + num(3 + band * 58 / 3.0) + "\" width=\"90\" height=\"" + num(58 / 3.0 + 0.5) +
                              "\" fill=\"" + fill + "\"/>";
    }
    body += "<rect x=\"3\" y=\"3\" width=\"90\" height=\"29\" fill=\"url(#shine)\"/></g>"
            "<rect x=\"3\" y=\"3\" width=\"90\" height=\"58\" rx=\"8\" fill=\"none\" stroke=\"#A8661E\" stroke-width=\"3\"/>";
    return body;
}

}  // namespace

Pictures flagFamily(const IconSets&) {
    const std::string defs = "<linearGradient id=\"shine\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" "
                             "stop-color=\"#FFFFFF\" stop-opacity=\"0.4\"/><stop offset=\"1\" stop-color=\"#FFFFFF\" "
                             "stop-opacity=\"0\"/></linearGradient>";
    Pictures out;
    for (int n = 1; n <= kFlagCount; ++n)
        out.push_back({"delegation/hide/menu_bg13_ui_" + std::to_string(n) + ".png", 96, 64,
                       svg::document(96, 64, defs, flag(n)), {}});
    return out;
}

}  // namespace art
