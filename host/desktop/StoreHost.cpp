/*
 * Plays the phone's part for purchases and videos. Each call before a frame first reads the
 * messages not yet seen, which either logs an outcome at once or queues a report for a later
 * frame, and then delivers the reports that have come due through the host callbacks. Requests
 * that will never be reported leave only a log line.
 */
#include "host/desktop/StoreHost.h"

#include <algorithm>
#include <cstdio>

#include "game/base/HostCallbacks.h"
#include "game/base/HostMessages.h"

namespace runner {

namespace {

// Shares the productId field of a queued report with real products, so no product may be numbered
// 0.
constexpr int kVideo = 0;
constexpr int kVideoAvailable = 1;

}  // namespace

StoreHost::StoreHost(StoreAnswer store, long storeFrames, VideoAnswer video, long videoFrames)
    : store_(store), storeFrames_(storeFrames), video_(video), videoFrames_(videoFrames) {}

void StoreHost::start() {
    // Without videos nothing is said at all, as a host without an ad network says nothing.
    if (video_ != VideoAnswer::None) game::onHostVideoStatus(kVideoAvailable);
}

void StoreHost::say(const std::string& line) {
    std::fprintf(stderr, "game_runner: %s\n", line.c_str());
    lines_.push_back(line);
}

void StoreHost::take(long frame, int message) {
    const std::string at = " at frame " + std::to_string(frame);
    const int product = message - game::kMessagePurchaseBase;
    if (product >= game::kFirstPurchaseProduct && product <= game::kLastPurchaseProduct) {
        // Nothing is logged yet for a purchase that will be paid; its line is written when the
        // report goes out.
        if (store_ == StoreAnswer::Complete)
            due_.push_back({frame + storeFrames_, product});
        else if (store_ == StoreAnswer::Decline)
            say("store: product " + std::to_string(product) + " declined" + at);
        else
            say("store: product " + std::to_string(product) + " left pending" + at);
    } else if (message == game::kMessageRewardedVideo) {
        if (video_ == VideoAnswer::Complete)
            due_.push_back({frame + videoFrames_, kVideo});
        else if (video_ == VideoAnswer::Cancel)
            say("video: closed before its end" + at);
        else
            say("video: none to show" + at);
    }
}

void StoreHost::beforeFrame(long frame, const std::vector<int>& messages) {
    // seen_ counts the messages already taken, so the caller must pass the whole growing list; a
    // list cleared between calls would have its new requests skipped. Taking before reporting lets
    // a delay of 0 frames be answered in this same call.
    for (; seen_ < messages.size(); ++seen_) take(frame, messages[seen_]);
    // Answers keep the order of their requests among those due by now.
    std::stable_sort(due_.begin(), due_.end(), [](const Due& a, const Due& b) { return a.frame < b.frame; });
    // The sort puts the due reports in front. With delays of 30 for the store and 5 for videos, a
    // purchase at frame 10 (due 40) is overtaken by a video asked for at frame 20 (due 25).
    size_t done = 0;
    for (; done < due_.size() && due_[done].frame <= frame; ++done) {
        const Due& due = due_[done];
        const std::string at = " at frame " + std::to_string(frame);
        if (due.productId == kVideo) {
            say("video: watched to the end" + at);
            game::onHostVideoWatched();
        } else {
            say("store: product " + std::to_string(due.productId) + " paid" + at);
            game::onHostItemBought(due.productId);
        }
    }
    due_.erase(due_.begin(), due_.begin() + static_cast<std::ptrdiff_t>(done));
}

}  // namespace runner
