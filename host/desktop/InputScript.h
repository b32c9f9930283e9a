#pragma once
// Timed input for reproducible runs. One event a line, "#" starts a comment:
//   <frame> down <x> <y>      touch 0 goes down at design point (x, y) (origin bottom-left)
//   <frame> move <x> <y>
//   <frame> up <x> <y>
//   <frame> tap <x> <y>       down and up in the same frame
//   <frame> key <key> [down|up]   a key name (a-z, 0-9, escape/back, enter, space, left, ...)
//                                 or an engine key code of two or more digits (124 is A);
//                                 without down/up: pressed and released
// Frames count from 0; the events of frame F reach the game just before frame F runs, in the
// order of the file.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {
class EventDispatcher;
}

namespace runner {

struct ScriptEvent {
    enum class Kind { Down, Move, Up, Tap, Key };
    long frame = 0;
    Kind kind = Kind::Tap;
    engine::Vec2 point;
    engine::KeyCode key = engine::KeyCode::None;
    bool keyDown = true, keyUp = true;  // key events: which halves to send
    int line = 0;
};

class InputScript {
public:
    // Scripts are hand-written or recorded runs; anything longer is a wrong path.
    static constexpr size_t kMaxScriptBytes = size_t{1} << 20;

    // False with "line N: ..." in `error` at the first line that does not parse.
    bool parse(const std::string& text, std::string& error);
    // False with "cannot read <path>", "<path>: a folder, not a script file", "<path>: script
    // larger than ..." or "<path>:N: ...". A leading UTF-8 byte-order mark is skipped.
    bool load(const std::string& path, std::string& error);

    const std::vector<ScriptEvent>& events() const { return events_; }
    // The last frame any event is due in, -1 for an empty script.
    long lastFrame() const;
    // Sends the events due in `frame`.
    void dispatch(long frame, engine::EventDispatcher& input) const;

private:
    std::vector<ScriptEvent> events_;  // sorted by frame, file order kept within a frame
};

}  // namespace runner
