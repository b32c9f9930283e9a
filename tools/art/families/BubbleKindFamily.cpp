// The special bubbles (bubbles/kind_*): each a glossy body in a colour of its own carrying a
// picture of what it is, composed from the icon sets or drawn here. Kinds whose layouts lay a
// mark of their own over the look (direction, counter, fan, lock ...) get a body with a quiet
// pattern so the mark stays in front.
#include <cmath>
#include <string>

#include "tools/art/Svg.h"
#include "tools/art/families/BubbleLook.h"
#include "tools/art/families/FamilyList.h"

namespace art {

namespace {

using bubble::Doc;
using svg::num;


// A body with an icon of the sets on it.
struct IconKind {
    const char* name;
    const char* body;  // body colour
    const char* icon;  // "set:name"
    const char* tint;  // for single-colour icons
    double size;       // the icon's box, in the 120 view box
};

const IconKind kIconKinds[] = {
    {"blast", "#5A3A4A", "twemoji:bomb", "", 70},
    {"fire", "#FF8A1F", "twemoji:fire", "", 66},
    {"magic", "#9B4FE0", "twemoji:sparkles", "", 64},
    {"water", "#2F86E8", "twemoji:droplet", "", 60},
    {"bird", "#7FC8F8", "twemoji:bird", "", 66},
    {"prop10", "#C98A4B", "game-icons:wooden-crate", "#FFF4DC", 62},
    {"prop13", "#3A8EF0", "twemoji:game-die", "", 60},
    {"bottle", "#3DBE4F", "twemoji:bottle-with-popping-cork", "", 66},
    {"plain15", "#B07A3E", "twemoji:chestnut", "", 62},
    {"loop17", "#FFC928", "twemoji:hourglass-done", "", 60},
    {"plain18", "#F26FB8", "twemoji:mushroom", "", 62},
    {"piece23", "#2FD0DC", "twemoji:puzzle-piece", "", 60},
    {"plain26", "#6FAF3C", "twemoji:herb", "", 62},
    {"loop27", "#3A8EF0", "twemoji:cyclone", "", 62},
    {"plain28", "#A8661E", "twemoji:spiral-shell", "", 62},
    {"plain29", "#FFB43A", "twemoji:honey-pot", "", 62},
    {"glass40", "#9EDCF0", "twemoji:crystal-ball", "", 62},
    {"holder51", "#9B4FE0", "twemoji:wrapped-gift", "", 62},
    {"fireworks", "#1F2A55", "twemoji:fireworks", "", 70},
    {"cannon", "#4A5568", "game-icons:cannon", "#FFFFFF", 62},
    {"green_ball", "#3DBE4F", "twemoji:four-leaf-clover", "", 60},
    {"paint", "#FFF4DC", "twemoji:artist-palette", "", 64},
    {"skull", "#4A4458", "twemoji:skull", "", 62},
    {"bubblifier", "#2FD0DC", "twemoji:bubbles", "", 66},
    {"cloud", "#8FA4C8", "twemoji:cloud", "", 70},
    {"boss", "#9B4FE0", "twemoji:smiling-face-with-horns", "", 74},
    {"rotator", "#5A6FA8", "game-icons:cycle", "#FFFFFF", 58},
};

// A plain body for kinds that carry a mark of their layout in front.
struct PlainKind {
    const char* name;
    const char* body;
    const char* pattern;  // "ring", "rays", "dots", "bands" or ""
};

const PlainKind kPlainKinds[] = {
    {"direction", "#4A5568", "ring"}, {"counter", "#FFC928", "ring"}, {"lock", "#7A6A5A", "bands"},
    {"vine", "#5E9E3A", "dots"},      {"crack", "#C9B89A", ""},       {"fan", "#7FB6D8", "ring"},
    {"line_blast", "#E8413C", "bands"}, {"ring48", "#5A5A8A", "ring"}, {"toggle", "#6B7079", "ring"},
};

void pattern(Doc& doc, const std::string& kind) {
    if (kind == "ring")
        doc.body += "<circle cx=\"60\" cy=\"60\" r=\"40\" fill=\"none\" stroke=\"#FFF\" stroke-opacity=\"0.3\" "
                    "stroke-width=\"4\"/>";
    if (kind == "bands")
        doc.body += "<path d=\"M12,48 H108 M8,72 H112\" stroke=\"#FFF\" stroke-opacity=\"0.25\" stroke-width=\"6\"/>";
    if (kind == "dots")
        for (int i = 0; i < 6; ++i) {
            const double a = kPi / 3 * i + 0.3;
            doc.body += "<circle cx=\"" + num(60 + 36 * std::cos(a)) + "\" cy=\"" + num(60 + 36 * std::sin(a)) +
                        "\" r=\"5\" fill=\"#FFF\" opacity=\"0.25\"/>";
        }
}

// Grey rock with chips and cracks.
Picture stone() {
    Doc doc;
    bubble::body(doc, "#8C8A86", 60, 60, bubble::kRadius, 0.6);
    doc.body += "<path d=\"M30,44 L44,36 L58,42 L52,56 L36,58 Z\" fill=\"#A9A6A0\" opacity=\"0.8\"/>"
                "<path d=\"M64,70 L84,62 L94,76 L80,90 L66,86 Z\" fill=\"#6E6B66\" opacity=\"0.7\"/>"
                "<path d=\"M58,42 L66,58 L62,70 M66,58 L80,52\" fill=\"none\" stroke=\"#55524D\" stroke-width=\"3\" "
                "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>"
                "<circle cx=\"42\" cy=\"80\" r=\"5\" fill=\"#6E6B66\" opacity=\"0.7\"/>";
    return bubble::picture("bubbles/kind_stone.png", doc);
}

// The rainbow: a swirl of every colour.
Picture rainbow() {
    Doc doc;
    for (int c = 1; c <= bubble::kColourCount; ++c) {
        const double a0 = (c - 1) * 2 * kPi / 8, a1 = a0 + 2 * kPi / 8 + 0.02;
        auto at = [](double t, double r) { return num(60 + r * std::cos(t)) + "," + num(60 + r * std::sin(t)); };
        doc.body += "<path d=\"M60,60 Q" + at(a0 - 0.6, 30) + " " + at(a0, 55) + " A55,55 0 0 1 " + at(a1, 55) +
                    " Q" + at(a1 - 0.6, 30) + " 60,60 Z\" fill=\"" + bubble::colourHex(c) + "\"/>";
    }
    const std::string s = doc.id("shade");
    doc.defs += "<radialGradient id=\"" + s + "\" cx=\"0.4\" cy=\"0.35\" r=\"0.7\"><stop offset=\"0\" stop-color=\"#FFF\" "
                "stop-opacity=\"0.35\"/><stop offset=\"0.7\" stop-color=\"#FFF\" stop-opacity=\"0\"/><stop offset=\"1\" "
                "stop-color=\"#000\" stop-opacity=\"0.25\"/></radialGradient>";
    doc.body += "<circle cx=\"60\" cy=\"60\" r=\"53\" fill=\"url(#" + s + ")\" stroke=\"#FFFFFF\" stroke-opacity=\"0.7\" "
                "stroke-width=\"4\"/><ellipse cx=\"40\" cy=\"34\" rx=\"18\" ry=\"10\" transform=\"rotate(-32 40 34)\" "
                "fill=\"#FFF\" opacity=\"0.75\"/><circle cx=\"60\" cy=\"60\" r=\"9\" fill=\"#FFF\"/>";
    return bubble::picture("bubbles/kind_rainbow.png", doc);
}

// The black hole: a dark body with a violet whirl (its core picture spins on top).
Picture blackHole() {
    Doc doc;
    const std::string g = doc.id("hole");
    doc.defs += "<radialGradient id=\"" + g + "\"><stop offset=\"0\" stop-color=\"#000\"/><stop offset=\"0.6\" "
                "stop-color=\"#1A0F33\"/><stop offset=\"1\" stop-color=\"#5B2E9E\"/></radialGradient>";
    doc.body += "<circle cx=\"60\" cy=\"60\" r=\"53\" fill=\"url(#" + g + ")\" stroke=\"#9B4FE0\" stroke-width=\"4\"/>";
    for (int i = 0; i < 4; ++i)
        doc.body += "<path d=\"M60,60 C70,40 96,44 100,60\" fill=\"none\" stroke=\"#C39BFF\" stroke-opacity=\"0.55\" "
                    "stroke-width=\"4\" stroke-linecap=\"round\" transform=\"rotate(" + std::to_string(i * 90) +
                    " 60 60)\"/>";
    doc.body += "<ellipse cx=\"42\" cy=\"36\" rx=\"14\" ry=\"7\" transform=\"rotate(-32 42 36)\" fill=\"#FFF\" "
                "opacity=\"0.35\"/>";
    return bubble::picture("bubbles/kind_black_hole.png", doc);
}

// A bubble of no colour yet: grey with the unknown colour's swirl.
Picture colourless(const std::string& name, const std::string& hex) {
    Doc doc;
    bubble::body(doc, hex);
    bubble::symbol(doc, 9, 60, 62, 50);
    return bubble::picture(name, doc);
}

// "+3" shots: the one text a kind shows, the number the player gets.
Picture threeShots() {
    Doc doc;
    bubble::body(doc, "#47C24A");
    doc.body += "<text x=\"60\" y=\"78\" text-anchor=\"middle\" font-family=\"DejaVu Sans, sans-serif\" "
                "font-weight=\"bold\" font-size=\"50\" fill=\"#FFFFFF\" stroke=\"#2B8A2F\" stroke-width=\"3\" "
                "paint-order=\"stroke\">+3</text>";
    return bubble::picture("bubbles/kind_shots50.png", doc);
}

// The shifter's small badge: two turning arrows.
Picture shifter() {
    Doc doc;
    bubble::body(doc, "#FFFFFF", 60, 60, bubble::kRadius, 0.5);
    for (int i = 0; i < 2; ++i)
        doc.body += "<g transform=\"rotate(" + std::to_string(i * 180) + " 60 60)\"><path d=\"M28,56 A32,32 0 0 1 86,40\" "
                    "fill=\"none\" stroke=\"#4A2A3A\" stroke-width=\"9\" stroke-linecap=\"round\"/><path d=\"M96,30 "
                    "L94,56 L72,44 Z\" fill=\"#4A2A3A\"/></g>";
    return bubble::picture("bubbles/kind_shifter.png", doc);
}

}  // namespace

Pictures bubbleKindFamily(const IconSets& icons) {
    Pictures out;
    for (const IconKind& k : kIconKinds) {
        Doc doc;
        bubble::body(doc, k.body);
        const double x = 60 - k.size / 2;
        doc.body += bubble::icon(icons, k.icon, x, x + 2, k.size, k.size, *k.tint ? k.tint : "#FFFFFF");
        out.push_back(bubble::picture(std::string("bubbles/kind_") + k.name + ".png", doc));
    }
    for (const PlainKind& k : kPlainKinds) {
        Doc doc;
        bubble::body(doc, k.body);
        pattern(doc, k.pattern);
        out.push_back(bubble::picture(std::string("bubbles/kind_") + k.name + ".png", doc));
    }
    out.push_back(stone());
    out.push_back(rainbow());
    out.push_back(blackHole());
    out.push_back(colourless("bubbles/kind_colorless.png", "#C9CDD3"));
    out.push_back(colourless("bubbles/kind_blank22.png", "#9AA0A8"));
    out.push_back(threeShots());
    out.push_back(shifter());
    return out;
}

}  // namespace art
