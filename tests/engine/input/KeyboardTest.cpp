// Keys: the engine codes the game relies on, and who hears a key.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/input/KeyCode.h"
#include "tests/engine/input/InputTest.h"

namespace {

using engine::KeyCode;
using input_test::InputTest;
using Calls = std::vector<std::string>;

// Adds key listeners to the touch fixture. They write to the same log, with the code as a number,
// so one comparison covers who heard a key, in which order, and whether it went down or up.
class KeyboardTest : public InputTest {
protected:
    // The listener comes back unregistered, so each test picks its priority and may replace a
    // handler first.
    engine::EventListenerKeyboard* keys(const std::string& name) {
        auto* listener = engine::EventListenerKeyboard::create();
        listener->onKeyPressed = [this, name](KeyCode code, engine::Event*) {
            calls.push_back(name + " down " + std::to_string(static_cast<int>(code)));
        };
        listener->onKeyReleased = [this, name](KeyCode code, engine::Event*) {
            calls.push_back(name + " up " + std::to_string(static_cast<int>(code)));
        };
        return listener;
    }
};

TEST(KeyCodeTest, LettersFollowTheGamesCodesAndNamesParse) {
    // The letters run without gaps from A at 124: C is 2 further, S 18, V 21 and Z 25, giving 149.
    EXPECT_EQ(static_cast<int>(KeyCode::A), 124);
    EXPECT_EQ(static_cast<int>(KeyCode::C), 126);
    EXPECT_EQ(static_cast<int>(KeyCode::S), 142);
    EXPECT_EQ(static_cast<int>(KeyCode::V), 145);
    EXPECT_EQ(static_cast<int>(KeyCode::Z), 149);
    EXPECT_EQ(KeyCode::Back, KeyCode::Escape);

    // Case does not matter, but the whole name must match: "ab" is not A and "escapee" is not
    // Escape. The byte 0xff is negative where char is signed, so it must not be used as an index
    // or taken for a letter.
    const std::pair<const char*, KeyCode> names[] = {
        {"a", KeyCode::A},      {"C", KeyCode::C},          {"s", KeyCode::S},       {"z", KeyCode::Z},
        {"0", KeyCode::Digit0}, {"9", KeyCode::Digit9},     {"Escape", KeyCode::Escape}, {"back", KeyCode::Back},
        {"ENTER", KeyCode::Enter}, {"space", KeyCode::Space}, {"left", KeyCode::LeftArrow},
        {"down", KeyCode::DownArrow}, {"backspace", KeyCode::Backspace}, {"delete", KeyCode::Delete},
        {"", KeyCode::None},    {"?", KeyCode::None},       {"ab", KeyCode::None},   {"escapee", KeyCode::None},
        {"\xff", KeyCode::None},
    };
    for (const auto& [name, code] : names) EXPECT_EQ(engine::keyCodeFromName(name), code) << '"' << name << '"';
    // Digits end at 9, so 10 is the first value out of range.
    EXPECT_EQ(engine::digitKey(10), KeyCode::None);
    EXPECT_EQ(engine::letterKey('v'), KeyCode::V);
}

TEST_F(KeyboardTest, KeysReachListenersInDispatchOrderWithTheirCodes) {
    // Listeners are added out of order on purpose: the expected order is -1, then the scene graph,
    // then 1, whatever the order of adding.
    dispatcher().addEventListenerWithFixedPriority(keys("late"), 1);
    dispatcher().addEventListenerWithSceneGraphPriority(keys("editor"), addNode(scene(), "editor"));
    dispatcher().addEventListenerWithFixedPriority(keys("early"), -1);
    // This node was never added to the scene, so its listener must stay silent.
    dispatcher().addEventListenerWithSceneGraphPriority(keys("off-scene"), engine::Node::create());
    for (KeyCode code : {KeyCode::C, KeyCode::V, KeyCode::S}) dispatcher().dispatchKey(code, false);
    dispatcher().dispatchKey(KeyCode::A, true);
    // KeyCode::None reaches nobody: four real keys and three listeners make up the 12 calls
    // expected.
    dispatcher().dispatchKey(KeyCode::None, true);
    EXPECT_EQ(calls, (Calls{"early up 126", "editor up 126", "late up 126", "early up 145", "editor up 145",
                            "late up 145", "early up 142", "editor up 142", "late up 142", "early down 124",
                            "editor down 124", "late down 124"}));
}

TEST_F(KeyboardTest, KeyHandlerMayStopTheKeyOrRemoveItsOwnNode) {
    engine::Node* editor = addNode(scene(), "editor", 1);
    stepFrames(1);
    auto* front = keys("front");
    // Replaces the handler made by keys(), so the log shows the node's name instead of a key code.
    front->onKeyReleased = [&](KeyCode, engine::Event* event) {
        calls.push_back(editor->getName());
        editor->removeFromParent();
        // The node is off the scene by now but must stay alive until its handler returns, or this
        // read would touch freed memory.
        calls.push_back(editor->getName() + " still readable");
        event->stopPropagation();
    };
    dispatcher().addEventListenerWithSceneGraphPriority(front, editor);
    dispatcher().addEventListenerWithFixedPriority(keys("behind"), 1);
    dispatcher().dispatchKey(KeyCode::S, false);
    // The first key was stopped at the front listener. That listener went with its node, so the
    // second key gets through to the one behind.
    dispatcher().dispatchKey(KeyCode::S, false);
    EXPECT_EQ(calls, (Calls{"editor", "editor still readable", "behind up 142"}));
}

}  // namespace
