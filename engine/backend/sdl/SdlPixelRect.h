#pragma once
// SDL's software renderer turns two triangles that make an upright rectangle into a copy of
// whole pixels, cutting the rectangle's position and its size down to integers apart. Two
// pictures that meet at a fractional pixel then leave a column of the background between them,
// and a texture coordinate a hair under a texel edge pulls in the texel beside the picture.
// The canvas finds those rectangles itself and gives SDL exact pixels: each edge rounded on its
// own, so pieces that share an edge share the pixel line (no gap, no overlap) at any scale.
#include <SDL2/SDL.h>

namespace engine {

struct PixelRect {
    // Target pixels, rounded: x0 <= x1, y0 <= y1 (y grows downwards).
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Texture coordinates at the left, right, top and bottom edges (a mirrored picture has
    // uRight < uLeft).
    float uLeft = 0, uRight = 0, vTop = 0, vBottom = 0;
    SDL_Color color{};

    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// Whether the six vertices are two triangles covering one upright rectangle in one colour, its
// texture upright on it (neither turned nor sheared). Fills `out` when they are.
bool findPixelRect(const SDL_Vertex* six, PixelRect& out);

// Moves the six vertices `findPixelRect` read onto the rectangle's rounded corners.
void snapCorners(SDL_Vertex* six, const PixelRect& rect);

// The texels of a rectangle's picture, in a texture of `width` x `height`: whole texels, the
// edges rounded to the nearest texel edge. Empty (w or h 0) when the picture is under a texel.
SDL_Rect texelsOf(const PixelRect& rect, int width, int height);

}  // namespace engine
