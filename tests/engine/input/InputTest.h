#pragma once
// Fixture for dispatcher tests: nodes in the running scene carrying listeners that log each
// call as "name:phase" and claim or swallow as told.
#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "tests/support/EngineFixture.h"

namespace input_test {

class InputTest : public test_support::EngineTest {
protected:
    void TearDown() override;
    engine::EventDispatcher& dispatcher() { return director()->getEventDispatcher(); }

    engine::Node* addNode(engine::Node* parent, const std::string& name, int z = 0);
    // A logging touch listener on `node` (scene-graph priority).
    engine::EventListenerTouchOneByOne* listen(engine::Node* node, const std::string& name, bool claims = true,
                                               bool swallows = false);
    // The same at a fixed priority.
    engine::EventListenerTouchOneByOne* listenFixed(int priority, const std::string& name, bool claims = true,
                                                    bool swallows = false);
    engine::EventListenerTouchOneByOne* loggingListener(const std::string& name, bool claims, bool swallows);
    void tap(const engine::Vec2& point = {10, 10}, int id = 0);

    std::vector<std::string> calls;
};

}  // namespace input_test
