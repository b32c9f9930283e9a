#pragma once
// Watches an event's strip in the won level's column of event strips through its bar run,
// stepping the engine: what it shows when it opens, while it waits for the column's spark, on
// the way and at the end.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/ui/LayerWinTicketStrip.h"

namespace wintest {

struct StripRun {
    std::string startText;
    std::string startBadge;  // "": hidden
    // The count 0.7 s in, before the run starts.
    std::string waitingText;
    // The bar's highest percent on the way.
    float highest = 0.0f;
    // The count went down other than to what it shows at the end (the wrap past a full bar).
    bool countDropped = false;
    // The count showed the full bar (`full`) on the way.
    bool showedFull = false;
    std::string endText;
    float endPercent = 0.0f;
    float endKnobX = 0.0f;
    std::string endBadge;  // "": hidden
};

inline std::string label(const engine::Text* text) { return text ? text->getString() : ""; }

inline std::string badgeShown(const game::LayerWinTicketStrip& strip) {
    if (!strip.badge() || !strip.badge()->isVisible()) return "";
    return strip.badgeLabel() ? label(strip.badgeLabel()) : "shown";
}

// The strip's run until well past its end; `step` steps the engine by the given seconds.
inline StripRun watchStrip(const game::LayerWinTicketStrip& strip, const std::string& full,
                           const std::function<void(double)>& step) {
    StripRun run;
    run.startText = label(strip.countLabel());
    run.startBadge = badgeShown(strip);
    step(0.7);
    run.waitingText = label(strip.countLabel());
    int counted = 0;
    std::vector<std::string> droppedTo;
    for (int frame = 0; frame < 90; ++frame) {
        step(1.0 / 60);
        run.highest = std::max(run.highest, strip.bar()->getPercent());
        const std::string shown = label(strip.countLabel());
        const int now = std::stoi(shown);
        if (now < counted) droppedTo.push_back(shown);
        run.showedFull = run.showedFull || shown == full;
        counted = now;
    }
    run.endText = label(strip.countLabel());
    run.countDropped = std::any_of(droppedTo.begin(), droppedTo.end(),
                                   [&](const std::string& text) { return text != run.endText; });
    run.endPercent = strip.bar()->getPercent();
    run.endKnobX = strip.knob()->getPositionX();
    run.endBadge = badgeShown(strip);
    return run;
}

}  // namespace wintest
