#include "game/economy/VideoRewardWatcher.h"

#include "engine/services/NotificationCenter.h"
#include "game/base/HostBridge.h"
#include "game/base/HostCallbacks.h"
#include "game/base/HostMessages.h"
#include "game/base/NotificationNames.h"

namespace game {

VideoRequestType VideoRewardWatcher::type = VideoRequestType::freeCoins;

void VideoRewardWatcher::requestVideo(VideoRequestType kind) {
    type = kind;
    sendHostMessage(kMessageRewardedVideo);
}

bool VideoRewardWatcher::isReady() { return isVideoReady(); }

bool VideoRewardWatcher::init() {
    if (!Node::init()) return false;
    schedule([this](float dt) { onSecondTick(dt); }, 1.0f, kTickKey);
    return true;
}

VideoRewardWatcher::~VideoRewardWatcher() { unschedule(kTickKey); }

void VideoRewardWatcher::onSecondTick(float) {
    if (takeVideoWatched()) engine::NotificationCenter::instance().post(notify::kVideoWatched);
}

}  // namespace game
