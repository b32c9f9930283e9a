#include "tools/art/families/BackgroundMap.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tools/art/Svg.h"
#include "tools/art/families/BackgroundScenery.h"

namespace art {

namespace {

using svg::num;
namespace sc = scenery;

// The lobby lays the map out at 768 x 1386 and scales it up to cover taller screens (up to
// 1440 tall), so it is drawn in those units and rendered at the largest size shown.
constexpr double kMapWidth = 768;
constexpr double kMapHeight = 1386;
constexpr int kRenderWidth = 798;
constexpr int kRenderHeight = 1440;

// The path's middle line: it winds up the map from the play button to the castle on the hill.
double pathX(double y) { return kMapWidth / 2 + 170 * std::sin(y / 230.0 + 0.6); }
// The river runs the other way across the map.
double riverY(double x) { return 520 + 60 * std::sin(x / 140.0); }

std::string pathLine(double halfWidth, const std::string& colour) {
    std::string d = "M" + num(pathX(kMapHeight + 40)) + " " + num(kMapHeight + 40);
    for (double y = kMapHeight + 20; y >= 230; y -= 20) d += " L" + num(std::round(pathX(y))) + " " + num(y);
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + num(halfWidth * 2) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
}

std::string river() {
    std::string d = "M-20 " + num(riverY(-20));
    for (double x = 0; x <= kMapWidth + 20; x += 16) d += " L" + num(x) + " " + num(std::round(riverY(x)));
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"#5CC2EC\" stroke-width=\"70\" stroke-linecap=\"round\"/>" +
           "<path d=\"" + d + "\" fill=\"none\" stroke=\"#9BDDF6\" stroke-width=\"22\" stroke-linecap=\"round\" opacity=\"0.7\"/>";
}

// Where the path crosses the river: a plank bridge.
std::string bridge() {
    double x = 0;
    for (double y = 700; y > 300; y -= 1) {
        if (std::fabs(y - riverY(pathX(y))) < 1) {
            x = pathX(y);
            break;
        }
    }
    const double y = riverY(x);
    return "<rect x=\"" + num(x - 40) + "\" y=\"" + num(y - 52) + "\" width=\"80\" height=\"104\" rx=\"8\" fill=\"#C8874A\"/>" +
           "<rect x=\"" + num(x - 40) + "\" y=\"" + num(y - 52) + "\" width=\"8\" height=\"104\" fill=\"#9A5E2E\"/>" +
           "<rect x=\"" + num(x + 32) + "\" y=\"" + num(y - 52) + "\" width=\"8\" height=\"104\" fill=\"#9A5E2E\"/>";
}

std::string castle(double x, double y) {
    std::string g;
    const auto tower = [&](double cx, double w, double h, const std::string& roof) {
        g += "<rect x=\"" + num(cx - w / 2) + "\" y=\"" + num(y - h) + "\" width=\"" + num(w) + "\" height=\"" + num(h) +
             "\" fill=\"#F4E6CC\"/><path d=\"M" + num(cx - w / 2 - 8) + " " + num(y - h) + " L" + num(cx) + " " +
             num(y - h - w) + " L" + num(cx + w / 2 + 8) + " " + num(y - h) + " Z\" fill=\"" + roof + "\"/>";
    };
    g += "<rect x=\"" + num(x - 70) + "\" y=\"" + num(y - 80) + "\" width=\"140\" height=\"80\" fill=\"#EAD8B8\"/>";
    tower(x - 80, 44, 130, "#E8413C");
    tower(x + 80, 44, 130, "#E8413C");
    tower(x, 56, 170, "#2F86E8");
    g += "<path d=\"M" + num(x - 22) + " " + num(y) + " L" + num(x - 22) + " " + num(y - 40) + " Q" + num(x) + " " +
         num(y - 66) + " " + num(x + 22) + " " + num(y - 40) + " L" + num(x + 22) + " " + num(y) + " Z\" fill=\"#A8661E\"/>";
    return g;
}

// Trees scattered over the grass, kept off the path, the river and the castle.
std::string woods(sc::Random& random) {
    // Drawn from the top of the map down, so nearer trees stand in front.
    std::vector<std::pair<double, std::string>> things;
    for (int i = 0; i < 70; ++i) {
        const double x = random.between(10, kMapWidth - 10), y = random.between(330, kMapHeight - 40);
        if (std::fabs(x - pathX(y)) < 95 || std::fabs(y - riverY(x)) < 80) continue;
        const double size = random.between(60, 95);
        things.emplace_back(y, i % 3 == 0 ? sc::pineTree(x, y, size, "#2F8A4E", "")
                                          : sc::roundTree(x, y, size, i % 2 ? "#4DB04A" : "#3FA044", "#9A6A3E"));
    }
    for (int i = 0; i < 40; ++i) {
        const double x = random.between(10, kMapWidth - 10), y = random.between(340, kMapHeight - 20);
        if (std::fabs(x - pathX(y)) < 80 || std::fabs(y - riverY(x)) < 60) continue;
        static const char* const kPetals[] = {"#F26FB8", "#FFC928", "#FFFFFF", "#9B4FE0"};
        things.emplace_back(y, sc::flower(x, y, 34, kPetals[i % 4]));
    }
    std::sort(things.begin(), things.end());
    std::string g;
    for (const auto& thing : things) g += thing.second;
    return g;
}

}  // namespace

Picture lobbyMap() {
    sc::Random random(2024);
    const std::string defs = sc::verticalGradient("grass", "#8ED67A", "#5DB85A") + sc::verticalGradient("sky", "#8FD6FF", "#E6F7FF");
    std::string body = "<rect width=\"768\" height=\"1386\" fill=\"url(#grass)\"/>";
    // Far up the map, the sky and the hill the castle stands on.
    body += "<rect width=\"768\" height=\"260\" fill=\"url(#sky)\"/>" + sc::cloud(140, 110, 1.1, 0.8) + sc::cloud(600, 80, 0.9, 0.8);
    body += sc::hills({kMapWidth, 220, 30, 6, 41}, 360, "#A8DDA0") + sc::hills({kMapWidth, 270, 24, 5, 42}, kMapHeight, "#8ED67A");
    // Lighter patches of meadow, so the grass is not one flat colour.
    for (int i = 0; i < 9; ++i)
        body += "<ellipse cx=\"" + num(random.between(0, kMapWidth)) + "\" cy=\"" + num(random.between(400, kMapHeight)) +
                "\" rx=\"" + num(random.between(90, 160)) + "\" ry=\"" + num(random.between(50, 90)) +
                "\" fill=\"#B4E69A\" opacity=\"0.45\"/>";
    body += river() + pathLine(42, "#D9B27A") + pathLine(32, "#F6DDA8") + bridge();
    // Stepping stones along the path.
    for (double y = kMapHeight - 60; y > 300; y -= 78)
        body += "<ellipse cx=\"" + num(std::round(pathX(y))) + "\" cy=\"" + num(y) + "\" rx=\"16\" ry=\"10\" fill=\"#E3C28C\"/>";
    body += castle(pathX(230), 250) + woods(random);
    return {"lobby/map_bg.jpg", kRenderWidth, kRenderHeight, svg::document(kMapWidth, kMapHeight, defs, body), "lobby map"};
}

}  // namespace art
