#pragma once
// One finger on the screen. Locations are design points (origin bottom-left, y up), the space
// nodes are laid out in; the dispatcher updates them as the finger moves.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& location);
    bool init(int id, const Vec2& location);

    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    // Movement since the previous event of this touch.
    Vec2 getDelta() const { return location_ - previous_; }
    // The location in window pixels (origin top-left), through the Director's view.
    Vec2 getLocationInView() const;

    // A new position for the next event: the current one becomes the previous one.
    void moveTo(const Vec2& location);

private:
    int id_ = 0;
    Vec2 location_;
    Vec2 previous_;
    Vec2 start_;
};

}  // namespace engine
