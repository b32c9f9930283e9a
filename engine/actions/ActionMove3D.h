#pragma once
// Motion in depth: a camera moves through its 3-D position. Any other node has no depth, so on
// it these move x and y alone. Unlike the flat motions these do not add up with others running
// on the same node: each sets the position from its own start.
#include "engine/actions/Action.h"
#include "engine/core/Math.h"

namespace engine {

class MoveBy3D : public ActionInterval {
public:
    static MoveBy3D* create(double duration, const Vec3& delta) { return createRef<MoveBy3D>(duration, delta); }
    bool init(double duration, const Vec3& delta);
    MoveBy3D* clone() const override { return create(duration_, delta_); }
    MoveBy3D* reverse() const override { return create(duration_, delta_ * -1.0f); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec3 start_, delta_;
};

// Ends exactly on `end`.
class MoveTo3D : public MoveBy3D {
public:
    static MoveTo3D* create(double duration, const Vec3& end) { return createRef<MoveTo3D>(duration, end); }
    bool init(double duration, const Vec3& end);
    MoveTo3D* clone() const override { return create(duration_, end_); }
    MoveTo3D* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec3 end_;
};

}  // namespace engine
