// The desktop runner: the game in a window, or headless for scripted runs and screenshots.
#include <cstdio>
#include <string>

#include "host/desktop/Runner.h"
#include "host/desktop/RunnerOptions.h"

int main(int argc, char** argv) {
    runner::RunnerOptions options;
    std::string error;
    if (!runner::parseRunnerOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "game_runner: %s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(runner::runnerUsage(), stdout);
        return 0;
    }
    runner::Runner runner;
    return runner.run(options);
}
