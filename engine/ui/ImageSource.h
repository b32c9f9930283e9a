#pragma once
// Where a widget's picture comes from. Widgets take a name that is either a sprite frame from
// a loaded atlas or an image file. Auto (what layouts use) and Frame try the frame cache first
// and then the file of that name; File reads the file only.
#include <string>

#include "engine/core/Sprite.h"

namespace engine {

enum class ImageSource { Auto, File, Frame };

// Sets the sprite's picture; an empty name clears it. False when the picture was not found
// (the sprite is then empty but remembers the name, so a window shows a labelled placeholder).
bool loadImage(Sprite& sprite, const std::string& name, ImageSource source);

// The sprite's picture size, or Size() when it has none.
Size imageSize(const Sprite& sprite);

}  // namespace engine
