#pragma once
// The picture families drawn by code rather than listed in recipes: where one design runs
// through many pictures (every bubble colour, every level band), the family writes their SVG.
#include <vector>

#include "tools/art/IconSets.h"
#include "tools/art/Picture.h"

namespace art {

struct Family {
    const char* name;  // as the manifest names the provider: "family <name>"
    Pictures (*make)(const IconSets& icons);
};

// Every family, in a fixed order.
const std::vector<Family>& families();

}  // namespace art
