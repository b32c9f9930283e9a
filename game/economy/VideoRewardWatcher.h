#pragma once
// Rewarded videos. A feature asks for one with requestVideo, which remembers what the video
// pays for; the host reports a finished video on a thread of its own (HostCallbacks.h), and
// the watcher node every base scene carries turns that report into "msg_video_watched" on
// its next one-second tick. Observers read `type` and pay only their own kinds.
//
// The report is an atomic flag taken by exchange: however many watchers run (the lobby adds
// a second one), a report is posted once, by whichever ticks first.
#include "engine/core/Node.h"

namespace game {

// What a requested video pays for.
enum class VideoRequestType : int {
    freeCoins = 0,          // the lobby pays its free coins
    jackpotDrop = 1,        // a free drop in the jackpot scene
    extraFiveShots = 2,     // the continue offer, +5 shots
    extraThreeShots = 3,    // the continue offer, +3 shots
    levelStartBooster = 4,  // the level-start popup's free booster
    reserved5 = 5,          // never requested
    videoOffer = 6,         // the watch-a-video offer; the lobby pays it doubled
};

class VideoRewardWatcher : public engine::Node {
public:
    static constexpr const char* kTickKey = "video_watcher_tick";

    // The kind of the last request; kept until the next one.
    static VideoRequestType type;
    // Remembers the kind and asks the host for a video.
    static void requestVideo(VideoRequestType kind);
    // The host can show a video now: video buttons show only while this is true.
    static bool isReady();

    ENGINE_CREATE_FUNC(VideoRewardWatcher)
    bool init() override;
    ~VideoRewardWatcher() override;
    const char* typeName() const override { return "VideoRewardWatcher"; }

    // Posts "msg_video_watched" when the host reported a finished video since the last post.
    void onSecondTick(float dt);
};

}  // namespace game
