#pragma once
// The view side of a drawing target. Every backend that gives the Director a target of some
// pixel size installs the view through these, so a headless run that rasterises nothing lays
// out its scenes exactly as one that saves pictures.
#include <string>

#include "engine/core/Math.h"

namespace engine {

// Headless targets fit in this square unless a size is given: 450 x 800 for a 720 x 1280 design.
constexpr int kHeadlessTargetBox = 800;

// The design a target maps: the Director's view's when it has one, else `fallback`.
Size targetDesignSize(Size fallback);
// `design` (720 x 1280 when empty) scaled, aspect kept, to fit in maxW x maxH, never above its
// own size; at least 1 x 1.
void fitDesignInto(Size design, float maxW, float maxH, int& w, int& h);
// Gives the Director a view of `design` (creating one called `title` when it has none).
// False when no view can be created.
bool installTargetView(const std::string& title, Size design);
// The view's frame becomes the target's pixels.
void setTargetFrame(Size pixels);

}  // namespace engine
