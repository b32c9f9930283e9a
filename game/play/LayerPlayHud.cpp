#include "game/play/LayerPlayHud.h"

#include "game/events/mini/NodeMagicPairTicket.h"
#include "game/events/mini/NodeWishWheelTicket.h"
#include "game/merge/NodeMergeTicket.h"
#include "game/shop/NodeTreasureExpressTicket.h"

namespace game {

namespace {
template <class T>
T* addCounter(engine::Node* host) {
    T* counter = T::create();
    if (!counter) return nullptr;
    counter->attachToLayout(nullptr, host);
    return counter;
}
}  // namespace

bool LayerPlayHud::init() {
    if (!Layer::init()) return false;
    merge_ = addCounter<NodeMergeTicket>(this);
    magicPair_ = addCounter<NodeMagicPairTicket>(this);
    wishWheel_ = addCounter<NodeWishWheelTicket>(this);
    treasureExpress_ = addCounter<NodeTreasureExpressTicket>(this);
    return true;
}

}  // namespace game
