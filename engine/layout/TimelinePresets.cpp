/*
 * Builds keyframe tracks around a target's rest values and appends them to the given timeline
 * data, along with two named ranges. An unknown preset returns before anything in the data is
 * changed.
 */
#include "engine/layout/TimelinePresets.h"

#include <algorithm>

namespace engine {

namespace {
Keyframe key(int frame, float a, float b, Ease ease = Ease::Linear) {
    Keyframe k;
    k.frame = frame;
    k.v[0] = a;
    k.v[1] = b;
    k.ease = ease;
    return k;
}

Track track(const std::string& path, TrackProperty property, std::vector<Keyframe> keys) {
    Track t;
    t.path = path;
    t.property = property;
    t.keys = std::move(keys);
    return t;
}

void addOpacity(const std::string& path, float rest, int fullAt, int fadeFrom, TimelineData& data) {
    data.tracks.push_back(track(path, TrackProperty::Opacity,
                                {key(0, 0, 0), key(fullAt, rest, 0), key(fadeFrom, rest, 0), key(100, 0, 0)}));
}
}  // namespace

bool addPresetTracks(const std::string& preset, const std::string& targetPath, Vec2 restScale, float restOpacity,
                     TimelineData& data) {
    if (preset == "popup") {
        const float small = 0.6f;
        // An ease shapes the stretch after its own key, so BackOut on key 0 drives the opening and
        // SineIn on key 80 the closing. A rest scale of 2 opens from 1.2.
        data.tracks.push_back(track(targetPath, TrackProperty::Scale,
                                    {key(0, restScale.x * small, restScale.y * small, Ease::BackOut),
                                     key(20, restScale.x, restScale.y), key(80, restScale.x, restScale.y, Ease::SineIn),
                                     key(100, restScale.x * small, restScale.y * small)}));
        addOpacity(targetPath, restOpacity, 10, 85, data);
    } else if (preset == "fade") {
        addOpacity(targetPath, restOpacity, 20, 80, data);
    } else {
        return false;
    }
    // A range already present keeps its own frames; findAnimation() returns the first match, so a
    // second entry would never be found.
    if (!data.findAnimation("open")) data.animations.push_back({"open", 0, 20});
    if (!data.findAnimation("close")) data.animations.push_back({"close", 80, 100});
    data.duration = std::max(data.duration, 100);
    return true;
}

}  // namespace engine
