#pragma once
// An RGBA picture with the few drawing operations the placeholder art needs (anti-aliased
// shapes by supersampling, a 5 x 7 pixel font), and a PNG writer of our own.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bubble_art {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

Rgba withAlpha(Rgba c, int alpha);
Rgba mix(Rgba a, Rgba b, float t);  // t = 0 gives a
Rgba darker(Rgba c, float amount);
Rgba lighter(Rgba c, float amount);

struct Point {
    float x = 0, y = 0;
};

class Image {
public:
    Image(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    // Fills every pixel whose area `inside` covers (4 x 4 samples a pixel), blending over.
    // Coordinates: pixels, origin top-left, y down.
    void fill(const std::function<bool(float x, float y)>& inside, Rgba color, float x0, float y0, float x1, float y1);
    void circle(float cx, float cy, float r, Rgba color);
    void ring(float cx, float cy, float r0, float r1, Rgba color);
    void ellipse(float cx, float cy, float rx, float ry, Rgba color);
    void rect(float x0, float y0, float x1, float y1, Rgba color);
    void roundRect(float x0, float y0, float x1, float y1, float radius, Rgba color);
    void line(float x0, float y0, float x1, float y1, float width, Rgba color);
    void polygon(const std::vector<Point>& points, Rgba color);
    // Arc of a ring between two angles in degrees (0 = right, counter-clockwise, y up on screen).
    void arc(float cx, float cy, float r0, float r1, float fromDeg, float toDeg, Rgba color);
    // Text in the 5 x 7 font, `scale` pixels a font pixel, centred on (cx, cy); with an outline
    // of `outline` pixels when > 0.
    void text(const std::string& s, float cx, float cy, float scale, Rgba color, float outline = 0,
              Rgba outlineColor = {0, 0, 0, 255});
    static float textWidth(const std::string& s, float scale);

    bool savePng(const std::string& path) const;

private:
    void blend(int x, int y, Rgba c, float coverage);
    int width_, height_;
    std::vector<uint8_t> pixels_;
};

// zlib stream (fixed-Huffman deflate) of `data`.
std::vector<uint8_t> zlibCompress(const std::vector<uint8_t>& data);
// PNG file bytes of an RGBA picture.
std::vector<uint8_t> encodePng(int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace bubble_art
