/*
 * Keeps the stored coin balance apart from the total on display, which leaves out coins still
 * flying. Both kinds of flight run through flyCoinsCrediting: one pays the wallet share by share,
 * the other holds back the displayed total and releases it share by share. Each share belongs to a
 * NodeFlyingReward, which settles it on landing or on leaving the scene early. Changes to either
 * number post kCoinsChanged, and bound widgets redraw on it.
 */
#include "game/economy/CoinCounter.h"
#include "game/ui/NodeHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/Timeline.h"
#include "engine/services/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/CountMath.h"
#include "game/base/FeatureStrings.h"
#include "game/base/LayoutNames.h"
#include "game/base/NotificationNames.h"
#include "game/base/StoredValues.h"
#include "game/ui/NodeFlyingReward.h"

namespace game {

engine::Vec2 CoinCounter::endPos;
// Shared by all counters and flights. holdShown and flyCoinsCrediting raise it and only
// releaseShown lowers it, so whatever is added must be released in full or the counters stay
// short.
int CoinCounter::inFlight_ = 0;

// --- wallet ---------------------------------------------------------------------------------

int CoinCounter::count() { return getStoredCount(kBalanceKey, kDefaultBalance); }

// With 5000 stored and 120 flying the counters show 4880. The floor matters when coins are spent
// during a flight: 50 stored and 120 flying shows 0.
int CoinCounter::shownCount() { return std::max(0, count() - inFlight_); }

NodeFlyingReward* CoinCounter::holdShown(int coins) {
    if (coins <= 0) return nullptr;
    // Created before inFlight_ is raised, so a failure leaves nothing held that no one would
    // release.
    NodeFlyingReward* carrier = NodeFlyingReward::create([coins] { releaseShown(coins); });
    if (!carrier) return nullptr;
    inFlight_ = saturatedSum(inFlight_, coins);
    engine::NotificationCenter::instance().post(notify::kCoinsChanged);
    // The carrier is returned without a parent; placing it in the scene and landing it is up to
    // the caller.
    return carrier;
}

void CoinCounter::releaseShown(int coins) {
    // If saturatedSum cut a hold short, the releases add up to more than was held; the floor keeps
    // that from going negative.
    inFlight_ = std::max(0, inFlight_ - coins);
    engine::NotificationCenter::instance().post(notify::kCoinsChanged);
}

void CoinCounter::addCount(int delta) {
    // The sum starts from count(), so a wallet never written counts as 5000 and adding 100 stores
    // 5100. Taking 200 from 50 stores 0.
    setStoredInt(kBalanceKey, flooredSum(count(), delta));
    engine::NotificationCenter::instance().post(notify::kCoinsChanged);
}

// --- fly-in ---------------------------------------------------------------------------------

engine::Vec2 CoinCounter::curveControlPoint(const engine::Vec2& from, const engine::Vec2& to) {
    const engine::Vec2 d = to - from;
    const float dist = static_cast<float>(std::sqrt(static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y));
    // Degrees and back with the constants the paths were tuned with.
    const float degrees = static_cast<float>(std::atan2(d.y, d.x) * 360.0 / 6.283185) + 90.0f;
    // The added 90 degrees turn the flight's direction into its left-hand normal, along which the
    // point is pushed.
    const float angle = static_cast<float>(degrees / 360.0 * 2.0 * 3.1415925);
    const int r1 = std::rand() % 5;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const int r2 = std::rand() % 5;
    // From (0, 0) to (100, 0) the cosine is about 0 and the sine about 1; with r2 = 2 the result
    // is (50, 25), the middle pushed aside by a quarter of the length. Equal ends give back
    // `from`.
    return {from.x + (d.x + (0.3f + r1 * 0.1f) * dist * c) / 2.0f,
            from.y + (d.y + (0.3f + r2 * 0.1f) * dist * s) / 2.0f};
}

void CoinCounter::flyCoins(engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to, int shown) {
    // Without a parent nothing is ever held, so the amount becomes 0; otherwise the call would
    // release coins that belong to other flights.
    flyCoinsCrediting(parent, from, to, parent ? std::max(0, shown) : 0, false);
}

void CoinCounter::flyCoinsAndAdd(engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to,
                                 int amount) {
    flyCoinsCrediting(parent, from, to, amount, true);
}

void CoinCounter::flyCoinsCrediting(engine::Node* parent, const engine::Vec2& from, const engine::Vec2& to, int amount,
                                    bool credits) {
    // A flight that only shows coins writes no balance, not even a share of none: each coin
    // gives its share back to the counters' total instead. A carrier that leaves the scene
    // unlanded gives it back too, so no total is left short.
    const auto credit = [credits](int coins) {
        if (credits) addCount(coins);
        else if (coins > 0)
            releaseShown(coins);
    };
    // The deferred twin of credit, run by a carrier. A display flight with no coins in the share
    // gets an empty credit, so its landing changes nothing.
    const auto creditOf = [credits](int coins) -> NodeFlyingReward::Credit {
        if (credits) return [coins] { addCount(coins); };
        if (coins <= 0) return {};
        return [coins] { releaseShown(coins); };
    };
    playSoundEffect("kvx_met_several");
    if (!parent) {
        credit(amount);
        return;
    }
    // The whole amount is held before the loop, because a carrier that can't be created releases
    // its share right there.
    if (!credits && amount > 0) {
        inFlight_ = saturatedSum(inFlight_, amount);
        engine::NotificationCenter::instance().post(notify::kCoinsChanged);
    }
    // 100 coins give 8 per carrier and 4 over: 12 * 8 + 4 = 100. Below 12 the share is 0 and the
    // whole amount comes with the remainder.
    const int share = amount / kFlyingCoins;
    const int rest = amount % kFlyingCoins;
    const std::string coinLayout = layoutName(kCoinEntry);
    double maxDelay = 0;
    for (int i = 0; i < kFlyingCoins; ++i) {
        // The coin is carried by a node that owes its share until it lands.
        NodeFlyingReward* carrier = NodeFlyingReward::create(creditOf(share));
        // This share is settled at once, so the total stays exact with fewer coins in the air.
        if (!carrier) {
            credit(share);
            continue;
        }
        // Only the picture depends on the layout; a carrier without one still flies and settles
        // its share.
        if (engine::Node* coin = engine::LayoutReader::createNode(coinLayout)) {
            carrier->addChild(coin);
            if (engine::Timeline* timeline = engine::Timeline::create(coinLayout)) {
                coin->runAction(timeline);
                timeline->gotoFrameAndPlay(0, 11, true);
            }
        }
        parent->addChild(carrier, kCoinZOrder);
        carrier->setRotation(static_cast<float>(std::rand() % 360));
        carrier->setPosition(from);
        carrier->setVisible(false);
        const engine::Vec2 c1 = curveControlPoint(from, to);
        const engine::Vec2 c2 = curveControlPoint(from, to);
        // Coins leave about 0.04 s apart with up to 0.04 s of jitter, so the last starts after
        // 0.44 to 0.48 s.
        const double delay = i * 0.04 + (std::rand() % 3) * 0.02;
        maxDelay = std::max(maxDelay, delay);
        const bool first = i == 0;
        carrier->runAction(engine::Sequence::create(
            engine::Show::create(), engine::DelayTime::create(delay),
            engine::BezierTo::create(kCoinFlightSeconds, engine::BezierConfig{c1, c2, to}),
            engine::CallFuncN::create([first](engine::Node* node) {
                // Landing has to come before RemoveSelf, so that the share is settled by arrival
                // and not by leaving the scene.
                static_cast<NodeFlyingReward*>(node)->land();
                if (first) playSoundEffect("kvx_spe_dot");
            }),
            engine::RemoveSelf::create()));
    }
    // An empty carrier for the remainder. It lands 0.1 s after the latest coin, at most 0.48 + 0.1
    // + 1.5 = 2.08 s from the start.
    NodeFlyingReward* timer = NodeFlyingReward::create(creditOf(rest));
    if (!timer) {
        credit(rest);
        return;
    }
    parent->addChild(timer, 0);
    timer->runAction(engine::Sequence::create(
        engine::DelayTime::create(maxDelay + 0.1 + kCoinFlightSeconds),
        engine::CallFuncN::create([](engine::Node* node) { static_cast<NodeFlyingReward*>(node)->land(); }),
        engine::RemoveSelf::create()));
}

// --- widget ---------------------------------------------------------------------------------

CoinCounter::~CoinCounter() {
    // The observer captures this, so a later post would call into a destroyed widget if it stayed
    // registered.
    engine::NotificationCenter::instance().removeAllObservers(this);
}

void CoinCounter::bindLayout(engine::Node* layoutNode) {
    playLayoutTimeline(kWidgetTimelineEntry);
    const std::string buttonName = layoutName(kButtonEntry);
    button_ = bindButton(buttonName.empty() ? nullptr : dynamic_cast<engine::Widget*>(layoutNode->getChildByName(buttonName)));
    label_ = button_ ? dynamic_cast<engine::Text*>(button_->getChildByName("Text")) : nullptr;
    if (button_) button_->setTouchEnabled(true);
    refreshView();
    // Stored in world space, since flights start under other parents and must convert it to their
    // own.
    endPos = layoutNode->convertToWorldSpaceAR(engine::Vec2(kEndOffsetX, 0));
    engine::NotificationCenter::instance().addObserver(this, notify::kCoinsChanged, [this] { onCoinsChanged(); });
}

void CoinCounter::refreshView() {
    if (label_) label_->setString(FeatureStrings::formatThousands(shownCount()));
}

void CoinCounter::onCoinsChanged() { refreshView(); }

void CoinCounter::onButtonTouch(engine::Ref*, engine::TouchEventType type) {
    if (type == engine::TouchEventType::Ended) engine::NotificationCenter::instance().post(notify::kOpenCoinStore);
}

}  // namespace game
