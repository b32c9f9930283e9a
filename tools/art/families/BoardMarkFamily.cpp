// What lies over or beside the bubbles on the board: the overlays (bubbles/top_*), chains,
// ropes, vines, cracks, tickets, the fan's wind, walls, gears, cells and markers. Drawn in the
// bubble's 120 view box so each sits on a bubble as the layouts place it.
#include <cmath>
#include <string>

#include "tools/art/Svg.h"
#include "tools/art/families/BubbleLook.h"
#include "tools/art/families/FamilyList.h"

namespace art {

namespace {

using bubble::Doc;
using svg::num;


// Wraps one drawing into a picture under bubbles/. Gradient ids in this file are written by hand,
// so a url(#ice) in the body works only if the defs passed beside it declare the same id.
Picture pic(const std::string& name, const std::string& body, const std::string& defs = "") {
    Doc doc;
    doc.defs = defs;
    doc.body = body;
    return bubble::picture("bubbles/" + name + ".png", doc);
}

// Corners start at angle 0, so the hexagon has points left and right and flat edges above and
// below. With centre 60,60 and radius 54 the first corner is 114,60 and the flat edges lie about
// 46.8 from the centre. The trailing space is harmless in an SVG points list.
std::string hexagon(double cx, double cy, double r) {
    std::string points;
    for (int k = 0; k < 6; ++k)
        points += num(cx + r * std::cos(k * kPi / 3)) + "," + num(cy + r * std::sin(k * kPi / 3)) + " ";
    return points;
}

// Oval links along the two diagonals: a chain wrapped around the bubble.
std::string chainLinks(const std::string& metal) {
    // A positive amount to shade darkens and a negative one lightens, which the callers below rely
    // on too.
    const std::string dark = bubble::shade(metal, 0.45), light = bubble::shade(metal, -0.5);
    std::string out;
    for (int diagonal = 0; diagonal < 2; ++diagonal)
        for (int i = -3; i <= 3; ++i) {
            const double t = i * 14.0;
            const double x = 60 + t, y = diagonal ? 60 - t : 60 + t;
            // SVG's y axis points down and positive angles turn clockwise, so 45 follows the
            // diagonal from top left to bottom right and -45 the other one.
            const double turn = diagonal ? -45 : 45;
            // Odd links get a further quarter turn, so lengthwise and crosswise links alternate.
            // For negative i the remainder is -1, which still counts as true, so both arms follow
            // the same pattern. The turn is about the link's own centre and leaves its position
            // alone.
            const std::string rot = " transform=\"rotate(" + num(turn + (i % 2 ? 90 : 0)) + " " + num(x) + " " + num(y) +
                                    ")\"";
            // The dark stroke is 6 wide and the metal one above it 3.5, which leaves a rim of 1.25
            // on either side. The order matters, since SVG paints later elements over earlier
            // ones.
            out += "<ellipse cx=\"" + num(x) + "\" cy=\"" + num(y) + "\" rx=\"10\" ry=\"6\" fill=\"none\" stroke=\"" +
                   dark + "\" stroke-width=\"6\"" + rot + "/>";
            out += "<ellipse cx=\"" + num(x) + "\" cy=\"" + num(y) + "\" rx=\"10\" ry=\"6\" fill=\"none\" stroke=\"" +
                   metal + "\" stroke-width=\"3.5\"" + rot + "/>";
            // The glint shares the link's rotation, so its offset of -2,-3 turns with the link and
            // does not stay at the upper left of the picture.
            out += "<ellipse cx=\"" + num(x - 2) + "\" cy=\"" + num(y - 3) + "\" rx=\"4\" ry=\"1.5\" fill=\"" + light +
                   "\"" + rot + "/>";
        }
    return out;
}

// The leaf is drawn with its stem at the origin and its tip at size,0. The rightmost transform
// applies first, so it turns about the stem and then moves to x,y. Angle 0 points right and 90
// points down: leaf(98, 90, 20, 18) has its tip near 115,96. Size goes into the coordinates and
// not into a scale, so the outline stays 2 wide on small and large leaves.
std::string leaf(double x, double y, double angle, double size, const std::string& fill = "#5CC94A") {
    return "<path d=\"M0,0 C" + num(size * 0.3) + "," + num(-size * 0.45) + " " + num(size * 0.8) + "," +
           num(-size * 0.4) + " " + num(size) + ",0 C" + num(size * 0.8) + "," + num(size * 0.4) + " " +
           num(size * 0.3) + "," + num(size * 0.45) + " 0,0 Z\" fill=\"" + fill +
           "\" stroke=\"#2E7D32\" stroke-width=\"2\" transform=\"translate(" + num(x) + " " + num(y) + ") rotate(" +
           num(angle) + ")\"/>";
}

// Stroke attributes for the two passes of a vine, the wide dark one and the narrow light one. They
// carry no path, so vine() can put the same path under both.
const std::string kVine = "stroke=\"#3E8E2E\" stroke-width=\"12\" stroke-linecap=\"round\" fill=\"none\"";
const std::string kVineLight = "stroke=\"#7BD35A\" stroke-width=\"4\" stroke-linecap=\"round\" fill=\"none\"";

std::string vine(const std::string& d) {
    return "<path d=\"" + d + "\" " + kVine + "/><path d=\"" + d + "\" " + kVineLight + " transform=\"translate(-2 -2)\"/>";
}

// The radius runs to the middle of the stroke: ring(53, 8) covers 49 to 57. Radius plus half the
// width has to stay within 60, or the box cuts the ring.
std::string ring(double r, double width, const std::string& colour, double opacity = 1) {
    return "<circle cx=\"60\" cy=\"60\" r=\"" + num(r) + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" +
           num(width) + "\" stroke-opacity=\"" + num(opacity) + "\"/>";
}

// A small round badge top right with a sign mark: "+2", "-2", or none (the layout writes the value).
std::string badge(const std::string& fill, const std::string& mark) {
    // With its stroke the badge reaches 25 from its centre, so it ends at 117 on the right and 3
    // at the top, just inside the box.
    std::string out = "<circle cx=\"92\" cy=\"28\" r=\"23\" fill=\"" + fill + "\" stroke=\"#FFFFFF\" stroke-width=\"4\"/>"
                      "<ellipse cx=\"86\" cy=\"18\" rx=\"9\" ry=\"5\" fill=\"#FFF\" opacity=\"0.45\"/>";
    // The mark goes into the SVG text unescaped, so it must hold no markup characters. The y of a
    // text is its baseline, hence 37 and not the circle's centre at 28, which puts the middle of
    // the digits near the centre.
    if (!mark.empty())
        out += "<text x=\"92\" y=\"37\" text-anchor=\"middle\" font-family=\"DejaVu Sans, sans-serif\" font-weight=\"bold\" "
               "font-size=\"24\" fill=\"#FFFFFF\">" + mark + "</text>";
    return out;
}

std::string arrowPath(double length, double width, const std::string& fill) {
    // Up from the centre: shaft and head, rounded.
    const double head = width * 1.8;
    // For length 44 and width 12 the tip is at y 16, the base of the head at 46.8 and the shaft
    // runs from 84.2 up to 49. The shaft stops short of the head, but its round cap reaches 6
    // further, to 43, and closes the gap. A width much smaller than the length would open it
    // again.
    return "<path d=\"M60," + num(60 + length * 0.55) + " L60," + num(60 - length * 0.25) + "\" stroke=\"" + fill +
           "\" stroke-width=\"" + num(width) + "\" stroke-linecap=\"round\"/><path d=\"M60," + num(60 - length) + " L" +
           num(60 + head) + "," + num(60 - length * 0.3) + " L" + num(60 - head) + "," + num(60 - length * 0.3) +
           " Z\" fill=\"" + fill + "\" stroke=\"" + fill + "\" stroke-width=\"4\" stroke-linejoin=\"round\"/>";
}

// The rim is a wider copy painted first and 3 lower, so it shows as an edge and a soft shadow. Its
// opacity sits on the group, which blends shaft and head as one shape; set on the parts, their
// overlap would come out darker. The 4 extra units also widen the head, from 21.6 to 28.8 on each
// side for a width of 12.
std::string arrow(double length, double width, const std::string& fill, const std::string& rim) {
    return "<g opacity=\"0.5\" transform=\"translate(0 3)\">" + arrowPath(length, width + 4, rim) + "</g>" +
           arrowPath(length, width, fill);
}

// Teeth are painted first and the disc over them, so only their outer halves show. For r 34 a
// tooth spans y 18 to 34 across the rim at 26 and sticks out 8. The hub is a dark dot of about a
// third of the radius.
std::string gearWheel(double r, int teeth, const std::string& fill, const std::string& dark) {
    std::string out = "<g fill=\"" + fill + "\" stroke=\"" + dark + "\" stroke-width=\"3\">";
    for (int i = 0; i < teeth; ++i)
        out += "<rect x=\"53\" y=\"" + num(60 - r - 8) + "\" width=\"14\" height=\"16\" rx=\"3\" transform=\"rotate(" +
               num(360.0 / teeth * i) + " 60 60)\"/>";
    return out + "<circle cx=\"60\" cy=\"60\" r=\"" + num(r) + "\"/></g><circle cx=\"60\" cy=\"60\" r=\"" + num(r * 0.35) +
           "\" fill=\"" + dark + "\"/>";
}

// A round arrow around the gear's centre, clockwise or not.
std::string turnArrow(bool clockwise) {
    // The arc starts at the top, 26 above the centre, and runs clockwise to 36,50, with the head
    // at the top pointing right. The other direction maps x to 120 - x, so the head's tip moves
    // from 72 to 48 and points left while the ring keeps its centre.
    const std::string flip = clockwise ? "" : " transform=\"translate(120 0) scale(-1 1)\"";
    return "<g" + flip + "><path d=\"M60,34 A26,26 0 1 1 36,50\" fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"6\" "
                         "stroke-linecap=\"round\"/><path d=\"M60,24 L72,34 L60,44 Z\" fill=\"#FFFFFF\" stroke=\"#FFFFFF\" "
                         "stroke-width=\"3\" stroke-linejoin=\"round\"/></g>";
}

// Appends the top_ pictures. Within each body the order of elements is the only stacking there is,
// so moving a shape changes what it hides.
void overlays(Pictures& out) {
    // The chord from 6 to 114 is exactly twice the radius, so the arc is a half circle, and sweep
    // flag 0 takes it through the bottom. Flag 1 would cover the upper half instead.
    out.push_back(pic("top_shell",
                      "<path d=\"M6,62 A54,54 0 0 0 114,62 Z\" fill=\"#F3DDB0\" stroke=\"#B8925A\" stroke-width=\"4\" "
                      "stroke-linejoin=\"round\"/><g stroke=\"#C9A46A\" stroke-width=\"3\" stroke-linecap=\"round\">"
                      "<path d=\"M60,64 L60,112\"/><path d=\"M60,64 L34,106\"/><path d=\"M60,64 L86,106\"/>"
                      "<path d=\"M60,64 L14,88\"/><path d=\"M60,64 L106,88\"/></g>"
                      "<path d=\"M10,62 H110\" stroke=\"#FFF4DC\" stroke-width=\"3\" stroke-linecap=\"round\"/>"));
    // The fill is only partly opaque, which keeps the bubble and its symbol readable through the
    // wax.
    out.push_back(pic("top_bee_cell",
                      "<polygon points=\"" + hexagon(60, 60, 54) + "\" fill=\"#FFC928\" fill-opacity=\"0.55\" "
                      "stroke=\"#D9911E\" stroke-width=\"5\" stroke-linejoin=\"round\"/><polygon points=\"" +
                      hexagon(60, 60, 40) + "\" fill=\"none\" stroke=\"#FFE08A\" stroke-width=\"3\"/>"
                      "<path d=\"M30,34 L46,26\" stroke=\"#FFF\" stroke-opacity=\"0.7\" stroke-width=\"4\" stroke-linecap=\"round\"/>"));
    out.push_back(pic("top_bee_cells",
                      "<polygon points=\"" + hexagon(60, 60, 54) + "\" fill=\"#FFB020\" fill-opacity=\"0.6\" "
                      "stroke=\"#A8661E\" stroke-width=\"5\" stroke-linejoin=\"round\"/>"
                      "<g fill=\"#FFE08A\" fill-opacity=\"0.7\" stroke=\"#D9911E\" stroke-width=\"2\"><polygon points=\"" +
                      hexagon(46, 52, 13) + "\"/><polygon points=\"" + hexagon(70, 46, 13) + "\"/><polygon points=\"" +
                      hexagon(58, 74, 13) + "\"/><polygon points=\"" + hexagon(82, 68, 13) + "\"/></g>"));
    // Both gradient stops are translucent, 0.75 falling to 0.55, so the colour below still shows.
    // The id in the last argument has to match the url in the rect.
    out.push_back(pic("top_ice",
                      "<rect x=\"8\" y=\"8\" width=\"104\" height=\"104\" rx=\"22\" fill=\"url(#ice)\" stroke=\"#E8FAFF\" "
                      "stroke-width=\"4\"/><path d=\"M22,40 L40,22 M26,56 L56,26\" stroke=\"#FFF\" stroke-opacity=\"0.8\" "
                      "stroke-width=\"5\" stroke-linecap=\"round\"/><path d=\"M76,98 L98,76\" stroke=\"#FFF\" "
                      "stroke-opacity=\"0.6\" stroke-width=\"4\" stroke-linecap=\"round\"/>",
                      "<linearGradient id=\"ice\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\"><stop offset=\"0\" stop-color=\"#D8F6FF\" "
                      "stop-opacity=\"0.75\"/><stop offset=\"1\" stop-color=\"#7FC8F0\" stop-opacity=\"0.55\"/></linearGradient>"));
    // Painted in three layers: the clods, lighter spots at the upper left of the three large ones,
    // then dark specks.
    out.push_back(pic("top_dirt",
                      "<g fill=\"#7A5230\" stroke=\"#4F3320\" stroke-width=\"3\"><circle cx=\"40\" cy=\"46\" r=\"22\"/>"
                      "<circle cx=\"78\" cy=\"50\" r=\"26\"/><circle cx=\"56\" cy=\"82\" r=\"24\"/><circle cx=\"88\" cy=\"86\" r=\"14\"/></g>"
                      "<g fill=\"#9C7046\"><circle cx=\"34\" cy=\"40\" r=\"7\"/><circle cx=\"72\" cy=\"42\" r=\"8\"/>"
                      "<circle cx=\"50\" cy=\"76\" r=\"6\"/></g><g fill=\"#4F3320\"><circle cx=\"62\" cy=\"60\" r=\"3\"/>"
                      "<circle cx=\"84\" cy=\"62\" r=\"2.5\"/><circle cx=\"44\" cy=\"56\" r=\"2.5\"/></g>"));
    out.push_back(pic("top_chain", chainLinks("#B8BCC6")));
    const std::string rope = "stroke=\"#C98A4B\" stroke-width=\"10\" stroke-linecap=\"round\" fill=\"none\"";
    // Dashes of 4 with gaps of 6 down the middle of the rope read as its twist. They use the
    // rope's own path, so a change to one path has to be made in both.
    const std::string twist = "stroke=\"#8A5A2B\" stroke-width=\"3\" stroke-dasharray=\"4 6\" fill=\"none\"";
    out.push_back(pic("top_rope_loose", "<path d=\"M8,34 C40,50 70,62 112,86\" " + rope + "/><path d=\"M8,34 C40,50 70,62 "
                                        "112,86\" " + twist + "/>"));
    // Both strands come before the twist, or the second strand would cover the first one's dashes.
    // The knot comes last and hides the crossing at 60,60.
    out.push_back(pic("top_rope_tied",
                      "<path d=\"M10,30 L110,90\" " + rope + "/><path d=\"M10,90 L110,30\" " + rope +
                      "/><path d=\"M10,30 L110,90 M10,90 L110,30\" " + twist +
                      "/><circle cx=\"60\" cy=\"60\" r=\"13\" fill=\"#A86A34\" stroke=\"#6E4420\" stroke-width=\"3\"/>"));
    out.push_back(pic("top_shift",
                      "<g fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"9\" stroke-linecap=\"round\" stroke-linejoin=\"round\">"
                      "<path d=\"M40,36 L60,60 L40,84\"/><path d=\"M66,36 L86,60 L66,84\"/></g>"));
    std::string net;
    for (int k = 0; k <= 6; ++k) {
        // Seven lines each way, from 6 to 114 in steps of 18, so the grid is centred on 60.
        const double v = 6 + k * 18;
        net += "<path d=\"M" + num(v) + ",6 V114 M6," + num(v) + " H114\"/>";
    }
    // Read the transforms from right to left: the shift moves the centre from 60 to 75, and the
    // scale of 0.8 brings it back to 60, where the rotation turns it. The scale and the shift
    // therefore belong together. The diamond's corners end up about 61 from the centre, right at
    // the edges of the box.
    out.push_back(pic("top_net", "<g stroke=\"#FFFFFF\" stroke-opacity=\"0.85\" stroke-width=\"3\" "
                                 "transform=\"rotate(45 60 60) scale(0.8) translate(15 15)\">" + net + "</g>"));
    out.push_back(pic("top_minus2", badge("#EE4A4A", "-2")));
    out.push_back(pic("top_plus2", badge("#47C24A", "+2")));
    out.push_back(pic("top_plus_minus", badge("#1F2A55", "")));
    // The two rings cover 49 to 57 and 45 to 49, so they touch without overlapping. As both are
    // translucent, an overlap would show as a brighter band.
    out.push_back(pic("top_highlight", ring(53, 8, "#FFFFFF", 0.9) + ring(47, 4, "#FFFFFF", 0.35)));
    out.push_back(pic("top_highlight_own", ring(53, 8, "#FF9A2E") + ring(47, 4, "#FFE08A", 0.6)));
    out.push_back(pic("top_highlight_blue", ring(53, 9, "#3A8EF0") + ring(46, 4, "#9ED2FF", 0.6)));
    // The band is painted after the points and hides their lower edge at y 34.
    out.push_back(pic("top_crown",
                      "<path d=\"M30,34 L34,10 L48,24 L60,4 L72,24 L86,10 L90,34 Z\" fill=\"#FFC928\" stroke=\"#A8661E\" "
                      "stroke-width=\"3\" stroke-linejoin=\"round\"/><rect x=\"29\" y=\"30\" width=\"62\" height=\"10\" rx=\"3\" "
                      "fill=\"#E7A93B\" stroke=\"#A8661E\" stroke-width=\"3\"/><circle cx=\"60\" cy=\"22\" r=\"4\" fill=\"#E8413C\"/>"
                      "<circle cx=\"34\" cy=\"10\" r=\"3\" fill=\"#FFF4DC\"/><circle cx=\"86\" cy=\"10\" r=\"3\" fill=\"#FFF4DC\"/>"
                      "<circle cx=\"60\" cy=\"4\" r=\"3\" fill=\"#FFF4DC\"/>"));
    // Sweep flag 0 leads this strand around the lower half of the bubble. top_vine2 uses flag 1
    // for the upper half and adds a second strand across the lower part.
    out.push_back(pic("top_vine1", vine("M8,64 A52,52 0 0 0 112,64") + leaf(22, 90, 150, 18) + leaf(60, 112, 80, 18) +
                                       leaf(98, 90, 20, 18)));
    out.push_back(pic("top_vine2", vine("M8,56 A52,52 0 0 1 112,56") + vine("M20,90 C40,70 80,70 100,90") +
                                       leaf(22, 30, 210, 18) + leaf(60, 8, 280, 18) + leaf(98, 30, 330, 18) +
                                       leaf(60, 74, 90, 14)));
    // This badge ends at x 49 with its stroke, and the number badge on the right starts at 67, so
    // one bubble can carry both.
    out.push_back(pic("top_booster",
                      "<circle cx=\"26\" cy=\"26\" r=\"21\" fill=\"#FFC928\" stroke=\"#FFFFFF\" stroke-width=\"4\"/>"
                      "<path d=\"M30,9 L16,29 L25,29 L21,44 L36,22 L27,22 Z\" fill=\"#FF8A1F\" stroke=\"#C0661A\" "
                      "stroke-width=\"2\" stroke-linejoin=\"round\"/>"));
    // The light ring is centred on the dark one and leaves 2 dark units on each side. The rivets
    // sit on the same radius of 55, and their fills reach the edge of the box exactly, so a larger
    // ring would cut them.
    out.push_back(pic("top_iron", ring(55, 7, "#5A6170") + ring(55, 3, "#A9B0BC") +
                                      "<g fill=\"#D6DBE3\" stroke=\"#5A6170\" stroke-width=\"2\"><circle cx=\"60\" cy=\"5\" r=\"5\"/>"
                                      "<circle cx=\"60\" cy=\"115\" r=\"5\"/><circle cx=\"5\" cy=\"60\" r=\"5\"/>"
                                      "<circle cx=\"115\" cy=\"60\" r=\"5\"/></g>"));
    // The pane is nearly clear because lanternCore in BubbleFamily.cpp supplies what glows inside.
    // That core spans 34 to 86 by 26 to 94 and fits the frame's 30 to 90 by 16 to 104; resize the
    // two together.
    out.push_back(pic("top_lantern",
                      "<rect x=\"30\" y=\"16\" width=\"60\" height=\"88\" rx=\"22\" fill=\"#FFE08A\" fill-opacity=\"0.25\" "
                      "stroke=\"#A8661E\" stroke-width=\"5\"/><path d=\"M60,18 V102 M32,60 H88\" stroke=\"#A8661E\" "
                      "stroke-opacity=\"0.5\" stroke-width=\"3\"/><rect x=\"40\" y=\"6\" width=\"40\" height=\"14\" rx=\"5\" "
                      "fill=\"#E7A93B\" stroke=\"#A8661E\" stroke-width=\"3\"/><rect x=\"40\" y=\"100\" width=\"40\" height=\"14\" "
                      "rx=\"5\" fill=\"#E7A93B\" stroke=\"#A8661E\" stroke-width=\"3\"/>"));
}

// Appends the pictures that are not top_ overlays. Parts such as the blades, gears, walls and dots
// are centred on 60,60, so turning one about the middle of its box does not shift it.
void marks(Pictures& out) {
    // Names and colours pair by index, so a new ticket needs an entry in both arrays and a higher
    // count in the loop.
    const char* const kTickets[5] = {"magic_pair", "mini_game", "merge", "wish_wheel", "treasure"};
    const char* const kTicketColours[5] = {"#F26FB8", "#3A8EF0", "#47C24A", "#FF9A2E", "#9B4FE0"};
    for (int k = 0; k < 5; ++k) {
        const std::string fill = kTicketColours[k], dark = bubble::shade(fill, 0.35);
        // The side arcs use sweep flag 0, which bends them into the ticket as notches; flag 1
        // would turn them into bulges.
        out.push_back(pic(std::string("ticket_") + kTickets[k],
                          "<path d=\"M22,38 H98 V50 A10,10 0 0 0 98,70 V82 H22 V70 A10,10 0 0 0 22,50 Z\" fill=\"" + fill +
                              "\" stroke=\"" + dark + "\" stroke-width=\"4\" stroke-linejoin=\"round\"/>"
                              "<path d=\"M44,42 V78\" stroke=\"#FFFFFF\" stroke-opacity=\"0.7\" stroke-width=\"3\" "
                              "stroke-dasharray=\"5 4\"/>" + bubble::sparkle(72, 60, 14) +
                              "<path d=\"M26,44 H94\" stroke=\"#FFF\" stroke-opacity=\"0.45\" stroke-width=\"4\"/>"));
    }
    const std::string crack = "fill=\"none\" stroke=\"#3A2A1E\" stroke-opacity=\"0.85\" stroke-width=\"4\" "
                              "stroke-linecap=\"round\" stroke-linejoin=\"round\"";
    out.push_back(pic("crack_lines", "<path d=\"M28,26 L44,44 L60,56 L54,74 L58,96 M60,56 L80,60 L96,74 M44,44 L36,60\" " +
                                         crack + "/>"));
    // Holds only the further branches, not those of crack_lines, so the full damage needs both
    // pictures laid over each other.
    out.push_back(pic("crack_more", "<path d=\"M92,24 L78,40 L68,50 M78,40 L90,48 M30,82 L46,70 L54,66 M64,100 L66,84 "
                                    "L62,72\" " + crack + "/>"));
    out.push_back(pic("wind", "<g fill=\"none\" stroke=\"#E6F7FF\" stroke-opacity=\"0.8\" stroke-width=\"6\" "
                              "stroke-linecap=\"round\"><path d=\"M14,42 H80 C92,42 96,30 86,26\"/>"
                              "<path d=\"M22,62 H104\"/><path d=\"M14,82 H74 C86,82 90,94 80,98\"/></g>"));
    std::string blades;
    // One blade drawn from the centre and turned by 0, 120 and 240 degrees. The hub is added last
    // to cover the point where the blades meet.
    for (int k = 0; k < 3; ++k)
        blades += "<path d=\"M60,60 C58,36 70,18 88,22 C92,40 80,54 60,60 Z\" fill=\"#F2FAFF\" stroke=\"#5E8FB0\" "
                  "stroke-width=\"3\" stroke-linejoin=\"round\" transform=\"rotate(" + std::to_string(k * 120) + " 60 60)\"/>";
    out.push_back(pic("fan_blades", blades + "<circle cx=\"60\" cy=\"60\" r=\"9\" fill=\"#5E8FB0\"/>"));
    out.push_back(pic("wall_bar", "<rect x=\"0\" y=\"46\" width=\"120\" height=\"28\" rx=\"10\" fill=\"#6B7A99\" stroke=\"#3E4A66\" "
                                  "stroke-width=\"4\"/><path d=\"M8,54 H112\" stroke=\"#B8C4DC\" stroke-width=\"4\" "
                                  "stroke-linecap=\"round\"/>"));
    // The corner radius is half the height, so the ends are fully round. The studs stand 28 apart,
    // from 18 to 102, symmetrical about the middle.
    out.push_back(pic("wall_bumper", "<rect x=\"0\" y=\"46\" width=\"120\" height=\"28\" rx=\"14\" fill=\"#FF9A2E\" stroke=\"#C0661A\" "
                                     "stroke-width=\"4\"/><g fill=\"#FFE08A\" stroke=\"#C0661A\" stroke-width=\"2\">"
                                     "<circle cx=\"18\" cy=\"60\" r=\"6\"/><circle cx=\"46\" cy=\"60\" r=\"6\"/>"
                                     "<circle cx=\"74\" cy=\"60\" r=\"6\"/><circle cx=\"102\" cy=\"60\" r=\"6\"/></g>"));
    // The bars cover 38 to 56 and 64 to 82, which leaves a gap of 8 centred on y 60.
    out.push_back(pic("wall_double", "<g fill=\"#4FA36A\" stroke=\"#2E6B42\" stroke-width=\"4\"><rect x=\"0\" y=\"38\" width=\"120\" "
                                     "height=\"18\" rx=\"7\"/><rect x=\"0\" y=\"64\" width=\"120\" height=\"18\" rx=\"7\"/></g>"
                                     "<path d=\"M8,44 H112 M8,70 H112\" stroke=\"#A6E0B6\" stroke-width=\"3\" "
                                     "stroke-linecap=\"round\"/>"));
    out.push_back(pic("gear_tooth", "<rect x=\"50\" y=\"44\" width=\"20\" height=\"32\" rx=\"5\" fill=\"#D9B46A\" stroke=\"#8A6A30\" "
                                    "stroke-width=\"3\"/>"));
    out.push_back(pic("gear_connector", "<rect x=\"38\" y=\"53\" width=\"44\" height=\"14\" rx=\"7\" fill=\"#A88550\" "
                                        "stroke=\"#6E5228\" stroke-width=\"3\"/>"));
    out.push_back(pic("gear_centre_cw", gearWheel(34, 10, "#D9B46A", "#8A6A30") + turnArrow(true)));
    out.push_back(pic("gear_centre_ccw", gearWheel(34, 10, "#D9B46A", "#8A6A30") + turnArrow(false)));
    // The inner arrow is scaled about 60,60 by moving the centre to the origin and back; a bare
    // scale would pull it towards the top left corner. Its radius drops from 26 to 14.3, between
    // the hub at 11.9 and the outer arrow.
    out.push_back(pic("gear_centre_double", gearWheel(34, 10, "#C9A46A", "#7A5A28") + turnArrow(true) +
                                                "<g transform=\"translate(60 60) scale(0.55) translate(-60 -60)\">" +
                                                turnArrow(false) + "</g>"));
    // The colour is constant out to 0.6 of the radius, about 34 units, which is the radius of the
    // gear discs above. From there it fades to nothing at 57, so the floor has no visible edge.
    out.push_back(pic("gear_floor", "<circle cx=\"60\" cy=\"60\" r=\"57\" fill=\"url(#floor)\"/>",
                      "<radialGradient id=\"floor\"><stop offset=\"0.6\" stop-color=\"#3A2E22\" stop-opacity=\"0.6\"/>"
                      "<stop offset=\"1\" stop-color=\"#3A2E22\" stop-opacity=\"0\"/></radialGradient>"));
    // The gradient takes its shape from the ellipse's bounding box, so it flattens with it and
    // reaches zero right at the outline.
    out.push_back(pic("shadow", "<ellipse cx=\"60\" cy=\"90\" rx=\"56\" ry=\"18\" fill=\"url(#shadow)\"/>",
                      "<radialGradient id=\"shadow\"><stop offset=\"0\" stop-color=\"#000\" stop-opacity=\"0.45\"/>"
                      "<stop offset=\"1\" stop-color=\"#000\" stop-opacity=\"0\"/></radialGradient>"));
    out.push_back(pic("board_cell", "<circle cx=\"60\" cy=\"60\" r=\"56\" fill=\"#FFFFFF\" fill-opacity=\"0.08\" stroke=\"#FFFFFF\" "
                                    "stroke-opacity=\"0.25\" stroke-width=\"3\"/>"));
    // Both rings share radius 53, so the light one runs down the middle of the gold and leaves 2.5
    // on each side, unlike the highlights, whose rings lie side by side.
    out.push_back(pic("marker", ring(53, 8, "#FFC928") + ring(53, 3, "#FFF4DC", 0.8)));
    out.push_back(pic("dot", "<circle cx=\"60\" cy=\"60\" r=\"16\" fill=\"#FFFFFF\" stroke=\"#1F2A55\" stroke-opacity=\"0.3\" "
                             "stroke-width=\"3\"/>"));
    // Built without pic() because bubble::body has to draw into the Doc first; the arrows are
    // appended afterwards so they lie on top. The folder and extension are therefore spelled out
    // here.
    Doc single;
    bubble::body(single, "#FF8A1F");
    single.body += "<path d=\"M36,60 H84 M72,48 L84,60 L72,72 M48,48 L36,60 L48,72\" fill=\"none\" stroke=\"#FFFFFF\" "
                   "stroke-width=\"7\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
    out.push_back(bubble::picture("bubbles/part_single.png", single));
    out.push_back(pic("part_wide", "<rect x=\"3\" y=\"18\" width=\"114\" height=\"84\" rx=\"40\" fill=\"url(#wide)\" stroke=\"#C0661A\" "
                                   "stroke-width=\"4\"/><ellipse cx=\"36\" cy=\"36\" rx=\"20\" ry=\"8\" fill=\"#FFF\" opacity=\"0.6\"/>"
                                   "<path d=\"M30,60 H90 M78,48 L90,60 L78,72 M42,48 L30,60 L42,72\" fill=\"none\" "
                                   "stroke=\"#FFFFFF\" stroke-width=\"7\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>",
                      "<linearGradient id=\"wide\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"#FFB366\"/>"
                      "<stop offset=\"1\" stop-color=\"#E0701A\"/></linearGradient>"));
    out.push_back(pic("arrow_up", arrow(44, 12, "#FFFFFF", "#1F2A55")));
    out.push_back(pic("arrow_small", arrow(30, 8, "#FFC928", "#A8661E")));
    // The turn includes the rim's offset, so the shadow that lies 3 below the upright arrow falls
    // 3 to the left here, behind the arrow.
    out.push_back(pic("arrow_right", "<g transform=\"rotate(90 60 60)\">" + arrow(40, 12, "#FFE08A", "#A8661E") + "</g>"));
    std::string core;
    // Each arm is thinner and fainter than the one before: widths 7, 5.5 and 4, opacities 0.9, 0.7
    // and 0.5. The dark centre painted after them covers their common start.
    for (int k = 0; k < 3; ++k)
        core += "<path d=\"M60,60 C60,36 84,28 98,44\" fill=\"none\" stroke=\"#C39BFF\" stroke-width=\"" + num(7 - k * 1.5) +
                "\" stroke-opacity=\"" + num(0.9 - k * 0.2) + "\" stroke-linecap=\"round\" transform=\"rotate(" +
                std::to_string(k * 120) + " 60 60)\"/>";
    out.push_back(pic("black_hole_core", core + "<circle cx=\"60\" cy=\"60\" r=\"10\" fill=\"#0A0614\" stroke=\"#9B4FE0\" "
                                                "stroke-width=\"3\"/>"));
    out.push_back(pic("toggle_off", "<circle cx=\"60\" cy=\"60\" r=\"24\" fill=\"#4A5060\" stroke=\"#FFFFFF\" stroke-opacity=\"0.6\" "
                                    "stroke-width=\"4\"/><path d=\"M60,46 V60\" stroke=\"#C9CDD3\" stroke-width=\"5\" "
                                    "stroke-linecap=\"round\"/>"));
    // The dot and tick keep the geometry of toggle_off, so switching between the pictures moves
    // nothing. The glow goes first, and its fade starts at 17.6, still hidden under the dot of
    // radius 24.
    out.push_back(pic("toggle_on", "<circle cx=\"60\" cy=\"60\" r=\"44\" fill=\"url(#on)\"/><circle cx=\"60\" cy=\"60\" r=\"24\" "
                                   "fill=\"#FFC928\" stroke=\"#FFFFFF\" stroke-width=\"4\"/><path d=\"M60,46 V60\" "
                                   "stroke=\"#FFFFFF\" stroke-width=\"5\" stroke-linecap=\"round\"/>",
                      "<radialGradient id=\"on\"><stop offset=\"0.4\" stop-color=\"#FFE08A\" stop-opacity=\"0.9\"/>"
                      "<stop offset=\"1\" stop-color=\"#FFE08A\" stop-opacity=\"0\"/></radialGradient>"));
    // The shackle's legs end at y 40 and the body starts at 38, so painting the body second hides
    // their ends.
    out.push_back(pic("lock", "<path d=\"M44,40 V32 A16,16 0 0 1 76,32 V40\" fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"8\"/>"
                              "<rect x=\"34\" y=\"38\" width=\"52\" height=\"34\" rx=\"8\" fill=\"#FFFFFF\" stroke=\"#6B7079\" "
                              "stroke-width=\"3\"/><circle cx=\"60\" cy=\"52\" r=\"5\" fill=\"#6B7079\"/>"
                              "<path d=\"M60,54 V62\" stroke=\"#6B7079\" stroke-width=\"4\" stroke-linecap=\"round\"/>"));
    std::string leaves;
    for (int k = 0; k < 6; ++k) {
        // The rotation wants degrees and cos and sin want radians, hence two values. Each stem
        // sits 26 from the centre and the leaf is 26 long, so the tips reach 52; the first runs
        // from 86,60 to 112,60.
        const double a = k * 60.0;
        const double t = a * kPi / 180;
        leaves += leaf(60 + 26 * std::cos(t), 60 + 26 * std::sin(t), a, 26);
    }
    out.push_back(pic("leaves", leaves));
    // The vine pieces start at 60,0, the middle of the top edge. vine_straight also ends at
    // 60,120, so another piece placed below it continues the stem.
    out.push_back(pic("vine_end", vine("M60,0 V56") + leaf(60, 58, 60, 26) + leaf(60, 58, 120, 22, "#7BD35A")));
    out.push_back(pic("vine_straight", vine("M60,0 C48,40 72,80 60,120") + leaf(56, 44, 200, 18) + leaf(64, 84, -20, 18)));
    out.push_back(pic("vine_bent", vine("M60,0 C60,50 70,70 112,90") + leaf(62, 50, 180, 18)));
    const char* const kChains[6] = {"movi_politely", "movi_finalization", "movi_fossil",
                                    "movi_february", "movi_refresh", "movi_multi_thread"};
    // Pairs by index with kChains. These use the same links as top_chain, only in another metal.
    const char* const kMetals[6] = {"#C0C4CC", "#6B6F7A", "#B87A3C", "#7A96C0", "#E7B93B", "#A8503A"};
    for (int g = 0; g < 6; ++g) {
        // pic() would put the file under bubbles/, so the picture is built directly with its own
        // folder.
        Doc doc;
        doc.body = chainLinks(kMetals[g]);
        out.push_back(bubble::picture(std::string("zoo/enclosing/export/") + kChains[g] + ".png", doc));
    }
}

}  // namespace

// Entry point of the family. The icon sets are not needed, so the parameter has no name; the list
// holds the overlays first and then the marks.
Pictures boardMarkFamily(const IconSets&) {
    Pictures out;
    overlays(out);
    marks(out);
    return out;
}

}  // namespace art
