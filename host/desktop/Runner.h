#pragma once
// One run of the desktop runner: sets up the services from the flags, opens the SDL backend
// (window or offscreen), runs the scene frame by frame with the script's input, and writes the
// screenshot, tree dump and host log at the end.
#include <string>

#include "host/desktop/RunnerOptions.h"

namespace engine {
class SdlBackend;
}

namespace runner {

class Runner {
public:
    // The process exit code: 0 when everything asked for was done, 1 when something failed
    // (the backend could not open, an output could not be written), 2 for bad arguments.
    int run(const RunnerOptions& options);

    // Frames a run lasts: --frames when given; headless without it, the default 120 or
    // longer to reach the script's last event (with the bot: until it is done, at most ten
    // minutes of frames); windowed without it, until quit (-1).
    static long plannedFrames(const RunnerOptions& options, long lastScriptFrame);
    static constexpr long kHeadlessDefaultFrames = 120;
    static constexpr long kHeadlessBotFrameLimit = 60L * 60 * 10;

private:
    bool prepareServices(const RunnerOptions& options);
    void openLevel(long level);
    void writeOutputs(const RunnerOptions& options, engine::SdlBackend& backend);
    // Saves the frame the backend holds now (drawing it first) as a PNG.
    bool saveScreenshot(engine::SdlBackend& backend, const std::string& file);
    void fail(const std::string& message);

    int status_ = 0;
};

}  // namespace runner
