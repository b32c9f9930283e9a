/*
 * Recognises pairs of triangles that form an upright rectangle and works out the whole pixels and
 * texels they cover. findPixelRect comes first and fills a PixelRect; snapCorners and texelsOf
 * then read it, the former on the same six vertices. Nothing is kept between calls.
 */
#include "engine/backend/sdl/SdlPixelRect.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Corners are the same point when the transform's rounding is all that tells them apart.
constexpr float kSamePixel = 1e-3f;
constexpr float kSameTexel = 1e-6f;

// Halves go up on both sides of zero (2.5 to 3, -0.5 to 0), so rounding does not change direction
// where an edge crosses the origin.
int snap(float pixel) { return static_cast<int>(std::floor(pixel + 0.5f)); }

bool sameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool sameTexel(float a, float b) { return std::fabs(a - b) <= kSameTexel; }

bool sameUv(SDL_FPoint a, SDL_FPoint b) { return sameTexel(a.x, b.x) && sameTexel(a.y, b.y); }

// 0 at the low edge, 1 at the high edge, -1 anywhere else.
int sideOf(float p, float low, float high) {
    if (std::fabs(p - low) <= kSamePixel) return 0;
    if (std::fabs(p - high) <= kSamePixel) return 1;
    return -1;
}

}  // namespace

// Takes the bounding box of the six points, then requires each triangle to sit on three of its
// corners. `out` is written after the last test, so a false return leaves it as it was.
bool findPixelRect(const SDL_Vertex* six, PixelRect& out) {
    float left = six[0].position.x, right = left, top = six[0].position.y, bottom = top;
    for (int k = 1; k < 6; ++k) {
        left = std::min(left, six[k].position.x);
        right = std::max(right, six[k].position.x);
        top = std::min(top, six[k].position.y);
        bottom = std::max(bottom, six[k].position.y);
    }
    // Written as a negated comparison so that a NaN extent is refused along with a flat one.
    if (!(right - left > kSamePixel) || !(bottom - top > kSamePixel)) return false;

    bool seen[2][2] = {};
    SDL_FPoint uv[2][2] = {};
    int missing[2][2] = {};  // the corner each triangle leaves out
    for (int t = 0; t < 2; ++t) {
        bool has[2][2] = {};
        for (int k = 0; k < 3; ++k) {
            const SDL_Vertex& v = six[t * 3 + k];
            const int sx = sideOf(v.position.x, left, right), sy = sideOf(v.position.y, top, bottom);
            // Past this test a triangle has three distinct corners, so the loop below finds
            // exactly one missing.
            if (sx < 0 || sy < 0 || has[sx][sy] || !sameColor(v.color, six[0].color)) return false;
            has[sx][sy] = true;
            // The triangles share two corners; a different texture coordinate there would mean a
            // seam in the picture.
            if (seen[sx][sy] && !sameUv(uv[sx][sy], v.tex_coord)) return false;
            seen[sx][sy] = true;
            uv[sx][sy] = v.tex_coord;
        }
        for (int sx = 0; sx < 2; ++sx)
            for (int sy = 0; sy < 2; ++sy)
                if (!has[sx][sy]) {
                    missing[t][0] = sx;
                    missing[t][1] = sy;
                }
    }
    // The two halves of a rectangle leave out opposite corners; any other pair overlaps.
    if (missing[0][0] == missing[1][0] || missing[0][1] == missing[1][1]) return false;
    // u follows x alone and v follows y alone: the picture is upright on the rectangle.
    if (!sameTexel(uv[0][0].x, uv[0][1].x) || !sameTexel(uv[1][0].x, uv[1][1].x) ||
        !sameTexel(uv[0][0].y, uv[1][0].y) || !sameTexel(uv[0][1].y, uv[1][1].y))
        return false;

    // Edges are rounded, not the size: 10.4 to 20.6 becomes 10 to 21, and a neighbour starting at
    // 20.6 starts at 21. A thin rectangle can come out empty.
    out.x0 = snap(left);
    out.x1 = snap(right);
    out.y0 = snap(top);
    out.y1 = snap(bottom);
    out.uLeft = uv[0][0].x;
    out.uRight = uv[1][0].x;
    out.vTop = uv[0][0].y;
    out.vBottom = uv[0][1].y;
    out.color = six[0].color;
    return true;
}

// Each coordinate goes to the closer of the two rounded edges, the low one on a tie, so vertex
// order and texture coordinates stay untouched.
void snapCorners(SDL_Vertex* six, const PixelRect& rect) {
    const auto nearer = [](float p, int low, int high) {
        return static_cast<float>(
            std::fabs(p - static_cast<float>(low)) <= std::fabs(p - static_cast<float>(high)) ? low : high);
    };
    for (int k = 0; k < 6; ++k) {
        six[k].position.x = nearer(six[k].position.x, rect.x0, rect.x1);
        six[k].position.y = nearer(six[k].position.y, rect.y0, rect.y1);
    }
}

// Coordinates 0.25 to 0.75 on a width of 64 give texels 16 to 48. Sorting the edges keeps the size
// from going negative for a mirrored picture, so the mirroring has to be read from `rect` itself.
SDL_Rect texelsOf(const PixelRect& rect, int width, int height) {
    const auto edge = [](float coordinate, int size) {
        return std::clamp(snap(coordinate * static_cast<float>(size)), 0, size);
    };
    const int u0 = edge(std::min(rect.uLeft, rect.uRight), width), u1 = edge(std::max(rect.uLeft, rect.uRight), width);
    const int v0 = edge(std::min(rect.vTop, rect.vBottom), height),
              v1 = edge(std::max(rect.vTop, rect.vBottom), height);
    return {u0, v0, u1 - u0, v1 - v0};
}

}  // namespace engine
