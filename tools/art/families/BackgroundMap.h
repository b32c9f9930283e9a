#pragma once
// The lobby's world map: a meadow seen from above with a winding path, a river and woods.
#include "tools/art/Picture.h"

namespace art {

Picture lobbyMap();

}  // namespace art
