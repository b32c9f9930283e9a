#include "game/events/jigsaw/LayerJigsawEvent.h"

namespace game {

int LayerJigsawComplete::buyIndex = 0;

void LayerJigsawComplete::grantPurchase(int) {}

}  // namespace game
