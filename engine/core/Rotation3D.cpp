/*
 * Builds a node's turn by multiplying one matrix per axis, each starting from the identity that
 * Mat3 defaults to and filling in just the four entries its axis changes. The helpers turn
 * counter-clockwise, so rotationMatrix negates its clockwise-positive degrees.
 */
#include "engine/core/Rotation3D.h"

namespace engine {

namespace {
// Turns by `radians` counter-clockwise about one axis; the caller passes the negated angle.
Mat3 aboutX(float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    Mat3 r;
    r.m[1][1] = c;
    r.m[1][2] = -s;
    r.m[2][1] = s;
    r.m[2][2] = c;
    return r;
}

Mat3 aboutY(float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    Mat3 r;
    r.m[0][0] = c;
    // The minus sign sits below the diagonal here, unlike in aboutX and aboutZ, because a
    // counter-clockwise turn about y carries z towards x.
    r.m[0][2] = s;
    r.m[2][0] = -s;
    r.m[2][2] = c;
    return r;
}

Mat3 aboutZ(float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    Mat3 r;
    r.m[0][0] = c;
    r.m[0][1] = -s;
    r.m[1][0] = s;
    r.m[1][1] = c;
    return r;
}
}  // namespace

Mat3 Mat3::operator*(const Mat3& inner) const {
    Mat3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = m[i][0] * inner.m[0][j] + m[i][1] * inner.m[1][j] + m[i][2] * inner.m[2][j];
    return r;
}

Mat3 Mat3::scaled(float x, float y, float z) const {
    Mat3 r = *this;
    for (int i = 0; i < 3; ++i) {
        r.m[i][0] *= x;
        r.m[i][1] *= y;
        r.m[i][2] *= z;
    }
    return r;
}

float Mat3::determinant() const {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

Mat3 rotationMatrix(const Vec3& degrees) {
    // The rightmost factor acts first. With degrees.z = 90 alone, aboutZ gets s = -1 and (1, 0, 0)
    // goes to (0, -1, 0), a clockwise quarter turn.
    return aboutZ(degreesToRadians(-degrees.z)) * aboutY(degreesToRadians(-degrees.y)) *
           aboutX(degreesToRadians(-degrees.x));
}

}  // namespace engine
