// The aim display in each of its styles (guide line, moving dots, bounce rings, the pointer
// and the marker round the shooter) and what sits around the launcher: its base, the
// shots ring, the halo of the current bubble and the booster charge gauges.
#include <cmath>
#include <string>

#include "tools/art/Svg.h"
#include "tools/art/families/BubbleLook.h"
#include "tools/art/families/FamilyList.h"

namespace art {

namespace {

using bubble::Doc;
using svg::num;

const std::string kDir = "zoo/sad/";
constexpr const char* kRainbow = "rainbow";

// One aim style: its colour (or the rainbow) and its pictures; an empty name is a picture
// another style already gives.
struct AimStyle {
    const char* colour;
    const char* pointer;
    const char* line;
    const char* dot;
    const char* bounce;
};

const AimStyle kStyles[] = {
    {"#7FD4FF", "corb_police", "corb_ski", "corb_festival", "fina_everything"},
    {kRainbow, "corb_interview", "fina_mummy", "corb_regard", "fina_sell"},
    {"#2FB8E8", "", "corb_persistence", "corb_print", "fina_big"},
    {"#FF5A1F", "", "corb_plan", "corb_memory", "fina_wait"},
    {"#3DBE4F", "corb_californian", "corb_callback", "corb_signature", "fina_alarmclock"},
    {"#FFB020", "", "corb_pinvoke", "corb_rewrite", "fina_mix"},
    {"#FFFFFF", "corb_glad", "corb_generate", "corb_odr", "fina_data_bound"},
    {"#B070F0", "corb_radian", "corb_right", "corb_driver", "fina_alias"},
    {"#F26FB8", "corb_uri", "corb_runtime", "corb_shy", "fina_america"},
};
// The end markers, in the order the styles number them.
const char* const kMarkerColours[6] = {"#FFFFFF", kRainbow, "#3DBE4F", "#7FD4FF", "#B070F0", "#F26FB8"};

bool isRainbow(const std::string& colour) { return colour == kRainbow; }

// A paint for the style: its colour, or a gradient through every bubble colour.
std::string paint(Doc& doc, const std::string& colour, bool vertical = false) {
    if (!isRainbow(colour)) return colour;
    const std::string id = doc.id("rainbow");
    doc.defs += "<linearGradient id=\"" + id + "\" x1=\"0\" y1=\"0\" x2=\"" + (vertical ? "0" : "1") + "\" y2=\"" +
                (vertical ? "1" : "1") + "\">";
    for (int c = 1; c <= bubble::kColourCount; ++c)
        doc.defs += "<stop offset=\"" + num((c - 1) / 7.0) + "\" stop-color=\"" + bubble::colourHex(c) + "\"/>";
    doc.defs += "</linearGradient>";
    return "url(#" + id + ")";
}

// The guide line: a soft strip, bright in the middle, its colour at the edges.
Picture line(const std::string& name, const std::string& colour) {
    Doc doc;
    const std::string fill = paint(doc, colour, true);
    doc.body += "<rect x=\"1\" y=\"0\" width=\"8\" height=\"360\" rx=\"4\" fill=\"" + fill + "\" opacity=\"0.45\"/>"
                "<rect x=\"3.5\" y=\"0\" width=\"3\" height=\"360\" rx=\"1.5\" fill=\"#FFFFFF\" opacity=\"0.7\"/>";
    return bubble::picture(kDir + name + ".png", doc, 10, 360, 10, 360);
}

// A moving dot: a glowing bead.
Picture dot(const std::string& name, const std::string& colour) {
    Doc doc;
    const std::string g = doc.id("glow");
    const std::string c = isRainbow(colour) ? "#FFFFFF" : colour;
    doc.defs += "<radialGradient id=\"" + g + "\"><stop offset=\"0.35\" stop-color=\"" + c + "\"/><stop offset=\"1\" "
                "stop-color=\"" + c + "\" stop-opacity=\"0\"/></radialGradient>";
    doc.body += "<circle cx=\"9\" cy=\"9\" r=\"9\" fill=\"url(#" + g + ")\"/>";
    doc.body += "<circle cx=\"9\" cy=\"9\" r=\"4.5\" fill=\"" + paint(doc, colour) + "\" stroke=\"#FFFFFF\" "
                "stroke-width=\"1.5\"/>";
    return bubble::picture(kDir + name + ".png", doc, 18, 18, 18, 18);
}

// A bounce mark: a ring with a bright edge.
Picture bounce(const std::string& name, const std::string& colour) {
    Doc doc;
    const std::string fill = paint(doc, colour);
    doc.body += "<circle cx=\"22\" cy=\"22\" r=\"17\" fill=\"none\" stroke=\"" + fill + "\" stroke-width=\"6\" "
                "stroke-opacity=\"0.75\"/><circle cx=\"22\" cy=\"22\" r=\"17\" fill=\"none\" stroke=\"#FFFFFF\" "
                "stroke-width=\"2\"/><circle cx=\"22\" cy=\"22\" r=\"5\" fill=\"#FFFFFF\" opacity=\"0.8\"/>";
    return bubble::picture(kDir + name + ".png", doc, 44, 44, 44, 44);
}

// The pointer at the line's end: a chevron over a ring.
Picture pointer(const std::string& name, const std::string& colour) {
    Doc doc;
    const std::string fill = paint(doc, colour);
    doc.body += "<path d=\"M24,6 L42,34 L24,26 L6,34 Z\" fill=\"" + fill + "\" stroke=\"#FFFFFF\" stroke-width=\"3\" "
                "stroke-linejoin=\"round\"/>";
    doc.body += "<circle cx=\"24\" cy=\"68\" r=\"18\" fill=\"none\" stroke=\"" + fill + "\" stroke-width=\"6\"/>"
                "<circle cx=\"24\" cy=\"68\" r=\"18\" fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"2\"/>"
                "<circle cx=\"24\" cy=\"68\" r=\"6\" fill=\"#FFFFFF\"/>";
    return bubble::picture(kDir + name + ".png", doc, 48, 96, 48, 96);
}

// The marker around the shooter in the style's colour: a soft glowing ring.
Picture endMarker(int n, const std::string& colour) {
    Doc doc;
    const std::string fill = paint(doc, colour);
    doc.body += "<circle cx=\"60\" cy=\"60\" r=\"52\" fill=\"none\" stroke=\"" + fill + "\" stroke-width=\"9\" "
                "stroke-opacity=\"0.35\"/><circle cx=\"60\" cy=\"60\" r=\"52\" fill=\"none\" stroke=\"" + fill +
                "\" stroke-width=\"3\"/>";
    return bubble::picture(kDir + "end_marker_" + std::to_string(n) + ".png", doc);
}

// The launcher turns with the aim: a round base with the nozzle up.
Picture launcher() {
    Doc doc;
    doc.defs += "<linearGradient id=\"metal\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"#5B6FA8\"/>"
                "<stop offset=\"1\" stop-color=\"#1F2A55\"/></linearGradient>"
                "<radialGradient id=\"well\"><stop offset=\"0.7\" stop-color=\"#141B3A\"/><stop offset=\"1\" "
                "stop-color=\"#33447F\"/></radialGradient>";
    doc.body += "<path d=\"M48,4 H82 L88,30 H42 Z\" fill=\"url(#metal)\" stroke=\"#141B3A\" stroke-width=\"3\" "
                "stroke-linejoin=\"round\"/><rect x=\"44\" y=\"2\" width=\"42\" height=\"8\" rx=\"4\" fill=\"#E7A93B\" "
                "stroke=\"#A8661E\" stroke-width=\"2\"/>"
                "<circle cx=\"65\" cy=\"67\" r=\"50\" fill=\"url(#metal)\" stroke=\"#141B3A\" stroke-width=\"4\"/>"
                "<circle cx=\"65\" cy=\"67\" r=\"40\" fill=\"url(#well)\" stroke=\"#E7A93B\" stroke-width=\"4\"/>"
                "<path d=\"M30,50 A40,40 0 0 1 56,24\" stroke=\"#FFFFFF\" stroke-opacity=\"0.4\" stroke-width=\"4\" "
                "fill=\"none\" stroke-linecap=\"round\"/>";
    for (int k = 0; k < 8; ++k) {
        const double a = kPi / 4 * k + kPi / 8;
        doc.body += "<circle cx=\"" + num(65 + 45 * std::cos(a)) + "\" cy=\"" + num(67 + 45 * std::sin(a)) +
                    "\" r=\"2.5\" fill=\"#FFE08A\"/>";
    }
    return bubble::picture(kDir + "launcher.png", doc, 130, 130, 130, 130);
}

// A ring of the given colours around the shooter.
Picture ringAround(const std::string& name, const std::string& stroke, const std::string& glow, double width) {
    Doc doc;
    const std::string g = doc.id("glow");
    doc.defs += "<radialGradient id=\"" + g + "\"><stop offset=\"0.78\" stop-color=\"" + glow + "\" stop-opacity=\"0\"/>"
                "<stop offset=\"0.88\" stop-color=\"" + glow + "\" stop-opacity=\"0.55\"/><stop offset=\"1\" stop-color=\"" +
                glow + "\" stop-opacity=\"0\"/></radialGradient>";
    doc.body += "<circle cx=\"75\" cy=\"75\" r=\"75\" fill=\"url(#" + g + ")\"/><circle cx=\"75\" cy=\"75\" r=\"64\" fill=\"none\" "
                "stroke=\"" + stroke + "\" stroke-width=\"" + num(width) + "\"/><circle cx=\"75\" cy=\"75\" r=\"64\" "
                "fill=\"none\" stroke=\"#FFFFFF\" stroke-opacity=\"0.6\" stroke-width=\"2\"/>";
    return bubble::picture(kDir + name + ".png", doc, 150, 150, 150, 150);
}

// The current bubble's halo: a soft white glow round the bubble, clear over it.
Picture halo() {
    Doc doc;
    doc.defs += "<radialGradient id=\"halo\"><stop offset=\"0.4\" stop-color=\"#FFFFFF\" stop-opacity=\"0\"/>"
                "<stop offset=\"0.55\" stop-color=\"#FFFFFF\" stop-opacity=\"0.45\"/>"
                "<stop offset=\"1\" stop-color=\"#FFFFFF\" stop-opacity=\"0\"/></radialGradient>";
    doc.body += "<circle cx=\"75\" cy=\"75\" r=\"75\" fill=\"url(#halo)\"/>";
    return bubble::picture(kDir + "current_halo.png", doc, 150, 150, 150, 150);
}

Picture gaugeFill(const std::string& name, const std::string& colour) {
    Doc doc;
    bubble::body(doc, colour, 40, 40, 38);
    return bubble::picture(kDir + name + ".png", doc, 80, 80, 80, 80);
}

Picture gaugeFrame() {
    Doc doc;
    doc.body += "<circle cx=\"48\" cy=\"48\" r=\"44\" fill=\"#1F2A55\" fill-opacity=\"0.55\" stroke=\"#E7A93B\" "
                "stroke-width=\"6\"/><circle cx=\"48\" cy=\"48\" r=\"44\" fill=\"none\" stroke=\"#FFE08A\" "
                "stroke-width=\"2\"/><circle cx=\"48\" cy=\"48\" r=\"40\" fill=\"none\" stroke=\"#A8661E\" stroke-width=\"2\"/>"
                "<path d=\"M20,30 A34,34 0 0 1 48,10\" stroke=\"#FFFFFF\" stroke-opacity=\"0.5\" stroke-width=\"3\" "
                "fill=\"none\" stroke-linecap=\"round\"/>";
    return bubble::picture(kDir + "gauge_frame.png", doc, 96, 96, 96, 96);
}

}  // namespace

Pictures boardAimFamily(const IconSets&) {
    Pictures out;
    for (const AimStyle& s : kStyles) {
        if (*s.pointer) out.push_back(pointer(s.pointer, s.colour));
        out.push_back(line(s.line, s.colour));
        out.push_back(dot(s.dot, s.colour));
        out.push_back(bounce(s.bounce, s.colour));
    }
    for (int n = 1; n <= 6; ++n) out.push_back(endMarker(n, kMarkerColours[n - 1]));
    out.push_back(launcher());
    out.push_back(ringAround("shots_ring", "#E7A93B", "#FFE08A", 6));
    out.push_back(halo());
    out.push_back(gaugeFrame());
    out.push_back(gaugeFill("gauge_red", "#EE4A4A"));
    out.push_back(gaugeFill("gauge_blue", "#3A8EF0"));
    out.push_back(gaugeFill("gauge_green", "#47C24A"));
    out.push_back(gaugeFill("gauge_yellow", "#FFC928"));
    return out;
}

}  // namespace art
