/*
 * Reads a text script into a list of timed events and replays them into the engine's dispatcher.
 * load reads the file up to a size cap and passes the text to parse, which refuses the whole
 * script at the first bad line and otherwise leaves events_ sorted by frame. lastFrame and
 * dispatch both depend on that sorting. dispatch keeps no cursor: the caller names the frame, and
 * naming it twice sends its events twice.
 */
#include "host/desktop/InputScript.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "engine/input/EventDispatcher.h"

namespace runner {

namespace {

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

// The whole word must be a base-10 number: "12x" stops at the x and fails, and a value outside the
// range of long sets errno. errno is cleared first because strtol never resets it. out is written
// only on success.
bool toLong(const std::string& s, long& out) {
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || errno != 0 || *end != '\0') return false;
    out = v;
    return true;
}

bool toFloat(const std::string& s, float& out) {
    errno = 0;
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    // strtof also accepts words such as "inf" and "nan", which are no position on the screen,
    // hence the finite check.
    if (s.empty() || errno != 0 || *end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace

bool InputScript::parse(const std::string& text, std::string& error) {
    events_.clear();
    // Editors on some systems start a UTF-8 file with a byte-order mark; it is not a word.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::istringstream in(
        text.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0 ? text.substr(kByteOrderMark.size()) : text);
    std::string line;
    int number = 0;
    // A failed parse keeps no events, not even those of the good lines before it. The message has
    // to start with the five characters "line ", because load cuts them off to put the path there.
    const auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(number) + ": " + why;
        events_.clear();
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        // A NUL would cut the word it sits in short and fail with a puzzling reason.
        if (line.find('\0') != std::string::npos) return fail("NUL byte");
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        ScriptEvent e;
        e.line = number;
        // The upper bound leaves room for later sums, such as the last frame + 1 in
        // Runner::plannedFrames.
        if (!toLong(w[0], e.frame) || e.frame < 0 || e.frame > LONG_MAX / 4) return fail("a frame number >= 0 comes first");
        if (w.size() < 2) return fail("an event follows the frame");
        const std::string& verb = w[1];
        if (verb == "down" || verb == "move" || verb == "up" || verb == "tap") {
            if (w.size() != 4 || !toFloat(w[2], e.point.x) || !toFloat(w[3], e.point.y))
                return fail(verb + " needs x and y in design points");
            e.kind = verb == "down" ? ScriptEvent::Kind::Down
                   : verb == "move" ? ScriptEvent::Kind::Move
                   : verb == "up"   ? ScriptEvent::Kind::Up
                                    : ScriptEvent::Kind::Tap;
        } else if (verb == "key") {
            if (w.size() < 3 || w.size() > 4) return fail("key needs a key name or code, then optionally down or up");
            e.kind = ScriptEvent::Kind::Key;
            // One character is a letter or digit key ("7" is the digit); longer numbers are codes.
            long code = 0;
            // "7" skips this branch and is looked up as a name, "124" becomes code 124, and
            // "enter" fails toLong and is looked up too. A code of 0 or less, or above INT_MAX,
            // turns into None and is refused below.
            if (w[2].size() > 1 && toLong(w[2], code)) {
                e.key = code > 0 && code <= INT_MAX ? static_cast<engine::KeyCode>(code) : engine::KeyCode::None;
            } else {
                e.key = engine::keyCodeFromName(w[2]);
            }
            if (e.key == engine::KeyCode::None) return fail("unknown key '" + w[2] + "'");
            if (w.size() == 4) {
                // Both halves are on by default, so each word switches off the other half.
                if (w[3] == "down") e.keyUp = false;
                else if (w[3] == "up") e.keyDown = false;
                else return fail("key takes down or up, not '" + w[3] + "'");
            }
        } else {
            return fail("unknown event '" + verb + "' (down, move, up, tap, key)");
        }
        events_.push_back(e);
    }
    // The sort must be stable: a down and an up written for the same frame would otherwise be free
    // to swap.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return true;
}

bool InputScript::load(const std::string& path, std::string& error) {
    // A folder opens and reads as empty, which would run as a script without events.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = path + ": a folder, not a script file";
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read " + path;
        return false;
    }
    // Read at most one byte past the cap: a script pointed at a device or a huge file is
    // refused without holding it in memory.
    std::string text(kMaxScriptBytes + 1, '\0');
    // A script shorter than the buffer puts the stream in a failed state, which is expected here;
    // gcount tells how many bytes really came.
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(file.gcount()));
    if (text.size() > kMaxScriptBytes) {
        error = path + ": script larger than " + std::to_string(kMaxScriptBytes) + " bytes";
        return false;
    }
    if (!parse(text, error)) {
        error = path + ":" + error.substr(5);  // "line N: ..." -> "path:N: ..."
        return false;
    }
    return true;
}

long InputScript::lastFrame() const { return events_.empty() ? -1 : events_.back().frame; }

void InputScript::dispatch(long frame, engine::EventDispatcher& input) const {
    // Finds the first event due in this frame or later. If that one is later, the loop below ends
    // at once; events of a frame that was never asked for are not sent late.
    auto it = std::lower_bound(events_.begin(), events_.end(), frame,
                               [](const ScriptEvent& e, long f) { return e.frame < f; });
    for (; it != events_.end() && it->frame == frame; ++it) {
        switch (it->kind) {
            case ScriptEvent::Kind::Down: input.dispatchTouchBegan(0, it->point); break;
            case ScriptEvent::Kind::Move: input.dispatchTouchMoved(0, it->point); break;
            case ScriptEvent::Kind::Up: input.dispatchTouchEnded(0, it->point); break;
            case ScriptEvent::Kind::Tap:
                input.dispatchTouchBegan(0, it->point);
                input.dispatchTouchEnded(0, it->point);
                break;
            case ScriptEvent::Kind::Key:
                if (it->keyDown) input.dispatchKey(it->key, true);
                if (it->keyUp) input.dispatchKey(it->key, false);
                break;
        }
    }
}

}  // namespace runner
