/*
 * Sends the game's host calls through engine::JavaBridge to a test host and checks what arrives
 * there. The fixture installs an InProcessHost that records requests, and takes it out again after
 * the test. The single plain TEST installs a host that gives no answers, and has to remove it
 * itself. The installed host is shared static state of JavaBridge, so a pointer left behind would
 * reach into the next test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/InProcessHost.h"
#include "engine/services/JavaBridge.h"
#include "game/base/HostBridge.h"

namespace {

using engine::InProcessHost;

// A host application whose bridge class lacks the method, or whose method threw.
class SilentHost : public engine::JavaHost {
public:
    std::optional<int> callInt(const engine::JavaCall&) override { return std::nullopt; }
    bool callVoid(const engine::JavaCall&) override { return false; }
};

class HostBridgeTest : public ::testing::Test {
protected:
    void SetUp() override { engine::JavaBridge::setHost(&host); }
    // The host is a member of the fixture and dies with it, so the bridge must let go of the
    // pointer first.
    void TearDown() override { engine::JavaBridge::setHost(nullptr); }

    InProcessHost host;
};

TEST_F(HostBridgeTest, HostValueIsTheHostsAnswerAndZeroForValuesItDoesNotKnow) {
    host.setValue(game::kHostValueTallScreen, 1);
    host.setValue(game::kHostValueDeviceLanguage, 12);

    EXPECT_EQ(game::hostValue(game::kHostValueTallScreen), 1);
    EXPECT_EQ(game::hostValue(game::kHostValueDeviceLanguage), 12);
    // Value 2 was not set above. The 0 is the answer of a host that is present, unlike the -1
    // expected below when the call itself fails.
    EXPECT_EQ(game::hostValue(2), 0);
}

TEST(HostBridgeWithoutMethods, HostValueIsMinusOneAndTheOtherCallsDoNothing) {
    SilentHost silent;
    engine::JavaBridge::setHost(&silent);
    EXPECT_EQ(game::hostValue(game::kHostValueTallScreen), -1);
    // These three calls return nothing to compare. The test passes if they get through a host
    // whose callVoid reports false.
    game::sendHostMessage(8);
    game::sendAnalyticsEvent("a_game_start", "");
    game::hostLog("nobody listens");
    engine::JavaBridge::setHost(nullptr);
}

TEST_F(HostBridgeTest, RequestsReachTheHostInTheOrderTheyWereMade) {
    game::sendHostMessage(8);
    game::sendAnalyticsEvent("a_win_score", "003@1500");
    game::hostLog("level 151 started");
    game::sendHostMessage(201);
    game::sendAnalyticsEvent("a_game_install", "");

    // Messages, events and log lines are kept in separate lists, so order is checked within a
    // kind: 8 comes before 201 although an event and a log line lie between them.
    EXPECT_EQ(host.messages(), (std::vector<int>{8, 201}));
    EXPECT_EQ(host.events(), (std::vector<InProcessHost::Event>{{"a_win_score", "003@1500"},
                                                               {"a_game_install", ""}}));
    EXPECT_EQ(host.logLines(), (std::vector<std::string>{"level 151 started"}));
}

// The names and signatures are the contract with the host application's CJni class.
TEST_F(HostBridgeTest, EachCallNamesTheHostsMethodAndSignature) {
    game::hostValue(3);
    game::sendHostMessage(30);
    game::hostLog("text");
    game::sendAnalyticsEvent("name", "params");

    struct Expected {
        const char* method;
        const char* signature;
    };
    const std::vector<Expected> expected = {
        {"cocosGetValue", "(I)I"},
        {"cocosSendMessage", "(I)V"},
        {"logString", "(Ljava/lang/String;)V"},
        {"onEventNew", "(Ljava/lang/String;Ljava/lang/String;)V"},
    };
    const auto calls = host.calls();
    // Must be an ASSERT: with extra calls recorded, the loop below would index past the end of
    // expected.
    ASSERT_EQ(calls.size(), expected.size());
    for (size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(expected[i].method);
        EXPECT_EQ(calls[i].className, "org/bubblegame/CJni");
        EXPECT_EQ(calls[i].method, expected[i].method);
        EXPECT_EQ(calls[i].signature, expected[i].signature);
    }
}

}  // namespace
