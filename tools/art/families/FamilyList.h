#pragma once
// One function per family (tools/art/families/<Name>Family.cpp), registered in Families.cpp.
#include "tools/art/IconSets.h"
#include "tools/art/Picture.h"

namespace art {

Pictures bubbleFamily(const IconSets& icons);      // bubble bodies of every colour and art set, their looks
Pictures bubbleKindFamily(const IconSets& icons);  // the special bubbles' looks (bubbles/kind_*)
Pictures boardFamily(const IconSets& icons);       // kinds, overlays, effects and the aim display on the board
Pictures boardMarkFamily(const IconSets& icons);   // overlays and marks laid over bubbles, walls, gears, vines
Pictures boardAimFamily(const IconSets& icons);    // the aim display of every style, the launcher and its gauges
Pictures dieFamily(const IconSets& icons);         // the 3-D die's texture
Pictures backgroundFamily(const IconSets& icons);  // the level backgrounds by band and the large scenes

}  // namespace art
