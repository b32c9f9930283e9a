/*
 * Carries a video request from the feature that asks to the observers that pay, even across a
 * restart. requestVideo saves the kind before it messages the host; a later tick finds the host's
 * mark, restores the kind, posts the notification and then takes the mark.
 */
#include "game/economy/VideoRewardWatcher.h"

#include "engine/services/NotificationCenter.h"
#include "game/base/HostBridge.h"
#include "game/base/HostCallbacks.h"
#include "game/base/HostMessages.h"
#include "game/base/NotificationNames.h"
#include "game/base/StoredValues.h"

namespace game {

VideoRequestType VideoRewardWatcher::type = VideoRequestType::freeCoins;

void VideoRewardWatcher::requestVideo(VideoRequestType kind) {
    type = kind;
    setStoredInt(kRequestKey, static_cast<int>(kind));
    sendHostMessage(kMessageRewardedVideo);
}

VideoRequestType VideoRewardWatcher::storedType(VideoRequestType fallback) {
    // The default -1 lies below freeCoins, so a missing value fails the range test just as a
    // damaged one does.
    const int stored = getStoredInt(kRequestKey, -1);
    const bool known = stored >= static_cast<int>(VideoRequestType::freeCoins) &&
                       stored <= static_cast<int>(VideoRequestType::videoOffer);
    return known ? static_cast<VideoRequestType>(stored) : fallback;
}

bool VideoRewardWatcher::isReady() { return isVideoReady(); }

bool VideoRewardWatcher::init() {
    if (!Node::init()) return false;
    schedule([this](float dt) { onSecondTick(dt); }, 1.0f, kTickKey);
    return true;
}

VideoRewardWatcher::~VideoRewardWatcher() { unschedule(kTickKey); }

void VideoRewardWatcher::onSecondTick(float) {
    if (!hasVideoWatched()) return;
    // After a relaunch only the store knows what the video was for.
    type = storedType(type);
    engine::NotificationCenter::instance().post(notify::kVideoWatched);
    // Must follow the post: taken earlier, the report would be gone before an observer could take
    // it with its reward.
    takeVideoWatched();
}

}  // namespace game
