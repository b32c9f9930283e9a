/*
 * Draws anti-aliased shapes into a buffer of straight-alpha RGBA bytes. Each shape is a test of
 * whether a point lies inside it, plus a bounding box; fill samples that test over the box and
 * hands the coverage to blend, which alone changes pixels after construction. Text is drawn as one
 * small rectangle for each lit font pixel, so it takes the same path. Later calls paint over
 * earlier ones, and savePng encodes whatever the buffer holds at that moment.
 */
#include "tools/bubble_art/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>

namespace bubble_art {

// Replaces the alpha rather than scaling it; 300 becomes 255 and -5 becomes 0.
Rgba withAlpha(Rgba c, int alpha) {
    c.a = static_cast<uint8_t>(std::clamp(alpha, 0, 255));
    return c;
}

// The subtraction is done in int, so it may go negative: 200 towards 100 at t = 0.25 gives 175.
// Keep t within 0..1, as the result is not clamped to a byte.
Rgba mix(Rgba a, Rgba b, float t) {
    auto m = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

Rgba darker(Rgba c, float amount) { return mix(c, {0, 0, 0, c.a}, amount); }
Rgba lighter(Rgba c, float amount) { return mix(c, {255, 255, 255, c.a}, amount); }

// Starts fully transparent. Widening the width first makes the whole size a size_t product.
Image::Image(int width, int height) : width_(width), height_(height), pixels_(size_t(width) * height * 4, 0) {}

// Source-over blending with straight alpha, which is why the channels are divided by the resulting
// alpha. Opaque red at half coverage over an empty pixel stays 255 red with alpha 128; over opaque
// blue it gives red 128, blue 128, alpha 255.
void Image::blend(int x, int y, Rgba c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
    uint8_t* p = &pixels_[(size_t(y) * width_ + x) * 4];
    const float sa = c.a / 255.0f * coverage;
    const float da = p[3] / 255.0f;
    const float oa = sa + da * (1 - sa);
    // Transparent over transparent has no colour, and the division below would be by zero.
    if (oa <= 0) return;
    auto channel = [&](uint8_t s, uint8_t d) {
        return static_cast<uint8_t>(std::lround((s * sa + d * da * (1 - sa)) / oa));
    };
    p[0] = channel(c.r, p[0]);
    p[1] = channel(c.g, p[1]);
    p[2] = channel(c.b, p[2]);
    p[3] = static_cast<uint8_t>(std::lround(oa * 255));
}

// The box must enclose the whole shape, as anything outside it is cut off. A box that is too large
// costs time but changes nothing.
void Image::fill(const std::function<bool(float, float)>& inside, Rgba color, float x0, float y0, float x1,
                 float y1) {
    // Clips the box to the picture. When it lies wholly outside, a lower bound passes its upper
    // one and the loops do not run.
    const int ix0 = std::max(0, int(std::floor(x0)));
    const int iy0 = std::max(0, int(std::floor(y0)));
    const int ix1 = std::min(width_ - 1, int(std::ceil(x1)));
    const int iy1 = std::min(height_ - 1, int(std::ceil(y1)));
    for (int y = iy0; y <= iy1; ++y)
        for (int x = ix0; x <= ix1; ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    if (inside(x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4)) ++hits;
            // Blends once per pixel with the total share, 4 hits giving 0.25, so a translucent
            // shape does not build up on itself.
            if (hits) blend(x, y, color, hits / 16.0f);
        }
}

void Image::circle(float cx, float cy, float r, Rgba color) {
    fill([=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; }, color, cx - r,
         cy - r, cx + r, cy + r);
}

void Image::ring(float cx, float cy, float r0, float r1, Rgba color) {
    fill(
        [=](float x, float y) {
            const float d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            return d >= r0 * r0 && d <= r1 * r1;
        },
        color, cx - r1, cy - r1, cx + r1, cy + r1);
}

// Both radii must be above zero, since the test divides by their squares.
void Image::ellipse(float cx, float cy, float rx, float ry, Rgba color) {
    fill([=](float x, float y) { return (x - cx) * (x - cx) / (rx * rx) + (y - cy) * (y - cy) / (ry * ry) <= 1; },
         color, cx - rx, cy - ry, cx + rx, cy + ry);
}

// Fractional edges soften: a left edge at 2.5 takes in two of the four sample columns of pixel 2,
// half its area.
void Image::rect(float x0, float y0, float x1, float y1, Rgba color) {
    fill([=](float x, float y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }, color, x0, y0, x1, y1);
}

void Image::roundRect(float x0, float y0, float x1, float y1, float radius, Rgba color) {
    fill(
        [=](float x, float y) {
            // qx and qy measure how far the point lies outside the rectangle shrunk by the radius,
            // and are 0 within it. For a 20 x 20 box with radius 5, the point (1, 1) gives 4 and
            // 4, and 32 > 25 cuts it off; (1, 10) gives 4 and 0 and stays.
            const float qx = std::max({x0 + radius - x, 0.0f, x - (x1 - radius)});
            const float qy = std::max({y0 + radius - y, 0.0f, y - (y1 - radius)});
            return x >= x0 && x <= x1 && y >= y0 && y <= y1 && qx * qx + qy * qy <= radius * radius;
        },
        color, x0, y0, x1, y1);
}

void Image::line(float x0, float y0, float x1, float y1, float width, Rgba color) {
    const float h = width / 2;
    fill(
        [=](float x, float y) {
            const float dx = x1 - x0, dy = y1 - y0;
            const float len2 = dx * dx + dy * dy;
            // t is the place along the segment nearest the point. Clamping it to the ends gives
            // round caps reaching half the width past them; a zero-length line becomes a dot.
            float t = len2 > 0 ? ((x - x0) * dx + (y - y0) * dy) / len2 : 0;
            t = std::clamp(t, 0.0f, 1.0f);
            const float px = x0 + t * dx - x, py = y0 + t * dy - y;
            return px * px + py * py <= h * h;
        },
        color, std::min(x0, x1) - h, std::min(y0, y1) - h, std::max(x0, x1) + h, std::max(y0, y1) + h);
}

void Image::polygon(const std::vector<Point>& points, Rgba color) {
    // Also protects points[0] and size() - 1 below from an empty list.
    if (points.size() < 3) return;
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const Point& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    fill(
        [&points](float x, float y) {
            bool in = false;
            // Even-odd rule: each edge crossed to the right of the point flips the answer, so
            // doubly enclosed areas stay empty. j starts at the last point, which closes the
            // outline.
            for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const Point& a = points[i];
                const Point& b = points[j];
                // The first test passes only edges whose ends lie on different sides of y, so a
                // horizontal edge never reaches the division, and a vertex on the scan height is
                // not counted twice.
                if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
            }
            return in;
        },
        color, x0, y0, x1, y1);
}

void Image::arc(float cx, float cy, float r0, float r1, float fromDeg, float toDeg, Rgba color) {
    fill(
        [=](float x, float y) {
            const float d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            if (d < r0 * r0 || d > r1 * r1) return false;
            // cy - y turns the downward y axis up, so angles grow counter-clockwise. atan2 gives
            // -180..180, and the next line moves that to 0..360.
            float a = std::atan2(cy - y, x - cx) * 180.0f / 3.14159265f;
            if (a < 0) a += 360;
            // Folds both ends into 0..360, so -30 becomes 330. When from ends up above to, the arc
            // crosses 0: 350 to 10 accepts 355 and 5. For a whole turn use ring, as 0 and 360 fold
            // to the same angle.
            float from = std::fmod(fromDeg + 360.0f, 360.0f), to = std::fmod(toDeg + 360.0f, 360.0f);
            return from <= to ? (a >= from && a <= to) : (a >= from || a <= to);
        },
        color, cx - r1, cy - r1, cx + r1, cy + r1);
}

namespace {

// 5 x 7 glyphs, one byte a row, bit 4 the leftmost pixel.
const std::map<char, std::array<uint8_t, 7>>& font() {
    // Built once, on the first call. The only lower-case letter is x, so write text in capitals.
    static const std::map<char, std::array<uint8_t, 7>> glyphs = {
        {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
        {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}}, {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
        {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
        {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}}, {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
        {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
        {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}}, {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
        {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}}, {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
        {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
        {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}}, {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
        {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
        {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
        {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}}, {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
        {'Y', {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}}, {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
        {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
        {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
        {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
        {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
        {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
        {'+', {0x00, 0x04, 0x04, 0x1F, 0x04, 0x04, 0x00}}, {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
        {'?', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x00, 0x04}}, {'!', {0x04, 0x04, 0x04, 0x04, 0x04, 0x00, 0x04}},
        {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}}, {'*', {0x00, 0x04, 0x15, 0x0E, 0x15, 0x04, 0x00}},
        {'/', {0x01, 0x01, 0x02, 0x04, 0x08, 0x10, 0x10}}, {' ', {0, 0, 0, 0, 0, 0, 0}},
        {'x', {0x00, 0x00, 0x11, 0x0A, 0x04, 0x0A, 0x11}}, {'<', {0x02, 0x04, 0x08, 0x10, 0x08, 0x04, 0x02}},
        {'>', {0x08, 0x04, 0x02, 0x01, 0x02, 0x04, 0x08}}, {'=', {0x00, 0x00, 0x1F, 0x00, 0x1F, 0x00, 0x00}},
    };
    return glyphs;
}

}  // namespace

float Image::textWidth(const std::string& s, float scale) {
    // Each character takes 5 columns and a gap, less the gap after the last: "10" at scale 2 is
    // (12 - 1) * 2 = 22. The empty case is separate because the unsigned count would wrap.
    return s.empty() ? 0 : (s.size() * 6 - 1) * scale;
}

void Image::text(const std::string& s, float cx, float cy, float scale, Rgba color, float outline,
                 Rgba outlineColor) {
    const float x0 = cx - textWidth(s, scale) / 2;
    // Half of the seven font rows, so the text is centred vertically.
    const float y0 = cy - 3.5f * scale;
    auto draw = [&](float grow, Rgba c) {
        for (size_t i = 0; i < s.size(); ++i) {
            auto it = font().find(s[i]);
            // A character without a glyph draws nothing but keeps its cell, since positions come
            // from the index.
            if (it == font().end()) continue;
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (it->second[row] & (0x10 >> col)) {
                        const float px = x0 + (i * 6 + col) * scale;
                        const float py = y0 + row * scale;
                        rect(px - grow, py - grow, px + scale + grow, py + scale + grow, c);
                    }
        }
    };
    // The outline of the whole string goes first; done letter by letter, one letter's outline
    // could cover the edge of the letter before it.
    if (outline > 0) draw(outline, outlineColor);
    draw(0, color);
}

// Overwrites an existing file. fopen creates no folders, so the target folder must exist.
bool Image::savePng(const std::string& path) const {
    const std::vector<uint8_t> bytes = encodePng(width_, height_, pixels_);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose comes first so that the file is closed even after a short write, and its result
    // counts because buffered bytes may fail only then.
    return std::fclose(file) == 0 && ok;
}

}  // namespace bubble_art
