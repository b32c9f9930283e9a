// The pictures: color bubbles of the three art sets, their dim, gem and second-color looks,
// the pictures of kinds and overlays. Sizes are in the bubble's own units (120 a bubble).
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/bubble_art/Art.h"
#include "tools/bubble_art/Image.h"

namespace bubble_art {

namespace {

// Builds a list of named pictures, each with a path, a size and a drawing function, and then
// renders them one after another to PNG files below an output folder. pictures() only collects the
// work; nothing is drawn until writeImages runs each stored function on an Image of the stated
// size. Because drawing happens after pictures() has returned, the functions hold copies of the
// colors, numbers and text pointers they need. Color numbers start at 1 and pick entries from the
// color, letter and file name tables, so the order within those tables decides which file gets
// which look. Coordinates have y growing downward, and later shapes cover earlier ones, so the
// order of the draw calls matters.
constexpr float kSize = 120;
constexpr float kC = 60;  // centre
const Rgba kWhite{255, 255, 255, 255};
const Rgba kBlack{20, 20, 28, 255};
const Rgba kGrey{150, 150, 160, 255};

// Indexed by color number minus one, in step with kLetters. Reordering one table without the other
// would put the wrong letter on a color.
const Rgba kColors[9] = {{228, 45, 45, 255},  {250, 206, 30, 255}, {46, 186, 72, 255},
                          {40, 118, 232, 255}, {150, 72, 222, 255}, {240, 112, 190, 255},
                          {250, 140, 30, 255}, {40, 206, 220, 255}, {220, 220, 220, 255}};
// Read directly as kLetters[c - 1], without the range check that colorOf has, so c must be 1 to 9
// here. Entry 9 is the question mark that goes with the light grey.
const char* const kLetters[9] = {"R", "Y", "G", "B", "V", "P", "O", "C", "?"};

// Any number outside 1 to 9 gives kGrey instead of reading past the table. colorOf(1) is the red
// first entry, while colorOf(0) and colorOf(10) are both grey.
Rgba colorOf(int c) { return c >= 1 && c <= 9 ? kColors[c - 1] : kGrey; }

// One file to be produced. The draw function must use coordinates that fit width and height, since
// nothing here scales a drawing to its image.
struct Picture {
    // Relative to the output folder, with forward slashes and the .png ending included.
    std::string path;
    int width;
    int height;
    // Called later than it is created, when the locals of pictures() are gone. Capture by value; a
    // captured reference to a loop variable or local table would dangle.
    std::function<void(Image&)> draw;
};

// The body of a bubble: a disc with a darker rim and a highlight.
void disc(Image& im, Rgba base, float r = 56) {
    // The full disc in the darker shade goes down first, and the base color then covers all but
    // the outer 4 units. With the default r of 56 the rim runs from 52 to 56.
    im.circle(kC, kC, r, darker(base, 0.35f));
    im.circle(kC, kC, r - 4, base);
    // The highlight scales with r and sits up and to the left. For r = 56 its centre is about (43,
    // 39) and its radii are 16.8 and 11.2.
    im.ellipse(kC - r * 0.3f, kC - r * 0.38f, r * 0.3f, r * 0.2f, withAlpha(kWhite, 110));
}

// Finds the largest text scale that keeps the label within width, capped at maxScale. A label 46
// units wide at scale 1 with 92 units of room gets scale 2, while one 10 units wide would reach
// 9.2 and is held to a cap of 5. A measured width of zero returns the cap and avoids a division by
// zero.
float fitScale(const std::string& label, float width, float maxScale) {
    const float w = Image::textWidth(label, 1);
    return w > 0 ? std::min(maxScale, width / w) : maxScale;
}

// Text centred on the middle column, shrunk to fit by fitScale, so long words such as those on the
// badges stay inside the bubble. cy moves it vertically only.
void label(Image& im, const std::string& text, float cy = kC, float width = 92, float maxScale = 5) {
    im.text(text, kC, cy, fitScale(text, width, maxScale), kWhite, 1.5f, kBlack);
}

// A color bubble of color c in art set `set` (sets differ by their inner mark).
void colorBubble(Image& im, int c, int set) {
    disc(im, colorOf(c));
    // Set 0 gets no inner mark, set 1 a ring and set 2 a diamond. The mark is drawn before the
    // letter so that the letter stays readable on top.
    if (set == 1) im.ring(kC, kC, 38, 42, withAlpha(kWhite, 170));
    if (set == 2) im.polygon({{kC, 22}, {98, kC}, {kC, 98}, {22, kC}}, withAlpha(kWhite, 60));
    // Here c goes straight into the letter table, so callers must pass 1 to 9. The width of 40
    // keeps the letter inside the ring or diamond.
    label(im, kLetters[c - 1], kC + 2, 40, 6);
}

// The common look of the kind pictures: a plain disc with a fitted word. An empty text leaves just
// the disc, to which a layout can add another picture.
void kindBadge(Image& im, Rgba base, const std::string& text) {
    disc(im, base);
    label(im, text);
}

// Ten corners alternate between the outer radius r and an inner radius of 0.45 r, which gives five
// tips. For r = 36 the inner corners lie at 16.2.
void star(Image& im, float cx, float cy, float r, Rgba color) {
    std::vector<Point> points;
    for (int i = 0; i < 10; ++i) {
        // Steps of 36 degrees, starting at minus 90. As y grows downward, that start puts the
        // first tip straight up.
        const float a = 3.14159265f / 5 * i - 3.14159265f / 2;
        const float rr = i % 2 ? r * 0.45f : r;
        points.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    im.polygon(points, color);
}

// Two thin diamonds, one upright and one lying flat, crossing at the centre. Each is 0.22 r wide
// to either side of its long axis.
void sparkle(Image& im, float cx, float cy, float r) {
    im.polygon({{cx, cy - r}, {cx + r * 0.22f, cy}, {cx, cy + r}, {cx - r * 0.22f, cy}}, kWhite);
    im.polygon({{cx - r, cy}, {cx, cy - r * 0.22f}, {cx + r, cy}, {cx, cy + r * 0.22f}}, kWhite);
}

// The shaft reaches from 0.55 length below the centre to 0.3 length above it, where the head
// begins, and the tip lies a full length above. With the defaults that is a shaft from y 84.2 to
// 46.8, a tip at 16, and a head 19.2 wide to each side.
void arrowUp(Image& im, Rgba color, float length = 44, float width = 12) {
    im.line(kC, kC + length * 0.55f, kC, kC - length * 0.3f, width, color);
    im.polygon({{kC, kC - length}, {kC + width * 1.6f, kC - length * 0.3f}, {kC - width * 1.6f, kC - length * 0.3f}},
               color);
}

void arrowRight(Image& im, Rgba color) {
    // The shaft ends at x 74 while the head begins at 72, so the two overlap and no gap shows at
    // the joint.
    im.line(kC - 30, kC, kC + 14, kC, 12, color);
    im.polygon({{kC + 38, kC}, {kC + 12, kC - 20}, {kC + 12, kC + 20}}, color);
}

// Draws five rings along each diagonal, so the links form a cross. alpha arrives as a float and is
// cut to a whole number for withAlpha.
void chainLinks(Image& im, Rgba metal, float alpha) {
    const Rgba c = withAlpha(metal, int(alpha));
    for (int i = -2; i <= 2; ++i) {
        // Offsets run from -34 to 34 in steps of 17. With an outer ring radius of 13 the links
        // stay between 13 and 107, inside the image, and neighbours overlap along the diagonal. At
        // i = 0 both diagonals place their ring on the centre.
        const float t = i * 17.0f;
        im.ring(kC + t, kC + t, 8, 13, c);
        im.ring(kC + t, kC - t, 8, 13, c);
    }
}

// Fills the whole list in one go and draws nothing. Name tables are used up here, when each path
// is joined; only the drawing functions live on, so they must not refer to anything local.
std::vector<Picture> pictures() {
    std::vector<Picture> list;
    // Width and height come last and default to a full bubble, so only pictures of another size
    // need to give them. The path and function are taken by value and moved into the list.
    auto add = [&list](std::string path, std::function<void(Image&)> draw, int w = 120, int h = 120) {
        list.push_back({std::move(path), w, h, std::move(draw)});
    };

    // ---- color bubbles, three art sets --------------------------------------------------------
    const char* const kSet0[8] = {"fina_though", "fina_empty", "fina_instantiated", "fina_expression",
                                  "fina_north", "fina_delighted", "fina_cascading", "fina_bounds"};
    // The position in each of these name tables is the color number minus one. Swapping two names
    // swaps the colors of the two files.
    const char* const kSet1[8] = {"snap_ski", "snap_plan", "snap_regard", "snap_ime",
                                  "snap_odr", "snap_rewrite", "snap_signature", "snap_print"};
    const char* const kSet2[8] = {"snap_town", "snap_winner", "snap_data_bound", "snap_mix",
                                  "snap_alarmclock", "snap_big", "snap_alias", "snap_america"};
    // Makes 24 files, one for each of eight colors in three sets. c is captured by value because
    // the loop is long over when the picture is drawn.
    for (int c = 1; c <= 8; ++c) {
        add(std::string("zoo/enclosing/") + kSet0[c - 1] + ".png", [c](Image& im) { colorBubble(im, c, 0); });
        add(std::string("zoo/enclosing/assign/") + kSet1[c - 1] + ".png", [c](Image& im) { colorBubble(im, c, 1); });
        add(std::string("zoo/enclosing/housework/") + kSet2[c - 1] + ".png",
            [c](Image& im) { colorBubble(im, c, 2); });
    }
    // Dimmed looks: washed out, with a dot of the color.
    const char* const kDim[6] = {"fina_class", "fina_encapsulation", "fina_topological",
                                 "fina_command", "fina_discover", "fina_dispatch"};
    // This table has six names, so the loop must stop at 6; the eight-color loops around it cannot
    // simply be merged with it.
    for (int c = 1; c <= 6; ++c)
        add(std::string("zoo/enclosing/") + kDim[c - 1] + ".png", [c](Image& im) {
            // The color is blended with a dark grey before disc is called, so the rim, being
            // derived from the base color, is dulled as well.
            disc(im, mix(colorOf(c), {90, 90, 100, 255}, 0.6f));
            label(im, kLetters[c - 1], kC + 2, 40, 6);
        });
    // The special color, also the gem's glint: a glassy bubble with a rainbow rim and a sparkle.
    add("zoo/enclosing/fina_exercise.png", [](Image& im) {
        im.circle(kC, kC, 52, withAlpha(kWhite, 45));
        // Six arcs of 60 degrees each take colors 1 to 6 and close the circle: k = 0 covers 0 to
        // 60 and k = 5 covers 300 to 360. The offset of one is needed because color numbers start
        // at 1.
        for (int k = 0; k < 6; ++k) im.arc(kC, kC, 50, 57, k * 60.0f, k * 60.0f + 60, colorOf(k + 1));
        sparkle(im, 88, 30, 16);
    });
    // Gem looks: the color with a cut stone in the middle.
    const char* const kGem[8] = {"path_resolve", "path_should", "path_begin", "path_loud",
                                 "path_equivalent", "path_integrity", "path_theunitedstates", "path_europe"};
    for (int c = 1; c <= 8; ++c)
        add(std::string("zoo/enclosing/") + kGem[c - 1] + ".png", [c](Image& im) {
            disc(im, colorOf(c));
            // The whole stone is drawn first, from y 26 down to 96. The next polygon lays a paler
            // upper facet over its top part, sharing the three upper corners and ending at y 56.
            im.polygon({{kC, 26}, {90, 52}, {kC, 96}, {30, 52}}, lighter(colorOf(c), 0.55f));
            im.polygon({{kC, 26}, {90, 52}, {kC, 56}, {30, 52}}, withAlpha(kWhite, 170));
            // Set low, at y 100, so the letter overlaps only the bottom tip of the stone and
            // leaves its facets visible.
            im.text(kLetters[c - 1], kC, 100, 2.2f, kWhite, 1, kBlack);
        });
    add("zoo/enclosing/path_eai.png", [](Image& im) {
        disc(im, {250, 250, 240, 255});
        star(im, kC, kC, 36, {250, 196, 30, 255});
    });
    // Second colors: half a bubble of the other color laid over the first.
    const char* const kSecondNew[3][8] = {
        {"fina_implicit", "fina_benefit", "fina_holiday", "BubbleDown01_04", "fina_shout", "fina_gc", "fina_iceberg",
         "path_unlucky"},
        {"assign/snap_memory", "assign/snap_mummy", "assign/snap_how", "assign/snap_eighth", "assign/snap_glass",
         "assign/snap_getter", "assign/snap_wear", "assign/snap_type"},
        {"housework/cil_roleplay", "housework/cil_email", "housework/cil_course", "housework/cil_maintain",
         "housework/cil_paddle", "housework/cil_get", "housework/cil_call_level", "housework/cil_cough"}};
    // The rows of both tables are the art sets and the columns the colors. The entries of rows 1
    // and 2 carry their own subfolder, because the common prefix added below is only
    // zoo/enclosing/.
    const char* const kSecondOld[3][8] = {
        {"fina_header", "fina_livelock", "fina_vertex", "fina_practice", "fina_brazil", "path_battery", "path_steer",
         "BubbleDown64"},
        {"assign/snap_driver", "assign/snap_shy", "assign/snap_twice", "assign/snap_australia", "assign/snap_festival",
         "assign/snap_sick", "assign/snap_ghost", "assign/snap_immutability"},
        {"housework/snap_terrible", "housework/snap_recursive", "housework/snap_everything", "housework/snap_wait",
         "housework/snap_sell", "housework/cil_associated", "housework/cil_snowy", "housework/cil_yourselves"}};
    for (int set = 0; set < 3; ++set)
        for (int c = 1; c <= 8; ++c) {
            // Newer level formats split the bubble top and bottom, the others left and right.
            add(std::string("zoo/enclosing/") + kSecondNew[set][c - 1] + ".png", [c](Image& im) {
                // Fills pixels in the lower half that lie within 52 of the centre, the same radius
                // as the inner area of disc, so the first bubble's rim stays uncovered. The point
                // (60, 86) is 26 away and is filled; (60, 34) is just as near but fails the y
                // test. The rest is left alone, for the first color to show.
                im.fill([](float x, float y) { return y >= kC && (x - kC) * (x - kC) + (y - kC) * (y - kC) <= 52 * 52; },
                        colorOf(c), 0, 0, kSize, kSize);
                // Covers the straight edge between the two colors, reaching x 10 to 110, a little
                // short of the half disc's ends at 8 and 112.
                im.line(10, kC, 110, kC, 3, kWhite);
                im.text(kLetters[c - 1], kC, 86, 3, kWhite, 1, kBlack);
            });
            add(std::string("zoo/enclosing/") + kSecondOld[set][c - 1] + ".png", [c](Image& im) {
                // The same test turned to the right half, with the dividing line and letter moved
                // to match.
                im.fill([](float x, float y) { return x >= kC && (x - kC) * (x - kC) + (y - kC) * (y - kC) <= 52 * 52; },
                        colorOf(c), 0, 0, kSize, kSize);
                im.line(kC, 10, kC, 110, 3, kWhite);
                im.text(kLetters[c - 1], 86, kC, 3, kWhite, 1, kBlack);
            });
        }
    // Lantern cores by color.
    const char* const kLantern[6] = {"fina_e_business", "fina_comparative", "fina_melbourne",
                                     "fina_chess", "fina_fox", "fina_france"};
    for (int c = 1; c <= 6; ++c)
        add(std::string("zoo/enclosing/") + kLantern[c - 1] + ".png", [c](Image& im) {
            // The core spans 36 to 84 by 30 to 92, which fits within the frame of top_lantern.png
            // at 30 to 90 by 14 to 106. The letter at y 61 is the middle of that height.
            im.roundRect(36, 30, 84, 92, 14, colorOf(c));
            im.roundRect(44, 40, 76, 82, 10, withAlpha(lighter(colorOf(c), 0.5f), 220));
            im.text(kLetters[c - 1], kC, 61, 3, kWhite, 1, kBlack);
        });
    // Iron chains by group: the links in six metals.
    const char* const kChains[6] = {"movi_politely", "movi_finalization", "movi_fossil",
                                    "movi_february", "movi_refresh", "movi_multi_thread"};
    // One metal for each name in kChains, matched by position.
    const Rgba kMetals[6] = {{170, 170, 180, 255}, {90, 90, 100, 255},  {176, 120, 60, 255},
                             {120, 140, 170, 255}, {214, 178, 60, 255}, {150, 70, 50, 255}};
    for (int g = 0; g < 6; ++g)
        add(std::string("zoo/enclosing/export/") + kChains[g] + ".png",
            [metal = kMetals[g]](Image& im) { chainLinks(im, metal, 255); });
    // Sign, counter digits, color-change kinds, pictures of type 51, house, drop, mirror mark,
    // ticket.
    add("zoo/enclosing/path_comparison.png", [](Image& im) {
        disc(im, {50, 170, 80, 255});
        // The narrow width with the high cap of 9 lets a single sign grow large without leaving
        // the disc.
        label(im, "+", kC, 50, 9);
    });
    add("zoo/enclosing/path_framework.png", [](Image& im) {
        disc(im, {200, 50, 50, 255});
        label(im, "-", kC, 50, 9);
    });
    const char* const kDigits[5] = {"wond_movie", "wond_wonderful", "wond_wood", "wond_import", "wond_tall"};
    for (int d = 1; d <= 5; ++d)
        add(std::string("zoo/enclosing/border/") + kDigits[d - 1] + ".png",
            [d](Image& im) { im.text(std::to_string(d), kC, kC, 9, kWhite, 3, kBlack); });
    const char* const k34[6] = {"fina_specification", "fina_dictionaries", "fina_desk",
                                "fina_traditional", "fina_bondy", "fina_delicious"};
    const char* const k39[6] = {"fina_searching", "fina_size", "fina_keyboard",
                                "fina_table_level", "fina_advice", "fina_secret"};
    const char* const k41[6] = {"path_bestseller", "path_appear", "path_film",
                                "path_access", "path_satisfiability", "path_icecarving"};
    // Three looks for each of six colors, written to three separate name tables: a turning arrow,
    // a padlock and a flat puddle.
    for (int c = 1; c <= 6; ++c) {
        add(std::string("zoo/enclosing/") + k34[c - 1] + ".png", [c](Image& im) {
            disc(im, colorOf(c));
            // The arc is left open between 300 degrees and 30, and the small triangle at the upper
            // right serves as its arrow head.
            im.arc(kC, kC, 30, 38, 30, 300, withAlpha(kWhite, 230));
            im.polygon({{kC + 34, kC - 30}, {kC + 46, kC - 6}, {kC + 20, kC - 8}}, kWhite);
            im.text(kLetters[c - 1], kC, kC, 3, kWhite, 1, kBlack);
        });
        add(std::string("zoo/enclosing/") + k39[c - 1] + ".png", [c](Image& im) {
            disc(im, colorOf(c));
            // The ring is the shackle. The body drawn after it starts at y 50 and hides the lower
            // part, so only the arch above it remains.
            im.ring(kC, 48, 11, 17, kWhite);
            im.roundRect(36, 50, 84, 88, 6, kWhite);
            // The letter takes the bubble's own color because it stands on the white body of the
            // lock, where white text would vanish.
            im.text(kLetters[c - 1], kC, 70, 3, colorOf(c));
        });
        add(std::string("zoo/enclosing/") + k41[c - 1] + ".png", [c](Image& im) {
            // A darker ellipse, slightly lower and larger, lies under the bright one and reads as
            // its edge.
            im.ellipse(kC, 80, 54, 22, darker(colorOf(c), 0.3f));
            im.ellipse(kC, 78, 46, 16, colorOf(c));
            im.text(kLetters[c - 1], kC, 78, 2.5f, kWhite, 1, kBlack);
        });
    }
    // Returns a drawing function that owns copies of the color and the mark pointer, so it can
    // outlive this helper. The mark must be a string literal or otherwise live until the pictures
    // are drawn.
    auto gift = [](Rgba box, const char* mark) {
        return [box, mark](Image& im) {
            im.rect(26, 46, 94, 100, box);
            im.rect(20, 34, 100, 50, darker(box, 0.2f));
            // Drawn after box and lid so that the ribbon runs over both, from the top of the lid
            // at y 34 to the bottom of the box at 100.
            im.rect(54, 34, 66, 100, {250, 220, 80, 255});
            im.text(mark, kC, 74, 4, kWhite, 1.5f, kBlack);
        };
    };
    add("zoo/enclosing/path_surprise.png", gift({150, 70, 200, 255}, "?"));
    add("zoo/enclosing/path_assert.png", gift({50, 160, 90, 255}, "!"));
    add("zoo/enclosing/path_house.png", [](Image& im) {
        im.polygon({{kC, 14}, {108, 56}, {12, 56}}, {200, 70, 50, 255});
        im.rect(24, 56, 96, 104, {240, 220, 170, 255});
        im.rect(50, 72, 70, 104, {120, 80, 40, 255});
    });
    add("zoo/enclosing/path_scheme.png", [](Image& im) {
        im.circle(kC, 72, 22, {80, 160, 240, 255});
        // The triangle's base at y 64 is 20 wide to each side, while the circle there is about
        // 20.5 wide to each side, so the base corners hide inside the circle and the drop has a
        // smooth outline.
        im.polygon({{kC, 22}, {kC + 20, 64}, {kC - 20, 64}}, {80, 160, 240, 255});
    });
    add("zoo/enclosing/farming/cil_lesson.png", [](Image& im) {
        // The two rings and the dot do not touch one another, so their partly clear red never
        // overlaps itself and keeps an even tone.
        im.ring(kC, kC, 44, 54, {230, 40, 40, 230});
        im.ring(kC, kC, 24, 32, {230, 40, 40, 230});
        im.circle(kC, kC, 9, {230, 40, 40, 230});
    });
    add("zoo/enclosing/path_close.png", [](Image& im) {
        im.roundRect(20, 40, 100, 80, 8, {250, 210, 80, 255});
        im.text("T", kC, kC, 4, {120, 60, 20, 255});
    });

    // ---- pictures of the layouts ---------------------------------------------------------------
    struct Badge {
        // Becomes the file bubbles/kind_<name>.png. The layouts build the same path from the same
        // word, so renaming a badge here means changing it there too.
        const char* name;
        Rgba color;
        // Empty for badges that get their content from elsewhere, such as direction, lock and
        // toggle, whose layouts put an arrow, a padlock or a switch word on top.
        const char* text;
    };
    const Badge kBadges[] = {
        {"stone", {120, 116, 110, 255}, "STONE"},   {"blast", {150, 30, 30, 255}, "BOMB"},
        {"fire", {240, 90, 20, 255}, "FIRE"},       {"magic", {120, 50, 190, 255}, "MAGIC"},
        {"water", {30, 110, 220, 255}, "WATER"},    {"bird", {90, 180, 240, 255}, "BIRD"},
        {"prop10", {140, 100, 60, 255}, "PROP"},    {"prop13", {40, 150, 150, 255}, "P13"},
        {"bottle", {60, 140, 110, 255}, "BOTL"},    {"plain15", {120, 120, 170, 255}, "P15"},
        {"loop17", {170, 120, 60, 255}, "L17"},     {"plain18", {150, 90, 140, 255}, "P18"},
        {"piece23", {100, 100, 100, 255}, "PC23"},  {"plain26", {110, 150, 70, 255}, "P26"},
        {"loop27", {180, 80, 100, 255}, "L27"},     {"plain28", {70, 130, 180, 255}, "P28"},
        {"plain29", {160, 140, 60, 255}, "P29"},    {"glass40", {150, 210, 230, 255}, "T40"},
        {"shots50", {60, 160, 70, 255}, "+3"},      {"holder51", {90, 80, 120, 255}, ""},
        {"fireworks", {200, 60, 120, 255}, "FWRK"}, {"colorless", {180, 180, 190, 255}, "?"},
        {"blank22", {160, 160, 170, 255}, "?"},     {"shifter", {200, 200, 200, 255}, ""},
        {"worm_base", {150, 200, 120, 255}, ""},    {"chameleon", {90, 90, 90, 255}, ""},
        {"color_lock", {90, 90, 90, 255}, ""},     {"direction", {70, 70, 90, 255}, ""},
        {"sign", {70, 70, 90, 255}, ""},            {"counter", {250, 190, 40, 255}, ""},
        {"cannon", {70, 70, 80, 255}, "CANN"},      {"lock", {110, 100, 90, 255}, ""},
        {"vine", {50, 120, 40, 255}, "VINE"},       {"crack", {150, 140, 120, 255}, "CRACK"},
        {"rotator", {90, 110, 160, 255}, "ROT"},    {"fan", {120, 170, 200, 255}, "FAN"},
        {"line_blast", {170, 40, 40, 255}, ""},     {"ring48", {80, 80, 120, 255}, "RING"},
        {"green_ball", {60, 180, 60, 255}, "GREEN"}, {"paint", {230, 120, 180, 255}, "PAINT"},
        {"skull", {60, 60, 70, 255}, "SKULL"},      {"bubblifier", {90, 200, 200, 255}, "BFY"},
        {"black_hole", {30, 20, 50, 255}, ""},       {"toggle", {110, 110, 130, 255}, ""},
        {"cloud", {80, 80, 100, 255}, "CLOUD"},     {"boss", {140, 40, 150, 255}, "BOSS"},
    };
    // Each badge is copied into its function, because kBadges is a local array. The copied name
    // and text pointers stay valid since they point at string literals.
    for (const Badge& b : kBadges) add(std::string("bubbles/kind_") + b.name + ".png", [b](Image& im) {
        kindBadge(im, b.color, b.text);
    });
    add("bubbles/kind_rainbow.png", [](Image& im) {
        for (int k = 0; k < 6; ++k) {
            im.fill(
                [k](float x, float y) {
                    // kC - y turns the downward y axis around, so angles run counterclockwise from
                    // the right. atan2 gives -180 to 180, and the next line moves the negative
                    // half up to cover 0 to 360.
                    float a = std::atan2(kC - y, x - kC) * 180.0f / 3.14159265f;
                    if (a < 0) a += 360;
                    // Sector k owns angles from 60k up to but not including 60k + 60, so
                    // neighbours do not both claim their border. A point straight below the centre
                    // has angle -90, becomes 270, and falls in sector 4, which takes color 5.
                    return (x - kC) * (x - kC) + (y - kC) * (y - kC) <= 54 * 54 && a >= k * 60 && a < k * 60 + 60;
                },
                colorOf(k + 1), 0, 0, kSize, kSize);
        }
        label(im, "RAIN");
    });
    add("bubbles/arrow_up.png", [](Image& im) { arrowUp(im, kWhite); });
    add("bubbles/arrow_right.png", [](Image& im) { arrowRight(im, {255, 240, 120, 255}); });
    add("bubbles/arrow_small.png", [](Image& im) { arrowUp(im, {255, 230, 90, 255}, 30, 8); });
    add("bubbles/black_hole_core.png", [](Image& im) {
        // Five rings, each 4 thick with a gap of 5, fading outward: the alpha drops from 220 to 80
        // while the outer radius grows from 14 to 50.
        for (int k = 0; k < 5; ++k) im.ring(kC, kC, 10 + k * 9, 14 + k * 9, withAlpha({160, 90, 230, 255}, 220 - k * 35));
    });
    add("bubbles/toggle_off.png", [](Image& im) { label(im, "OFF"); });
    add("bubbles/toggle_on.png", [](Image& im) {
        im.circle(kC, kC, 40, {250, 220, 60, 200});
        label(im, "ON");
    });
    add("bubbles/lock.png", [](Image& im) {
        im.ring(kC, 34, 12, 18, {230, 230, 240, 255});
        // Covers the lower half of the ring, leaving the upper half as the shackle.
        im.roundRect(36, 34, 84, 66, 6, {230, 230, 240, 255});
    });
    add("bubbles/leaves.png", [](Image& im) {
        for (int k = 0; k < 6; ++k) {
            // 1.0472 is a sixth of a turn in radians. The leaves sit 36 from the centre, but the
            // ellipses themselves are not turned.
            const float a = k * 1.0472f;
            im.ellipse(kC + 36 * std::cos(a), kC + 36 * std::sin(a), 14, 9, {90, 200, 60, 255});
        }
    });
    add("bubbles/crack_lines.png", [](Image& im) {
        const Rgba c{30, 20, 10, 230};
        // The three lines share the point (60, 58), which makes one branching crack.
        im.line(30, 30, 60, 58, 4, c);
        im.line(60, 58, 52, 90, 4, c);
        im.line(60, 58, 92, 70, 4, c);
    });
    // Holds only the extra lines. The crack layout keeps crack_lines.png visible beneath it, so
    // repeating those lines here is not needed.
    add("bubbles/crack_more.png", [](Image& im) {
        const Rgba c{30, 20, 10, 230};
        im.line(88, 26, 66, 52, 4, c);
        im.line(34, 80, 54, 66, 4, c);
        im.line(70, 96, 64, 72, 4, c);
    });
    add("bubbles/wind.png", [](Image& im) {
        for (int k = 0; k < 3; ++k) im.line(20, 40 + k * 20, 100, 40 + k * 20, 5, withAlpha({200, 240, 255, 255}, 200));
    });
    add("bubbles/fan_blades.png", [](Image& im) {
        // Three blades of 50 degrees, one every 120 degrees, leaving gaps of 70 so that a rotation
        // of the picture can be seen.
        for (int k = 0; k < 3; ++k) im.arc(kC, kC, 8, 40, k * 120.0f, k * 120.0f + 50, {230, 240, 250, 255});
    });
    add("bubbles/wall_bar.png", [](Image& im) {
        // Runs the full width of the image and is centred on y 60, as the other two wall pictures
        // are, so they can stand in for one another.
        im.roundRect(0, 48, 120, 72, 8, {110, 120, 140, 255});
        im.rect(0, 56, 120, 64, {170, 180, 200, 255});
    }, 120, 120);
    add("bubbles/wall_bumper.png", [](Image& im) {
        im.roundRect(0, 48, 120, 72, 8, {150, 90, 60, 255});
        // Bumps at x 15, 45, 75 and 105. The half step of 15 at both ends keeps the spacing at 30
        // where two such pieces stand side by side.
        for (int k = 0; k < 4; ++k) im.circle(15 + k * 30, 60, 7, {240, 200, 120, 255});
    });
    add("bubbles/wall_double.png", [](Image& im) {
        // Two bars of 14 with a gap of 12 between them, placed evenly above and below y 60.
        im.roundRect(0, 40, 120, 54, 6, {90, 130, 110, 255});
        im.roundRect(0, 66, 120, 80, 6, {90, 130, 110, 255});
    });
    // The tooth is drawn upright around the image centre. The gear layout moves and turns it from
    // that pose, so an off-centre drawing would shift every tooth on the wheel.
    add("bubbles/gear_tooth.png", [](Image& im) { im.roundRect(50, 44, 70, 76, 4, {170, 150, 110, 255}); }, 120, 120);
    // Drawn lying flat, 40 by 12, because the gear layout places its unturned copy at the
    // right-hand side, where flat means pointing outward.
    add("bubbles/gear_connector.png", [](Image& im) { im.rect(40, 54, 80, 66, {120, 100, 70, 255}); });
    add("bubbles/gear_centre_cw.png", [](Image& im) {
        im.circle(kC, kC, 40, {190, 160, 100, 255});
        im.circle(kC, kC, 12, {90, 70, 40, 255});
        // The sign sits at y 36, above the hub, whose radius of 12 begins at y 48.
        label(im, ">", kC - 24, 20, 4);
    });
    add("bubbles/gear_centre_ccw.png", [](Image& im) {
        im.circle(kC, kC, 40, {190, 160, 100, 255});
        im.circle(kC, kC, 12, {90, 70, 40, 255});
        label(im, "<", kC - 24, 20, 4);
    });
    add("bubbles/gear_centre_double.png", [](Image& im) {
        im.circle(kC, kC, 40, {160, 140, 110, 255});
        im.ring(kC, kC, 18, 26, {90, 70, 40, 255});
    });
    add("bubbles/gear_floor.png", [](Image& im) { im.circle(kC, kC, 58, {60, 50, 40, 160}); });
    add("bubbles/shadow.png", [](Image& im) { im.ellipse(kC, 90, 56, 18, {0, 0, 0, 110}); });
    add("bubbles/board_cell.png", [](Image& im) {
        im.circle(kC, kC, 58, {255, 255, 255, 22});
        im.ring(kC, kC, 56, 58, {255, 255, 255, 50});
    });
    add("bubbles/marker.png", [](Image& im) { im.ring(kC, kC, 50, 58, {255, 240, 80, 255}); });
    add("bubbles/dot.png", [](Image& im) { im.circle(kC, kC, 14, kWhite); });
    add("bubbles/part_single.png", [](Image& im) { kindBadge(im, {200, 90, 40, 255}, "W1"); });
    add("bubbles/part_wide.png", [](Image& im) {
        im.roundRect(2, 20, 118, 100, 30, {200, 90, 40, 255});
        label(im, "W3");
    });
    add("bubbles/cloud_small.png", [](Image& im) {
        for (float x : {40.0f, 60.0f, 80.0f}) im.circle(x, 64, 20, {220, 220, 235, 255});
    });

    // ---- overlays ------------------------------------------------------------------------------
    add("bubbles/top_shell.png", [](Image& im) {
        // Keeps the part of a disc of radius 58 from y 52 downward, so the shell covers a bit more
        // than the lower half of the bubble.
        im.fill([](float x, float y) { return y >= 52 && (x - kC) * (x - kC) + (y - kC) * (y - kC) <= 58 * 58; },
                {200, 190, 170, 255}, 0, 0, kSize, kSize);
        // Five ribs start at one point and spread to x 14, 37, 60, 83 and 106, evenly to both
        // sides of the middle.
        for (int k = 0; k < 5; ++k) im.line(kC, 60, 14 + k * 23, 110, 3, {150, 130, 110, 255});
    });
    add("bubbles/top_bee_cell.png", [](Image& im) {
        std::vector<Point> hex;
        // A corner every 60 degrees starting at the right, so the hexagon has corners left and
        // right and flat edges at top and bottom.
        for (int k = 0; k < 6; ++k) hex.push_back({kC + 56 * std::cos(k * 1.0472f), kC + 56 * std::sin(k * 1.0472f)});
        im.polygon(hex, {240, 190, 40, 170});
        im.text("HIVE", kC, kC, 4, kWhite, 1.5f, {120, 70, 0, 255});
    });
    add("bubbles/top_bee_cells.png", [](Image& im) {
        for (int j = 0; j < 2; ++j) {
            std::vector<Point> hex;
            for (int k = 0; k < 6; ++k)
                hex.push_back({kC + (56 - j * 14) * std::cos(k * 1.0472f), kC + (56 - j * 14) * std::sin(k * 1.0472f)});
            im.polygon(hex, {240, 170, 30, 120});
        }
        im.text("HIVE2", kC, kC, 3.5f, kWhite, 1.5f, {120, 70, 0, 255});
    });
    add("bubbles/top_ice.png", [](Image& im) {
        im.roundRect(6, 6, 114, 114, 18, {170, 230, 255, 150});
        im.line(24, 30, 50, 18, 4, withAlpha(kWhite, 220));
        im.line(70, 100, 100, 80, 4, withAlpha(kWhite, 220));
        im.text("ICE", kC, kC, 4, kWhite, 1.5f, {40, 110, 160, 255});
    });
    add("bubbles/top_dirt.png", [](Image& im) {
        // Each entry is x, y and radius of one blot. The temporary vector is kept alive by the
        // range loop until its last pass.
        for (auto [x, y, r] : std::vector<std::array<float, 3>>{{40, 44, 22}, {78, 50, 26}, {56, 82, 24}, {86, 86, 14}})
            im.circle(x, y, r, {110, 74, 40, 235});
    });
    add("bubbles/top_chain.png", [](Image& im) { chainLinks(im, {150, 150, 160, 255}, 240); });
    add("bubbles/top_rope_loose.png", [](Image& im) { im.line(10, 30, 110, 90, 10, {170, 120, 60, 255}); });
    add("bubbles/top_rope_tied.png", [](Image& im) {
        im.line(10, 30, 110, 90, 10, {150, 100, 50, 255});
        im.line(10, 90, 110, 30, 10, {150, 100, 50, 255});
        // The knot is drawn last to cover the point (60, 60) where both ropes cross.
        im.circle(kC, kC, 12, {120, 80, 40, 255});
    });
    add("bubbles/top_shift.png", [](Image& im) {
        for (int k = 0; k < 2; ++k) {
            const float x = 44 + k * 24;
            im.line(x, 36, x + 18, 60, 7, {255, 255, 255, 220});
            im.line(x + 18, 60, x, 84, 7, {255, 255, 255, 220});
        }
    });
    add("bubbles/top_net.png", [](Image& im) {
        for (int k = 0; k <= 6; ++k) {
            // Seven lines each way, from 6 to 114 in steps of 18, which gives six equal squares
            // with the same margin on all sides.
            im.line(6 + k * 18, 6, 6 + k * 18, 114, 2.5f, withAlpha(kWhite, 200));
            im.line(6, 6 + k * 18, 114, 6 + k * 18, 2.5f, withAlpha(kWhite, 200));
        }
    });
    add("bubbles/top_minus2.png", [](Image& im) {
        // The badge sits in the upper right corner, with the text centred on the same point. The
        // plus picture uses the same place and size.
        im.circle(94, 26, 22, {200, 40, 40, 255});
        im.text("-2", 94, 26, 3, kWhite);
    });
    add("bubbles/top_plus2.png", [](Image& im) {
        im.circle(94, 26, 22, {40, 160, 60, 255});
        im.text("+2", 94, 26, 3, kWhite);
    });
    // Has no text of its own. The counter layout adds the words as separate nodes, so it can
    // switch between them without changing the picture.
    add("bubbles/top_plus_minus.png", [](Image& im) { im.circle(94, 26, 24, {60, 60, 80, 230}); });
    add("bubbles/vine_end.png", [](Image& im) {
        // All three vine pictures have one arm leaving through the top edge, so they share a
        // common starting direction when they are turned.
        im.line(kC, kC, kC, 0, 10, {60, 150, 40, 255});
        im.circle(kC, kC, 12, {60, 150, 40, 255});
    });
    add("bubbles/vine_straight.png", [](Image& im) { im.line(kC, 0, kC, 120, 10, {60, 150, 40, 255}); });
    add("bubbles/vine_bent.png", [](Image& im) {
        im.line(kC, 0, kC, kC, 10, {60, 150, 40, 255});
        // The second arm goes 52 right and 30 down, about 60 long like the first, and makes an
        // angle of 120 degrees with it. The straight picture has 180 between its arms.
        im.line(kC, kC, 112, 90, 10, {60, 150, 40, 255});
    });
    add("bubbles/top_highlight.png", [](Image& im) { im.ring(kC, kC, 50, 59, {255, 255, 255, 230}); });
    add("bubbles/top_highlight_own.png", [](Image& im) { im.ring(kC, kC, 50, 59, {255, 170, 40, 240}); });
    add("bubbles/top_highlight_blue.png", [](Image& im) { im.ring(kC, kC, 48, 59, {60, 170, 255, 240}); });
    add("bubbles/top_crown.png", [](Image& im) {
        im.polygon({{30, 30}, {42, 8}, {52, 26}, {60, 4}, {68, 26}, {78, 8}, {90, 30}}, {250, 200, 40, 255});
        // The band overlaps the lower ends of the spikes, which stop at y 30, and closes the
        // crown's base.
        im.rect(30, 26, 90, 36, {230, 170, 30, 255});
    });
    add("bubbles/top_vine1.png", [](Image& im) {
        // Half of the ring only. top_vine2.png draws the other half, and the layout shows both
        // together at its last stage.
        im.arc(kC, kC, 50, 57, 180, 360, {60, 150, 40, 255});
        im.ellipse(30, 86, 10, 6, {90, 200, 60, 255});
    });
    add("bubbles/top_vine2.png", [](Image& im) {
        im.arc(kC, kC, 50, 57, 0, 180, {60, 150, 40, 255});
        im.circle(kC, kC, 50, {60, 150, 40, 120});
    });
    add("bubbles/top_booster.png", [](Image& im) {
        im.circle(26, 26, 20, {250, 220, 60, 255});
        im.polygon({{30, 10}, {18, 28}, {26, 28}, {22, 42}, {34, 22}, {26, 22}}, {200, 90, 20, 255});
    });
    add("bubbles/top_iron.png", [](Image& im) { im.ring(kC, kC, 54, 59, {90, 90, 100, 255}); });
    add("bubbles/top_lantern.png", [](Image& im) {
        im.roundRect(30, 14, 90, 106, 16, {250, 210, 90, 140});
        im.rect(40, 8, 80, 18, {150, 100, 40, 255});
        im.rect(40, 102, 80, 112, {150, 100, 40, 255});
    });
    const Rgba kTicketColors[5] = {{230, 80, 150, 255}, {80, 150, 230, 255}, {100, 200, 90, 255},
                                    {240, 170, 40, 255}, {160, 90, 220, 255}};
    // These words end up in the file names, and the layouts repeat the same list to find them, so
    // both lists have to agree.
    const char* const kTicketNames[5] = {"magic_pair", "mini_game", "merge", "wish_wheel", "treasure"};
    for (int k = 0; k < 5; ++k)
        add(std::string("bubbles/ticket_") + kTicketNames[k] + ".png",
            [c = kTicketColors[k]](Image& im) { im.roundRect(30, 44, 90, 76, 6, c); }, 120, 120);
    add("bubbles/burst.png", [](Image& im) {
        for (int k = 0; k < 8; ++k) {
            // 0.7854 is an eighth of a turn in radians, so the rays stand evenly around the
            // centre, from radius 20 to 54.
            const float a = k * 0.7854f;
            im.line(kC + 20 * std::cos(a), kC + 20 * std::sin(a), kC + 54 * std::cos(a), kC + 54 * std::sin(a), 8,
                    withAlpha(kWhite, 230));
        }
    });
    for (int c = 1; c <= 8; ++c)
        add("bubbles/burst_" + std::to_string(c) + ".png", [c](Image& im) {
            im.ring(kC, kC, 36, 56, withAlpha(colorOf(c), 200));
            for (int k = 0; k < 8; ++k) {
                const float a = k * 0.7854f;
                // The dots sit on radius 46, the middle of the ring from 36 to 56. With a radius
                // of 8 they stay inside its band.
                im.circle(kC + 46 * std::cos(a), kC + 46 * std::sin(a), 8, lighter(colorOf(c), 0.4f));
            }
        });
    add("bubbles/fragments.png", [](Image& im) {
        for (int k = 0; k < 6; ++k) {
            const float a = k * 1.0472f;
            // Each shard spreads 0.3 radians to either side of its inner corner. As shards are
            // about 1.05 apart, a gap of roughly 0.45 remains between them. The uneven outer radii
            // of 54 and 50 make them look broken.
            im.polygon({{kC + 40 * std::cos(a), kC + 40 * std::sin(a)},
                        {kC + 54 * std::cos(a + 0.3f), kC + 54 * std::sin(a + 0.3f)},
                        {kC + 50 * std::cos(a - 0.3f), kC + 50 * std::sin(a - 0.3f)}},
                       {220, 240, 255, 230});
        }
    });
    add("bubbles/puff.png", [](Image& im) {
        // Centres step 15 to the right and alternate between y 60 and 72. With a radius of 18 the
        // circles overlap into one cloud.
        for (int k = 0; k < 5; ++k) im.circle(30 + k * 15, 60 + (k % 2) * 12, 18, {160, 130, 100, 160});
    });

    // ---- the aim display: a faint guide line, its moving dots, bounce marks, the end pointer ----
    add("zoo/sad/corb_generate.png", [](Image& im) { im.roundRect(3, 0, 9, 120, 3, {255, 255, 255, 70}); }, 12, 120);
    // For this and the next picture the centre is half of the stated image size, 16 and 32, so kC
    // must not be used here.
    add("zoo/sad/corb_odr.png", [](Image& im) { im.circle(16, 16, 12, {255, 255, 255, 230}); }, 32, 32);
    add("zoo/sad/fina_data_bound.png", [](Image& im) { im.ring(32, 32, 18, 26, {255, 255, 255, 200}); }, 64, 64);
    add("zoo/sad/corb_glad.png", [](Image& im) {
        im.ring(kC, kC, 34, 44, {255, 255, 255, 210});
        im.circle(kC, kC, 10, {255, 255, 255, 230});
    });
    return list;
}

}  // namespace

// Writes every picture and returns false if any save failed. One failure does not stop the rest,
// so a partly written folder is possible after false.
bool writeImages(const std::string& outDir) {
    bool ok = true;
    for (const Picture& p : pictures()) {
        // A new image for each picture, so nothing drawn for one can remain in the next.
        Image image(p.width, p.height);
        p.draw(image);
        const std::filesystem::path path = std::filesystem::path(outDir) / p.path;
        std::error_code ec;
        // The error code form keeps a failed folder creation from throwing. ec is not looked at;
        // the result of savePng alone decides whether the picture counts as written.
        std::filesystem::create_directories(path.parent_path(), ec);
        if (!image.savePng(path.string())) ok = false;
    }
    return ok;
}

}  // namespace bubble_art
