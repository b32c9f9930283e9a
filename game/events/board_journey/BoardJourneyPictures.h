#pragma once
// The journey's die, building and progress-sprite pictures (sprite frame names). The die has a picture per face for the ordinary and the
// super die, each also in the look with a pennant that the landmark point shows.
#include <string>

namespace engine {
class Sprite;
}

namespace game::journey {

// The bird that carries a die point to a building or the landmark.
inline constexpr const char* kProgressSprite = "exam/work/defer/batc_bird.png";

// The picture of face 0..7; null for a face outside the die.
const char* dieFacePicture(int face, bool superDie, bool pennant);
// The picture of building 0..7 (7 the landmark); null for any other number.
const char* buildingPicture(int building);
// Sets the sprite to the picture, or leaves it as it is for a null one.
void showPicture(engine::Sprite* sprite, const char* picture);

}  // namespace game::journey
