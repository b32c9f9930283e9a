// The level backgrounds (one landscape per band of seven levels, twelve bands) and the lobby's
// world map. The play screen draws its background at half brightness, so the landscapes are
// painted bright; the board fills the upper two thirds, so the sky there stays a calm gradient
// and the scenery sits low, behind the launcher, with its busiest parts at the sides.
#include <string>
#include <vector>

#include "tools/art/Svg.h"
#include "tools/art/families/BackgroundMap.h"
#include "tools/art/families/BackgroundScenery.h"
#include "tools/art/families/FamilyList.h"

namespace art {

namespace {

using svg::num;
namespace sc = scenery;

// The play view is 720 wide; 1280 tall, or 1440 on tall screens. The background hangs from
// the top of the view, so one 1440-tall picture serves both and its lowest 160 units show only
// on tall screens.
constexpr int kPlayWidth = 720;
constexpr int kPlayHeight = 1440;

enum class Sky { sun, moon, planets, none };
enum class Plant { round, pine, snowyPine, palm, cactus, lollipop, seaweed, autumn, flowers, rocks };

// One band's look: time of day, palette and what grows there.
struct Band {
    const char* name;
    Sky sky;
    const char* skyTop;
    const char* skyBottom;
    const char* light;  // sun, moon or glow colour
    const char* far;    // far hills
    const char* mid;    // middle hills
    const char* near;   // the ground in front
    const char* deep;   // the ground at the bottom edge
    Plant plant;
    const char* plantColour;
    int clouds;
    bool starry;
    const char* water;  // a lake or sea between the far and middle hills, or null
};

// In level order: band k serves levels 7k .. 7k + 6 (and every twelfth band after).
const Band kBands[] = {
    {"meadow", Sky::sun, "#8FD6FF", "#DDF4FF", "#FFE066", "#A8DDA0", "#7CCB6A", "#5DB85A", "#3E9A45", Plant::round,
     "#4DB04A", 3, false, nullptr},
    {"beach", Sky::sun, "#6FCBFF", "#D8F6FF", "#FFF08A", "#B9E6C8", "#F4DDA0", "#F7E3AE", "#E8C98A", Plant::palm,
     "#47B060", 2, false, "#48C6E8"},
    {"forest", Sky::sun, "#A6E3D8", "#E6F8E8", "#FFF2A8", "#8CC9A0", "#5BAF78", "#4FA564", "#33804A", Plant::pine,
     "#2F8A4E", 2, false, nullptr},
    {"desert", Sky::sun, "#FFC27A", "#FFE9C2", "#FFF4B0", "#F2C48A", "#EDB073", "#F3C98C", "#D99E5E", Plant::cactus,
     "#5DAE58", 1, false, nullptr},
    {"snow", Sky::sun, "#B9DDF8", "#F1F8FF", "#FFFFFF", "#E3EEF8", "#F4F8FC", "#FFFFFF", "#D6E4F2", Plant::snowyPine,
     "#4E9A7A", 3, false, nullptr},
    {"night", Sky::moon, "#3C4FA8", "#7D8CD8", "#FFF4C8", "#5565B8", "#4A5BA8", "#46639E", "#34507E", Plant::pine,
     "#3C6E8A", 0, true, nullptr},
    {"candy", Sky::sun, "#FFC2E2", "#FFF0F8", "#FFFFFF", "#FFD8EC", "#C9F0D8", "#FFE4F0", "#F7BCD8", Plant::lollipop,
     "#F26FB8", 4, false, nullptr},
    {"underwater", Sky::none, "#5FD8F0", "#2F9EDC", "#FFFFFF", "#58B8D8", "#4AA6CC", "#F2DCA8", "#D9BE84", Plant::seaweed,
     "#3DBE7F", 0, false, nullptr},
    {"autumn", Sky::sun, "#FFD6A0", "#FFF1DA", "#FFE08A", "#E8C48A", "#D8A860", "#C99A56", "#A8783E", Plant::autumn,
     "#FF8A1F", 2, false, nullptr},
    {"volcano", Sky::none, "#C86A8A", "#FFB27A", "#FF8A1F", "#B8707C", "#8E5A6A", "#7E5660", "#5E3E4A", Plant::rocks,
     "#6E4A54", 1, false, nullptr},
    {"garden", Sky::sun, "#9EE0FF", "#F2FBFF", "#FFE066", "#B4E6A4", "#92D67E", "#7CCB6A", "#5BAF52", Plant::flowers,
     "#F26FB8", 3, false, "#7FD4F0"},
    {"space", Sky::planets, "#4A3A9A", "#8A6AD0", "#FFC928", "#8878C8", "#7A6AB8", "#9A8CC8", "#7468A8", Plant::rocks,
     "#B4A8E0", 0, true, nullptr},
};

// Far and middle hills: where their ridges run. The board's lowest rows come down to about
// 900, so the far ridge starts just above, pale and close to the sky's colour.
sc::Ridge farRidge(uint32_t seed) { return {kPlayWidth, 860, 34, 7, seed * 7 + 1}; }
sc::Ridge midRidge(uint32_t seed) { return {kPlayWidth, 950, 30, 6, seed * 7 + 2}; }
sc::Ridge nearRidge(uint32_t seed) { return {kPlayWidth, 1050, 22, 5, seed * 7 + 3}; }

std::string plant(Plant kind, double x, double y, double size, const Band& band, sc::Random& random) {
    switch (kind) {
        case Plant::round:
            return sc::roundTree(x, y, size, band.plantColour, "#9A6A3E");
        case Plant::pine:
            return sc::pineTree(x, y, size, band.plantColour, "");
        case Plant::snowyPine:
            return sc::pineTree(x, y, size, band.plantColour, "#FFFFFF");
        case Plant::palm:
            return sc::palmTree(x, y, size, band.plantColour);
        case Plant::cactus:
            return sc::cactus(x, y, size * 0.8, band.plantColour);
        case Plant::lollipop: {
            static const char* const kCandy[] = {"#F26FB8", "#9B4FE0", "#FFC928", "#2FD0DC", "#FF8A1F"};
            return sc::lollipop(x, y, size, kCandy[static_cast<int>(random.between(0, 5))]);
        }
        case Plant::seaweed:
            return sc::seaweed(x, y, size, band.plantColour) + sc::seaweed(x + size * 0.18, y, size * 0.7, "#2FA86A");
        case Plant::autumn: {
            static const char* const kLeaves[] = {"#FF8A1F", "#E8413C", "#FFC928", "#E86A2C"};
            return sc::roundTree(x, y, size, kLeaves[static_cast<int>(random.between(0, 4))], "#8A5A34");
        }
        case Plant::flowers: {
            static const char* const kPetals[] = {"#F26FB8", "#FFC928", "#9B4FE0", "#E8413C", "#FFFFFF"};
            return sc::roundTree(x, y, size * 0.9, "#4DB04A", "#9A6A3E") +
                   sc::flower(x + size * 0.4, y + 6, size * 0.35, kPetals[static_cast<int>(random.between(0, 5))]);
        }
        case Plant::rocks:
            return sc::rock(x, y, size * 0.3, band.plantColour);
    }
    return {};
}

// A row of plants on a ridge; the middle of the picture (the launcher's column) is left free
// when `clearMiddle` is set.
std::string plantRow(const Band& band, const sc::Ridge& ridge, sc::Random& random, int count, double size,
                     bool clearMiddle) {
    std::string g;
    for (int i = 0; i < count; ++i) {
        double x = (i + random.between(0.2, 0.8)) * kPlayWidth / count;
        if (clearMiddle && x > 250 && x < 470) x = x < 360 ? x - 150 : x + 150;
        const double s = size * random.between(0.8, 1.15);
        g += plant(band.plant, x, ridge.at(x) + size * 0.06, s, band, random);
    }
    return g;
}

std::string skyLayer(const Band& band, sc::Random& random) {
    std::string g = "<rect width=\"720\" height=\"1440\" fill=\"url(#sky)\"/>";
    if (band.starry) g += sc::stars(random, kPlayWidth, 20, 820, 70, 0.55);
    switch (band.sky) {
        case Sky::sun:
            g += sc::sun(585, 190, 58, band.light, "glow");
            break;
        case Sky::moon:
            g += sc::crescentMoon(580, 200, 56, band.light, band.skyTop);
            break;
        case Sky::planets:
            g += sc::planet(560, 230, 64, "#FF8A1F", true) + sc::planet(140, 520, 30, "#2FD0DC", false);
            break;
        case Sky::none:
            break;
    }
    for (int i = 0; i < band.clouds; ++i)
        g += sc::cloud(random.between(60, 660), 140 + i * 170 + random.between(0, 60), random.between(0.8, 1.3),
                       random.between(0.35, 0.55));
    return g;
}

// What sits between the sky and the hills in some bands: light from the surface, the volcano.
std::string bandExtras(const Band& band, sc::Random& random) {
    const std::string name = band.name;
    std::string g;
    if (name == "underwater") {
        for (int i = 0; i < 5; ++i) {
            const double x = 60 + i * 150 + random.between(-20, 20);
            g += "<path d=\"M" + num(x) + " 0 L" + num(x + 70) + " 0 L" + num(x - 40) + " 1000 L" + num(x - 120) +
                 " 1000 Z\" fill=\"#FFFFFF\" opacity=\"0.07\"/>";
        }
        for (int i = 0; i < 14; ++i) {
            const double x = i % 2 ? random.between(20, 120) : random.between(600, 700);
            g += "<circle cx=\"" + num(x) + "\" cy=\"" + num(random.between(500, 1000)) + "\" r=\"" +
                 num(random.between(4, 10)) + "\" fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"2\" opacity=\"0.35\"/>";
        }
    } else if (name == "volcano") {
        g += "<circle cx=\"470\" cy=\"700\" r=\"260\" fill=\"url(#glow)\"/>"
             "<path d=\"M250 900 Q330 820 410 700 L530 700 Q600 820 700 900 Z\" fill=\"#9A5E66\"/>"
             "<path d=\"M410 700 Q470 680 530 700 L515 725 Q470 712 425 725 Z\" fill=\"#FF8A1F\"/>"
             "<path d=\"M440 712 Q450 760 430 800 Q455 770 462 716 Z\" fill=\"#FFC928\" opacity=\"0.8\"/>";
    }
    return g;
}

std::string playBackground(const Band& band, uint32_t seed) {
    sc::Random random(seed * 977 + 13);
    const std::string defs = sc::verticalGradient("sky", band.skyTop, band.skyBottom) +
                             sc::verticalGradient("ground", band.near, band.deep) + sc::glowGradient("glow", band.light, 0.5) +
                             "<linearGradient id=\"shade\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" "
                             "stop-opacity=\"0\"/><stop offset=\"1\" stop-opacity=\"0.12\"/></linearGradient>";
    std::string body = skyLayer(band, random) + bandExtras(band, random);
    const sc::Ridge far = farRidge(seed), mid = midRidge(seed), near = nearRidge(seed);
    body += sc::hills(far, kPlayHeight, band.far);
    if (band.water) {
        body += "<rect x=\"0\" y=\"890\" width=\"720\" height=\"120\" fill=\"" + std::string(band.water) + "\"/>" +
                sc::waves(kPlayWidth, 900, 1000, 3, "#FFFFFF");
    }
    body += plantRow(band, far, random, 7, 60, false);
    body += sc::hills(mid, kPlayHeight, band.mid);
    body += plantRow(band, mid, random, 5, 95, false);
    body += sc::hills(near, kPlayHeight, "url(#ground)");
    body += plantRow(band, near, random, 3, 150, true);
    // The ground darkens towards the bottom edge, under the booster plates.
    body += "<rect y=\"1120\" width=\"720\" height=\"320\" fill=\"url(#shade)\"/>";
    return svg::document(kPlayWidth, kPlayHeight, defs, body);
}

}  // namespace

Pictures backgroundFamily(const IconSets&) {
    Pictures pictures;
    uint32_t seed = 1;
    for (const Band& band : kBands) {
        pictures.push_back({"primitive/arm" + std::to_string(seed - 1) + ".jpg", kPlayWidth, kPlayHeight,
                            playBackground(band, seed), band.name});
        ++seed;
    }
    pictures.push_back(lobbyMap());
    return pictures;
}

}  // namespace art
