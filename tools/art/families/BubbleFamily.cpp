#include "tools/art/families/FamilyList.h"

namespace art {

Pictures bubbleFamily(const IconSets&) { return {}; }

}  // namespace art
