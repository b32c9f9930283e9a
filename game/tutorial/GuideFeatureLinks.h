#pragma once
// How the feature guides reach the features they teach when those are built in other folders:
// the running checks of events and offers, step counters kept in a feature's own record, and
// the merge game a tap opens. Each feature fills in its entries when it is built (a line at
// launch); an entry left empty means the feature is not there, and every guide that needs it
// stays quiet (shows nothing, stores nothing).
#include <functional>

namespace engine {
class Node;
}

namespace game {

// A step counter (or a 0/1 flag) stored by another feature.
struct GuideCounter {
    std::function<int()> read;
    std::function<void(int)> write;

    bool available() const { return read && write; }
    // -1 when the feature is not there, which matches no step.
    int get() const { return read ? read() : -1; }
    void set(int value) const {
        if (write) write(value);
    }
};

struct GuideFeatureLinks {
    // Seconds left of a timed feature; -1 when it does not run.
    std::function<int()> mergeSeasonSecondsLeft;      // LayerMerge::remainingSeconds
    std::function<int()> treasureExpressSecondsLeft;  // LayerTreasureExpress::remainingSeconds
    std::function<int()> jigsawSecondsLeft;           // LayerJigsawEvent::remainingSeconds
    std::function<bool()> monthlyPassShouldShow;      // LayerMonthlyPass::shouldShow

    GuideCounter jigsawStep;          // LayerJigsawEvent::guideStep / setGuideStep
    GuideCounter journeyMapStep;      // LayerBoardJourney::guideStep / setGuideStep
    GuideCounter journeyTaskStep;     // LayerBoardJourney::taskGuideStep / setTaskGuideStep
    GuideCounter journeyBalloonStep;  // LayerBoardJourney::balloonGuideStep / setBalloonGuideStep
    // 1 once shown: LayerBuildArea::isButtonGuideShown / setButtonGuideShown and the area pair.
    GuideCounter buildButtonGuideShown;
    GuideCounter buildAreaGuideShown;

    // The merge game's main layer (LayerMerge, its init), autoreleased; null when it fails.
    std::function<engine::Node*()> createMergeLayer;
};

// The one set of links; tests replace entries and put an empty set back.
GuideFeatureLinks& guideFeatureLinks();
void resetGuideFeatureLinks();

}  // namespace game
