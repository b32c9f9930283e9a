#pragma once
// One run of the desktop runner: sets up the services from the flags, opens the display
// (window, offscreen or undrawn), runs the scene frame by frame with the script's input, and
// writes the screenshot, tree dump and host log at the end.
#include <memory>
#include <string>

#include "host/desktop/Display.h"
#include "host/desktop/RunnerOptions.h"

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
    // Whether a run rasterises anything: a window does, a headless run only for the pictures
    // it saves (--screenshot, --bot-screens). Only such runs load the SDL display module.
    static bool drawsPictures(const RunnerOptions& options);

private:
    bool prepareServices(const RunnerOptions& options);
    void openLevel(long level);
    // The display module for a run that draws, else the undrawn display; null (with the
    // reason in `error`) when the module cannot be loaded.
    static std::unique_ptr<Display> makeDisplay(const RunnerOptions& options, std::string& error);
    void writeOutputs(const RunnerOptions& options, Display& display);
    void fail(const std::string& message);

    int status_ = 0;
};

}  // namespace runner
