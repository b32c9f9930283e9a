/*
 * Builds landscape pieces as strings of SVG text, which callers join in painting order, later
 * pieces covering earlier ones. Y grows downwards, so plants rise from their foot point by
 * subtracting heights. Gradients are defined by one call and used by id in a fill, so the
 * definition must stand in the same document. A Ridge holds only parameters: its heights are
 * worked out again from the seed whenever needed, which keeps plants on the line that hills
 * paints. Random carries state from draw to draw, so adding or reordering draws changes everything
 * drawn after them.
 */
#include "tools/art/families/BackgroundScenery.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/art/Svg.h"

namespace art::scenery {

using svg::num;

namespace {

// Ridge lines are sampled this often (scene units): smooth at the rendered size, short text.
constexpr double kRidgeStep = 12;

// The fill is written as given, so it may be a colour or a "url(#id)" reference; full opacity is
// left out to keep the text short.
std::string circle(double x, double y, double r, const std::string& fill, double opacity = 1) {
    std::string s = "<circle cx=\"" + num(x) + "\" cy=\"" + num(y) + "\" r=\"" + num(r) + "\" fill=\"" + fill + "\"";
    if (opacity < 1) s += " opacity=\"" + num(opacity) + "\"";
    return s + "/>";
}

std::string ellipse(double x, double y, double rx, double ry, const std::string& fill, double opacity = 1) {
    std::string s = "<ellipse cx=\"" + num(x) + "\" cy=\"" + num(y) + "\" rx=\"" + num(rx) + "\" ry=\"" + num(ry) +
                    "\" fill=\"" + fill + "\"";
    if (opacity < 1) s += " opacity=\"" + num(opacity) + "\"";
    return s + "/>";
}

std::string rect(double x, double y, double w, double h, double r, const std::string& fill) {
    return "<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" + num(h) +
           "\" rx=\"" + num(r) + "\" fill=\"" + fill + "\"/>";
}

std::string path(const std::string& d, const std::string& fill, double opacity = 1) {
    std::string s = "<path d=\"" + d + "\" fill=\"" + fill + "\"";
    if (opacity < 1) s += " opacity=\"" + num(opacity) + "\"";
    return s + "/>";
}

// The ridge heights of a band, from its seed.
std::vector<double> ridgePoints(const Ridge& ridge) {
    // A fresh generator per call gives the same heights for the same seed. With ridgeY 860 and
    // swing 34 they run from 826 to just under 894.
    Random random(ridge.seed);
    std::vector<double> points;
    for (int i = 0; i < ridge.bumps; ++i) points.push_back(ridge.ridgeY + ridge.swing * random.between(-1, 1));
    return points;
}

}  // namespace

// One xorshift step, then the remainder scaled to the range. The fraction ends at 0.99999, so high
// is never reached and between(0, 5) cast to int gives 0 to 4, a valid index for five entries. A
// state of zero would stay zero.
double Random::between(double low, double high) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return low + (high - low) * static_cast<double>(state_ % 100000u) / 100000.0;
}

// With no gradientUnits, the gradient spans the bounding box of the shape it fills: on hills it
// starts at the highest point of the ridge, not at the top of the picture.
std::string verticalGradient(const std::string& id, const std::string& top, const std::string& bottom) {
    return "<linearGradient id=\"" + id + "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"" + top +
           "\"/><stop offset=\"1\" stop-color=\"" + bottom + "\"/></linearGradient>";
}

// Both stops share the colour and only the opacity falls, so the rim fades out without changing
// hue.
std::string glowGradient(const std::string& id, const std::string& colour, double opacity) {
    return "<radialGradient id=\"" + id + "\"><stop offset=\"0\" stop-color=\"" + colour + "\" stop-opacity=\"" +
           num(opacity) + "\"/><stop offset=\"1\" stop-color=\"" + colour + "\" stop-opacity=\"0\"/></radialGradient>";
}

// Spreads the points evenly over the width and eases between the two around x. With width 720 and
// 7 bumps the span is 120, so x = 180 gives t = 1.5 and f = 0.5, halfway between points 1 and 2.
// Fewer than two points make a flat ridge.
double Ridge::at(double x) const {
    const std::vector<double> points = ridgePoints(*this);
    if (points.size() < 2) return ridgeY;
    const double span = width / static_cast<double>(points.size() - 1);
    // Stopping just short of the last point keeps i + 1 inside the vector: x = 720 gives i = 5 and
    // reads points 5 and 6. Places outside the width take the nearest end's height.
    const double t = std::clamp(x / span, 0.0, static_cast<double>(points.size() - 1) - 1e-9);
    const auto i = static_cast<size_t>(t);
    // Cosine easing between two ridge points: round tops and soft valleys.
    const double f = (1 - std::cos((t - static_cast<double>(i)) * kPi)) / 2;
    return points[i] * (1 - f) + points[i + 1] * f;
}

std::string hills(const Ridge& ridge, double floorY, const std::string& fill) {
    std::string d = "M0 " + num(floorY);
    // The samples should land on the right edge, so widths are best multiples of the step: 720
    // takes 60 steps and 768 takes 64. The half unit absorbs rounding in the loop.
    for (double x = 0; x <= ridge.width + 0.5; x += kRidgeStep) d += " L" + num(x) + " " + num(std::round(ridge.at(x)));
    d += " L" + num(ridge.width) + " " + num(floorY) + " Z";
    return path(d, fill);
}

std::string cloud(double x, double y, double scale, double opacity) {
    const double s = scale;
    // Opacity sits on the group, not on the puffs, so their overlaps do not show as whiter
    // patches.
    return "<g opacity=\"" + num(opacity) + "\">" + ellipse(x, y, 70 * s, 26 * s, "#FFFFFF") +
           circle(x - 30 * s, y - 14 * s, 30 * s, "#FFFFFF") + circle(x + 14 * s, y - 24 * s, 38 * s, "#FFFFFF") +
           circle(x + 48 * s, y - 6 * s, 24 * s, "#FFFFFF") + "</g>";
}

std::string sun(double x, double y, double radius, const std::string& colour, const std::string& glowId) {
    return circle(x, y, radius * 2.6, "url(#" + glowId + ")") + circle(x, y, radius, colour) +
           circle(x - radius * 0.3, y - radius * 0.3, radius * 0.45, "#FFFFFF", 0.35);
}

// The crescent is a full disc partly covered by a second one in the sky's colour, so sky must be
// close to what lies behind the moon.
std::string crescentMoon(double x, double y, double radius, const std::string& colour, const std::string& sky) {
    return circle(x, y, radius * 2.2, "#FFFFFF", 0.08) + circle(x, y, radius, colour) +
           circle(x + radius * 0.45, y - radius * 0.25, radius * 0.85, sky);
}

std::string stars(Random& random, double width, double top, double bottom, int count, double opacity) {
    std::string s = "<g fill=\"#FFFFFF\" opacity=\"" + num(opacity) + "\">";
    for (int i = 0; i < count; ++i) {
        // Separate declarators run left to right, which fixes the order of the three draws; as
        // arguments of one call their order would be unspecified.
        const double x = random.between(0, width), y = random.between(top, bottom), r = random.between(1.5, 4);
        s += "<circle cx=\"" + num(std::round(x)) + "\" cy=\"" + num(std::round(y)) + "\" r=\"" + num(r) + "\"/>";
    }
    return s + "</g>";
}

std::string roundTree(double x, double y, double size, const std::string& leaves, const std::string& trunk) {
    // Shapes are laid out for a size of 100 and scaled by s. The crown tops out 101 units above
    // the foot, so size is roughly the tree's height.
    const double s = size / 100;
    return rect(x - 7 * s, y - 45 * s, 14 * s, 45 * s, 5 * s, trunk) + circle(x, y - 65 * s, 36 * s, leaves) +
           circle(x - 22 * s, y - 50 * s, 24 * s, leaves) + circle(x + 22 * s, y - 52 * s, 24 * s, leaves) +
           circle(x - 10 * s, y - 78 * s, 16 * s, "#FFFFFF", 0.25);
}

std::string pineTree(double x, double y, double size, const std::string& needles, const std::string& snow) {
    const double s = size / 100;
    std::string g = rect(x - 6 * s, y - 18 * s, 12 * s, 18 * s, 3 * s, "#8A5A34");
    for (int tier = 0; tier < 3; ++tier) {
        // Tiers go from the lowest up, each narrower and covering the tip of the one before: at
        // size 100 the first spans 14 to 54 above the foot and the second 40 to 80.
        const double base = y - 14 * s - tier * 26 * s, half = (40 - tier * 9) * s, top = base - 40 * s;
        g += path("M" + num(x - half) + " " + num(base) + " Q" + num(x) + " " + num(base + 8 * s) + " " + num(x + half) +
                      " " + num(base) + " L" + num(x) + " " + num(top) + " Z",
                  needles);
        // An empty snow colour means no caps. A cap is 14 units deep on a tier 40 deep, so 0.35 of
        // the half width puts its corners on the tier's sides.
        if (!snow.empty())
            g += path("M" + num(x - half * 0.35) + " " + num(top + 14 * s) + " L" + num(x) + " " + num(top) + " L" +
                          num(x + half * 0.35) + " " + num(top + 14 * s) + " Z",
                      snow);
    }
    return g;
}

std::string palmTree(double x, double y, double size, const std::string& leaves) {
    const double s = size / 100;
    std::string g = path("M" + num(x - 6 * s) + " " + num(y) + " Q" + num(x + 4 * s) + " " + num(y - 50 * s) + " " +
                             num(x + 16 * s) + " " + num(y - 92 * s) + " L" + num(x + 24 * s) + " " + num(y - 90 * s) +
                             " Q" + num(x + 14 * s) + " " + num(y - 48 * s) + " " + num(x + 6 * s) + " " + num(y) + " Z",
                         "#B07A45");
    const double cx = x + 20 * s, cy = y - 92 * s;
    for (int i = 0; i < 5; ++i) {
        // The angles run from 9 to 171 degrees in steps of 40.5, fanning the leaves from right to
        // left.
        const double a = kPi * (0.05 + 0.225 * i), dx = std::cos(a) * 52 * s, dy = std::sin(a) * 24 * s;
        g += path("M" + num(cx) + " " + num(cy) + " Q" + num(cx + dx * 0.6) + " " + num(cy - 30 * s) + " " + num(cx + dx) +
                      " " + num(cy + 10 * s - dy * 0.2) + " Q" + num(cx + dx * 0.5) + " " + num(cy - 10 * s) + " " +
                      num(cx) + " " + num(cy) + " Z",
                  leaves);
    }
    // The knob comes last to hide where the leaves meet the trunk.
    return g + circle(cx, cy + 4 * s, 6 * s, "#8A5A34");
}

std::string cactus(double x, double y, double size, const std::string& colour) {
    const double s = size / 100;
    // The level stubs overlap both the body and the upright arms, so the rounded ends join without
    // gaps.
    return rect(x - 12 * s, y - 90 * s, 24 * s, 90 * s, 12 * s, colour) +
           rect(x - 34 * s, y - 62 * s, 14 * s, 34 * s, 7 * s, colour) + rect(x - 34 * s, y - 34 * s, 30 * s, 12 * s, 6 * s, colour) +
           rect(x + 20 * s, y - 74 * s, 14 * s, 30 * s, 7 * s, colour) + rect(x + 4 * s, y - 50 * s, 30 * s, 12 * s, 6 * s, colour) +
           "<g opacity=\"0.3\">" + rect(x - 6 * s, y - 84 * s, 5 * s, 70 * s, 2.5 * s, "#FFFFFF") + "</g>";
}

std::string lollipop(double x, double y, double size, const std::string& colour) {
    const double s = size / 100;
    return rect(x - 4 * s, y - 70 * s, 8 * s, 70 * s, 4 * s, "#FFF4F8") + circle(x, y - 80 * s, 28 * s, colour) +
           "<circle cx=\"" + num(x) + "\" cy=\"" + num(y - 80 * s) + "\" r=\"" + num(16 * s) +
           "\" fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"" + num(5 * s) + "\" opacity=\"0.8\"/>" +
           circle(x, y - 80 * s, 5 * s, "#FFFFFF", 0.8);
}

std::string seaweed(double x, double y, double size, const std::string& colour) {
    const double s = size / 100;
    // The control points lean to opposite sides, which bends the stalk into an S exactly size
    // tall.
    return "<path d=\"M" + num(x) + " " + num(y) + " C" + num(x - 20 * s) + " " + num(y - 35 * s) + " " + num(x + 20 * s) + " " +
           num(y - 60 * s) + " " + num(x) + " " + num(y - 100 * s) + "\" fill=\"none\" stroke=\"" + colour +
           "\" stroke-width=\"" + num(12 * s) + "\" stroke-linecap=\"round\"/>";
}

std::string flower(double x, double y, double size, const std::string& petals) {
    const double s = size / 100;
    std::string g = rect(x - 2.5 * s, y - 60 * s, 5 * s, 60 * s, 2.5 * s, "#3E9A3E");
    for (int i = 0; i < 5; ++i) {
        const double a = 2 * kPi * i / 5;
        g += circle(x + std::cos(a) * 14 * s, y - 70 * s + std::sin(a) * 14 * s, 11 * s, petals);
    }
    // Petals sit 14 units out with a radius of 11, leaving a small hole that this disc covers.
    return g + circle(x, y - 70 * s, 9 * s, "#FFE08A");
}

std::string rock(double x, double y, double radius, const std::string& colour) {
    // The body reaches 0.2 of the radius below y, so the rock looks sunk into the ground.
    return ellipse(x, y - radius * 0.4, radius, radius * 0.6, colour) +
           ellipse(x - radius * 0.25, y - radius * 0.6, radius * 0.45, radius * 0.22, "#FFFFFF", 0.3);
}

std::string planet(double x, double y, double radius, const std::string& colour, bool ring) {
    std::string g = circle(x, y, radius, colour) + circle(x - radius * 0.3, y - radius * 0.35, radius * 0.5, "#FFFFFF", 0.3);
    // The tilt turns about the planet's own centre; a rotate without a centre would swing the ring
    // around the document's origin.
    if (ring)
        g += "<ellipse cx=\"" + num(x) + "\" cy=\"" + num(y) + "\" rx=\"" + num(radius * 1.7) + "\" ry=\"" +
             num(radius * 0.45) + "\" fill=\"none\" stroke=\"#FFFFFF\" stroke-opacity=\"0.6\" stroke-width=\"" +
             num(radius * 0.12) + "\" transform=\"rotate(-18 " + num(x) + " " + num(y) + ")\"/>";
    return g;
}

std::string waves(double width, double top, double bottom, int rows, const std::string& colour) {
    std::string g = "<g fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"4\" stroke-linecap=\"round\" opacity=\"0.5\">";
    for (int row = 0; row < rows; ++row) {
        // Each row sits in the middle of its share of the height: 900 to 1000 in three rows gives
        // about 917, 950 and 983. Strokes are 45 long and repeat every 90, so shifting odd rows by
        // 45 puts them under the gaps of their neighbours.
        const double y = top + (bottom - top) * (row + 0.5) / rows, offset = (row % 2) * 45;
        for (double x = -offset; x < width; x += 90)
            g += "<path d=\"M" + num(x) + " " + num(y) + " q22 -8 45 0\"/>";
    }
    return g + "</g>";
}

}  // namespace art::scenery
