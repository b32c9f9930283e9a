/*
 * Turns SVG text into pixels with librsvg and cairo, and stores finished pixels as PNG or JPEG.
 * drawSvg gives its caller an image surface to own; writeSurface takes a surface and picks the
 * format from the file name, sending JPEGs through gdk-pixbuf. Both signal failure by their return
 * value and put the reason in error.
 */
#include "tools/art/SvgRender.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <librsvg/rsvg.h>

#include <cstdint>
#include <vector>

namespace art {

namespace {

constexpr int kJpegQuality = 88;

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Backgrounds are opaque, so the premultiplied pixels are the colours as they are.
bool writeJpeg(cairo_surface_t* surface, const std::string& path, std::string& error) {
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    // Rows are stepped by the stride, as cairo may pad them beyond w * 4 bytes.
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<guchar> rgb(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t px;
            // An ARGB32 pixel is a 32-bit word in the machine's byte order, so it is loaded whole
            // and split by shifts; picking single bytes would tie the code to one order.
            __builtin_memcpy(&px, data + y * stride + x * 4, 4);
            guchar* out = &rgb[(static_cast<size_t>(y) * w + x) * 3];
            out[0] = static_cast<guchar>(px >> 16);
            out[1] = static_cast<guchar>(px >> 8);
            out[2] = static_cast<guchar>(px);
        }
    // The pixbuf borrows rgb without copying it, so the vector must outlive it.
    GdkPixbuf* pixbuf = gdk_pixbuf_new_from_data(rgb.data(), GDK_COLORSPACE_RGB, FALSE, 8, w, h, w * 3, nullptr, nullptr);
    GError* gerror = nullptr;
    const std::string quality = std::to_string(kJpegQuality);
    const gboolean ok = gdk_pixbuf_save(pixbuf, path.c_str(), "jpeg", &gerror, "quality", quality.c_str(), nullptr);
    if (!ok) error = gerror ? gerror->message : "cannot write";
    if (gerror) g_error_free(gerror);
    g_object_unref(pixbuf);
    return ok;
}

}  // namespace

cairo_surface_t* drawSvg(const std::string& svg, int width, int height, std::string& error) {
    GError* gerror = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &gerror);
    if (!handle) {
        error = gerror ? gerror->message : "does not parse";
        if (gerror) g_error_free(gerror);
        return nullptr;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    // The document is scaled to this viewport, so the view box need not match the pixel size: the
    // 768 x 1386 map is drawn at 798 x 1440.
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const bool ok = rsvg_handle_render_document(handle, cr, &viewport, &gerror);
    if (!ok) error = gerror ? gerror->message : "cannot draw";
    if (gerror) g_error_free(gerror);
    cairo_destroy(cr);
    g_object_unref(handle);
    // writeJpeg reads the pixel memory directly, so pending drawing has to reach it first.
    cairo_surface_flush(surface);
    if (!ok) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return surface;
}

bool writeSurface(cairo_surface_t* surface, const std::string& outPath, std::string& error) {
    if (endsWith(outPath, ".jpg")) return writeJpeg(surface, outPath, error);
    if (cairo_surface_write_to_png(surface, outPath.c_str()) == CAIRO_STATUS_SUCCESS) return true;
    error = "cannot write";
    return false;
}

}  // namespace art
