/*
 * Builds what the dispatcher tests share: named nodes, touch listeners that write each call to one
 * common log, and a tap made of a began and an ended. Both ways of registering go through the same
 * logging listener, so tests can compare the order of calls across priorities as a single list.
 */
#include "tests/engine/input/InputTest.h"

#include "engine/core/Node.h"

namespace input_test {

using engine::EventListenerTouchOneByOne;

void InputTest::TearDown() {
    // A test may leave the dispatcher disabled; it is turned on again while the base fixture is
    // still up.
    dispatcher().setEnabled(true);
    EngineTest::TearDown();
}

engine::Node* InputTest::addNode(engine::Node* parent, const std::string& name, int z) {
    engine::Node* node = engine::Node::create();
    node->setName(name);
    parent->addChild(node, z);
    return node;
}

EventListenerTouchOneByOne* InputTest::loggingListener(const std::string& name, bool claims, bool swallows) {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallows);
    // The name and the claim are captured by value because the callback runs long after this
    // method has returned.
    listener->onTouchBegan = [this, name, claims](engine::Touch*, engine::Event*) {
        calls.push_back(name + ":began");
        return claims;
    };
    listener->onTouchMoved = [this, name](engine::Touch*, engine::Event*) { calls.push_back(name + ":moved"); };
    listener->onTouchEnded = [this, name](engine::Touch*, engine::Event*) { calls.push_back(name + ":ended"); };
    listener->onTouchCancelled = [this, name](engine::Touch*, engine::Event*) {
        calls.push_back(name + ":cancelled");
    };
    return listener;
}

EventListenerTouchOneByOne* InputTest::listen(engine::Node* node, const std::string& name, bool claims,
                                              bool swallows) {
    auto* listener = loggingListener(name, claims, swallows);
    dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
    return listener;
}

EventListenerTouchOneByOne* InputTest::listenFixed(int priority, const std::string& name, bool claims,
                                                   bool swallows) {
    auto* listener = loggingListener(name, claims, swallows);
    dispatcher().addEventListenerWithFixedPriority(listener, priority);
    return listener;
}

// No move is sent in between, so a claiming listener logs just began and ended.
void InputTest::tap(const engine::Vec2& point, int id) {
    dispatcher().dispatchTouchBegan(id, point);
    dispatcher().dispatchTouchEnded(id, point);
}

}  // namespace input_test
