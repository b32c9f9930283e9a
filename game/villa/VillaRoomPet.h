#pragma once
// What the room layer asks of the pet that lives in its room, named as the pet (VillaPet) names
// its own operations, so that the pet's files implement it by forwarding. They hand the room
// layer a factory (LayerVillaRoom::setPetFactory); without one the room has no pet and every
// touch drags the room.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace game {

class VillaRoomPet {
public:
    virtual ~VillaRoomPet() = default;
    // A touch began at `location` (world): true when it is on the pet, which then follows it.
    virtual bool touchBegan(const engine::Vec2& location) = 0;
    // True while the pet follows the touch (the room view then stays).
    virtual bool touchMoved(const engine::Vec2& delta) = 0;
    virtual bool touchEnded() = 0;
    // The room's tick, every 1/60 s.
    virtual void secondTick(float dt) = 0;
    // The pet's button (tag 100) was released.
    virtual void showSpeech() = 0;
    // After a purchase, when the room is laid out again.
    virtual void placeOnStoredSpot() = 0;
};

// Puts the pet of `room` on the room's content (its button #869) at the table's spot for the
// room's bought count; null for no pet.
using VillaPetFactory = std::unique_ptr<VillaRoomPet> (*)(engine::Node* content, int room,
                                                          const engine::Vec2& tableSpot);

}  // namespace game
