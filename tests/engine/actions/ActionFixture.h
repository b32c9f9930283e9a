#pragma once
// Shared by the action tests: a running scene, frame numbers and a probe node that reports
// when it is destroyed.
#include <functional>
#include <memory>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "tests/support/EngineFixture.h"

namespace action_test {

// Sets a flag when destroyed, so a test can tell when a removed node really goes. The flag is
// shared: a probe that outlives the test body (to the fixture's reset) still has it to set.
class Probe : public engine::Node {
public:
    using Flag = std::shared_ptr<bool>;
    static Probe* create(const Flag& destroyed) {
        Probe* p = engine::createRef<Probe>();
        if (p) p->destroyed_ = destroyed;
        return p;
    }
    static Flag flag() { return std::make_shared<bool>(false); }
    bool init() override { return true; }
    ~Probe() override {
        if (destroyed_) *destroyed_ = true;
    }

private:
    Flag destroyed_;
};

class ActionTest : public test_support::EngineTest {
protected:
    // The frame being run (1-based from the start of the test) when called from a callback.
    unsigned long frame() const { return director()->getTotalFrames() + 1; }

    engine::Node* addNode(const engine::Vec2& position = engine::Vec2()) {
        engine::Node* n = engine::Node::create();
        n->setPosition(position);
        scene()->addChild(n);
        return n;
    }

    // A callback that records the frame it runs in.
    engine::CallFunc* mark(std::vector<unsigned long>& log) {
        return engine::CallFunc::create([this, &log] { log.push_back(frame()); });
    }
    engine::CallFunc* count(int& calls) {
        return engine::CallFunc::create([&calls] { ++calls; });
    }
};

using Frames = std::vector<unsigned long>;

}  // namespace action_test
