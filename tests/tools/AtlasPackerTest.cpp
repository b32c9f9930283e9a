// The art tool's atlas sheets: each frame's border pixels are repeated into the padding around
// it, so a filtered sample at a frame's edge reads the frame's own colour, never the clear
// padding (a dark, see-through rim) or the frame beside it.
#include <cairo.h>
#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/art/AtlasPacker.h"

namespace {

namespace fs = std::filesystem;

// A frame whose four sides and inside differ, so each side of the padding shows which pixels
// it repeats.
constexpr uint32_t kLeft = 0xffff0000, kRight = 0xff0000ff, kTop = 0xff00ff00, kBottom = 0xffffff00,
                   kInside = 0xffffffff;

// Paints the top and bottom rows before the sides are considered, so the four corners carry kTop
// or kBottom and never a side colour. The caller owns the returned surface.
cairo_surface_t* framePicture(int w, int h, uint32_t inside) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // Cairo wants a flush before its pixels are touched directly, and mark_dirty afterwards so
    // that it notices the change.
    cairo_surface_flush(s);
    auto* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t c = inside;
            if (y == 0)
                c = kTop;
            else if (y == h - 1)
                c = kBottom;
            else if (x == 0)
                c = kLeft;
            else if (x == w - 1)
                c = kRight;
            // The stride is in bytes and may be wider than the row, so the row is found in bytes
            // and the pixel in 32-bit steps.
            reinterpret_cast<uint32_t*>(data + y * stride)[x] = c;
        }
    cairo_surface_mark_dirty(s);
    return s;
}

TEST(AtlasPackerTest, FrameBordersAreRepeatedIntoTheirPadding) {
    const fs::path dir = fs::temp_directory_path() / ("atlas_packer_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    {
        art::AtlasPacker packer;
        // The sizes differ so that the frames cannot simply tile. Each is at least 3 high, which
        // leaves a row between top and bottom where the side colours show.
        const struct {
            const char* name;
            int w, h;
            uint32_t inside;
        } pictures[] = {{"a.png", 6, 5, kInside}, {"b.png", 4, 5, 0xff808080}, {"c.png", 7, 3, kInside}};
        for (const auto& p : pictures) {
            cairo_surface_t* s = framePicture(p.w, p.h, p.inside);
            packer.add("art/test", p.name, s);
            // The test gives up its own reference before write() runs, so the packer must hold on
            // to whatever it needs from add().
            cairo_surface_destroy(s);
        }
        std::vector<std::string> errors;
        ASSERT_TRUE(packer.write(dir.string(), errors));
    }
    // The name given to add(), art/test, comes back with a sheet number; the three small frames
    // are expected together on sheet 0.
    std::ifstream in(dir / "art/test_0.atlas.json");
    std::stringstream text;
    text << in.rdbuf();
    cJSON* root = cJSON_Parse(text.str().c_str());
    ASSERT_NE(root, nullptr);
    cairo_surface_t* sheet = cairo_image_surface_create_from_png((dir / "art/test_0.png").c_str());
    ASSERT_EQ(cairo_surface_status(sheet), CAIRO_STATUS_SUCCESS);
    const auto* data = cairo_image_surface_get_data(sheet);
    const int stride = cairo_image_surface_get_stride(sheet);
    const int sheetW = cairo_image_surface_get_width(sheet), sheetH = cairo_image_surface_get_height(sheet);
    // Reads a pixel as stored. The frames are opaque, so premultiplied alpha leaves their colours
    // unchanged and they compare directly with the constants.
    auto at = [&](int x, int y) { return reinterpret_cast<const uint32_t*>(data + y * stride)[x]; };

    const cJSON* frames = cJSON_GetObjectItem(root, "frames");
    ASSERT_EQ(cJSON_GetArraySize(frames), 3);
    const cJSON* frame = nullptr;
    cJSON_ArrayForEach(frame, frames) {
        SCOPED_TRACE(frame->string);
        const cJSON* rect = cJSON_GetObjectItem(frame, "rect");
        const int x0 = cJSON_GetArrayItem(rect, 0)->valueint, y0 = cJSON_GetArrayItem(rect, 1)->valueint;
        // x1 and y1 are the last pixels inside the frame: a frame 6 wide starting at 2 ends at 7.
        const int x1 = x0 + cJSON_GetArrayItem(rect, 2)->valueint - 1,
                  y1 = y0 + cJSON_GetArrayItem(rect, 3)->valueint - 1;
        // Every pixel of the frame's padding ring repeats the frame pixel nearest to it.
        for (int y = y0 - 2; y <= y1 + 2; ++y)
            for (int x = x0 - 2; x <= x1 + 2; ++x) {
                if (x >= x0 && x <= x1 && y >= y0 && y <= y1) continue;
                // Must stop the test, because at() would otherwise read outside the pixel buffer.
                ASSERT_TRUE(x >= 0 && y >= 0 && x < sheetW && y < sheetH)
                    << "padding off the sheet at " << x << "," << y;
                // Clamping finds the nearest frame pixel: (x0 - 2, y0 - 1) gives the corner (x0,
                // y0), while (x0 + 1, y1 + 2) gives (x0 + 1, y1).
                const int nx = std::clamp(x, x0, x1), ny = std::clamp(y, y0, y1);
                EXPECT_EQ(at(x, y), at(nx, ny)) << "padding " << x << "," << y << " beside " << nx << "," << ny;
            }
        // The loop above compares the sheet with itself and would pass on a blank one, so these
        // four pin the real colours. The sides are read one row down, as the corners belong to the
        // top and bottom.
        EXPECT_EQ(at(x0, y0 + 1), kLeft);
        EXPECT_EQ(at(x1, y0 + 1), kRight);
        EXPECT_EQ(at(x0 + 1, y0), kTop);
        EXPECT_EQ(at(x0 + 1, y1), kBottom);
    }
    cairo_surface_destroy(sheet);
    cJSON_Delete(root);
    fs::remove_all(dir);
}

}  // namespace
