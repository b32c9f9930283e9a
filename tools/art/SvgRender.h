#pragma once
// Draws an SVG document at a pixel size with librsvg into a cairo surface, and writes surfaces
// as PNG, or as JPEG (through gdk-pixbuf) when the name ends in ".jpg".
#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace art {

// The drawn picture (the caller destroys it with cairo_surface_destroy); null, with `error`
// set, when the document does not parse or cannot be drawn.
cairo_surface_t* drawSvg(const std::string& svg, int width, int height, std::string& error);

// False, with `error` set, when the file cannot be written.
bool writeSurface(cairo_surface_t* surface, const std::string& outPath, std::string& error);

}  // namespace art
