#include "tools/art/families/FamilyList.h"

namespace art {

Pictures backgroundFamily(const IconSets&) { return {}; }

}  // namespace art
