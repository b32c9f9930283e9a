#pragma once
// Rewarded videos. A feature asks for one with requestVideo, which remembers what the video
// pays for, in memory and in the store; the host reports a finished video on a thread of its
// own (HostCallbacks.h: a mark in the store), and the watcher node every base scene carries
// turns that report into "msg_video_watched" on its next one-second tick. Observers read
// `type` and pay only their own kinds.
//
// An observer that pays takes the report (takeVideoWatched) in the same store batch as the
// reward it stores, so the video is paid once even when the process dies at any moment, and
// a report left by a process that died is paid at the next launch's first tick, for the kind
// stored with the request. A report no observer took during the post is dropped then:
// however many watchers run (the lobby adds a second one), a report is posted once, by
// whichever ticks first.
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
    static constexpr const char* kRequestKey = "video_request_type";

    // The kind of the last request; kept until the next one.
    static VideoRequestType type;
    // Remembers the kind and asks the host for a video.
    static void requestVideo(VideoRequestType kind);
    // The kind stored by the last request; `fallback` when none is stored or it is no kind.
    static VideoRequestType storedType(VideoRequestType fallback);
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
