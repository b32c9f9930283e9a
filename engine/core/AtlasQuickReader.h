#pragma once
// The atlases the art tool writes have one plain shape: an object of "image" and "frames", each
// frame an object of "rect", "rotated", "offset" and "sourceSize" holding whole numbers and
// true/false, and names without escapes. A launch reads every atlas, and the general JSON reader
// spent most of it making and freeing a node for each number; this reader takes that shape
// straight into the frames and declines anything else (any other key, a fraction, an escape, a
// repeated key, a byte out of place), which then goes to the general reader. So what it accepts
// reads exactly as the general reader would read it.
#include <string>

#include "engine/core/Atlas.h"

namespace engine {

// True with `out` filled when `bytes` have the plain shape; false (out unspecified) otherwise.
bool readPlainAtlas(const std::string& bytes, AtlasDesc& out);

}  // namespace engine
