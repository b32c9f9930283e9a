#pragma once
// Ready-made open and close motions, so that most panels need no keyframes of their own.
//
//   "popup": scale from 0.6 of the node's own scale to its own with a slight overshoot and a
//            fade in over frames 0..20 (opacity full at 10); back down to 0.6 and out over
//            80..100 (fade from 85).
//   "fade":  opacity only: in over 0..20, out over 80..100.
//
// Both name the ranges "open" (0..20) and "close" (80..100) unless the file names them
// itself; values hold between 20 and 80, so playing 0..35 ends in the rest pose too.
#include <string>

#include "engine/core/Math.h"
#include "engine/layout/TimelineData.h"

namespace engine {

// Adds the preset's tracks on `targetPath` to `data`. `restScale` and `restOpacity` are the
// target's own values, which the motion starts from and returns to. False for an unknown name.
bool addPresetTracks(const std::string& preset, const std::string& targetPath, Vec2 restScale, float restOpacity,
                     TimelineData& data);

}  // namespace engine
