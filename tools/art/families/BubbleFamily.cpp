// The colour bubbles: the bodies of the three art sets and every look a colour takes (dim, gem,
// second colour, lantern core, the colour-changing, colour-lock and paint kinds). Each keeps
// its colour's symbol, so a board reads without telling the colours apart.
#include <cmath>
#include <string>

#include "tools/art/Svg.h"
#include "tools/art/families/BubbleLook.h"
#include "tools/art/families/FamilyList.h"

namespace art {

namespace {

using bubble::Doc;
using svg::num;

// The number of art sets, which is the first index of the three tables below and also the value
// handed to finishOfSet.
constexpr int kSetCount = 3;
// Prefix for the files of this family; the table entries add a subfolder where a set has one.
const std::string kDir = "zoo/enclosing/";

// Rows are sets and columns are colours. Colours count from 1, so colour c is at c - 1: set 1,
// colour 3 gives zoo/enclosing/assign/snap_regard.png. The loops run to bubble::kColourCount,
// which must not exceed the eight columns. A shortened row would still compile but leave null
// pointers, which cannot be joined to a string.
const char* const kBodies[kSetCount][8] = {
    {"fina_though", "fina_empty", "fina_instantiated", "fina_expression", "fina_north", "fina_delighted",
     "fina_cascading", "fina_bounds"},
    {"assign/snap_ski", "assign/snap_plan", "assign/snap_regard", "assign/snap_ime", "assign/snap_odr",
     "assign/snap_rewrite", "assign/snap_signature", "assign/snap_print"},
    {"housework/snap_town", "housework/snap_winner", "housework/snap_data_bound", "housework/snap_mix",
     "housework/snap_alarmclock", "housework/snap_big", "housework/snap_alias", "housework/snap_america"}};
// The second colour's half, for level formats that split a bubble top and bottom ...
const char* const kLowerHalves[kSetCount][8] = {
    {"fina_implicit", "fina_benefit", "fina_holiday", "BubbleDown01_04", "fina_shout", "fina_gc", "fina_iceberg",
     "path_unlucky"},
    {"assign/snap_memory", "assign/snap_mummy", "assign/snap_how", "assign/snap_eighth", "assign/snap_glass",
     "assign/snap_getter", "assign/snap_wear", "assign/snap_type"},
    {"housework/cil_roleplay", "housework/cil_email", "housework/cil_course", "housework/cil_maintain",
     "housework/cil_paddle", "housework/cil_get", "housework/cil_call_level", "housework/cil_cough"}};
// ... and for the others, which split it left and right.
const char* const kRightHalves[kSetCount][8] = {
    {"fina_header", "fina_livelock", "fina_vertex", "fina_practice", "fina_brazil", "path_battery", "path_steer",
     "BubbleDown64"},
    {"assign/snap_driver", "assign/snap_shy", "assign/snap_twice", "assign/snap_australia", "assign/snap_festival",
     "assign/snap_sick", "assign/snap_ghost", "assign/snap_immutability"},
    {"housework/snap_terrible", "housework/snap_recursive", "housework/snap_everything", "housework/snap_wait",
     "housework/snap_sell", "housework/cil_associated", "housework/cil_snowy", "housework/cil_yourselves"}};
// Six entries, as in the lantern, changing, locked and puddle tables; the loop in bubbleFamily
// that reads them has the same fixed limit. The gem table has eight and follows kColourCount
// instead.
const char* const kDims[6] = {"fina_class", "fina_encapsulation", "fina_topological",
                              "fina_command", "fina_discover", "fina_dispatch"};
const char* const kGems[8] = {"path_resolve", "path_should", "path_begin", "path_loud",
                              "path_equivalent", "path_integrity", "path_theunitedstates", "path_europe"};
const char* const kLanterns[6] = {"fina_e_business", "fina_comparative", "fina_melbourne",
                                  "fina_chess", "fina_fox", "fina_france"};
const char* const kChanging[6] = {"fina_specification", "fina_dictionaries", "fina_desk",
                                  "fina_traditional", "fina_bondy", "fina_delicious"};
const char* const kLocked[6] = {"fina_searching", "fina_size", "fina_keyboard",
                                "fina_table_level", "fina_advice", "fina_secret"};
const char* const kPuddles[6] = {"path_bestseller", "path_appear", "path_film",
                                 "path_access", "path_satisfiability", "path_icecarving"};

// Short name for the centre. Clip halves, seams and many paths below write 60 out, so a different
// centre would have to be carried into them by hand.
constexpr double kC = bubble::kCentre;
constexpr double kSymbol = 50;  // a symbol's size on a whole bubble

// Body, finish and symbol are added in painting order, so the symbol stays on top. The finish is
// the only part that depends on the set, and the symbol sits 2 below the centre.
Picture colourBubble(const std::string& name, int colour, int set) {
    Doc doc;
    bubble::body(doc, bubble::colourHex(colour));
    bubble::finish(doc, bubble::finishOfSet(set));
    bubble::symbol(doc, colour, kC, kC + 2, kSymbol);
    return bubble::picture(name, doc);
}

// Washed out and darker, the symbol faint: a bubble that does not count yet.
Picture dimBubble(const std::string& name, int colour) {
    Doc doc;
    // The colour is greyed first and the result darkened. Centre and radius are spelled out only
    // to reach the last argument.
    bubble::body(doc, bubble::shade(bubble::greyed(bubble::colourHex(colour), 0.6), 0.15), kC, kC, bubble::kRadius,
                 0.45);
    bubble::symbol(doc, colour, kC, kC + 2, kSymbol, "#FFFFFF", 0.6);
    return bubble::picture(name, doc);
}

// The body cut like a stone: an octagon table with facets out to the rim.
Picture gemBubble(const std::string& name, int colour) {
    Doc doc;
    const std::string hex = bubble::colourHex(colour);
    bubble::body(doc, hex);
    std::string table, facets;
    // Eight steps of 45 degrees, starting at 22.5 so that the table has flat edges at the top,
    // bottom and sides. The first table corner is about 91.4,73.0.
    for (int i = 0; i < 8; ++i) {
        const double a = 3.14159265358979 / 4 * i + 3.14159265358979 / 8;
        // The end angle of one facet is the start angle of the next, so the facets meet edge to
        // edge between radius 34 and 50. White and black tints alternate to suggest light from
        // facet to facet.
        const double b = a + 3.14159265358979 / 4;
        auto p = [](double r, double t) { return num(kC + r * std::cos(t)) + "," + num(kC + r * std::sin(t)); };
        table += p(34, a) + " ";
        facets += "<polygon points=\"" + p(34, a) + " " + p(50, a) + " " + p(50, b) + " " + p(34, b) +
                  "\" fill=\"" + (i % 2 ? "#FFFFFF" : "#000000") + "\" opacity=\"" + (i % 2 ? "0.22" : "0.12") +
                  "\"/>";
    }
    // The table follows the facets so that its outline covers their inner edges. The symbol is
    // smaller than on a plain bubble, because the table is only about 63 across.
    doc.body += facets + "<polygon points=\"" + table + "\" fill=\"" + bubble::shade(hex, -0.25) +
                "\" stroke=\"#FFFFFF\" stroke-opacity=\"0.6\" stroke-width=\"2\"/>";
    doc.body += bubble::sparkle(84, 34, 12);
    bubble::symbol(doc, colour, kC, kC + 1, 40);
    return bubble::picture(name, doc);
}

// The second colour's half, laid over the first colour's bubble: its own body clipped to one
// half, a white seam and the colour's symbol in the middle of the half.
Picture secondHalf(const std::string& name, int colour, int set, bool lower) {
    Doc doc;
    // The id comes from the Doc, and the clip group below refers to it through the same variable,
    // so the two cannot drift apart.
    const std::string clip = doc.id("half");
    doc.defs += "<clipPath id=\"" + clip + "\"><rect " +
                (lower ? "x=\"0\" y=\"60\" width=\"120\" height=\"60\"" : "x=\"60\" y=\"0\" width=\"60\" height=\"120\"") +
                "/></clipPath>";
    Doc half;
    // The half is drawn in a Doc of its own whose defs are merged into the outer one. Starting its
    // ids at 100 keeps them apart from those the outer Doc hands out; with equal ids a url
    // reference could find the wrong definition.
    half.ids = 100;
    bubble::body(half, bubble::colourHex(colour));
    bubble::finish(half, bubble::finishOfSet(set));
    // The half's body refers to these definitions, so they have to move along with it.
    doc.defs += half.defs;
    doc.body += "<g clip-path=\"url(#" + clip + ")\">" + half.body + "</g>";
    // The seam lies on the cut itself and is added outside the clipped group, which would
    // otherwise remove half its width.
    doc.body += lower ? "<path d=\"M6,60 L114,60\" stroke=\"#FFF\" stroke-width=\"3\" stroke-linecap=\"round\"/>"
                      : "<path d=\"M60,6 L60,114\" stroke=\"#FFF\" stroke-width=\"3\" stroke-linecap=\"round\"/>";
    // 88 is near the middle of the half, between the seam at 60 and the rim. The symbol also stays
    // outside the clip.
    bubble::symbol(doc, colour, lower ? kC : 88, lower ? 88 : kC, 28);
    return bubble::picture(name, doc);
}

// The glowing core inside the lantern frame overlay.
Picture lanternCore(const std::string& name, int colour) {
    // Draws no bubble body, only the core. Its size follows the opening of top_lantern in
    // BoardMarkFamily.cpp, so change both together.
    Doc doc;
    const std::string hex = bubble::colourHex(colour);
    const std::string glow = doc.id("glow");
    // From a very light centre through the plain colour at 0.6 to a darker edge, which makes the
    // shape seem lit from inside.
    doc.defs += "<radialGradient id=\"" + glow + "\" cx=\"0.5\" cy=\"0.45\" r=\"0.6\"><stop offset=\"0\" stop-color=\"" +
                bubble::shade(hex, -0.7) + "\"/><stop offset=\"0.6\" stop-color=\"" + hex +
                "\"/><stop offset=\"1\" stop-color=\"" + bubble::shade(hex, 0.3) + "\"/></radialGradient>";
    // A wider, faint copy of the core in the same colour, 4 larger on each side, serves as its
    // halo and has to be painted first.
    doc.body += "<rect x=\"34\" y=\"26\" width=\"52\" height=\"68\" rx=\"20\" fill=\"" + hex + "\" opacity=\"0.35\"/>";
    doc.body += "<rect x=\"38\" y=\"30\" width=\"44\" height=\"60\" rx=\"16\" fill=\"url(#" + glow + ")\" stroke=\"" +
                bubble::shade(hex, 0.35) + "\" stroke-width=\"3\"/>";
    doc.body += "<ellipse cx=\"50\" cy=\"42\" rx=\"6\" ry=\"9\" fill=\"#FFF\" opacity=\"0.55\"/>";
    bubble::symbol(doc, colour, kC, kC + 2, 30);
    return bubble::picture(name, doc);
}

// Kind 34: the colour turns, so a round arrow circles the symbol.
Picture changingBubble(const std::string& name, int colour) {
    Doc doc;
    const std::string hex = bubble::colourHex(colour);
    bubble::body(doc, hex);
    const std::string dark = bubble::shade(hex, 0.5);
    // Two passes over the same arrow: first a dark one, 2 lower and at opacity 0.4, as a shadow,
    // then the white one. Swapping the list would lay the shadow over the arrow.
    for (const std::string& stroke : {dark, std::string("#FFFFFF")}) {
        const std::string dy = stroke == dark ? "2" : "0";
        doc.body += "<g transform=\"translate(0 " + dy + ")\" opacity=\"" + (stroke == dark ? "0.4" : "1") +
                    "\"><path d=\"M60,22 A38,38 0 1 1 26,42\" fill=\"none\" stroke=\"" + stroke +
                    "\" stroke-width=\"6\" stroke-linecap=\"round\"/><path d=\"M60,12 L74,22 L60,32 Z\" fill=\"" +
                    stroke + "\" stroke=\"" + stroke + "\" stroke-width=\"3\" stroke-linejoin=\"round\"/></g>";
    }
    // Size 36 keeps the symbol inside the arrow's circle of radius 38.
    bubble::symbol(doc, colour, kC, kC + 2, 36);
    return bubble::picture(name, doc);
}

// Kind 39: a white padlock over the bubble, the symbol stamped on the lock's body.
Picture lockedBubble(const std::string& name, int colour) {
    Doc doc;
    const std::string hex = bubble::colourHex(colour);
    bubble::body(doc, hex);
    // The shackle is drawn as shadow and then in white, before the lock's body. Its legs end at 54
    // and the body begins at 52, so their ends stay hidden.
    doc.body += "<path d=\"M44,54 V44 A16,16 0 0 1 76,44 V54\" fill=\"none\" stroke=\"" + bubble::shade(hex, 0.5) +
                "\" stroke-opacity=\"0.4\" stroke-width=\"8\" transform=\"translate(0 2)\"/>"
                "<path d=\"M44,54 V44 A16,16 0 0 1 76,44 V54\" fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"8\"/>";
    doc.body += "<rect x=\"32\" y=\"52\" width=\"56\" height=\"42\" rx=\"9\" fill=\"#FFFFFF\" stroke=\"" +
                bubble::shade(hex, 0.3) + "\" stroke-width=\"2\"/>";
    // The lock is white, so the symbol takes the bubble's colour to stay visible. Its y of 73 is
    // the middle of the body, 52 plus half of 42.
    bubble::symbol(doc, colour, kC, 73, 26, hex);
    return bubble::picture(name, doc);
}

// Kind 41: a flat splash of paint at the bubble's foot.
Picture paintPuddle(const std::string& name, int colour) {
    // There is no bubble body here either, so the area above the splash stays transparent and the
    // picture can lie over something else.
    Doc doc;
    const std::string hex = bubble::colourHex(colour);
    const std::string g = doc.id("puddle");
    doc.defs += "<radialGradient id=\"" + g + "\" cx=\"0.4\" cy=\"0.35\" r=\"0.7\"><stop offset=\"0\" stop-color=\"" +
                bubble::shade(hex, -0.35) + "\"/><stop offset=\"1\" stop-color=\"" + hex + "\"/></radialGradient>";
    doc.body += "<path d=\"M10,84 C8,70 28,64 40,66 C46,58 70,56 80,64 C96,60 114,70 110,84 C116,96 96,102 84,98 "
                "C74,106 50,106 40,100 C24,104 4,96 10,84 Z\" fill=\"url(#" + g + ")\" stroke=\"" +
                bubble::shade(hex, 0.35) + "\" stroke-width=\"3\"/>";
    doc.body += "<circle cx=\"104\" cy=\"60\" r=\"5\" fill=\"" + hex + "\"/><circle cx=\"16\" cy=\"64\" r=\"4\" fill=\"" +
                hex + "\"/><ellipse cx=\"38\" cy=\"74\" rx=\"10\" ry=\"4\" fill=\"#FFF\" opacity=\"0.5\"/>";
    bubble::symbol(doc, colour, kC, 83, 24);
    return bubble::picture(name, doc);
}

// The bubble of any colour (also the gem's glint): clear glass with a rainbow rim.
Picture anyColourBubble(const std::string& name) {
    Doc doc;
    const std::string glass = doc.id("glass");
    doc.defs += "<radialGradient id=\"" + glass + "\" cx=\"0.4\" cy=\"0.35\" r=\"0.7\"><stop offset=\"0\" "
                "stop-color=\"#FFFFFF\" stop-opacity=\"0.7\"/><stop offset=\"1\" stop-color=\"#CFE8FF\" "
                "stop-opacity=\"0.3\"/></radialGradient>";
    doc.body += "<circle cx=\"60\" cy=\"60\" r=\"50\" fill=\"url(#" + glass + ")\"/>";
    // Each colour gets 45 degrees of the rim, clockwise from the top, so the ring closes only with
    // eight colours.
    for (int c = 1; c <= bubble::kColourCount; ++c) {
        // The first arc runs from -90 to -44.5. The extra half degree overlaps the next arc and
        // hides hairline gaps between them.
        const double a0 = (c - 1) * 45.0 - 90, a1 = a0 + 45.5;
        auto at = [](double deg, double r) {
            const double t = deg * 3.14159265358979 / 180;
            return num(60 + r * std::cos(t)) + "," + num(60 + r * std::sin(t));
        };
        doc.body += "<path d=\"M" + at(a0, 51) + " A51,51 0 0 1 " + at(a1, 51) + "\" fill=\"none\" stroke=\"" +
                    bubble::colourHex(c) + "\" stroke-width=\"8\"/>";
    }
    // The glare is added after the rim and glass so that neither dulls it.
    doc.body += "<ellipse cx=\"40\" cy=\"36\" rx=\"18\" ry=\"10\" transform=\"rotate(-32 40 36)\" fill=\"#FFF\" "
                "opacity=\"0.8\"/>";
    doc.body += bubble::sparkle(60, 62, 20) + bubble::sparkle(86, 34, 9);
    return bubble::picture(name, doc);
}

// The star bubble: cream with a gold star.
Picture starBubble(const std::string& name) {
    Doc doc;
    bubble::body(doc, "#FFF1C8");
    std::string points;
    // Ten corners 36 degrees apart, with outer radius 36 for even i and inner radius 17 for odd i.
    // The first is at -90 degrees, so one point faces up, at 60,27.
    for (int i = 0; i < 10; ++i) {
        const double a = 3.14159265358979 / 5 * i - 3.14159265358979 / 2;
        const double r = i % 2 ? 17 : 36;
        // The star's centre is at y 63 because its lower points reach only about 29 down while the
        // top one reaches 36 up. Shifted by 3, it spans about 27 to 92 and looks centred on 60.
        points += num(60 + r * std::cos(a)) + "," + num(63 + r * std::sin(a)) + " ";
    }
    doc.body += "<polygon points=\"" + points + "\" fill=\"#FFC928\" stroke=\"#D9911E\" stroke-width=\"4\" "
                "stroke-linejoin=\"round\"/><ellipse cx=\"52\" cy=\"52\" rx=\"6\" ry=\"4\" fill=\"#FFF\" opacity=\"0.7\"/>";
    return bubble::picture(name, doc);
}

}  // namespace

// Entry point of the family; it uses no icon sets. With eight colours it returns 112 pictures: 72
// from the sets, 8 gems, 30 from the six-colour kinds and 2 single ones.
Pictures bubbleFamily(const IconSets&) {
    Pictures out;
    for (int set = 0; set < kSetCount; ++set)
        for (int c = 1; c <= bubble::kColourCount; ++c) {
            // The drawing functions take the colour counted from 1, while the tables need c - 1.
            out.push_back(colourBubble(kDir + kBodies[set][c - 1] + ".png", c, set));
            out.push_back(secondHalf(kDir + kLowerHalves[set][c - 1] + ".png", c, set, true));
            out.push_back(secondHalf(kDir + kRightHalves[set][c - 1] + ".png", c, set, false));
        }
    for (int c = 1; c <= bubble::kColourCount; ++c) out.push_back(gemBubble(kDir + kGems[c - 1] + ".png", c));
    // The limit is the length of the five tables read here, not the number of colours; raising it
    // without adding names would read past their ends.
    for (int c = 1; c <= 6; ++c) {
        out.push_back(dimBubble(kDir + kDims[c - 1] + ".png", c));
        out.push_back(lanternCore(kDir + kLanterns[c - 1] + ".png", c));
        out.push_back(changingBubble(kDir + kChanging[c - 1] + ".png", c));
        out.push_back(lockedBubble(kDir + kLocked[c - 1] + ".png", c));
        out.push_back(paintPuddle(kDir + kPuddles[c - 1] + ".png", c));
    }
    out.push_back(anyColourBubble(kDir + "fina_exercise.png"));
    out.push_back(starBubble(kDir + "path_eai.png"));
    return out;
}

}  // namespace art
