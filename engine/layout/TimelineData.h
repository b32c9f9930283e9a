#pragma once
// What a timeline animates, independent of any node: tracks of keyframes bound to node name
// paths, and named frame ranges. Frames are whole numbers at 60 per second.
#include <string>
#include <vector>

namespace engine {

enum class TrackProperty { Position, Scale, Rotation, Opacity, Color, Visible, Frame };

// The curve from one key to the next; `Hold` keeps the key's value until the next key.
enum class Ease {
    Linear, Hold, SineIn, SineOut, SineInOut, QuadIn, QuadOut, QuadInOut, CubicIn, CubicOut, CubicInOut, BackOut
};

// Parses the names used in layout files ("linear", "sineOut", ...); false when unknown.
bool easeFromName(const std::string& name, Ease& out);
// Eased progress for `t` in 0..1.
float applyEase(Ease ease, float t);

struct Keyframe {
    int frame = 0;
    // Position/scale use v[0], v[1]; rotation and opacity v[0]; color v[0..2]; visibility v[0] != 0.
    float v[3] = {0, 0, 0};
    std::string frameName;  // sprite-frame tracks
    Ease ease = Ease::Linear;
};

// A property's value at one frame, in the same layout as a key.
struct TrackValue {
    float v[3] = {0, 0, 0};
    const std::string* frameName = nullptr;
};

struct Track {
    std::string path;  // "" is the node the timeline runs on; "panel/title" one level per step
    TrackProperty property = TrackProperty::Position;
    std::vector<Keyframe> keys;  // sorted by frame, one key per frame, never empty
    int firstFrame() const { return keys.front().frame; }
    int lastFrame() const { return keys.back().frame; }
    // Before the first key the first value holds, after the last the last one. Visibility and
    // sprite frames step from key to key.
    TrackValue sample(int frame) const;
};

struct NamedAnimation {
    std::string name;
    int start = 0;
    int end = 0;
};

struct TimelineData {
    // The last frame anything is keyed or named at; playing past it is allowed and holds.
    int duration = 0;
    std::vector<Track> tracks;
    std::vector<NamedAnimation> animations;
    const NamedAnimation* findAnimation(const std::string& name) const;
};

}  // namespace engine
