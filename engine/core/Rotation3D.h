#pragma once
// The turn of a node about x, y and z as a 3 x 3 matrix, for the nodes that show depth: a flat
// node tilted about x or y, and the boxes of Sprite3D.
//
// Each angle is in degrees, clockwise-positive when looking from the positive end of its axis
// towards the origin (the 2-D rotation's sense for z). x is applied first, then y, then z.
// Space: x right, y up, z towards the viewer.
#include "engine/core/Math.h"

namespace engine {

struct Mat3 {
    // Row-major: m[row][column].
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

    Vec3 apply(const Vec3& v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    // this applied after `inner`.
    Mat3 operator*(const Mat3& inner) const;
    // Scales the columns: this * diag(x, y, z).
    Mat3 scaled(float x, float y, float z) const;
    float determinant() const;
};

Mat3 rotationMatrix(const Vec3& degrees);

}  // namespace engine
