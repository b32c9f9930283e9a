#pragma once
// The atlas reader for text that is not UTF-8, which simdjson refuses whole: cJSON takes the
// bytes as they are, and atlases have always been read that way. It is also the reference the
// atlas reader's tests compare with and its benchmark is timed against.
#include <string>

#include "engine/core/Atlas.h"

namespace engine {

bool readAtlasLoosely(const std::string& bytes, AtlasDesc& out, std::string& error);

}  // namespace engine
