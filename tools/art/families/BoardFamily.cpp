// The board's effects and the pictures the bubble classes and board layers set by name: pops
// (soft glows on transparent, good for additive drawing), counter digits, signs, gifts, the
// flying rocket and shot tokens, the villain's shadow, the ceiling bands and the path strip.
#include <cmath>
#include <string>

#include "tools/art/Svg.h"
#include "tools/art/families/BubbleLook.h"
#include "tools/art/families/FamilyList.h"

namespace art {

namespace {

using bubble::Doc;
using svg::num;

// Ends in a slash because file names are joined straight onto it, as in kEnclosing +
// "path_pay.png".
const std::string kEnclosing = "zoo/enclosing/";
// Two ready attributes to paste inside a text tag. It is a plain char pointer, so a literal cannot
// be added to it directly; digit wraps it in std::string first.
constexpr const char* kFont = "font-family=\"DejaVu Sans, sans-serif\" font-weight=\"bold\"";

// The shortcut for pictures whose markup is ready as strings. Ids in `body` and `defs` are fixed
// text here, so a url(#glow0) in the body works only if `defs` declares glow0 exactly once. Every
// call builds its own Doc, which lets many pictures reuse the same id.
Picture make(const std::string& name, const std::string& body, const std::string& defs = "", int w = 120,
             int h = 120) {
    Doc doc;
    doc.defs = defs;
    doc.body = body;
    // w and h go in twice, so both size pairs agree. Shapes are not fitted to them here: a caller
    // that changes the size must also move its centres and radii.
    return bubble::picture(name, doc, w, h, w, h);
}

// A radial glow of `colour` fading to nothing, id "glow".
std::string glowDef(const std::string& colour, double core = 0.2, double id = 0) {
    // The default id comes out as glow0, the name the bodies below refer to. Up to `core` the
    // colour is solid, then it fades to clear at the rim: with core 0.25 on a circle of radius 16,
    // the inner 4 units are solid.
    return "<radialGradient id=\"glow" + num(id) + "\"><stop offset=\"" + num(core) + "\" stop-color=\"" + colour +
           "\"/><stop offset=\"1\" stop-color=\"" + colour + "\" stop-opacity=\"0\"/></radialGradient>";
}

// Draws `count` spokes from radius `inner` to radius `outer`, evenly spread from the one pointing
// right. Round caps add half the width at both ends: 22 to 54 at width 7 really covers 18.5 to
// 57.5, just inside a 120 canvas centred on 60. A count of zero gives an empty group.
std::string rays(double cx, double cy, int count, double inner, double outer, double width, const std::string& colour,
                 double opacity) {
    std::string out = "<g stroke=\"" + colour + "\" stroke-width=\"" + num(width) + "\" stroke-linecap=\"round\" opacity=\"" +
                      num(opacity) + "\">";
    for (int k = 0; k < count; ++k) {
        // kPi makes this a floating division, so any count spreads evenly. SVG's y axis points
        // down, so a growing k goes clockwise.
        const double a = 2 * kPi / count * k;
        out += "<path d=\"M" + num(cx + inner * std::cos(a)) + "," + num(cy + inner * std::sin(a)) + " L" +
               num(cx + outer * std::cos(a)) + "," + num(cy + outer * std::sin(a)) + "\"/>";
    }
    return out + "</g>";
}

// Appends to `out` and leaves what is already there. Where a glow is more than a solid core fading
// out, its gradient is written in full instead of using glowDef.
void effects(Pictures& out) {
    // Eight rays stand 45 degrees apart, so turning the second, thinner set by 22.5 puts each of
    // its rays midway between two of the first.
    out.push_back(make("bubbles/burst.png", "<circle cx=\"60\" cy=\"60\" r=\"40\" fill=\"url(#glow0)\"/>" +
                                                rays(60, 60, 8, 22, 54, 7, "#FFFFFF", 0.9) +
                                                "<g transform=\"rotate(22.5 60 60)\">" +
                                                rays(60, 60, 8, 30, 44, 3, "#FFFFFF", 0.6) + "</g>",
                       glowDef("#FFFFFF", 0.1)));
    // Colours count from 1 up to and including kColourCount, and the same number ends the file
    // name, so the first picture is burst_1.png.
    for (int c = 1; c <= bubble::kColourCount; ++c) {
        // A negative amount is used for the lighter tone, a positive one for the darker, as in
        // gift.
        const std::string hex = bubble::colourHex(c), light = bubble::shade(hex, -0.5);
        std::string drops;
        for (int k = 0; k < 8; ++k) {
            // The extra eighth of kPi starts the drops at 22.5 degrees, so none sits straight up,
            // down or sideways. They reach 46 + 7 = 53 from the centre, within the canvas half of
            // 60.
            const double a = kPi / 4 * k + kPi / 8;
            drops += "<circle cx=\"" + num(60 + 46 * std::cos(a)) + "\" cy=\"" + num(60 + 46 * std::sin(a)) +
                     "\" r=\"7\" fill=\"" + light + "\"/><circle cx=\"" + num(60 + 46 * std::cos(a) - 2) + "\" cy=\"" +
                     num(60 + 46 * std::sin(a) - 2) + "\" r=\"2.5\" fill=\"#FFF\"/>";
        }
        // The glow is hollow: on a radius of 58 it is clear out to about 23 and strongest at 0.7 *
        // 58 = 40.6, right under the ring of radius 40. Move the stops and the ring together.
        out.push_back(make("bubbles/burst_" + std::to_string(c) + ".png",
                           "<circle cx=\"60\" cy=\"60\" r=\"58\" fill=\"url(#glow0)\"/><circle cx=\"60\" cy=\"60\" r=\"40\" "
                           "fill=\"none\" stroke=\"" + light + "\" stroke-width=\"6\" opacity=\"0.8\"/>" + drops,
                           "<radialGradient id=\"glow0\"><stop offset=\"0.4\" stop-color=\"" + hex + "\" stop-opacity=\"0\"/>"
                           "<stop offset=\"0.7\" stop-color=\"" + hex + "\" stop-opacity=\"0.55\"/><stop offset=\"1\" "
                           "stop-color=\"" + hex + "\" stop-opacity=\"0\"/></radialGradient>"));
    }
    std::string shards;
    // Seven shards, an odd number, so no two lie opposite each other; the 0.3 radians tilts the
    // whole set off the axes.
    for (int k = 0; k < 7; ++k) {
        const double a = 2 * kPi / 7 * k + 0.3;
        // Turns a radius and an angle offset in radians into an "x,y" pair around the centre. It
        // copies this shard's angle, so it has to be made inside the loop. For k = 0, p(34, 0) is
        // about 92.5,70.
        auto p = [a](double r, double da) { return num(60 + r * std::cos(a + da)) + "," + num(60 + r * std::sin(a + da)); };
        shards += "<polygon points=\"" + p(34, 0) + " " + p(54, 0.16) + " " + p(48, -0.18) + "\" fill=\"#E6F6FF\" "
                  "fill-opacity=\"0.85\" stroke=\"#FFFFFF\" stroke-width=\"1.5\"/>";
    }
    out.push_back(make("bubbles/fragments.png", shards));
    std::string puff;
    // Each row is centre x, centre y and radius. The gradient scales to the box of whichever shape
    // it fills, so one definition gives every puff its own full fade.
    const double kPuffs[6][3] = {{34, 66, 18}, {52, 54, 22}, {74, 58, 20}, {88, 72, 14}, {60, 76, 18}, {40, 82, 12}};
    for (const auto& p : kPuffs)
        puff += "<circle cx=\"" + num(p[0]) + "\" cy=\"" + num(p[1]) + "\" r=\"" + num(p[2]) + "\" fill=\"url(#glow0)\"/>";
    out.push_back(make("bubbles/puff.png", puff,
                       "<radialGradient id=\"glow0\"><stop offset=\"0.3\" stop-color=\"#D9C2A0\" stop-opacity=\"0.8\"/>"
                       "<stop offset=\"1\" stop-color=\"#B89A70\" stop-opacity=\"0\"/></radialGradient>"));
    // Glow strokes of the motion streaks, motes and sparks.
    out.push_back(make("zoo/sad/fina_winner.png", "<circle cx=\"16\" cy=\"16\" r=\"16\" fill=\"url(#glow0)\"/>",
                       glowDef("#FFFFFF", 0.25), 32, 32));
    // The larger core keeps 5.6 of the 16 units solid, against 4 in the picture above, so this dot
    // looks fuller at the same size.
    out.push_back(make("zoo/operator/taste/impo_crosstab.png", "<circle cx=\"16\" cy=\"16\" r=\"16\" fill=\"url(#glow0)\"/>",
                       glowDef("#FFFFFF", 0.35), 32, 32));
    out.push_back(make("zoo/sad/fina_wear.png", "<circle cx=\"20\" cy=\"20\" r=\"20\" fill=\"url(#glow0)\"/>" +
                                                    bubble::sparkle(20, 20, 12),
                       glowDef("#FFE08A", 0.15), 40, 40));
    // The second sparkle is half as long and turned 45 degrees about the same centre, so its
    // points show between those of the first.
    out.push_back(make("zoo/property/fina_yourselves.png", "<circle cx=\"32\" cy=\"32\" r=\"30\" fill=\"url(#glow0)\"/>" +
                                                               bubble::sparkle(32, 32, 28) +
                                                               "<g transform=\"rotate(45 32 32)\">" +
                                                               bubble::sparkle(32, 32, 14, "#FFFFFF", 0.8) + "</g>",
                       glowDef("#FFFFFF", 0.05), 64, 64));
    out.push_back(make("zoo/sad/booster_glow.png", "<circle cx=\"65\" cy=\"65\" r=\"65\" fill=\"url(#glow0)\"/>",
                       glowDef("#FFD84A", 0.3), 130, 130));
    // The glow is faint in the middle and peaks near the rim, at 0.85 * 176, about 150. The dash
    // and gap add up to 30, and a circle of radius 172 is about 1081 round, so some 36 dashes
    // close almost without a seam. A new radius needs a new dash pattern.
    out.push_back(make(kEnclosing + "path_booster.png",
                       "<circle cx=\"180\" cy=\"180\" r=\"176\" fill=\"url(#glow0)\"/><circle cx=\"180\" cy=\"180\" r=\"172\" "
                       "fill=\"none\" stroke=\"#FFFFFF\" stroke-opacity=\"0.7\" stroke-width=\"5\" stroke-dasharray=\"18 12\"/>",
                       "<radialGradient id=\"glow0\"><stop offset=\"0\" stop-color=\"#FFE08A\" stop-opacity=\"0.15\"/>"
                       "<stop offset=\"0.85\" stop-color=\"#FFE08A\" stop-opacity=\"0.4\"/><stop offset=\"1\" "
                       "stop-color=\"#FFE08A\" stop-opacity=\"0\"/></radialGradient>",
                       360, 360));
    out.push_back(make(kEnclosing + "path_qualified.png",
                       "<circle cx=\"60\" cy=\"60\" r=\"50\" fill=\"#FFFFFF\" fill-opacity=\"0.2\" stroke=\"#FFFFFF\" "
                       "stroke-opacity=\"0.8\" stroke-width=\"4\" stroke-dasharray=\"12 7\"/>"));
    // The round gradient is stretched to the ellipse's box, so the shadow fades evenly along both
    // axes without a transform.
    out.push_back(make("zoo/sad/villain_shadow.png", "<ellipse cx=\"60\" cy=\"20\" rx=\"58\" ry=\"18\" fill=\"url(#glow0)\"/>",
                       "<radialGradient id=\"glow0\"><stop offset=\"0\" stop-color=\"#000\" stop-opacity=\"0.5\"/>"
                       "<stop offset=\"1\" stop-color=\"#000\" stop-opacity=\"0\"/></radialGradient>",
                       120, 40));
}

// A small bubble token flying to the shot counter.
Picture shotToken(const std::string& name, const std::string& colour) {
    // Built on a Doc instead of through make, because bubble::body draws into the Doc itself.
    Doc doc;
    bubble::body(doc, colour, 30, 30, 26);
    // Added after the bubble so that it is painted on top; SVG draws in document order.
    doc.body += bubble::sparkle(40, 20, 7);
    return bubble::picture(name, doc, 60, 60, 60, 60);
}

// A gift box with a ribbon and a bow; `mark` tells the two apart (a star or a sparkle).
Picture gift(const std::string& name, const std::string& box, bool star) {
    // The outline and the lid tone both come from `box`, so a new gift needs just one colour.
    const std::string dark = bubble::shade(box, 0.35);
    // Order matters: the lid covers the box's top edge (it ends at 54, the box starts at 50), the
    // ribbon runs over both, and the bow hides the ribbon's upper end.
    std::string body = "<rect x=\"24\" y=\"50\" width=\"72\" height=\"54\" rx=\"6\" fill=\"" + box + "\" stroke=\"" + dark +
                       "\" stroke-width=\"4\"/><rect x=\"18\" y=\"36\" width=\"84\" height=\"18\" rx=\"5\" fill=\"" +
                       bubble::shade(box, -0.15) + "\" stroke=\"" + dark + "\" stroke-width=\"4\"/>"
                       "<rect x=\"53\" y=\"36\" width=\"14\" height=\"68\" fill=\"#FFC928\" stroke=\"#A8661E\" stroke-width=\"2\"/>"
                       "<path d=\"M60,36 C44,16 28,26 40,36 Z M60,36 C76,16 92,26 80,36 Z\" fill=\"#FFC928\" stroke=\"#A8661E\" "
                       "stroke-width=\"3\" stroke-linejoin=\"round\"/>";
    body += star ? bubble::sparkle(84, 74, 10) + bubble::sparkle(36, 80, 6)
                 : "<circle cx=\"38\" cy=\"76\" r=\"6\" fill=\"#FFFFFF\" opacity=\"0.8\"/><circle cx=\"82\" cy=\"86\" r=\"4\" "
                   "fill=\"#FFFFFF\" opacity=\"0.8\"/>";
    return make(name, body);
}

// A big white numeral with a soft dark edge, for the counter bubbles.
Picture digit(const std::string& name, int value) {
    // y is the baseline of the text, not its middle, so it depends on the font size. Painting the
    // stroke first lets the white fill cover its inner half: of the 8 units, about 4 show as the
    // dark edge and the numeral stays full.
    return make(name, "<text x=\"60\" y=\"86\" text-anchor=\"middle\" " + std::string(kFont) +
                          " font-size=\"76\" fill=\"#FFFFFF\" stroke=\"#4A2A3A\" stroke-opacity=\"0.8\" stroke-width=\"8\" "
                          "stroke-linejoin=\"round\" paint-order=\"stroke\">" + std::to_string(value) + "</text>");
}

void boardPictures(Pictures& out, const IconSets& icons) {
    // Position gives the value: the name at index d - 1 receives the numeral d. Reordering the
    // list would put wrong numbers on the counters.
    const char* const kDigits[5] = {"wond_movie", "wond_wonderful", "wond_wood", "wond_import", "wond_tall"};
    for (int d = 1; d <= 5; ++d) out.push_back(digit(kEnclosing + "border/" + kDigits[d - 1] + ".png", d));
    for (const bool plus : {true, false}) {
        // A fresh Doc for each pass, otherwise the second sign would be drawn over the first.
        Doc doc;
        bubble::body(doc, plus ? "#47C24A" : "#EE4A4A");
        // Both signs share the level bar; the upright is added for the plus alone. The std::string
        // is needed because two char pointers cannot be joined with +.
        doc.body += std::string("<path d=\"M34,60 H86") + (plus ? " M60,34 V86" : "") +
                    "\" stroke=\"#FFFFFF\" stroke-width=\"14\" stroke-linecap=\"round\"/>";
        out.push_back(bubble::picture(kEnclosing + (plus ? "path_comparison.png" : "path_framework.png"), doc));
    }
    out.push_back(gift(kEnclosing + "path_surprise.png", "#9B4FE0", true));
    out.push_back(gift(kEnclosing + "path_assert.png", "#3DBE4F", false));
    out.push_back(make(kEnclosing + "path_house.png", bubble::icon(icons, "twemoji:house", 14, 12, 92, 92)));
    out.push_back(make(kEnclosing + "path_scheme.png", bubble::icon(icons, "twemoji:droplet", 26, 20, 68, 80)));
    // The icon's box runs from 16 to 104, so its middle is 60,60, the point it is turned about.
    // Changing the box without the pivot would swing the rocket off centre.
    out.push_back(make(kEnclosing + "path_pay.png", "<g transform=\"rotate(45 60 60)\">" +
                                                       bubble::icon(icons, "twemoji:rocket", 16, 16, 88, 88) + "</g>"));
    out.push_back(make(kEnclosing + "farming/cil_lesson.png",
                       "<circle cx=\"60\" cy=\"60\" r=\"50\" fill=\"#FFFFFF\" fill-opacity=\"0.85\" stroke=\"#E8413C\" "
                       "stroke-width=\"10\"/><circle cx=\"60\" cy=\"60\" r=\"28\" fill=\"none\" stroke=\"#E8413C\" "
                       "stroke-width=\"10\"/><circle cx=\"60\" cy=\"60\" r=\"9\" fill=\"#E8413C\"/>"));
    // The side notches are half circles: each arc spans 16 units, twice its radius of 8, and bends
    // inwards. The dashed tear line and the sparkle follow so that they lie on top.
    out.push_back(make(kEnclosing + "path_close.png",
                       "<path d=\"M18,40 H102 V52 A8,8 0 0 0 102,68 V80 H18 V68 A8,8 0 0 0 18,52 Z\" fill=\"#FFC928\" "
                       "stroke=\"#A8661E\" stroke-width=\"4\" stroke-linejoin=\"round\"/><path d=\"M40,44 V76\" "
                       "stroke=\"#A8661E\" stroke-width=\"3\" stroke-dasharray=\"5 4\"/>" +
                           bubble::sparkle(70, 60, 14, "#FFFFFF", 0.95)));
    out.push_back(shotToken(kEnclosing + "soso/wond_red.png", "#E8413C"));
    out.push_back(shotToken(kEnclosing + "soso/wond_man.png", "#3A8EF0"));
}

// The ceiling across the board's top: a navy beam with gold trim and rivets.
// The band is centred on the board's ceiling line, where the top row's edges touch: the beam
// fills the half above it, and only its soft shadow falls on the bubbles below.
Picture band(const std::string& name, int rivets) {
    // The ceiling line is y = 40, half of the 80 height. The trim starts at 30 and overlaps the
    // beam by 2, leaving no gap, and ends on the line where the shadow begins. Below 48 the
    // picture stays clear, and that space is what keeps the line in the middle.
    std::string body = "<rect x=\"0\" y=\"0\" width=\"720\" height=\"32\" fill=\"url(#beam)\"/>"
                       "<rect x=\"0\" y=\"30\" width=\"720\" height=\"10\" fill=\"#E7A93B\"/>"
                       "<rect x=\"0\" y=\"30\" width=\"720\" height=\"3\" fill=\"#FFE08A\"/>"
                       "<rect x=\"0\" y=\"40\" width=\"720\" height=\"8\" fill=\"url(#drop)\"/>";
    // Each rivet sits in the middle of an equal share of the width: 12 rivets are 60 apart, from
    // 30 to 690. With none, the loop and its division are skipped.
    for (int k = 0; k < rivets; ++k)
        body += "<circle cx=\"" + num(720.0 / rivets * (k + 0.5)) + "\" cy=\"16\" r=\"5\" fill=\"#33447F\" stroke=\"#5B6FA8\" "
                "stroke-width=\"2\"/>";
    return make(name, body,
                "<linearGradient id=\"beam\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"#33447F\"/>"
                "<stop offset=\"1\" stop-color=\"#1F2A55\"/></linearGradient><linearGradient id=\"drop\" x1=\"0\" y1=\"0\" "
                "x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"#000\" stop-opacity=\"0.35\"/><stop offset=\"1\" "
                "stop-color=\"#000\" stop-opacity=\"0\"/></linearGradient>",
                720, 80);
}

// The walking path: stepping stones along a sandy strip.
Picture pathStrip() {
    // The corner radius is half the height, which makes the ends fully round. The strip's middle
    // is at y = 30.
    std::string body = "<rect x=\"0\" y=\"12\" width=\"720\" height=\"36\" rx=\"18\" fill=\"#F3DDB0\" fill-opacity=\"0.85\" "
                       "stroke=\"#C9A46A\" stroke-width=\"3\"/>";
    // Sixteen steps of 45 fill the 720 width; the last stone is centred at 699 and ends at 713.
    // Odd and even stones lie 4 below and 4 above the middle, like footsteps.
    for (int k = 0; k < 16; ++k)
        body += "<ellipse cx=\"" + num(24 + k * 45) + "\" cy=\"" + num(k % 2 ? 34 : 26) + "\" rx=\"14\" ry=\"8\" "
                "fill=\"#C9A46A\" opacity=\"0.7\"/>";
    return make("zoo/writingbrush/digi_motorbike.png", body, "", 720, 60);
}

// One piece of the confetti that bursts over the board when a level is won. The win tints
// each of its 70 pieces a colour of its own, so the piece is white with a soft shade and a
// curl, and small: it is drawn at half to full size.
Picture confettiPiece() {
    // Just white and pale greys, so the tint alone decides the hue. The grey fold along the lower
    // edge and the light curl come after the outline shape, which would otherwise cover them.
    const std::string body =
        "<path d=\"M3,6 Q10,1 18,5 T33,4 L33,14 Q26,19 18,15 T3,16 Z\" fill=\"#FFFFFF\" stroke=\"#D9D9E3\" "
        "stroke-width=\"1.5\" stroke-linejoin=\"round\"/><path d=\"M4,13 Q11,17 18,13 T32,12 L32,14 Q26,18 18,15 "
        "T4,16 Z\" fill=\"#C9C9D6\" opacity=\"0.8\"/><path d=\"M6,7 Q11,4 17,7\" fill=\"none\" stroke=\"#FFFFFF\" "
        "stroke-width=\"2\" stroke-linecap=\"round\"/>";
    return make("aggregation/chec_competition.png", body, "", 36, 20);
}

}  // namespace

// Gathers everything in one list, in the order of the calls. The icon sets are needed by
// boardPictures alone; the rest is drawn from shapes in this code.
Pictures boardFamily(const IconSets& icons) {
    Pictures out;
    effects(out);
    boardPictures(out, icons);
    // The two bands differ in their rivet count and nothing else.
    out.push_back(band("zoo/writingbrush/band_off.png", 12));
    out.push_back(band("zoo/writingbrush/band_exam.png", 11));
    out.push_back(pathStrip());
    out.push_back(confettiPiece());
    return out;
}

}  // namespace art
