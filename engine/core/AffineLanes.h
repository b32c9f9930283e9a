#pragma once
// An affine transform held in two four-float vectors, [a b c d] and [tx ty], for the draw's
// compositions and corner transforms. A sprite's draw is three compositions and four corners
// per frame; one lane does what a scalar step of AffineTransform does, with the same
// operands in the same order, so the results are the same bits (a vector multiply or add
// rounds each lane as the scalar one does), in a quarter of the instructions.
#include <cstring>

#include "engine/core/Math.h"

namespace engine {

using Float4 = float __attribute__((vector_size(16)));

struct AffineLanes {
    Float4 linear;  // a b c d
    Float4 offset;  // tx ty, then two lanes nothing reads

    static AffineLanes of(const AffineTransform& t) {
        AffineLanes lanes;
        std::memcpy(&lanes.linear, &t.a, sizeof(lanes.linear));  // a b c d lie in order
        lanes.offset = Float4{t.tx, t.ty, 0, 0};
        return lanes;
    }
    AffineTransform transform() const { return {linear[0], linear[1], linear[2], linear[3], offset[0], offset[1]}; }

    // This applied after `m`, lane for lane AffineTransform::operator*:
    // a*m.a + c*m.b, b*m.a + d*m.b, a*m.c + c*m.d, b*m.c + d*m.d; a*m.tx + c*m.ty + tx, b*m.tx + d*m.ty + ty.
    AffineLanes operator*(const AffineLanes& m) const {
        const Float4 ab = __builtin_shufflevector(linear, linear, 0, 1, 0, 1);
        const Float4 cd = __builtin_shufflevector(linear, linear, 2, 3, 2, 3);
        const Float4 mx = __builtin_shufflevector(m.linear, m.linear, 0, 0, 2, 2);
        const Float4 my = __builtin_shufflevector(m.linear, m.linear, 1, 1, 3, 3);
        const Float4 mtx = __builtin_shufflevector(m.offset, m.offset, 0, 0, 0, 0);
        const Float4 mty = __builtin_shufflevector(m.offset, m.offset, 1, 1, 1, 1);
        return {ab * mx + cd * my, (ab * mtx + cd * mty) + offset};
    }

    // apply() of the corners (0,0) (w,0) (0,h) (w,h) of a `size` rectangle: their x in `xs`,
    // their y in `ys`, in that order.
    void corners(Size size, Float4& xs, Float4& ys) const {
        const Float4 px{0, size.width, 0, size.width};
        const Float4 py{0, 0, size.height, size.height};
        const Float4 a = __builtin_shufflevector(linear, linear, 0, 0, 0, 0);
        const Float4 b = __builtin_shufflevector(linear, linear, 1, 1, 1, 1);
        const Float4 c = __builtin_shufflevector(linear, linear, 2, 2, 2, 2);
        const Float4 d = __builtin_shufflevector(linear, linear, 3, 3, 3, 3);
        const Float4 tx = __builtin_shufflevector(offset, offset, 0, 0, 0, 0);
        const Float4 ty = __builtin_shufflevector(offset, offset, 1, 1, 1, 1);
        xs = (a * px + c * py) + tx;
        ys = (b * px + d * py) + ty;
    }
};

}  // namespace engine
