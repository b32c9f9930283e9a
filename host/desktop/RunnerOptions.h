#pragma once
// Command-line flags of the desktop runner (docs/running.md describes them).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace runner {

// What the runner's store does with a purchase request: nothing ever comes back (the default,
// as on a device whose store never answers), the purchase is reported paid some frames later,
// or the store declines it (no report either, which is all a game sees of a declined one).
enum class StoreAnswer { Pending, Complete, Decline };
// Rewarded videos: none can be shown (the default: video buttons stay hidden), or one can and
// is watched to the end some frames after the request, or it is closed before its end.
enum class VideoAnswer { None, Complete, Cancel };

struct RunnerOptions {
    bool headless = false;
    long frames = -1;  // -1: until quit (windowed) or the headless default
    std::string script;
    std::string screenshot;
    std::string dataDir;  // "" until resolved: the per-user default
    std::string assets;
    std::vector<std::pair<int, int>> hostValues;
    std::string hostLog;
    std::string soundLog;
    std::string dumpTree;
    std::string layout;  // when set, the runner shows this layout instead of any scene
    std::string scene = "game";  // "game" launches the game; "demo" shows the engine demo
    // When set, the runner shows this one skeleton (under --assets) looping `animation` ("" the
    // first) in `skin` ("" the default) at `skeletonScale`.
    std::string skeleton;
    std::string animation;
    std::string skin;
    float skeletonScale = 1;
    std::string skeletonLog;  // every skeleton, animation and skin asked for, written at exit
    int width = 0, height = 0;  // window or offscreen size; 0 picks one
    long botLevels = 0;       // > 0: the aiming bot plays and continues this many won levels
    std::string botScreens;   // where the bot saves its screenshots ("" none)
    long level = 0;           // > 0: the game opens the board of this level (stored as the current level)
    long language = -1;       // >= 0: the language (0..29) stored before the launch, as the device's too
    long killAfterWrites = 0;  // > 0: SIGKILL right after the store's Nth write statement
    long killAtFrame = -1;     // >= 0: SIGKILL once this frame's work is done
    // --skip-drawing, kept for the scripts that pass it: headless runs rasterise only the frames
    // they save anyway.
    bool skipDrawing = false;
    bool checkStore = false;   // check the store in the data folder instead of running
    bool help = false;

    // --- replayable runs, and the runner's own store and rewarded videos ---
    bool seeded = false;  // --seed: every random draw of the game follows from `seed`
    uint32_t seed = 0;
    StoreAnswer store = StoreAnswer::Pending;  // --store: what becomes of each purchase request
    long storeFrames = 0;                      // complete: frames from the request to the report
    VideoAnswer video = VideoAnswer::None;     // --video: whether videos can be shown and how they end
    long videoFrames = 0;                      // complete: frames from the request to the report
};

// Fills `out` from the arguments; false with a message in `error` for an unknown flag, a
// missing value or a value that does not parse.
bool parseRunnerOptions(int argc, const char* const* argv, RunnerOptions& out, std::string& error);

// "1=0,3=2" -> {{1,0},{3,2}}; false on anything else (ids and values are ints).
bool parseHostValues(const std::string& text, std::vector<std::pair<int, int>>& out);

// The writable folder when --data-dir is not given: $XDG_DATA_HOME/bubble-game, else
// $HOME/.local/share/bubble-game, else ./bubble-game-data.
std::string defaultDataDir();

const char* runnerUsage();

}  // namespace runner
