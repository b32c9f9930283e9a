// The bubble layouts: one file per layout-name entry (or literal effect path) the bubble
// classes load, with the children they look up under the names of the layout-name table and
// the few keyframes whose frames the classes stand on (crack stages, toggle, vine, counters).
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tools/bubble_art/Art.h"

namespace bubble_art {

namespace {

// Describes each layout as a tree of nodes with optional keyframe tracks, turns it into JSON text
// and writes it to a file of its own. Control starts with readLayoutNames, which makes the
// numbered name table; writeLayouts passes that table to layouts(), which builds the full list in
// memory, and then sends each entry through toJson, fileFor and writeFile. File names and many
// child names come from the table by entry number, while names such as "look" or "burst" are fixed
// words. Tracks refer to nodes by name, so a node and its track must use the same string.
struct LNode {
    std::string type = "node";
    std::string name;
    std::string image;
    // Used, like fontSize, only by nodes of type "text"; other types never write it.
    std::string text;
    float fontSize = 0;
    // Offset from the parent, with y growing upward, opposite to the pictures. The counter's words
    // at (34, 34) land on a badge drawn at (94, 26): 34 right of and 34 above the centre at (60,
    // 60).
    float x = 0, y = 0;
    // The defaults of the fields from here to z are also what writeNode leaves out. Changing one
    // here changes the meaning of every file in which that field is missing.
    float scale = 1;
    float rotation = 0;
    bool visible = true;
    int z = 0;
    std::vector<LNode> children;
};

// Keyframes for one property of one node, found by the node's name.
struct Track {
    std::string node;
    std::string property;
    // Frame number and value, the value already being JSON text. It is written without quotes,
    // which lets the same type carry 1.4, true or [12, 0].
    std::vector<std::pair<int, std::string>> keys;
    // Written on the first key only; empty means that no ease is written.
    std::string ease;
};

// Filled by position throughout layouts(), as file, root, tracks, duration. Reordering the fields
// would break or silently change those lists.
struct Layout {
    std::string file;  // a layout name or a literal ".csb" path
    LNode root;
    std::vector<Track> tracks;
    // Length in frames. Zero together with no tracks means the file gets no timeline at all.
    int duration = 0;
};

// Wraps text as a JSON string and puts a backslash before quote marks and backslashes, so a"b
// becomes "a\"b". Other characters pass through as they are.
std::string quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// %g keeps six significant digits and drops trailing zeros: 1.0 becomes 1 and 39.83717 becomes
// 39.8372. Very small leftovers from sine and cosine come out in exponent form, which JSON also
// accepts.
std::string number(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
}

// Writes a node and, by calling itself, its children. Fields that hold their default are left out,
// so a reader has to assume the same defaults as LNode. type is always written first, which is why
// every later field can begin with a comma.
void writeNode(std::ostringstream& out, const LNode& n, int depth) {
    const std::string pad(size_t(depth) * 2, ' ');
    out << pad << "{\"type\": " << quote(n.type);
    if (!n.name.empty()) out << ", \"name\": " << quote(n.name);
    if (!n.image.empty()) out << ", \"image\": " << quote(n.image);
    if (n.type == "text") out << ", \"text\": " << quote(n.text) << ", \"fontSize\": " << number(n.fontSize);
    // Both numbers are written as soon as one is not zero, since position is a pair.
    if (n.x != 0 || n.y != 0) out << ", \"position\": [" << number(n.x) << ", " << number(n.y) << "]";
    if (n.scale != 1) out << ", \"scale\": " << number(n.scale);
    if (n.rotation != 0) out << ", \"rotation\": " << number(n.rotation);
    if (!n.visible) out << ", \"visible\": false";
    if (n.z != 0) out << ", \"z\": " << n.z;
    if (!n.children.empty()) {
        out << ",\n" << pad << " \"children\": [\n";
        for (size_t i = 0; i < n.children.size(); ++i) {
            // The depth grows by two per level, as the children bracket takes up a level of its
            // own.
            writeNode(out, n.children[i], depth + 2);
            // A comma follows every child but the last, because JSON allows no trailing comma.
            out << (i + 1 < n.children.size() ? ",\n" : "\n");
        }
        out << pad << " ]";
    }
    out << "}";
}

// Produces the full text of one file: version, root node and, if needed, the timeline.
std::string toJson(const Layout& layout) {
    std::ostringstream out;
    out << "{\n  \"version\": 1,\n  \"root\":\n";
    writeNode(out, layout.root, 2);
    // A duration alone is enough for a timeline. A layout with 151 frames and no tracks still
    // writes its length with an empty track list.
    if (layout.duration > 0 || !layout.tracks.empty()) {
        out << ",\n  \"timeline\": {\"duration\": " << layout.duration << ", \"tracks\": [";
        for (size_t i = 0; i < layout.tracks.size(); ++i) {
            const Track& t = layout.tracks[i];
            out << (i ? ",\n" : "\n") << "    {\"node\": " << quote(t.node) << ", \"property\": " << quote(t.property)
                << ", \"keys\": [";
            for (size_t k = 0; k < t.keys.size(); ++k) {
                // The value goes out unquoted, so whoever fills keys must supply valid JSON text.
                out << (k ? ", " : "") << "{\"frame\": " << t.keys[k].first << ", \"value\": " << t.keys[k].second;
                // The ease is attached to key 0 only, so in a track with three keys the later ones
                // carry none.
                if (k == 0 && !t.ease.empty()) out << ", \"ease\": " << quote(t.ease);
                out << "}";
            }
            out << "]}";
        }
        out << "\n  ]}";
    }
    out << "\n}\n";
    return out.str();
}

// Maps a layout name to its file name. "zoo/back_guid.csb" gives "zoo/back_guid.layout.json", and
// a name without that ending just gets .layout.json added. The length is tested first, so the
// subtraction after it cannot wrap around for short names.
std::string fileFor(const std::string& name) {
    const std::string csb = ".csb";
    if (name.size() > csb.size() && name.compare(name.size() - csb.size(), csb.size(), csb) == 0)
        return name.substr(0, name.size() - csb.size()) + ".layout.json";
    return name + ".layout.json";
}

// An empty image is allowed and is left out of the JSON, giving a sprite that can be found by name
// but has no picture yet.
LNode sprite(const std::string& name, const std::string& image, float x = 0, float y = 0, float scale = 1) {
    LNode n;
    n.type = "sprite";
    n.name = name;
    n.image = image;
    n.x = x;
    n.y = y;
    n.scale = scale;
    return n;
}

// A node without a picture that holds others; its type stays the default "node". The layouts use
// one with an empty name as their root.
LNode group(const std::string& name, std::vector<LNode> children = {}) {
    LNode n;
    n.name = name;
    n.children = std::move(children);
    return n;
}

LNode text(const std::string& name, const std::string& s, float size, float x = 0, float y = 0) {
    LNode n;
    n.type = "text";
    n.name = name;
    n.text = s;
    n.fontSize = size;
    n.x = x;
    n.y = y;
    return n;
}

// Works on its own copy and returns it, so it can wrap another helper call in a child list.
LNode hidden(LNode n) {
    n.visible = false;
    return n;
}

// The name must be one of the badges, or rainbow, drawn by the picture code. Nothing here checks
// that the file exists.
std::string kind(const std::string& name) { return "bubbles/kind_" + name + ".png"; }
std::string pic(const std::string& name) { return "bubbles/" + name + ".png"; }

// Turns each bool into the bare JSON word true or false.
Track visibleTrack(const std::string& node, std::vector<std::pair<int, bool>> keys) {
    Track t{node, "visible", {}, ""};
    for (auto [frame, on] : keys) t.keys.push_back({frame, on ? "true" : "false"});
    return t;
}

// Takes single numbers only. A property made of two numbers, such as position, needs its keys set
// by hand.
Track valueTrack(const std::string& node, const std::string& property, std::vector<std::pair<int, float>> keys,
                 const std::string& ease = "") {
    Track t{node, property, {}, ease};
    for (auto [frame, v] : keys) t.keys.push_back({frame, number(v)});
    return t;
}

// A burst that grows and fades over `frames`.
Layout burst(const std::string& file, const std::string& image, int frames) {
    // The node name "burst" here must match the one in both tracks below.
    Layout l{file, group("", {sprite("burst", image)}), {}, frames};
    l.tracks.push_back(valueTrack("burst", "scale", {{0, 0.6f}, {frames, 1.4f}}, "sineOut"));
    // Full opacity for the first third, then a fade to nothing at the last frame. With 30 frames
    // the keys are 0, 10 and 30; with 35 the whole-number division gives 11.
    l.tracks.push_back(valueTrack("burst", "opacity", {{0, 255}, {frames / 3, 255}, {frames, 0}}));
    return l;
}

// A glowing ring that pulses over `frames`.
Layout pulse(const std::string& file, const std::string& image, int frames) {
    Layout l{file, group("", {sprite("ring", image)}), {}, frames};
    // Ends at the scale it started with, so a repeat shows no jump. For 115 frames the peak is at
    // frame 57.
    l.tracks.push_back(valueTrack("ring", "scale", {{0, 1.0f}, {frames / 2, 1.08f}, {frames, 1.0f}}, "sineInOut"));
    return l;
}

// Builds every layout from the name table. The helpers below capture by reference, which is fine
// because they are used only while this function runs.
std::vector<Layout> layouts(const std::vector<std::string>& names) {
    // Looks up a name by entry number and gives an empty string when the number is outside the
    // table. An empty file name makes writeLayouts skip the layout.
    auto n = [&names](int entry) { return entry >= 0 && size_t(entry) < names.size() ? names[size_t(entry)] : std::string(); };
    std::vector<Layout> list;
    auto add = [&list](Layout l) { list.push_back(std::move(l)); };
    // The simplest layout: one sprite called "look" and no timeline.
    auto plain = [&](int entry, const std::string& image) { add({n(entry), group("", {sprite("look", image)}), {}, 0}); };

    // ---- base overlays -----------------------------------------------------------------------------
    add({n(2898), group("", {sprite("shell", pic("top_shell"))}), {}, 0});
    add(burst(n(2899), pic("fragments"), 35));
    add({n(2901), group("", {sprite("cell", pic("top_bee_cell"))}), {}, 0});
    add({n(2902), group("", {sprite("cells", pic("top_bee_cells"))}), {}, 0});
    add({n(2903), group("", {sprite("ice", pic("top_ice"))}), {}, 0});
    add(burst(n(2904), pic("fragments"), 60));
    add({n(2906), group("", {sprite("dirt", pic("top_dirt"))}), {}, 0});
    add(burst("zoo/univ_import.csb", pic("puff"), 60));
    add({n(2907), group("", {sprite("chain", pic("top_chain"))}), {}, 0});
    add(burst(n(2908), pic("fragments"), 60));
    // Both rope states are in the same layout and both start visible; their table names let them
    // be told apart.
    add({n(2910), group("", {sprite(n(2911), pic("top_rope_loose")), sprite(n(2912), pic("top_rope_tied"))}), {}, 0});
    add(burst("zoo/univ_teapot.csb", pic("puff"), 60));
    {
        Layout shift{n(2915), group("", {sprite("chevrons", pic("top_shift"))}), {}, 120};
        shift.tracks.push_back(valueTrack("chevrons", "position", {}));
        // Each value is a pair, which valueTrack cannot format, so the track is made with no keys
        // and filled here. It returns to -12 at frame 120, where it started.
        shift.tracks.back().keys = {{0, "[-12, 0]"}, {60, "[12, 0]"}, {120, "[-12, 0]"}};
        add(shift);
    }
    add({n(2917), group("", {sprite("arrow", pic("arrow_small"), 0, 0, 1.0f)}), {}, 0});
    add({n(2920), group("", {sprite("net", pic("top_net"))}), {}, 0});
    add({n(2922), group("", {sprite("badge", pic("top_minus2"))}), {}, 0});
    add({n(2923), group("", {sprite("badge", pic("top_plus2"))}), {}, 0});
    {
        Layout counter{n(2924),
                       group("", {sprite("badge", pic("top_plus_minus")), text(n(2926), "+1", 26, 34, 34),
                                  text(n(2927), "-1", 26, 34, 34)}),
                       {},
                       20};
        // The two tracks are opposites: frame 0 shows "+1" and frame 20 shows "-1". They have to
        // be changed together, or both words would overlap on the badge.
        counter.tracks.push_back(visibleTrack(n(2926), {{0, true}, {20, false}}));
        counter.tracks.push_back(visibleTrack(n(2927), {{0, false}, {20, true}}));
        add(counter);
    }
    add({n(2928),
         group("", {sprite(n(2834), pic("vine_end")), sprite(n(2930), pic("vine_straight")),
                    sprite(n(2931), pic("vine_bent"))}),
         {},
         0});
    add(pulse(n(2890), pic("top_highlight_blue"), 115));
    add(pulse(n(2893), pic("top_highlight_own"), 90));
    add(pulse(n(2896), pic("top_highlight"), 90));
    const char* const kPops[8] = {"zoo/back_mechanical.csb", "zoo/back_guid.csb",  "zoo/back_gatekeeper.csb",
                                  "zoo/back_draw.csb",       "zoo/back_infrastructure.csb", "zoo/back_league.csb",
                                  "zoo/back_canada.csb",     "zoo/back_regular.csb"};
    // The position in kPops is the color number minus one, matching the numbered burst pictures.
    for (int c = 1; c <= 8; ++c) add(burst(kPops[c - 1], pic("burst_" + std::to_string(c)), 30));
    add(burst(n(2932), pic("fragments"), 30));
    add(burst(n(1590), pic("burst_7"), 30));
    add(burst(n(2933), pic("burst_6"), 30));
    add(burst(n(2935), pic("burst_4"), 30));

    // ---- the color bubble -----------------------------------------------------------------------
    auto colorParts = [&](std::vector<LNode> extra = {}) {
        std::vector<LNode> children = {sprite(n(1253), ""), group(n(179)), group(n(182))};
        for (LNode& e : extra) children.push_back(std::move(e));
        return group("", std::move(children));
    };
    add({n(2941), colorParts(), {}, 0});
    add({n(2945), group("", {sprite(n(182), "")}), {}, 0});
    add({n(2946), group("", {sprite(n(182), "")}), {}, 0});
    {
        Layout lantern{n(2948), group("", {sprite("frame", pic("top_lantern")), group(n(177), {sprite(n(1613), "")})}), {}, 120};
        lantern.tracks.push_back(valueTrack("frame", "opacity", {{0, 200}, {60, 255}, {120, 200}}));
        add(lantern);
    }
    add({n(2954), group("", {sprite("crown", pic("top_crown"))}), {}, 0});
    {
        // Both stages are hidden in the node itself and again by the key at frame 0, so they are
        // out of sight with or without the timeline. Stage one appears at frame 10 and stays when
        // stage two joins it at 30.
        Layout vine{n(2955), group("", {hidden(sprite("vine1", pic("top_vine1"))), hidden(sprite("vine2", pic("top_vine2")))}),
                    {}, 40};
        vine.tracks.push_back(visibleTrack("vine1", {{0, false}, {10, true}}));
        vine.tracks.push_back(visibleTrack("vine2", {{0, false}, {30, true}}));
        add(vine);
    }
    add({n(2957), group("", {sprite("bolt", pic("top_booster"))}), {}, 0});
    add({n(2958), group("", {sprite("ring", pic("top_iron")), sprite(n(220), "")}), {}, 0});
    const char* const kTickets[5] = {"magic_pair", "mini_game", "merge", "wish_wheel", "treasure"};
    // Uses entries 2960 to 2964 in the order of kTickets. The next loop continues at 2965 and ends
    // at 2972, so the two ranges touch but do not overlap.
    for (int k = 0; k < 5; ++k)
        add({n(2960 + k), group("", {sprite("ticket", pic(std::string("ticket_") + kTickets[k]), 0, 0, 0.45f)}), {}, 0});
    for (int c = 1; c <= 8; ++c) add(burst(n(2964 + c), pic("burst_" + std::to_string(c)), 40));

    // ---- plain-look kinds -----------------------------------------------------------------------
    add({n(2940), group(""), {}, 0});
    plain(2985, kind("stone"));
    plain(3015, kind("blast"));
    plain(2981, kind("fire"));
    plain(2983, kind("magic"));
    plain(3021, kind("rainbow"));
    plain(3019, kind("water"));
    plain(3022, kind("bird"));
    plain(2992, kind("prop10"));
    plain(3014, kind("prop13"));
    plain(3023, kind("bottle"));
    plain(3025, kind("plain15"));
    plain(3026, kind("loop17"));
    plain(3045, kind("plain18"));
    plain(2986, kind("piece23"));
    plain(2989, kind("plain26"));
    plain(2990, kind("loop27"));
    plain(3030, kind("plain28"));
    plain(3038, kind("plain29"));
    plain(3092, kind("glass40"));
    plain(3123, kind("shots50"));
    add({n(3125), group("", {sprite("look", kind("holder51")), sprite(n(1253), "")}), {}, 0});
    plain(3134, kind("fireworks"));

    // ---- color kinds ---------------------------------------------------------------------------
    {
        Layout k11{n(2994), colorParts({}), {}, 151};
        // Placed at the front of the list, ahead of the color sprite, rather than passed as an
        // extra, which would put it last.
        k11.root.children.insert(k11.root.children.begin(), sprite("blank", kind("colorless")));
        add(k11);
    }
    add({n(3000), colorParts({sprite(n(3005), kind("blank22"))}), {}, 28});
    add({n(3006), colorParts({sprite(n(3011), kind("shifter"), 0, 0, 0.4f)}), {}, 40});
    add({n(3048), colorParts(), {}, 0});
    add({n(3071), group("", {sprite(n(1253), "")}), {}, 0});
    {
        std::vector<LNode> children = {sprite(n(1253), "")};
        for (int i = 1; i <= 6; ++i) {
            // The names are the table word followed by 1 to 6. All six dots start at the same
            // point, 44 below the centre.
            LNode dot = sprite(n(1706) + std::to_string(i), pic("dot"), 0, -44, 0.5f);
            children.push_back(dot);
        }
        add({n(3088), group("", std::move(children)), {}, 100});
    }
    add({n(3094), group("", {group(n(177), {sprite(n(1253), "")})}), {}, 196});
    add(burst("zoo/back_assignment.csb", pic("burst"), 20));
    // Adds a child to the layout created on the line above. It relies on list.back(), so no other
    // add may come between the two lines.
    list.back().root.children.push_back(sprite(n(220), pic("burst"), 0, 0, 0.7f));
    add(burst("zoo/back_feel.csb", pic("burst"), 40));
    add(burst("zoo/univ_relay.csb", pic("burst_3"), 60));
    add(burst("zoo/univ_tokyo.csb", pic("burst"), 48));

    // ---- turning, counting and cracking kinds ----------------------------------------------------
    add({n(3012), group("", {sprite("look", kind("direction")), sprite(n(346), pic("arrow_up"))}), {}, 0});
    add({n(3046), group("", {sprite(n(1253), "")}), {}, 0});
    add({n(3053), group("", {sprite("look", kind("counter")), sprite(n(3054), "")}), {}, 0});
    add(burst("zoo/univ_chopstick.csb", pic("burst_3"), 29));
    add(burst("zoo/univ_inline.csb", pic("burst_1"), 29));
    {
        Layout digest{"zoo/univ_digest.csb",
                      group("", {group(n(3055), {sprite(n(3054), "")}),
                                 group(n(3057), {sprite(n(3054), ""), sprite(n(3061), pic("burst"), 0, 0, 0.6f)})}),
                      {},
                      29};
        // The first group fades out while the second fades in over the same 14 frames; the
        // remaining 15 frames hold the new state.
        digest.tracks.push_back(valueTrack(n(3055), "opacity", {{0, 255}, {14, 0}}));
        digest.tracks.push_back(valueTrack(n(3057), "opacity", {{0, 0}, {14, 255}}));
        add(digest);
    }
    add({n(3063), group("", {sprite("wall", pic("wall_bar"))}), {}, 0});
    add({n(3062), group("", {sprite("wall", pic("wall_bumper"))}), {}, 0});
    add({n(3064), group("", {sprite("wall", pic("wall_double"))}), {}, 0});
    plain(3042, kind("cloud"));
    plain(3040, kind("cannon"));
    {
        Layout toggle{n(2987),
                      group("", {sprite("look", kind("toggle")), sprite("off", pic("toggle_off")),
                                 hidden(sprite("on", pic("toggle_on")))}),
                      {},
                      155};
        // "on" is visible from frame 30 up to 110 and "off" for the rest of the time. The two
        // tracks mirror each other, and their frames have to stay equal.
        toggle.tracks.push_back(visibleTrack("on", {{0, false}, {30, true}, {110, false}}));
        toggle.tracks.push_back(visibleTrack("off", {{0, true}, {30, false}, {110, true}}));
        add(toggle);
    }
    {
        Layout lock{n(3032),
                    group("", {sprite("look", kind("lock")),
                               group(n(177), {sprite(n(107), pic("lock"), 0, 18, 0.6f), text(n(43), "0", 40, 0, -14)})}),
                    {},
                    48};
        // Scales the group, so the padlock and its number swell together while the badge behind
        // keeps its size. The keys begin at frame 30 and return to 1 at 48.
        lock.tracks.push_back(valueTrack(n(177), "scale", {{30, 1.0f}, {39, 1.12f}, {48, 1.0f}}));
        add(lock);
    }
    {
        Layout vine{n(3074), group("", {sprite("look", kind("vine")), sprite("leaves", pic("leaves"))}), {}, 85};
        // The leaves grow until frame 27, stay full until 55 and shrink again by 85.
        vine.tracks.push_back(valueTrack("leaves", "scale", {{0, 0.4f}, {27, 1.0f}, {55, 1.0f}, {85, 0.3f}}));
        add(vine);
    }
    {
        Layout crack{n(3082),
                     group("", {sprite("look", kind("crack")), hidden(sprite("crack1", pic("crack_lines"))),
                                hidden(sprite("crack2", pic("crack_more")))}),
                     {},
                     60};
        // Each stage adds to the one before: no crack at frame 0, the first from 15 on, and both
        // from 45 on. The first is never hidden again.
        crack.tracks.push_back(visibleTrack("crack1", {{0, false}, {15, true}}));
        crack.tracks.push_back(visibleTrack("crack2", {{0, false}, {45, true}}));
        add(crack);
    }
    {
        Layout overlay{n(3084), group("", {hidden(sprite("lines", pic("crack_lines"), 0, 0, 0.8f))}), {}, 30};
        overlay.tracks.push_back(visibleTrack("lines", {{0, false}, {15, true}}));
        add(overlay);
    }
    plain(3086, kind("rotator"));
    {
        std::vector<LNode> children = {sprite("look", kind("fan")), sprite(n(3101), pic("fan_blades"))};
        // Twenty hidden pieces of wind in a row to the right, named with 0 to 19 at the end. Each
        // is one bubble width further out, from x 120 to 2400.
        for (int i = 0; i < 20; ++i) children.push_back(hidden(sprite(n(3100) + std::to_string(i), pic("wind"), 120.0f * (i + 1), 0)));
        Layout fan{n(3098), group("", std::move(children)), {}, 70};
        // One full turn between frames 10 and 70.
        fan.tracks.push_back(valueTrack(n(3101), "rotation", {{10, 0}, {70, 360}}));
        add(fan);
    }
    add({n(3102), group("", {sprite("look", kind("line_blast")), sprite("arrow", pic("arrow_right"))}), {}, 0});
    {
        // Builds a named part with its look and a hidden marker. Both parts use the same inner
        // names, so a marker must be searched for within its own part.
        auto part = [&](int entry, const std::string& image) {
            return group(n(entry), {sprite("look", image), group(n(1725), {hidden(sprite(n(1669), pic("marker")))})});
        };
        add({n(3104), group("", {part(1617, pic("part_wide")), part(1616, pic("part_single"))}), {}, 170});
    }
    add({n(3117), group("", {sprite("look", kind("ring48")), group(n(177), {sprite(n(1253), pic("arrow_up"), 0, 0, 0.6f)})}),
         {}, 0});

    // ---- skeleton kinds ----------------------------------------------------------------------------
    plain(3017, kind("green_ball"));
    plain(3121, kind("paint"));
    plain(3132, kind("skull"));
    plain(3028, kind("bubblifier"));
    add({n(3136), group("", {sprite("look", kind("black_hole")), sprite(n(1253), pic("black_hole_core"))}), {}, 330});

    // ---- boss, mirror, gear ------------------------------------------------------------------------
    add({n(3128), group("", {sprite("look", kind("boss"), 0, 0, 0.5f)}), {}, 250});
    add({n(3130), group("", {sprite("shadow", pic("shadow"), 0, -30, 1.4f)}), {}, 1450});
    {
        std::vector<LNode> children = {sprite("body", pic("gear_floor"), 0, 0, 0.8f)};
        for (int i = 0; i < 12; ++i) {
            LNode c = sprite(n(112) + std::to_string(i), pic("gear_connector"), 0, 0, 0.6f);
            // Connectors go every 30 degrees, counterclockwise from the right. Number 3 is at 90
            // degrees, which is the point (0, 46), straight up.
            const float a = i * 30.0f * 3.14159265f / 180;
            c.x = 46 * std::cos(a);
            c.y = 46 * std::sin(a);
            // The rotation is negative because positive rotation counts clockwise while the angle
            // runs counterclockwise. This keeps each connector pointing outward.
            c.rotation = -i * 30.0f;
            children.push_back(c);
        }
        for (int i = 0; i < 18; ++i) {
            LNode t = sprite(n(3079) + std::to_string(i), pic("gear_tooth"), 0, 0, 0.7f);
            // Teeth go every 20 degrees but clockwise from the top, hence sine for x and cosine
            // for y. Tooth 0 is at (0, 52), and tooth 9 at (0, -52), turned by 180.
            const float a = i * 20.0f * 3.14159265f / 180;
            t.x = 52 * std::sin(a);
            t.y = 52 * std::cos(a);
            t.rotation = i * 20.0f;
            children.push_back(t);
        }
        // The three centres lie on one spot, all visible. The final digit tells them apart: 0
        // counterclockwise, 1 clockwise, 2 both ways.
        children.push_back(sprite(n(3080) + "0", pic("gear_centre_ccw")));
        children.push_back(sprite(n(3080) + "1", pic("gear_centre_cw")));
        children.push_back(sprite(n(3080) + "2", pic("gear_centre_double")));
        add({n(3076), group("", std::move(children)), {}, 0});
    }
    add({n(3081), group("", {sprite("floor", pic("gear_floor"), 0, 0, 1.1f)}), {}, 0});
    return list;
}

}  // namespace

// Reads lines of the form "number name" into a table of 3800 slots. An unreadable file gives an
// empty table, in which case only the layouts with literal paths are written.
std::vector<std::string> readLayoutNames(const std::string& listPath) {
    std::ifstream in(listPath);
    if (!in) return {};
    std::vector<std::string> names(3800);
    std::string line;
    while (std::getline(in, line)) {
        const size_t first = line.find_first_not_of(" \t\r");
        // Skips blank lines and lines whose first visible character is a hash sign.
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream fields(line);
        long entry = -1;
        std::string name;
        // A line without a number and a name, or with a number outside 0 to 3799, is passed over
        // without an error. Further words on a line are ignored, and a repeated number keeps the
        // last name.
        if (!(fields >> entry >> name) || entry < 0 || entry >= 3800) continue;
        names[size_t(entry)] = name;
    }
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i].empty()) names[i] = "entry" + std::to_string(i);
    return names;
}

// Creates the parent folders and writes the bytes in one go. Folder errors are not reported
// separately; a file that could not be opened leaves the stream failed and gives false.
bool writeFile(const std::string& path, const std::string& bytes) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // Binary mode keeps the line ends as single newlines on Windows too, so the files come out the
    // same on every platform.
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return static_cast<bool>(out);
}

// Writes all layouts and returns false if any file failed, carrying on with the rest. Two entries
// with the same name share one file, and the later layout in the list replaces the earlier.
bool writeLayouts(const std::string& outDir, const std::vector<std::string>& names) {
    bool ok = true;
    for (const Layout& layout : layouts(names)) {
        // Without a name there is no file to write. This is skipped quietly and does not count as
        // a failure.
        if (layout.file.empty()) continue;
        if (!writeFile((std::filesystem::path(outDir) / fileFor(layout.file)).string(), toJson(layout))) ok = false;
    }
    return ok;
}

}  // namespace bubble_art
