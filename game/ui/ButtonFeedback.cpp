/*
 * Sets a button's scale and color outright for each touch phase, so repeated events do not add up.
 */
#include "game/ui/ButtonFeedback.h"

namespace game {

void showButtonFeedback(engine::Node* button, engine::TouchEventType type) {
    if (!button) return;
    switch (type) {
    case engine::TouchEventType::Began:
        button->setScale(kPressedButtonScale);
        button->setColor({kPressedButtonGrey, kPressedButtonGrey, kPressedButtonGrey});
        break;
    case engine::TouchEventType::Ended:
    case engine::TouchEventType::Canceled:
        // Returns to fixed values, not remembered ones, so it suits buttons that rest at scale 1
        // and untinted.
        button->setScale(1.0f);
        button->setColor({255, 255, 255});
        break;
    case engine::TouchEventType::Moved:
        break;
    }
}

}  // namespace game
