#pragma once
// Our atlas description: one image and the named frames packed into it, as JSON
// (docs/layout-format.md, "Atlases"):
//
//   { "image": "sheet.png",
//     "frames": { "zoo/enclosing/fina_though.png":
//                   { "rect": [x, y, w, h], "rotated": false, "offset": [0, 0], "sourceSize": [w, h] } } }
//
// `rect` is the region the frame occupies in the image, in pixels from the top-left corner, as
// stored (a rotated frame is stored turned 90 degrees clockwise, so its rect is the turned one).
// `offset` moves a trimmed frame's centre from the centre of its untrimmed `sourceSize`, y up.
// The image is looked for beside the atlas first, then as a resource name of its own; without
// "image" it is the atlas name with ".png" for ".atlas.json".
//
// Sheets packed by the usual tools as property lists are read too: a top dictionary with
// "frames" (name -> {"frame" or "textureRect": "{{x,y},{w,h}}", "rotated" or "textureRotated",
// "offset" or "spriteOffset": "{x,y}", "sourceSize" or "spriteSourceSize": "{w,h}"}) and
// "metadata"/"textureFileName". There the rect's size is the upright frame's, so a rotated
// frame's stored region is its size turned.
//
// SpriteFrameCache::addSpriteFramesWithFile reads these files; bytes starting with '<' are
// taken as a property list.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct AtlasFrame {
    std::string name;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size sourceSize;  // zero: the frame's own (upright) size
};

struct AtlasDesc {
    std::string image;
    std::vector<AtlasFrame> frames;
};

// False with a reason for bytes that are not an atlas; frames with a bad rect are skipped.
// Read through engine::JsonDocument, answering as cJSON always did (engine/core/AtlasLooseReader.h).
bool parseAtlas(const std::string& bytes, AtlasDesc& out, std::string& error);
bool parsePlistAtlas(const std::string& bytes, AtlasDesc& out, std::string& error);

// Where the image of the atlas `atlasFile` is looked for, in order.
std::vector<std::string> atlasImageCandidates(const std::string& atlasFile, const std::string& image);

}  // namespace engine
