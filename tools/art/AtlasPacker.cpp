/*
 * Packs small pictures into shared sheets and writes, for each sheet, a PNG and a JSON description
 * of its frames. A caller asks atlasFor which atlas a picture name belongs to, hands the surface
 * to add, and calls write once all are in. write groups the entries by atlas, lays them out on
 * pages, draws the pages and ends with the index of the descriptions written. Nothing is drawn
 * before write, so the packer holds a reference to each surface until it is destroyed.
 */
#include "tools/art/AtlasPacker.h"

#include <cairo.h>
#include <cjson/cJSON.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

namespace art {

namespace {

// Sheets stay within what every phone's GPU takes as one texture.
constexpr int kPageSize = 2048;
// Pixels around each frame, holding copies of its border pixels: filtering at a frame's edge
// (a scaled or turned picture samples between texels) reads the frame's own colour, never its
// neighbour or a clear pixel that would show as a dark, see-through rim.
constexpr int kPadding = 2;

// A name belongs to the first row whose prefix it starts with. No prefix here begins another; if
// one is added that does, the longer must stand first.
struct AtlasFolder {
    const char* prefix;
    const char* atlas;
};
// The folders of the pictures the board asks for by frame name, and the skeletons' parts, so
// a skeleton draws from one texture.
constexpr AtlasFolder kAtlasFolders[] = {
    {"zoo/enclosing/", "art/board_bubbles"},
    {"zoo/sad/", "art/board_play"},
    {"zoo/writingbrush/", "art/board_hud"},
    {"bubbles/", "art/board_kinds"},
    {"sus_young/", "art/skeletons"},
};

// The name and surface are borrowed from entries_ and live as long as the packer. x and y are the
// corner of the picture itself, inside its padding.
struct Placed {
    const std::string* name;
    cairo_surface_t* surface;
    int x, y, w, h;
};

}  // namespace

std::string atlasFor(const std::string& pictureName) {
    // The length test must come first: for a shorter name size() - 4 would wrap round and compare
    // would throw. "bubbles/a.png" gives "art/board_kinds", "bubbles/a.jpg" gives "".
    if (pictureName.size() < 4 || pictureName.compare(pictureName.size() - 4, 4, ".png") != 0) return "";
    for (const AtlasFolder& f : kAtlasFolders)
        if (pictureName.rfind(f.prefix, 0) == 0) return f.atlas;
    return "";
}

AtlasPacker::~AtlasPacker() {
    for (const Entry& e : entries_) cairo_surface_destroy(e.surface);
}

void AtlasPacker::add(const std::string& atlas, const std::string& name, cairo_surface_t* surface) {
    // The caller may drop its own reference afterwards. Pixels are shared, not copied, so drawing
    // on the surface before write changes the atlas too.
    entries_.push_back({atlas, name, cairo_surface_reference(surface)});
}

bool AtlasPacker::write(const std::string& outDir, std::vector<std::string>& errors) const {
    namespace fs = std::filesystem;
    // The map goes through atlases by name, so the index has the same order whatever the order of
    // add calls.
    std::map<std::string, std::vector<const Entry*>> byAtlas;
    for (const Entry& e : entries_) byAtlas[e.atlas].push_back(&e);
    std::vector<std::string> written;
    bool ok = true;
    for (auto& [atlas, list] : byAtlas) {
        // Tallest first on shelves: simple, stable, and tight enough for pictures of few sizes.
        std::stable_sort(list.begin(), list.end(), [](const Entry* a, const Entry* b) {
            const int ha = cairo_image_surface_get_height(a->surface), hb = cairo_image_surface_get_height(b->surface);
            // Equal heights fall back to the name, which keeps the layout independent of the order
            // of adding.
            return ha != hb ? ha > hb : a->name < b->name;
        });
        std::vector<std::vector<Placed>> pages(1);
        // x and y are the corner of the next free cell, padding included; shelf is the height of
        // the current row.
        int x = 0, y = 0, shelf = 0;
        for (const Entry* e : list) {
            const int w = cairo_image_surface_get_width(e->surface), h = cairo_image_surface_get_height(e->surface);
            // The largest side that fits is 2048 - 2 * 2 = 2044. Letting a larger one through
            // would break the new page step below, which counts on an empty page having room.
            if (w + 2 * kPadding > kPageSize || h + 2 * kPadding > kPageSize) {
                errors.push_back(e->name + ": larger than an atlas page");
                ok = false;
                continue;
            }
            // A picture 200 wide takes a cell of 204, so ten fit a shelf (2040) and the eleventh
            // starts the next one.
            if (x + w + 2 * kPadding > kPageSize) {
                x = 0;
                y += shelf;
                shelf = 0;
            }
            // Must follow the shelf step, which may just have moved y down.
            if (y + h + 2 * kPadding > kPageSize) {
                pages.emplace_back();
                x = y = shelf = 0;
            }
            pages.back().push_back({&e->name, e->surface, x + kPadding, y + kPadding, w, h});
            x += w + 2 * kPadding;
            shelf = std::max(shelf, h + 2 * kPadding);
        }
        for (size_t p = 0; p < pages.size(); ++p) {
            // The first page exists from the start and stays empty if all pictures of the atlas
            // were too large.
            if (pages[p].empty()) continue;
            // The sheet is cut to what is used: a lone 100x50 picture gives 104x54.
            int width = 0, height = 0;
            for (const Placed& f : pages[p]) {
                width = std::max(width, f.x + f.w + kPadding);
                height = std::max(height, f.y + f.h + kPadding);
            }
            const std::string base = atlas + "_" + std::to_string(p);
            cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
            cairo_t* cr = cairo_create(sheet);
            cJSON* root = cJSON_CreateObject();
            cJSON_AddStringToObject(root, "image", fs::path(base + ".png").filename().c_str());
            cJSON* frames = cJSON_AddObjectToObject(root, "frames");
            for (const Placed& f : pages[p]) {
                // Pad extends the border pixels outwards; nearest keeps them exact copies.
                cairo_set_source_surface(cr, f.surface, f.x, f.y);
                cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
                cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
                // SOURCE copies colour and alpha as they are instead of blending them with the
                // sheet.
                cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
                cairo_rectangle(cr, f.x - kPadding, f.y - kPadding, f.w + 2 * kPadding, f.h + 2 * kPadding);
                cairo_fill(cr);
                cJSON* frame = cJSON_AddObjectToObject(frames, f.name->c_str());
                // The rectangle leaves the padding out, so a frame has exactly the size of its
                // picture.
                const double rect[4] = {double(f.x), double(f.y), double(f.w), double(f.h)};
                cJSON_AddItemToObject(frame, "rect", cJSON_CreateDoubleArray(rect, 4));
                cJSON_AddBoolToObject(frame, "rotated", false);
                // Pictures are packed whole, without trimming, hence no offset and a source size
                // equal to the frame.
                const double zero[2] = {0, 0}, size[2] = {double(f.w), double(f.h)};
                cJSON_AddItemToObject(frame, "offset", cJSON_CreateDoubleArray(zero, 2));
                cJSON_AddItemToObject(frame, "sourceSize", cJSON_CreateDoubleArray(size, 2));
            }
            cairo_destroy(cr);
            const fs::path png = fs::path(outDir) / (base + ".png");
            std::error_code ec;
            // The error code is not looked at, because a folder that could not be made shows up as
            // a failed PNG write.
            fs::create_directories(png.parent_path(), ec);
            if (cairo_surface_write_to_png(sheet, png.c_str()) != CAIRO_STATUS_SUCCESS) {
                errors.push_back(png.string() + ": cannot write");
                ok = false;
            }
            cairo_surface_destroy(sheet);
            char* text = cJSON_Print(root);
            std::ofstream(fs::path(outDir) / (base + ".atlas.json")) << text << '\n';
            cJSON_free(text);
            cJSON_Delete(root);
            written.push_back(base + ".atlas.json");
        }
    }
    std::ofstream index(fs::path(outDir) / "art" / "atlases.txt");
    index << "# the atlases the game loads at launch (written by art_render)\n";
    for (const std::string& w : written) index << w << '\n';
    // An index that could not be opened also makes the result false.
    return ok && index;
}

}  // namespace art
