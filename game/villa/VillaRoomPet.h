#pragma once
// What the room layer asks of the pet that lives in its room. The pet's own files implement it
// and hand the room layer a factory (LayerVillaRoom::setPetFactory); without one the room has
// no pet and every touch drags the room.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace game {

class VillaRoomPet {
public:
    virtual ~VillaRoomPet() = default;
    // A touch began at `world`: true when it is on the pet, which then takes the drag.
    virtual bool touchBegan(const engine::Vec2& world) = 0;
    virtual void touchMoved(const engine::Vec2& world, const engine::Vec2& delta) = 0;
    virtual void touchEnded(const engine::Vec2& world) = 0;
    // Places the pet for the room's bought count at `spot` (content coordinates); `animate` after a
    // purchase, at once when the room is built.
    virtual void placeAt(const engine::Vec2& spot, bool animate) = 0;
    // The pet was tapped (its node, tag 100).
    virtual void speak() = 0;
};

// Makes the pet of `room` in its node (the content's child #869, tag 100); null for no pet.
using VillaPetFactory = std::unique_ptr<VillaRoomPet> (*)(engine::Node* petNode, int room);

}  // namespace game
