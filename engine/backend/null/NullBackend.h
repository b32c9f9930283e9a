#pragma once
// The backend that draws nothing: tests and benchmarks run scenes with it. The scene graph is
// not even visited for drawing (the renderer stays disabled) and sound stays on the recording
// device, so frames cost only actions, schedules and scene changes.
#include "engine/core/Math.h"

namespace engine {

class NullBackend {
public:
    // Installs a view whose window is exactly the design size (so window and design points
    // differ only in the direction of y).
    explicit NullBackend(Size designSize = Size(720, 1280));

    Size designSize() const { return designSize_; }
    // One frame, as a host loop would run it.
    void runFrame();
    // Runs up to `frames` frames, stopping early once the game asked to end. Returns the frames run.
    long runFrames(long frames);

private:
    Size designSize_;
};

}  // namespace engine
