#pragma once
// The model of a Sprite3D: a box and where each of its six faces lies on the texture. Read
// from a small JSON object (docs/three-d.md):
//   {"size": [w, h, d], "faces": {"front": [u, v, width, height], "back": [...], ...}}
// Face rectangles are in 0..1 of the texture, top-left origin; a face not named shows the
// whole texture.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

struct BoxModel {
    // Faces by the side of the box they cover: +z, -z, +x, -x, +y, -y.
    enum Face { kFront, kBack, kRight, kLeft, kTop, kBottom, kFaceCount };
    static constexpr const char* kFaceNames[kFaceCount] = {"front", "back", "right", "left", "top", "bottom"};
    // The largest side a model may declare, in model units.
    static constexpr float kMaxSide = 10000.0f;

    Vec3 size{1, 1, 1};
    std::array<Rect, kFaceCount> faces{Rect(0, 0, 1, 1), Rect(0, 0, 1, 1), Rect(0, 0, 1, 1),
                                       Rect(0, 0, 1, 1), Rect(0, 0, 1, 1), Rect(0, 0, 1, 1)};

    // False (and `out` the unit cube) when the text is not such an object.
    static bool parse(std::string_view json, BoxModel& out);
    // Reads the file; false, logged once, and the unit cube when it is missing or broken.
    static bool load(const std::string& file, BoxModel& out);
};

}  // namespace engine
