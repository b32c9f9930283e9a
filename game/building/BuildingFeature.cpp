#include "game/building/BuildingFeature.h"

#include "game/building/BuildProgress.h"
#include "game/tutorial/GuideFeatureLinks.h"

namespace game {

void registerRoomBuilding() {
    // The guides only ever mark themselves shown; any value written counts as shown.
    guideFeatureLinks().buildButtonGuideShown = {[] { return BuildProgress::isButtonGuideShown() ? 1 : 0; },
                                                 [](int) { BuildProgress::setButtonGuideShown(); }};
    guideFeatureLinks().buildAreaGuideShown = {[] { return BuildProgress::isAreaGuideShown() ? 1 : 0; },
                                               [](int) { BuildProgress::setAreaGuideShown(); }};
}

}  // namespace game
