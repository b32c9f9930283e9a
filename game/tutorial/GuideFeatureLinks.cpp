/*
 * Holds the one set of links, built on first use and reset by assigning an empty set.
 */
#include "game/tutorial/GuideFeatureLinks.h"

namespace game {

GuideFeatureLinks& guideFeatureLinks() {
    static GuideFeatureLinks links;
    return links;
}

void resetGuideFeatureLinks() { guideFeatureLinks() = GuideFeatureLinks(); }

}  // namespace game
