/*
 * Works out the rectangle and transform results that take more than a line, each returned as a new
 * value with its inputs left alone.
 */
#include "engine/core/Math.h"

#include <algorithm>

namespace engine {

Rect Rect::unionWith(const Rect& r) const {
    float minX = std::min(getMinX(), r.getMinX());
    float minY = std::min(getMinY(), r.getMinY());
    float maxX = std::max(getMaxX(), r.getMaxX());
    float maxY = std::max(getMaxY(), r.getMaxY());
    return {minX, minY, maxX - minX, maxY - minY};
}

AffineTransform AffineTransform::inverted() const {
    // The determinant is the signed factor by which areas grow, so zero means no inverse exists
    // and the division below must not be reached.
    float det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, 0, 0};  // a zero-scale node maps everything to its origin
    float inv = 1.0f / det;
    AffineTransform r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    r.tx = (c * ty - d * tx) * inv;
    r.ty = (b * tx - a * ty) * inv;
    return r;
}

Rect AffineTransform::applyToRect(const Rect& rect) const {
    // A turn or negative scale can make any corner the extreme one, so all four are mapped. A
    // quarter turn (a=0, b=1, c=-1, d=0) takes {0, 0, 2, 1} to {-1, 0, 1, 2}.
    Vec2 p[4] = {apply({rect.getMinX(), rect.getMinY()}), apply({rect.getMaxX(), rect.getMinY()}),
                 apply({rect.getMinX(), rect.getMaxY()}), apply({rect.getMaxX(), rect.getMaxY()})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
