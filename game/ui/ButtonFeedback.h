#pragma once
// The press feedback every panel button shares: pressed, it shrinks to 0.9 and greys to 180;
// released or cancelled, it is back to 1.0 and full color. Sounds and actions are the
// panel's own.
#include "engine/ui/Widget.h"

namespace game {

inline constexpr float kPressedButtonScale = 0.9f;
inline constexpr unsigned char kPressedButtonGrey = 180;

void showButtonFeedback(engine::Node* button, engine::TouchEventType type);

}  // namespace game
