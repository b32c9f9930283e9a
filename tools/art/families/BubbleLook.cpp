/*
 * Builds the shared bubble artwork as strings of SVG markup. Drawing calls append gradients to a
 * Doc's defs and shapes to its body, and the last step wraps both into a Picture. SVG paints in
 * document order, so a caller draws the body first and then the finish, symbol or icon over it.
 * Bubble colours travel as numbers that select both a hex value and a symbol, while tints and
 * shades are computed from the hex text. The sparkle and icon helpers return markup for the caller
 * to append instead of writing to the Doc.
 */
#include "tools/art/families/BubbleLook.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/art/Palette.h"
#include "tools/art/Recipes.h"
#include "tools/art/Svg.h"

namespace art::bubble {

using svg::num;

namespace {

// Indexed by colour number minus one, so the order must match the cases in symbolShape: colour 4
// is "blue" here and the drop there.
const char* const kColourNames[kColourCount] = {"red", "yellow", "green", "blue", "purple", "pink", "orange", "cyan"};
constexpr const char* kUnknownGrey = "#9AA0A8";

// Channels run 0..255 but stay fractional, so mixing loses nothing until format rounds.
struct Rgb {
    double r, g, b;
};

// The leading # is optional. Text that isn't hex leaves v at 0 and gives black. Six digits are
// expected: the short form "#FFF" reads as 0x000FFF, which is r 0, g 15, b 255, not white.
Rgb parse(const std::string& hex) {
    unsigned v = 0;
    std::sscanf(hex.c_str() + (hex.empty() || hex[0] != '#' ? 0 : 1), "%x", &v);
    return {double((v >> 16) & 255), double((v >> 8) & 255), double(v & 255)};
}

std::string format(Rgb c) {
    auto clamp = [](double v) { return int(std::lround(std::clamp(v, 0.0, 255.0))); };
    // Room for the #, six digits and the terminating null; the clamp to 0..255 is what keeps each
    // channel to two digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", clamp(c.r), clamp(c.g), clamp(c.b));
    return text;
}

// A star of `points` points between radii 1 and `inner`, first point up, in unit coordinates.
std::string starPoints(int points, double inner, double turn = 0) {
    std::string out;
    for (int i = 0; i < points * 2; ++i) {
        // SVG's y axis points down, so subtracting a quarter turn puts the first point at the top.
        // Five points make ten vertices 36 degrees apart, with odd ones on the inner radius.
        const double a = kPi / points * i - kPi / 2 + turn;
        const double r = i % 2 ? inner : 1.0;
        out += num(r * std::cos(a)) + "," + num(r * std::sin(a)) + " ";
    }
    return out;
}

// The symbol of a colour in unit coordinates (about -1..1). `fill` paints it; `hole` is the
// colour showing through its cut-outs (the flower's heart).
std::string symbolShape(int colour, const std::string& fill, const std::string& hole) {
    const std::string f = "fill=\"" + fill + "\"";
    switch (colour) {
        case 1:  // heart
            return "<path " + f +
                   " d=\"M0,0.92 C-0.25,0.72 -1,0.22 -1,-0.32 C-1,-0.72 -0.7,-0.95 -0.45,-0.95 "
                   "C-0.2,-0.95 -0.05,-0.78 0,-0.62 C0.05,-0.78 0.2,-0.95 0.45,-0.95 "
                   "C0.7,-0.95 1,-0.72 1,-0.32 C1,0.22 0.25,0.72 0,0.92 Z\"/>";
        case 2:  // star
            // The stroke in the fill's own colour rounds the tips. The small shift down balances a
            // star that reaches 1 above its centre but only about 0.81 below it.
            return "<polygon " + f + " stroke=\"" + fill +
                   "\" stroke-width=\"0.12\" stroke-linejoin=\"round\" points=\"" + starPoints(5, 0.45) +
                   "\" transform=\"translate(0,0.06)\"/>";
        case 3:  // clover: three round leaves on a stem
            return "<g " + f + "><circle cx=\"0\" cy=\"-0.48\" r=\"0.42\"/><circle cx=\"-0.46\" cy=\"0.1\" r=\"0.42\"/>"
                   "<circle cx=\"0.46\" cy=\"0.1\" r=\"0.42\"/><circle cx=\"0\" cy=\"-0.05\" r=\"0.3\"/></g>"
                   "<path d=\"M0,0.05 Q0.05,0.6 0.38,0.95\" fill=\"none\" stroke=\"" + fill +
                   "\" stroke-width=\"0.2\" stroke-linecap=\"round\"/>";
        case 4:  // drop
            return "<path " + f +
                   " d=\"M0,-1 C0.28,-0.55 0.72,-0.12 0.72,0.3 A0.72,0.72 0 0 1 -0.72,0.3 "
                   "C-0.72,-0.12 -0.28,-0.55 0,-1 Z\"/>";
        case 5:  // crescent moon
            return "<path " + f +
                   " d=\"M0.25,-0.92 A0.95,0.95 0 1 0 0.92,0.3 A0.72,0.72 0 0 1 0.25,-0.92 Z\"/>";
        case 6: {  // flower: five petals round a heart of the body's colour
            std::string out = "<g " + f + ">";
            for (int i = 0; i < 5; ++i) {
                const double a = 2 * kPi / 5 * i - kPi / 2;
                out += "<circle cx=\"" + num(0.52 * std::cos(a)) + "\" cy=\"" + num(0.52 * std::sin(a)) +
                       "\" r=\"0.42\"/>";
            }
            // The heart is a disc painted over the petals, not a real opening, so it looks like a
            // cut-out only when `hole` matches what lies behind.
            return out + "</g><circle r=\"0.24\" fill=\"" + hole + "\"/>";
        }
        case 7:  // diamond, with the facet of a cut stone
            return "<path " + f + " d=\"M0,-1 L0.78,0 L0,1 L-0.78,0 Z\"/>"
                   "<path d=\"M0,-0.55 L0.4,0 L0,0.55 L-0.4,0 Z\" fill=\"" + hole + "\" opacity=\"0.25\"/>";
        case 8: {  // snowflake: three bars with a fork at each end
            std::string out = "<g stroke=\"" + fill + "\" stroke-width=\"0.2\" stroke-linecap=\"round\" fill=\"none\">";
            // Six arms from the centre make the three bars. Each fork starts at 0.6 of its arm and
            // leans 45 degrees to either side, ending about 0.85 of the way out, short of the tip.
            for (int i = 0; i < 6; ++i) {
                const double a = kPi / 3 * i - kPi / 2;
                const double c = std::cos(a), s = std::sin(a);
                out += "<path d=\"M0,0 L" + num(c) + "," + num(s) + "\"/>";
                const double bx = 0.6 * c, by = 0.6 * s;
                for (double side : {-1.0, 1.0}) {
                    const double b = a + side * kPi / 4;
                    out += "<path d=\"M" + num(bx) + "," + num(by) + " L" + num(bx + 0.36 * std::cos(b)) + "," +
                           num(by + 0.36 * std::sin(b)) + "\"/>";
                }
            }
            return out + "</g>";
        }
        default:  // the unknown colour: a swirl
            return "<path d=\"M0.05,0.02 C0.2,-0.12 0.05,-0.35 -0.18,-0.3 C-0.5,-0.22 -0.52,0.22 -0.25,0.42 "
                   "C0.1,0.68 0.7,0.45 0.78,-0.02 C0.86,-0.55 0.4,-0.95 -0.1,-0.92\" fill=\"none\" stroke=\"" +
                   fill + "\" stroke-width=\"0.24\" stroke-linecap=\"round\"/>";
    }
}

}  // namespace

std::string colourHex(int colour) {
    // Guards the array index below; 9 and every other number outside 1..8 get the grey, just as
    // symbolShape gives them the swirl.
    if (colour < 1 || colour > kColourCount) return kUnknownGrey;
    return std::string(paletteColor(kColourNames[colour - 1]));
}

std::string shade(const std::string& hex, double amount) {
    const Rgb c = parse(hex);
    const double t = std::abs(amount);
    const double to = amount > 0 ? 0 : 255;
    return format({c.r + (to - c.r) * t, c.g + (to - c.g) * t, c.b + (to - c.b) * t});
}

std::string greyed(const std::string& hex, double amount) {
    const Rgb c = parse(hex);
    // The weights add up to 1, so a colour that is already grey stays as it is. Pure green at
    // amount 1 becomes "#969696".
    const double grey = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
    return format({c.r + (grey - c.r) * amount, c.g + (grey - c.g) * amount, c.b + (grey - c.b) * amount});
}

Finish finishOfSet(int set) { return set == 1 ? Finish::Ring : set == 2 ? Finish::Glint : Finish::Plain; }

void body(Doc& doc, const std::string& hex, double cx, double cy, double r, double glow) {
    // Fresh ids for each call let one document hold several bodies without a later one picking up
    // an earlier one's gradients.
    const std::string g = doc.id("body"), s = doc.id("shade"), h = doc.id("shine");
    // `hex` goes into the middle stop as written but is parsed for the other two, so it has to be
    // in the six-digit form.
    doc.defs += "<radialGradient id=\"" + g + "\" cx=\"0.42\" cy=\"0.36\" r=\"0.68\" fx=\"0.36\" fy=\"0.3\">"
                "<stop offset=\"0\" stop-color=\"" + shade(hex, -0.45) + "\"/>"
                "<stop offset=\"0.55\" stop-color=\"" + hex + "\"/>"
                "<stop offset=\"1\" stop-color=\"" + shade(hex, 0.28) + "\"/></radialGradient>"
                "<linearGradient id=\"" + s + "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
                "<stop offset=\"0.6\" stop-color=\"#000\" stop-opacity=\"0\"/>"
                "<stop offset=\"1\" stop-color=\"#000\" stop-opacity=\"0.26\"/></linearGradient>"
                "<radialGradient id=\"" + h + "\"><stop offset=\"0\" stop-color=\"#FFF\" stop-opacity=\"" +
                num(0.9 * glow) + "\"/><stop offset=\"1\" stop-color=\"#FFF\" stop-opacity=\"0\"/></radialGradient>";
    // A stroke straddles its circle, so the radius is cut by half the rim to keep the outer edge
    // at r. With r 55 the rim is 4.125 wide, and the shade circle below ends at its inner edge,
    // 50.875.
    const double rim = r * 0.075;
    doc.body += "<circle cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r - rim / 2) + "\" fill=\"url(#" +
                g + ")\" stroke=\"" + shade(hex, 0.42) + "\" stroke-width=\"" + num(rim) + "\"/>";
    doc.body += "<circle cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r - rim) + "\" fill=\"url(#" + s +
                ")\"/>";
    const double hx = cx - r * 0.36, hy = cy - r * 0.42;
    doc.body += "<ellipse cx=\"" + num(hx) + "\" cy=\"" + num(hy) + "\" rx=\"" + num(r * 0.4) + "\" ry=\"" +
                num(r * 0.24) + "\" transform=\"rotate(-32 " + num(hx) + " " + num(hy) + ")\" fill=\"url(#" + h +
                ")\"/>";
    // A small second reflection at the left; it fades with `glow` like the main highlight, and
    // both vanish at 0.
    doc.body += "<circle cx=\"" + num(cx - r * 0.6) + "\" cy=\"" + num(cy - r * 0.05) + "\" r=\"" + num(r * 0.06) +
                "\" fill=\"#FFF\" opacity=\"" + num(0.45 * glow) + "\"/>";
}

// Plain matches neither branch and adds nothing.
void finish(Doc& doc, Finish f, double cx, double cy, double r) {
    if (f == Finish::Ring)
        doc.body += "<circle cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r * 0.8) +
                    "\" fill=\"none\" stroke=\"#FFF\" stroke-opacity=\"0.35\" stroke-width=\"" + num(r * 0.05) + "\"/>";
    if (f == Finish::Glint) {
        // Facets from a point under the highlight, then a star glint on the upper right.
        for (int i = 0; i < 6; ++i) {
            // Spokes at 30, 90, 150 degrees and so on; at 0.9 of r they stop just inside the rim,
            // which begins at 0.925.
            const double a = kPi / 3 * i + kPi / 6;
            doc.body += "<path d=\"M" + num(cx) + "," + num(cy) + " L" + num(cx + r * 0.9 * std::cos(a)) + "," +
                        num(cy + r * 0.9 * std::sin(a)) + "\" stroke=\"#FFF\" stroke-opacity=\"0.14\" stroke-width=\"" +
                        num(r * 0.04) + "\"/>";
        }
        doc.body += sparkle(cx + r * 0.52, cy - r * 0.5, r * 0.26, "#FFFFFF", 0.95);
    }
}

std::string sparkle(double cx, double cy, double r, const std::string& fill, double opacity) {
    // The curves' control points sit this far from the centre on the diagonals, pulling the sides
    // inward. A smaller factor gives thinner arms; at 0.5 the sides would be straight and the
    // shape a diamond.
    const double w = r * 0.22;
    return "<path d=\"M" + num(cx) + "," + num(cy - r) + " Q" + num(cx + w) + "," + num(cy - w) + " " + num(cx + r) +
           "," + num(cy) + " Q" + num(cx + w) + "," + num(cy + w) + " " + num(cx) + "," + num(cy + r) + " Q" +
           num(cx - w) + "," + num(cy + w) + " " + num(cx - r) + "," + num(cy) + " Q" + num(cx - w) + "," +
           num(cy - w) + " " + num(cx) + "," + num(cy - r) + " Z\" fill=\"" + fill + "\" opacity=\"" + num(opacity) +
           "\"/>";
}

void symbol(Doc& doc, int colour, double cx, double cy, double size, const std::string& fill, double opacity) {
    const std::string hex = colourHex(colour);
    // Symbols span about -1..1, so half the size is the scale: size 50 scales by 25, which also
    // turns the star's 0.12 outline into 3 units.
    const double s = size / 2;
    const std::string place = "translate(" + num(cx) + " " + num(cy) + ") scale(" + num(s) + ")";
    // The shadow goes in first so the symbol covers it. Its offset is inside the scaled group and
    // grows with the symbol, 2.5 units at size 50. Passing the dark shade as `hole` too keeps the
    // shadow a solid silhouette.
    doc.body += "<g transform=\"" + place + "\" opacity=\"" + num(0.4 * opacity) + "\"><g transform=\"translate(0 0.1)\">" +
                symbolShape(colour, shade(hex, 0.55), shade(hex, 0.55)) + "</g></g>";
    // Cut-outs take the hex of `colour`, not of the body actually drawn, so on a body of another
    // colour the flower's heart still shows the symbol's own colour.
    doc.body += "<g transform=\"" + place + "\" opacity=\"" + num(opacity) + "\">" + symbolShape(colour, fill, hex) +
                "</g>";
}

std::string icon(const IconSets& icons, const std::string& ref, double x, double y, double w, double h,
                 const std::string& tint) {
    const std::optional<Icon> found = icons.find(ref);
    // An unknown ref gives an empty string, so appending the result leaves the picture without an
    // icon and reports nothing here.
    if (!found) return {};
    // Shapes that inherit their fill or use currentColor take the tint; those that set their own
    // fill keep it.
    return "<g color=\"" + tint + "\" fill=\"currentColor\">" + placeIcon(*found, x, y, w, h) + "</g>";
}

// Shapes are placed in vw by vh units, separate from width and height, so a picture's size can
// change without moving any coordinates.
Picture picture(const std::string& name, const Doc& doc, int width, int height, double vw, double vh) {
    return {name, width, height, svg::document(vw, vh, doc.defs, doc.body), {}};
}

}  // namespace art::bubble
