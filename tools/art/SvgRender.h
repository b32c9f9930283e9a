#pragma once
// Draws an SVG document at a pixel size with librsvg into a cairo surface and writes it as PNG,
// or as JPEG (through gdk-pixbuf) when the name ends in ".jpg".
#include <string>

namespace art {

// False, with `error` set, when the document does not parse or the file cannot be written.
bool renderSvg(const std::string& svg, int width, int height, const std::string& outPath, std::string& error);

}  // namespace art
