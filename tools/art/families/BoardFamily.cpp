#include "tools/art/families/FamilyList.h"

namespace art {

Pictures boardFamily(const IconSets&) { return {}; }

}  // namespace art
