/*
 * Turns the command line into a RunnerOptions, flag by flag from left to right, and supplies the
 * default data folder and the help text. The small parse functions are strict and write their
 * results only on success; parseRunnerOptions words the error messages around them. Parsing stops
 * at the first bad argument, with the flags before it already stored, so out is meaningful only
 * after a true result. A flag given twice keeps the later value, except that --host-values pairs
 * add up.
 */
#include "host/desktop/RunnerOptions.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

namespace runner {

namespace {

// 216000 frames, which is one hour at 60 frames a second.
constexpr long kMaxAnswerFrames = 60L * 60 * 60;

constexpr std::pair<const char*, StoreAnswer> kStoreWords[3] = {
    {"complete", StoreAnswer::Complete}, {"decline", StoreAnswer::Decline}, {"pending", StoreAnswer::Pending}};
constexpr std::pair<const char*, VideoAnswer> kVideoWords[3] = {
    {"complete", VideoAnswer::Complete}, {"cancel", VideoAnswer::Cancel}, {"none", VideoAnswer::None}};

// Both bounds are included. end must reach the end of the text, so "12x" is refused at the x.
// errno is cleared first because strtol sets it on overflow but never resets it. On failure out
// keeps what it held, which lets option defaults survive.
bool parseLong(const std::string& text, long lo, long hi, long& out) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || end != text.c_str() + text.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

bool parseSize(const std::string& text, int& w, int& h) {
    // The split is at the first x: "720x1280" gives 720 and 1280, while "720x1280x2" leaves
    // "1280x2", which parseLong refuses. Both halves go to locals first, so the width never
    // changes without the height.
    size_t x = text.find('x');
    long lw = 0, lh = 0;
    if (x == std::string::npos || !parseLong(text.substr(0, x), 1, 16384, lw) ||
        !parseLong(text.substr(x + 1), 1, 16384, lh))
        return false;
    w = static_cast<int>(lw);
    h = static_cast<int>(lh);
    return true;
}

// A number in (0, hi].
bool parsePositive(const std::string& text, float hi, float& out) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    // The range test is written as a negation so that NaN fails too: both comparisons are false
    // for it, whereas v <= 0 || v > hi would let it pass.
    if (errno != 0 || end != text.c_str() + text.size() || !(v > 0 && v <= hi)) return false;
    out = v;
    return true;
}

// "complete:N" (N frames, up to an hour's worth) or one of the two other words of `words`,
// whose first entry is the complete answer.
template <typename Answer>
bool parseHostAnswer(const std::string& text, const std::pair<const char*, Answer> (&words)[3], Answer& answer,
                     long& frames) {
    constexpr std::string_view kComplete = "complete:";
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // "complete:30" gives the complete answer with 30 frames; "complete:" leaves an empty number
    // and is refused.
    if (text.rfind(kComplete, 0) == 0) {
        if (!parseLong(text.substr(kComplete.size()), 0, kMaxAnswerFrames, frames)) return false;
        answer = words[0].second;
        return true;
    }
    for (const auto& [word, value] : words) {
        // The bare word "complete" is in the table but is passed over here, and so refused: that
        // answer needs its frame count.
        if (text != word || value == words[0].second) continue;
        answer = value;
        frames = 0;
        return true;
    }
    return false;
}

}  // namespace

// "1=0,3=0" gives the pairs (1, 0) and (3, 0). Pairs are gathered in a local list first, so
// "1=0,3" fails at its second item without leaving the first one in out.
bool parseHostValues(const std::string& text, std::vector<std::pair<int, int>>& out) {
    std::vector<std::pair<int, int>> values;
    size_t begin = 0;
    // With <= rather than <, a trailing comma is noticed: after "1=0," begin equals the size, and
    // one more pass meets an empty item and refuses it. An empty text is refused in the same way.
    while (begin <= text.size()) {
        size_t comma = text.find(',', begin);
        std::string item = text.substr(begin, comma == std::string::npos ? std::string::npos : comma - begin);
        size_t eq = item.find('=');
        long id = 0, value = 0;
        if (eq == std::string::npos || !parseLong(item.substr(0, eq), INT_MIN, INT_MAX, id) ||
            !parseLong(item.substr(eq + 1), INT_MIN, INT_MAX, value))
            return false;
        values.emplace_back(static_cast<int>(id), static_cast<int>(value));
        if (comma == std::string::npos) break;
        begin = comma + 1;
    }
    // Appends instead of replacing, so pairs from an earlier --host-values flag are kept.
    out.insert(out.end(), values.begin(), values.end());
    return true;
}

// A variable that is unset, empty or not an absolute path is passed over. The last resort is a
// folder relative to the working directory.
std::string defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/bubble-game";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.local/share/bubble-game";
    return "bubble-game-data";
}

bool parseRunnerOptions(int argc, const char* const* argv, RunnerOptions& out, std::string& error) {
    // argv[0] is the program's name, so flags start at 1. takeValue moves i as well, past a value
    // given as its own argument.
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        std::string value;
        // Both "--flag value" and "--flag=value".
        size_t eq = flag.find('=');
        // Only the first equals sign splits, so "--host-values=1=0,3=0" keeps "1=0,3=0" as its
        // value. Arguments without two leading dashes are not split at all.
        bool inlineValue = flag.rfind("--", 0) == 0 && eq != std::string::npos;
        if (inlineValue) {
            value = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
        }
        // Call this once per flag, because it consumes an argument when there is no inline value.
        // The next argument is taken whatever it looks like, even if it starts with dashes.
        const auto takeValue = [&]() -> bool {
            if (inlineValue) return true;
            if (i + 1 >= argc) {
                error = flag + " needs a value";
                return false;
            }
            value = argv[++i];
            return true;
        };
        // A whole number in [lo, hi]; `needs` names it in the error ("--frames needs ...").
        const auto takeLong = [&](long lo, long hi, long& target, const char* needs) -> bool {
            if (!takeValue()) return false;
            if (parseLong(value, lo, hi, target)) return true;
            error = flag + " needs " + needs + ", not '" + value + "'";
            return false;
        };
        if (flag == "--help" || flag == "-h") {
            // Parsing goes on after this, so a bad argument further along still makes the whole
            // call fail.
            out.help = true;
        } else if (flag == "--headless") {
            out.headless = true;
        } else if (flag == "--frames") {
            // Negative counts are refused because plannedFrames reads a negative value as a count
            // that was not given.
            if (!takeLong(0, LONG_MAX / 2, out.frames, "a whole number of frames")) return false;
        } else if (flag == "--bot") {
            if (!takeLong(1, 1000, out.botLevels, "the number of levels to win (1 to 1000)")) return false;
        } else if (flag == "--level") {
            // Starts at 1 because Runner::run opens a level's board only for values above 0.
            if (!takeLong(1, 3000, out.level, "a level number (1 to 3000)")) return false;
        } else if (flag == "--language") {
            if (!takeLong(0, 29, out.language, "a language index (0 to 29, docs/tables.md)")) return false;
        } else if (flag == "--kill-after-writes") {
            if (!takeLong(1, LONG_MAX / 2, out.killAfterWrites, "a number of store writes (1 or more)")) return false;
        } else if (flag == "--kill-at-frame") {
            if (!takeLong(0, LONG_MAX / 2, out.killAtFrame, "a frame number (0 or more)")) return false;
        } else if (flag == "--skip-drawing") {
            out.skipDrawing = true;
        } else if (flag == "--check-store") {
            out.checkStore = true;
        } else if (flag == "--size") {
            if (!takeValue()) return false;
            if (!parseSize(value, out.width, out.height)) {
                error = "--size needs WIDTHxHEIGHT in pixels, not '" + value + "'";
                return false;
            }
        } else if (flag == "--skeleton-scale") {
            if (!takeValue()) return false;
            if (!parsePositive(value, 100, out.skeletonScale)) {
                error = "--skeleton-scale needs a number above 0 (up to 100), not '" + value + "'";
                return false;
            }
        } else if (flag == "--host-values") {
            if (!takeValue()) return false;
            if (!parseHostValues(value, out.hostValues)) {
                error = "--host-values needs id=value pairs separated by commas, not '" + value + "'";
                return false;
            }
        } else if (flag == "--seed") {
            long seed = 0;
            if (!takeLong(0, UINT32_MAX, seed, "a whole number from 0 to 4294967295")) return false;
            // A flag of its own records that a seed was given, which leaves 0 usable as a seed
            // like any other.
            out.seeded = true;
            out.seed = static_cast<uint32_t>(seed);
        } else if (flag == "--store") {
            if (!takeValue()) return false;
            if (!parseHostAnswer(value, kStoreWords, out.store, out.storeFrames)) {
                error = "--store needs complete:FRAMES, decline or pending, not '" + value + "'";
                return false;
            }
        } else if (flag == "--video") {
            if (!takeValue()) return false;
            if (!parseHostAnswer(value, kVideoWords, out.video, out.videoFrames)) {
                error = "--video needs complete:FRAMES, cancel or none, not '" + value + "'";
                return false;
            }
        } else if (flag == "--script" || flag == "--screenshot" || flag == "--data-dir" || flag == "--assets" ||
                   flag == "--host-log" || flag == "--dump-tree" || flag == "--scene" || flag == "--layout" ||
                   flag == "--bot-screens" || flag == "--sound-log" || flag == "--skeleton" || flag == "--animation" ||
                   flag == "--skin" || flag == "--skeleton-log") {
            if (!takeValue()) return false;
            // "--script=" arrives here with an empty value. It is refused because an empty string
            // in these options stands for a flag that was not given.
            if (value.empty()) {
                error = flag + " needs a value";
                return false;
            }
            // The last else stores the scene, so a flag added to the condition above also needs
            // its own branch here; without one its value would overwrite the scene name.
            if (flag == "--script") out.script = value;
            else if (flag == "--screenshot") out.screenshot = value;
            else if (flag == "--data-dir") out.dataDir = value;
            else if (flag == "--assets") out.assets = value;
            else if (flag == "--host-log") out.hostLog = value;
            else if (flag == "--sound-log") out.soundLog = value;
            else if (flag == "--dump-tree") out.dumpTree = value;
            else if (flag == "--layout") out.layout = value;
            else if (flag == "--bot-screens") out.botScreens = value;
            else if (flag == "--skeleton") out.skeleton = value;
            else if (flag == "--animation") out.animation = value;
            else if (flag == "--skin") out.skin = value;
            else if (flag == "--skeleton-log") out.skeletonLog = value;
            else out.scene = value;
        } else {
            // Quotes argv[i] rather than flag, so the message shows the argument as typed, with
            // any "=value" part. i still points at it, since no value was taken on this path.
            error = "unknown argument '" + std::string(argv[i]) + "' (see --help)";
            return false;
        }
    }
    return true;
}

// The limits are typed out in this text, as they are in the error messages above. A changed range,
// such as 0 to 29 for --language, has to be changed in each of these places.
const char* runnerUsage() {
    return "usage: game_runner [flags]\n"
           "  --headless            offscreen, no display needed; only the frames saved as\n"
           "                        screenshots are drawn (with the software renderer)\n"
           "  --frames N            run N frames, then exit (headless default: 120)\n"
           "  --size WxH            window or offscreen size in pixels\n"
           "  --script FILE         timed touches and keys (see docs/running.md)\n"
           "  --screenshot FILE     save a PNG after the last frame\n"
           "  --data-dir DIR        writable folder (settings, written files)\n"
           "  --assets DIR          resource root\n"
           "  --host-values LIST    answers of the in-process host, e.g. 1=0,3=0\n"
           "  --host-log FILE       write host messages, analytics and log lines at exit\n"
           "  --sound-log FILE      write the sound requests at exit (the recording device's)\n"
           "  --dump-tree FILE      write the running scene as JSON at exit\n"
           "  --scene NAME          game (default: launch the game), demo (the engine demo scene) or a\n"
           "                        gallery scene of the game (an unknown name lists them)\n"
           "  --layout FILE         show one layout file (found under --assets) and play its timeline\n"
           "  --skeleton FILE       show one skeleton file (found under --assets), centred, looping\n"
           "  --animation NAME      the animation --skeleton loops (default: its first)\n"
           "  --skin NAME           the skin --skeleton wears (default: the default skin)\n"
           "  --skeleton-scale S    the skeleton scale of --skeleton (default 1)\n"
           "  --skeleton-log FILE   write every skeleton, animation and skin asked for at exit, with\n"
           "                        whether its description has it\n"
           "  --level N             make level N the current level and open its board\n"
           "  --language N          the game runs in language N (0 to 29, docs/tables.md): stored before\n"
           "                        the launch and answered as the device's language\n"
           "  --bot N               an aiming bot plays the game's levels, continues N won levels, then\n"
           "                        the run ends\n"
           "  --bot-screens DIR     the bot saves board_midlevel.png and level_complete.png there\n"
           "  --kill-after-writes N the process kills itself (SIGKILL) right after the store's Nth write\n"
           "  --kill-at-frame N     the process kills itself (SIGKILL) once frame N has run\n"
           "  --skip-drawing        accepted for older scripts: headless runs draw only what they save\n"
           "  --seed N              every random draw follows from N, on a clock fixed at a set\n"
           "                        moment: runs with one seed and one script replay exactly\n"
           "  --store ANSWER        the runner's store: complete:N reports each purchase paid N\n"
           "                        frames after its request, decline or pending (default) never do\n"
           "  --video ANSWER        rewarded videos: complete:N ends each one watched N frames after\n"
           "                        its request, cancel closes it unwatched, none (default): no videos\n"
           "  --check-store         check the settings database in --data-dir and print one line:\n"
           "                        its integrity, \"levelId\" and \"goldCount\" (exit 1 when damaged)\n";
}

}  // namespace runner
