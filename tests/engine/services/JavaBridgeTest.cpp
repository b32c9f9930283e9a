/*
 * Follows a static Java call through JavaBridge: class, method, signature and arguments go in, the
 * bridge checks the signature against the arguments, and an InProcessHost records the call or
 * answers an int. The host in use is static state of the bridge, so the fixture installs its own
 * before a test and takes it out afterwards. One test runs without the fixture, to show who
 * answers when neither a host nor a VM is set. The last one checks the UTF-8 to UTF-16 conversion
 * by itself, without a bridge call.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <variant>
#include <vector>

#include "engine/services/InProcessHost.h"
#include "engine/services/JavaBridge.h"
#include "engine/services/JavaString.h"

namespace {

using engine::InProcessHost;
using engine::JavaArg;
using engine::JavaBridge;

constexpr std::string_view kClass = "org/example/Host";

class JavaBridgeTest : public ::testing::Test {
protected:
    void SetUp() override { JavaBridge::setHost(&host); }
    // The bridge was given the address of a member, so it has to let go of it here, before gtest
    // destroys the fixture.
    void TearDown() override { JavaBridge::setHost(nullptr); }

    // gtest builds a new fixture for each test, so values and records start empty every time.
    InProcessHost host;
};

TEST_F(JavaBridgeTest, ValueRequestsAnswerTheConfiguredValueAndZeroOtherwise) {
    host.setValue(1, 1);
    host.setValue(3, 17);
    // A negative number as the key and INT_MIN as the answer: neither is reserved to mean failure.
    host.setValue(-4, INT_MIN);
    host.setValue(3, 29);  // the latest setting wins

    EXPECT_EQ(JavaBridge::callStaticInt(kClass, "value", "(I)I", {1}), 1);
    EXPECT_EQ(JavaBridge::callStaticInt(kClass, "value", "(I)I", {3}), 29);
    EXPECT_EQ(JavaBridge::callStaticInt(kClass, "value", "(I)I", {-4}), INT_MIN);
    // The call returns an optional, and comparing it with 0 fails if it is empty. A number nobody
    // configured must therefore still count as an answered call.
    EXPECT_EQ(JavaBridge::callStaticInt(kClass, "value", "(I)I", {2}), 0);
    EXPECT_EQ(JavaBridge::callStaticInt(kClass, "value", "(I)I", {INT_MAX}), 0);

    // Resetting forgets configured values too: 3 answered 29 above and answers 0 from here on.
    host.reset();
    EXPECT_EQ(JavaBridge::callStaticInt(kClass, "value", "(I)I", {3}), 0);
}

TEST_F(JavaBridgeTest, CallsAreRecordedByShapeAndInOrder) {
    // Text can be passed as a literal or as a std::string; both must come back equal from the
    // records.
    std::string owned = "built at run time";
    EXPECT_TRUE(JavaBridge::callStaticVoid(kClass, "message", "(I)V", {8}));
    EXPECT_TRUE(JavaBridge::callStaticVoid(kClass, "log", "(Ljava/lang/String;)V", {"first"}));
    EXPECT_TRUE(JavaBridge::callStaticVoid(kClass, "event", "(Ljava/lang/String;Ljava/lang/String;)V",
                                           {"a_win_score", "003@1500"}));
    EXPECT_TRUE(JavaBridge::callStaticVoid(kClass, "message", "(I)V", {51}));
    EXPECT_EQ(JavaBridge::callStaticInt(kClass, "value", "(I)I", {1}), 0);
    EXPECT_TRUE(JavaBridge::callStaticVoid(kClass, "log", "(Ljava/lang/String;)V", {owned}));
    EXPECT_TRUE(JavaBridge::callStaticVoid(kClass, "event", "(Ljava/lang/String;Ljava/lang/String;)V",
                                           {"", ""}));
    // Like the int request above, this call has no list of its own and shows up in calls() alone.
    EXPECT_TRUE(JavaBridge::callStaticVoid(kClass, "ping", "()V"));

    EXPECT_EQ(host.messages(), (std::vector<int>{8, 51}));
    EXPECT_EQ(host.logLines(), (std::vector<std::string>{"first", "built at run time"}));
    EXPECT_EQ(host.events(),
              (std::vector<InProcessHost::Event>{{"a_win_score", "003@1500"}, {"", ""}}));

    const auto calls = host.calls();
    // Fatal on purpose, since the checks below index up to calls[7].
    ASSERT_EQ(calls.size(), 8u);
    std::vector<std::string> methods;
    for (const auto& call : calls) methods.push_back(call.method);
    EXPECT_EQ(methods, (std::vector<std::string>{"message", "log", "event", "message", "value",
                                                 "log", "event", "ping"}));
    EXPECT_EQ(calls[2].className, kClass);
    EXPECT_EQ(calls[2].signature, "(Ljava/lang/String;Ljava/lang/String;)V");
    using Arg = std::variant<int, std::string>;
    EXPECT_EQ(calls[2].args, (std::vector<Arg>{std::string("a_win_score"), std::string("003@1500")}));
    // Index 4 is the int request, so calls that return a value are recorded with their arguments
    // as well.
    EXPECT_EQ(calls[4].args, (std::vector<Arg>{1}));
    EXPECT_TRUE(calls[7].args.empty());

    host.clearRecords();
    EXPECT_TRUE(host.calls().empty());
    EXPECT_TRUE(host.messages().empty());
}

// A long session sends the host messages, lines and events every level: each record keeps the
// newest calls, in order, and never more than its cap.
TEST_F(JavaBridgeTest, RecordsKeepTheNewestCallsUpToTheirCap) {
    // Each of the three kinds is sent three times the cap plus five, so every list overflows by
    // itself, calls() receives three times as many again, and the run does not stop on a multiple
    // of the cap.
    constexpr int kSent = static_cast<int>(InProcessHost::kMaxRecords) * 3 + 5;
    for (int i = 0; i < kSent; ++i) {
        JavaBridge::callStaticVoid(kClass, "message", "(I)V", {i});
        JavaBridge::callStaticVoid(kClass, "log", "(Ljava/lang/String;)V", {std::to_string(i)});
        JavaBridge::callStaticVoid(kClass, "event", "(Ljava/lang/String;Ljava/lang/String;)V",
                                   {"e", std::to_string(i)});
    }
    const std::vector<int> messages = host.messages();
    const std::vector<std::string> lines = host.logLines();
    const std::vector<InProcessHost::Event> events = host.events();
    const auto calls = host.calls();
    for (size_t kept : {messages.size(), lines.size(), events.size(), calls.size()}) {
        EXPECT_LE(kept, InProcessHost::kMaxRecords);
        // The lower bound is half the cap rather than the cap itself, so a host may drop old
        // entries in blocks instead of one at a time.
        EXPECT_GE(kept, InProcessHost::kMaxRecords / 2);
    }
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), kSent - 1);
    // Steps of exactly one mean nothing was lost or reordered among the survivors. Together with
    // the last value being kSent - 1, this makes them the newest ones.
    for (size_t i = 1; i < messages.size(); ++i) ASSERT_EQ(messages[i], messages[i - 1] + 1);
    EXPECT_EQ(lines.back(), std::to_string(kSent - 1));
    EXPECT_EQ(events.back().params, std::to_string(kSent - 1));
    // The event is the third call of each turn of the loop, so it must be the last one recorded.
    EXPECT_EQ(calls.back().method, "event");
}

TEST_F(JavaBridgeTest, TextWithNulAndNonAsciiBytesIsKeptWhole) {
    // The length is given because building from the literal alone would stop at the NUL after "a".
    // The eight bytes include a valid two-byte character and 0xff, which is never valid UTF-8, so
    // any conversion on the way to the in-process host would show.
    const std::string text("a\0b \xc3\xa9 \xff", 8);
    JavaBridge::callStaticVoid(kClass, "log", "(Ljava/lang/String;)V", {text});
    EXPECT_EQ(host.logLines(), (std::vector<std::string>{text}));
}

// A signature that does not fit the arguments would make JNI read the arguments wrongly, so the
// bridge refuses the call before any host sees it.
TEST_F(JavaBridgeTest, CallsWhoseSignatureDoesNotFitNeverReachTheHost) {
    struct Case {
        const char* signature;
        std::vector<JavaArg> args;
        // The return type the caller wants, which has to agree with the one in the signature.
        bool returnsInt;
        bool fits;
    };
    const std::vector<Case> cases = {
        {"(I)I", {1}, true, true},
        {"()V", {}, false, true},
        {"(Ljava/lang/String;Ljava/lang/String;)V", {"a", "b"}, false, true},
        {"(ILjava/lang/String;I)I", {1, "x", 2}, true, true},
        {"(I)V", {1}, true, false},                    // returns void, asked for int
        {"(I)I", {1}, false, false},                   // returns int, asked for void
        {"(I)I", {}, true, false},                     // too few arguments
        {"(I)I", {1, 2}, true, false},                 // too many
        {"(Ljava/lang/String;)V", {1}, false, false},  // int where a string is wanted
        {"(I)V", {"1"}, false, false},                 // string where an int is wanted
        {"(Ljava/lang/String)V", {"a"}, false, false}, // unterminated class name
        {"(Ljava/lang/Object;)V", {"a"}, false, false},
        {"(J)V", {1}, false, false},
        {"(I)I ", {1}, true, false},
        {"I)I", {1}, true, false},
        {"", {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signature);
        // Asks the matching rule directly, so that a failure names the row; the calls below then
        // show that both call functions obey it.
        EXPECT_EQ(JavaBridge::signatureMatches(c.signature, c.args, c.returnsInt), c.fits);
    }
    // A refused int call gives an empty optional, which a caller can tell from the 0 of an
    // unconfigured value.
    EXPECT_EQ(JavaBridge::callStaticInt(kClass, "m", "(I)V", {1}), std::nullopt);
    EXPECT_FALSE(JavaBridge::callStaticVoid(kClass, "m", "(I)I", {1}));
    EXPECT_FALSE(JavaBridge::callStaticVoid(kClass, "m", "(Ljava/lang/String;)V", {1}));
    EXPECT_FALSE(JavaBridge::callStaticVoid(kClass, "m", "(I)V", {"1"}));
    // The signature fits here; an empty class or method name is enough for a refusal.
    EXPECT_FALSE(JavaBridge::callStaticVoid("", "m", "(I)V", {1}));
    EXPECT_FALSE(JavaBridge::callStaticVoid(kClass, "", "(I)V", {1}));
    // The return values alone would not show whether the host had been asked; its empty record
    // does.
    EXPECT_TRUE(host.calls().empty());
}

TEST(JavaBridgeDefaultHost, WithoutVmOrTestHostTheInProcessHostAnswers) {
    // Both settings are static and could be left over from an earlier test, so they are cleared
    // rather than assumed.
    JavaBridge::setHost(nullptr);
    JavaBridge::setJavaVM(nullptr);
    InProcessHost& host = JavaBridge::inProcessHost();
    // This host belongs to the bridge and outlives the test, so it is reset before use and again
    // at the end.
    host.reset();
    host.setValue(1, 1);

    EXPECT_FALSE(JavaBridge::hasJavaVM());
    // Without a VM there is no class to load, yet the calls below still succeed.
    EXPECT_FALSE(JavaBridge::preloadClass(kClass));
    EXPECT_EQ(JavaBridge::callStaticInt(kClass, "value", "(I)I", {1}), 1);
    EXPECT_TRUE(JavaBridge::callStaticVoid(kClass, "message", "(I)V", {3}));
    EXPECT_EQ(host.messages(), (std::vector<int>{3}));
    host.reset();
}

TEST(JavaString, Utf8IsDecodedToUtf16AndMalformedSequencesAreReplaced) {
    struct Case {
        // A std::string rather than a C string, because one row contains a NUL.
        std::string utf8;
        std::u16string utf16;
    };
    // A malformed sequence gives one U+FFFD as a whole, not one per byte: the three bytes e0 80 af
    // become a single replacement. Decoding then resumes at the next character, so e2 82 followed
    // by "A" keeps the "A". For a valid pair, f0 9f 98 80 is U+1F600 and becomes the two units
    // d83d de00. Literals such as "\xff" "a" are split because the hex escape would otherwise take
    // the "a" as another digit.
    const std::vector<Case> cases = {
        {"", u""},
        {"a_game_start", u"a_game_start"},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"caf\xc3\xa9", u"caf\u00e9"},
        {"\xe2\x82\xac", u"\u20ac"},
        {"\xf0\x9f\x98\x80", u"\U0001F600"},  // above the BMP: a surrogate pair
        {"\xf4\x8f\xbf\xbf", u"\U0010FFFF"},
        {"\x80", u"\uFFFD"},                   // stray continuation byte
        {"\xff" "a", u"\uFFFD" "a"},
        {"\xe2\x82", u"\uFFFD"},               // truncated at the end
        {"\xe2\x82" "A", u"\uFFFD" "A"},       // truncated before another character
        {"\xc0\xaf", u"\uFFFD"},               // overlong '/'
        {"\xe0\x80\xaf", u"\uFFFD"},           // overlong '/'
        {"\xed\xa0\x80", u"\uFFFD"},           // a surrogate encoded on its own
        {"\xf4\x90\x80\x80", u"\uFFFD"},       // above U+10FFFF
    };
    for (const Case& c : cases) {
        // PrintToString escapes unprintable bytes, which would garble the trace if written raw.
        SCOPED_TRACE(testing::PrintToString(c.utf8));
        EXPECT_EQ(engine::utf8ToUtf16(c.utf8), c.utf16);
    }
}

}  // namespace
