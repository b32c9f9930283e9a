#pragma once
// The runner's own store and rewarded videos: what a phone's host does with the game's purchase
// and video requests, answered through the same native callbacks the Java host calls
// (game/base/HostCallbacks.h), so the game cannot tell it from a device's host. Reports are
// made between frames, on the engine thread, which the callbacks allow (they take any thread).
#include <cstddef>
#include <string>
#include <vector>

#include "host/desktop/RunnerOptions.h"

namespace runner {

class StoreHost {
public:
    StoreHost(StoreAnswer store, long storeFrames, VideoAnswer video, long videoFrames);

    // Before the first frame: whether the host can show a video.
    void start();
    // Before frame `frame`: takes the requests among `messages` (everything the game has sent
    // the host so far, in order) that are new since the last call, and reports what is due.
    void beforeFrame(long frame, const std::vector<int>& messages);

    // What it did, one line each ("store: product 3 paid at frame 412"), in order.
    const std::vector<std::string>& lines() const { return lines_; }

private:
    struct Due {
        long frame;
        int productId;  // 0: a video
    };
    void take(long frame, int message);
    void say(const std::string& line);

    StoreAnswer store_;
    long storeFrames_;
    VideoAnswer video_;
    long videoFrames_;
    size_t seen_ = 0;
    std::vector<Due> due_;  // in the order they come due
    std::vector<std::string> lines_;
};

}  // namespace runner
