#pragma once
// One function per family (tools/art/families/<Name>Family.cpp), registered in Families.cpp.
#include "tools/art/IconSets.h"
#include "tools/art/Picture.h"

namespace art {

Pictures bubbleFamily(const IconSets& icons);      // bubble bodies of every colour and art set, their looks
Pictures boardFamily(const IconSets& icons);       // kinds, overlays, effects and the aim display on the board
Pictures backgroundFamily(const IconSets& icons);  // the level backgrounds by band and the large scenes

}  // namespace art
