// The runner's own parts: flags, the input script, the tree dump and the host log.
#include <gtest/gtest.h>

#include <cjson/cJSON.h>

#include <SDL2/SDL.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Label.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/services/InProcessHost.h"
#include "host/desktop/HostLog.h"
#include "host/desktop/InputScript.h"
#include "host/desktop/LayoutScene.h"
#include "host/desktop/Runner.h"
#include "host/desktop/RunnerOptions.h"
#include "host/desktop/SoundLog.h"
#include "host/desktop/TreeDump.h"
#include "host/desktop/display/BackKeyQuit.h"
#include "tests/engine/layout/LayoutFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

using runner::RunnerOptions;

// The vector is taken by value so the program name can go in front of it: the parser gets an argv
// whose entry 0 is the program, and the flags start at index 1. The strings are the callers'
// literals, so the pointers outlast the call.
bool parse(std::vector<const char*> args, RunnerOptions& out, std::string& error) {
    args.insert(args.begin(), "game_runner");
    return runner::parseRunnerOptions(static_cast<int>(args.size()), args.data(), out, error);
}

TEST(RunnerOptionsTest, ParsesEveryFlagInBothForms) {
    RunnerOptions o;
    std::string error;
    // The two spellings are mixed within one command line. `--host-values=7=-1` has to be cut at
    // its first '=' only, which leaves "7=-1" as the value.
    ASSERT_TRUE(parse({"--headless", "--frames", "30", "--script=s.txt", "--screenshot", "a.png", "--data-dir", "d",
                       "--assets", "res", "--host-values", "1=0,3=2", "--host-values=7=-1", "--host-log", "h.log",
                       "--dump-tree", "t.json", "--scene", "demo", "--size", "300x500", "--level=2101",
                       "--language", "27", "--sound-log", "s.log", "--kill-after-writes", "12", "--kill-at-frame=0",
                       "--skip-drawing", "--check-store"},
                      o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 30);
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.assets, "res");
    // A repeated `--host-values` adds to the list instead of replacing it: "1=0,3=2" followed by
    // "7=-1" gives three pairs, in the order given.
    EXPECT_EQ(o.hostValues, (std::vector<std::pair<int, int>>{{1, 0}, {3, 2}, {7, -1}}));
    EXPECT_EQ(o.hostLog, "h.log");
    EXPECT_EQ(o.dumpTree, "t.json");
    EXPECT_EQ(o.soundLog, "s.log");
    EXPECT_EQ(o.scene, "demo");
    EXPECT_EQ(o.width, 300);
    EXPECT_EQ(o.height, 500);
    EXPECT_EQ(o.level, 2101);
    EXPECT_EQ(o.language, 27);
    EXPECT_EQ(o.killAfterWrites, 12);
    // Frame 0 is a valid place to stop, while `--kill-after-writes 0` is refused in the next test.
    EXPECT_EQ(o.killAtFrame, 0);
    EXPECT_TRUE(o.skipDrawing);
    EXPECT_TRUE(o.checkStore);
}

TEST(RunnerOptionsTest, RejectsBadArguments) {
    // Each row is a command line of its own. A number has to be used up whole and fit its type:
    // "5x" leaves a letter over, "1=0," leaves an empty pair, and 99999999999 is past a 32-bit
    // int. Bounds are probed from outside: level 0 and 3001, language -1 and 30. An empty value,
    // as in `--screenshot=`, counts as missing.
    const std::vector<std::vector<const char*>> bad = {
        {"--frames"},           {"--frames", "ten"},        {"--frames", "-1"},     {"--frames", "5x"},
        {"--host-values", "1"}, {"--host-values", "1=0,"},  {"--host-values", "=1"}, {"--host-values", "1=99999999999"},
        {"--size", "300"},      {"--size", "0x10"},          {"--size", "10x-4"},    {"--screenshot="},
        {"--fullscreen"},       {"stray"},                  {"--level", "0"},       {"--level", "3001"},
        {"--sound-log"},        {"--kill-after-writes", "0"}, {"--kill-after-writes", "x"}, {"--kill-at-frame", "-1"},
        {"--kill-at-frame"},    {"--language", "30"},        {"--language", "-1"},   {"--language", "de"},
    };
    for (const auto& args : bad) {
        // Options and error are new for each row, so a message left by an earlier row cannot
        // satisfy the check that this one reported something.
        RunnerOptions o;
        std::string error;
        EXPECT_FALSE(parse(args, o, error)) << args[0] << (args.size() > 1 ? std::string(" ") + args[1] : "");
        EXPECT_FALSE(error.empty());
    }
}

TEST(RunnerOptionsTest, FramesPlannedForEachMode) {
    struct Case {
        bool headless;
        long frames, lastScriptFrame, expected;
    } cases[] = {
        {true, -1, -1, 120},  {true, -1, 50, 120}, {true, -1, 400, 401},
        {true, 30, 400, 30},  {false, -1, 400, -1}, {false, 10, -1, 10}, {true, 0, -1, 0},
    };
    for (const Case& c : cases) {
        RunnerOptions o;
        o.headless = c.headless;
        o.frames = c.frames;
        EXPECT_EQ(runner::Runner::plannedFrames(o, c.lastScriptFrame), c.expected)
            << c.headless << " " << c.frames << " " << c.lastScriptFrame;
    }
}

TEST(InputScriptTest, ParsesEventsInFrameOrder) {
    runner::InputScript script;
    std::string error;
    // Ten lines make eight events, since the comment and the blank line make none. The frames are
    // out of order (10, 2, 10, 2, 3, 1, 1, 11), so parsing must sort them, and the sort must be
    // stable: a frame's events are sent in the order they were written. A tab separates words as a
    // space does, and the '\r' of a Windows line end is dropped.
    ASSERT_TRUE(script.parse("# a comment\n"
                             "\n"
                             "10 up 3 4   # trailing comment\n"
                             "2 tap 100.5 -20\n"
                             "10 key C\n"
                             "2 key 126 down\n"
                             "3\tkey escape up\n"
                             "1 down 0 0\n"
                             "1 move 5 6\r\n"
                             "11 key 7\n",
                             error))
        << error;
    const auto& e = script.events();
    ASSERT_EQ(e.size(), 8u);
    using K = runner::ScriptEvent::Kind;
    EXPECT_EQ(e[0].kind, K::Down);
    EXPECT_EQ(e[1].kind, K::Move);
    EXPECT_EQ(e[2].kind, K::Tap);
    EXPECT_FLOAT_EQ(e[2].point.x, 100.5f);
    EXPECT_FLOAT_EQ(e[2].point.y, -20);
    // "126" in the script and the letter "C" name the same key, one by its code and one by its
    // character.
    EXPECT_EQ(e[3].key, engine::KeyCode::C);
    // "down" or "up" after the key asks for that half alone; with neither word the event is both,
    // as e[6] shows.
    EXPECT_TRUE(e[3].keyDown);
    EXPECT_FALSE(e[3].keyUp);
    EXPECT_EQ(e[4].key, engine::KeyCode::Back);
    EXPECT_FALSE(e[4].keyDown);
    EXPECT_EQ(e[5].kind, K::Up) << "file order kept within a frame";
    EXPECT_EQ(e[6].key, engine::KeyCode::C);
    EXPECT_TRUE(e[6].keyDown && e[6].keyUp);
    EXPECT_EQ(e[7].key, engine::digitKey(7)) << "a single digit is the digit key, not code 7";
    EXPECT_EQ(script.lastFrame(), 11);
}

TEST(InputScriptTest, RejectsBadLinesNamingTheLine) {
    // "nan" and "1e999" read as floating-point values but are not finite, so they cannot be
    // coordinates. The last entry is a frame number too large for a 64-bit integer. Surplus words
    // are refused as well as missing ones.
    const char* bad[] = {
        "x tap 1 2", "-1 tap 1 2", "5", "5 tap 1", "5 tap 1 2 3", "5 tap a b", "5 tap nan 1", "5 tap 1e999 1",
        "5 key", "5 key zz", "5 key 00", "5 key -3", "5 key c sideways", "5 key c down up", "5 jump 1 2",
        "99999999999999999999999 tap 1 2",
    };
    for (const char* line : bad) {
        runner::InputScript script;
        std::string error;
        EXPECT_FALSE(script.parse(std::string("1 tap 1 1\n") + line + "\n", error)) << line;
        EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
        EXPECT_TRUE(script.events().empty()) << line;
    }
    runner::InputScript script;
    std::string error;
    EXPECT_FALSE(script.load("/nonexistent/script.txt", error));
}

TEST(InputScriptTest, RefusesAScriptOverTheSizeCapWithoutReadingItWhole) {
    testsupport::TempDir dir("script-cap");
    // Comment lines parse, so only the size can refuse it.
    const std::string atCap(runner::InputScript::kMaxScriptBytes, '#');
    // The file is a single comment line of exactly the permitted length, without a line end. One
    // more '#' takes it over the cap, which shows that the limit itself is still accepted.
    ASSERT_TRUE(dir.write("at-cap.script", atCap));
    ASSERT_TRUE(dir.write("over-cap.script", atCap + "#"));
    // /dev/zero never reaches an end of file, so a loader that read everything before looking at
    // the size would not return from this case.
    for (const auto& [path, accepted] : {std::pair{dir.file("at-cap.script"), true},
                                         std::pair{dir.file("over-cap.script"), false},
                                         std::pair{std::string("/dev/zero"), false}}) {
        runner::InputScript script;
        std::string error;
        EXPECT_EQ(script.load(path, error), accepted) << path;
        if (!accepted) {
            // The number is written out here, so a change to kMaxScriptBytes needs this text
            // changed too.
            EXPECT_EQ(error, path + ": script larger than 1048576 bytes");
        }
    }
}

// What an editor or a wrong path hands the runner: a folder is refused, a byte-order mark is
// skipped, and a NUL byte is named with its line instead of failing as a strange word.
TEST(InputScriptTest, LoadsWhatEditorsWriteAndRefusesFoldersAndNulBytes) {
    testsupport::TempDir dir("script-input");
    struct Case {
        const char* name;
        std::string content;  // "" makes a folder of that name
        bool accepted;
        std::string error;  // after "PATH"
    };
    const std::vector<Case> cases = {
        {"folder", "", false, ": a folder, not a script file"},
        {"bom.script",
         "\xEF\xBB\xBF"
         "10 tap 1 2\n",
         true, ""},
        {"bom-only.script", "\xEF\xBB\xBF", true, ""},
        {"nul.script", std::string("1 tap 1 1\n5 tap 1\0 2\n", 20), false, ":2: NUL byte"},
        {"nul-comment.script", std::string("# a\0b\n", 7), false, ":1: NUL byte"},
        {"bom-later.script",
         "1 tap 1 1\n\xEF\xBB\xBF"
         "5 tap 1 2\n",
         false, ":2: a frame number >= 0 comes first"},
    };
    for (const Case& c : cases) {
        // Writing a file beneath the name leaves a folder at that path, and load is then pointed
        // at the folder. An empty file therefore cannot be a case in this table.
        if (c.content.empty())
            ASSERT_TRUE(dir.write(std::string(c.name) + "/inside.script", "1 tap 1 1\n"));
        else
            ASSERT_TRUE(dir.write(c.name, c.content));
        runner::InputScript script;
        std::string error;
        const std::string path = dir.file(c.name);
        EXPECT_EQ(script.load(path, error), c.accepted) << c.name << ": " << error;
        if (!c.accepted) {
            EXPECT_EQ(error, path + c.error) << c.name;
        }
    }
    // The loop checks only that the marked file is accepted. Loading it again shows that its first
    // line came through whole, with frame 10 intact.
    runner::InputScript script;
    std::string error;
    ASSERT_TRUE(script.load(dir.file("bom.script"), error)) << error;
    ASSERT_EQ(script.events().size(), 1u);
    EXPECT_EQ(script.events()[0].frame, 10);
}

class InputScriptDispatchTest : public test_support::EngineTest {};

TEST_F(InputScriptDispatchTest, SendsOnlyTheFramesEventsAsTouchesAndKeys) {
    // Touches and keys write to one list, so the checks below also cover the order between the two
    // kinds.
    std::vector<std::string> seen;
    auto* touch = engine::EventListenerTouchOneByOne::create();
    // Coordinates are cut to whole numbers for the text, which loses nothing as the script's
    // points are whole. The callbacks hold copies of this lambda, and the copies all refer to the
    // same `seen`.
    const auto note = [&seen](const char* what, engine::Touch* t) {
        seen.push_back(std::string(what) + " " + std::to_string(static_cast<int>(t->getLocation().x)) + "," +
                       std::to_string(static_cast<int>(t->getLocation().y)));
    };
    // Returning true claims the touch, so this listener also gets the moves and the end that
    // follow.
    touch->onTouchBegan = [note](engine::Touch* t, engine::Event*) {
        note("began", t);
        return true;
    };
    touch->onTouchMoved = [note](engine::Touch* t, engine::Event*) { note("moved", t); };
    touch->onTouchEnded = [note](engine::Touch* t, engine::Event*) { note("ended", t); };
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyPressed = [&seen](engine::KeyCode k, engine::Event*) { seen.push_back("press " + std::to_string(int(k))); };
    keys->onKeyReleased = [&seen](engine::KeyCode k, engine::Event*) { seen.push_back("release " + std::to_string(int(k))); };
    auto& input = director()->getEventDispatcher();
    input.addEventListenerWithSceneGraphPriority(touch, scene());
    input.addEventListenerWithSceneGraphPriority(keys, scene());

    runner::InputScript script;
    std::string error;
    ASSERT_TRUE(script.parse("3 tap 10 20\n3 key a\n4 down 1 2\n4 move 3 4\n5 up 5 6\n", error));
    // No event is scripted for frame 2, so nothing may be sent, not even the events of the frame
    // that comes next.
    script.dispatch(2, input);
    EXPECT_TRUE(seen.empty());
    script.dispatch(3, input);
    // A tap is a whole touch within one frame, a begin and an end at the same point with no move
    // between them. A key without a direction is likewise pressed and released at once.
    EXPECT_EQ(seen, (std::vector<std::string>{"began 10,20", "ended 10,20", "press 124", "release 124"}));
    seen.clear();
    // This touch spans two frames: it begins and moves in frame 4 and ends in frame 5, at the
    // point given by "up" and not where the move left it. Frames have to be dispatched in rising
    // order for that to work.
    script.dispatch(4, input);
    script.dispatch(5, input);
    EXPECT_EQ(seen, (std::vector<std::string>{"began 1,2", "moved 3,4", "ended 5,6"}));
}

class LayoutSceneTest : public layout_test::LayoutTest {};

// A layout shown on its own plays its timeline: the "open" range when it names one, else every
// frame to the timeline's end, as effect layouts (which name no ranges) are written.
TEST_F(LayoutSceneTest, AnEffectWithoutRangesPlaysToTheEndOfItsTimeline) {
    engine::Scene* shown = runner::createLayoutScene("effect_burst.layout.json");
    ASSERT_NE(shown, nullptr);
    director()->replaceScene(shown);
    // The spark's position is read after 30 frames, by when the timeline has to have run out; x =
    // 100 is where it leaves the spark.
    stepFrames(30);
    const engine::Node* spark = engine::findPath(shown, "burst/spark");
    ASSERT_NE(spark, nullptr);
    EXPECT_FLOAT_EQ(spark->getPosition().x, 100.0f);
}

class TreeDumpTest : public test_support::EngineTest {};

TEST_F(TreeDumpTest, DescribesNodesInDrawingOrderWithTextForLabels) {
    scene()->setName("root");
    auto* front = engine::Node::create();
    front->setName("front");
    front->setTag(7);
    front->setVisible(false);
    front->setOpacity(40);
    front->setPosition(1.5f, -2);
    // `front` is added first but with the higher local order, 5 against the label's -1. The dump
    // lists children as they are drawn, so the label has to come out first.
    scene()->addChild(front, 5);
    auto* label = engine::Label::create("Hi \"there\"", "", 20);
    label->setName("label");
    scene()->addChild(label, -1);
    front->addChild(engine::Node::create());

    // The dump is parsed back instead of compared as text, which leaves its spacing and key order
    // free to change. The quotes in the label's text check the escaping: left raw, they would
    // break the JSON.
    cJSON* root = cJSON_Parse(runner::dumpTree(scene()).c_str());
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(cJSON_GetObjectItem(root, "type")->valuestring, "Scene");
    EXPECT_STREQ(cJSON_GetObjectItem(root, "name")->valuestring, "root");
    // cJSON gives null for a key that is absent, so this asserts that a node that is not a label
    // has no "text" entry at all.
    EXPECT_EQ(cJSON_GetObjectItem(root, "text"), nullptr);
    const cJSON* children = cJSON_GetObjectItem(root, "children");
    ASSERT_EQ(cJSON_GetArraySize(children), 2);
    const cJSON* first = cJSON_GetArrayItem(children, 0);
    const cJSON* second = cJSON_GetArrayItem(children, 1);
    EXPECT_STREQ(cJSON_GetObjectItem(first, "type")->valuestring, "Label");
    EXPECT_STREQ(cJSON_GetObjectItem(first, "text")->valuestring, "Hi \"there\"");
    EXPECT_STREQ(cJSON_GetObjectItem(second, "name")->valuestring, "front");
    EXPECT_EQ(cJSON_GetObjectItem(second, "tag")->valueint, 7);
    EXPECT_TRUE(cJSON_IsFalse(cJSON_GetObjectItem(second, "visible")));
    EXPECT_EQ(cJSON_GetObjectItem(second, "opacity")->valueint, 40);
    const cJSON* pos = cJSON_GetObjectItem(second, "position");
    EXPECT_DOUBLE_EQ(cJSON_GetObjectItem(pos, "x")->valuedouble, 1.5);
    EXPECT_DOUBLE_EQ(cJSON_GetObjectItem(pos, "y")->valuedouble, -2);
    EXPECT_EQ(cJSON_GetArraySize(cJSON_GetObjectItem(second, "children")), 1);
    // `children`, `first`, `second` and `pos` point into this tree, so it can be freed only after
    // their last use.
    cJSON_Delete(root);
    // Without a scene the dump is the JSON literal null, which is still valid JSON.
    EXPECT_EQ(runner::dumpTree(nullptr), "null");
    EXPECT_FALSE(runner::writeTreeDump(scene(), "/nonexistent/folder/tree.json"));
}

TEST(HostLogTest, OneLinePerMessageEventAndLogInCallOrder) {
    engine::InProcessHost host;
    // Class and method name are the same in every call, so the signature and the arguments alone
    // decide the line: an int is a message, two strings an event, one string a log entry.
    // `returnsInt` has to agree with the last letter of the signature.
    const auto call = [&host](const char* signature, std::initializer_list<engine::JavaArg> args, bool returnsInt) {
        std::vector<engine::JavaArg> list(args);
        engine::JavaCall c{"org/example/Host", "m", signature, list};
        if (returnsInt) host.callInt(c);
        else host.callVoid(c);
    };
    call("(I)V", {50}, false);
    call("(I)I", {1}, true);  // a value request is not a line
    call("(Ljava/lang/String;Ljava/lang/String;)V", {std::string_view("level_start"), std::string_view("n=3")}, false);
    call("(Ljava/lang/String;)V", {std::string_view("two\nlines \\ here")}, false);
    // A line break in the logged text becomes a backslash and an 'n', which keeps the entry on one
    // line. Backslashes are doubled, so a real one cannot be mistaken for the start of such an
    // escape.
    EXPECT_EQ(runner::formatHostLog(host), "message 50\nevent level_start n=3\nlog two\\nlines \\\\ here\n");
}

TEST(SoundLogTest, OneLinePerRequestInRequestOrder) {
    using Kind = engine::AudioRequest::Kind;
    // A play that found no file, with id -1 and an empty path, still gets its line. The resolved
    // path and the volume are not written out, so the 0.5 leaves no trace; " loop" appears only
    // for the looping sound. Pause, resume and stop carry just the id.
    const std::vector<engine::AudioRequest> requests = {
        {Kind::Play, 3, "take/a.ogg", "/res/take/a.ogg", false, 1.0f},
        {Kind::Play, -1, "take/missing.ogg", "", false, 0.5f},
        {Kind::Play, 4, "take/music.mp3", "/res/take/music.mp3", true, 1.0f},
        {Kind::Pause, 4, "", "", false, 1.0f},
        {Kind::Resume, 4, "", "", false, 1.0f},
        {Kind::Stop, 3, "", "", false, 1.0f},
    };
    EXPECT_EQ(runner::formatSoundLog(requests),
              "play 3 take/a.ogg\nplay -1 take/missing.ogg\nplay 4 take/music.mp3 loop\npause 4\nresume 4\nstop 3\n");
    EXPECT_EQ(runner::formatSoundLog({}), "");
    EXPECT_FALSE(runner::writeSoundLog(requests, "/nonexistent/folder/sound.log"));
}

}  // namespace

TEST(RunnerOptionsTest, BotFlagsAndTheirFrameLimit) {
    RunnerOptions o;
    std::string error;
    ASSERT_TRUE(parse({"--headless", "--bot", "2", "--bot-screens=shots"}, o, error)) << error;
    EXPECT_EQ(o.botLevels, 2);
    EXPECT_EQ(o.botScreens, "shots");
    // Headless, the bot ends the run itself; --frames still bounds it.
    EXPECT_EQ(runner::Runner::plannedFrames(o, -1), runner::Runner::kHeadlessBotFrameLimit);
    // An explicit count replaces the bot's own limit, just as it replaces the 120 frames of a
    // plain headless run.
    o.frames = 50;
    EXPECT_EQ(runner::Runner::plannedFrames(o, -1), 50);
    // 0 and 1001 lie outside the accepted number of levels.
    for (const char* bad : {"0", "x", "-3", "1001"}) {
        RunnerOptions other;
        EXPECT_FALSE(parse({"--bot", bad}, other, error)) << bad;
    }
    RunnerOptions other;
    EXPECT_FALSE(parse({"--bot-screens="}, other, error));
}

// In a window Esc ends the run as closing it does, and never reaches the game; other keys do.
TEST(BackKeyQuitTest, EscEndsTheWindowAndOtherKeysPassToTheGame) {
    // The event queue has to be running before the filter is installed and keys are pushed.
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    runner::quitOnBackKey();
    // SDL_PushEvent returns 1 for a queued event and 0 for one that the event filter dropped, so
    // false here means the game would never see the key.
    const auto press = [](SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        return SDL_PushEvent(&e) == 1;
    };
    // The ordinary key goes first, to show that the quit flag is still unset after a key press
    // that is not Esc.
    EXPECT_TRUE(press(SDLK_c));
    EXPECT_FALSE(runner::backKeyPressed());
    EXPECT_FALSE(press(SDLK_ESCAPE)) << "Esc must not be queued for the game";
    EXPECT_TRUE(runner::backKeyPressed());
    // The filter is global to SDL, so it is taken out before other tests in this process use the
    // queue.
    SDL_SetEventFilter(nullptr, nullptr);
    SDL_Quit();
}

TEST(RunnerOptionsTest, SeedStoreAndVideoFlags) {
    // `seeded` is a flag of its own because 0 is a valid seed, as `--seed=0` below shows, and so
    // cannot mean "no seed given".
    RunnerOptions defaults;
    EXPECT_FALSE(defaults.seeded);
    EXPECT_EQ(defaults.store, runner::StoreAnswer::Pending);
    EXPECT_EQ(defaults.video, runner::VideoAnswer::None);

    RunnerOptions o;
    std::string error;
    // 4294967295 is the largest 32-bit unsigned value, and one more is refused below. The number
    // after "complete:" is a wait in frames, and 0 is allowed.
    ASSERT_TRUE(parse({"--seed", "4294967295", "--store=complete:30", "--video", "complete:0"}, o, error)) << error;
    EXPECT_TRUE(o.seeded);
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.store, runner::StoreAnswer::Complete);
    EXPECT_EQ(o.storeFrames, 30);
    EXPECT_EQ(o.video, runner::VideoAnswer::Complete);
    EXPECT_EQ(o.videoFrames, 0);
    ASSERT_TRUE(parse({"--seed=0", "--store", "decline", "--video", "cancel"}, o, error)) << error;
    EXPECT_EQ(o.seed, 0u);
    EXPECT_EQ(o.store, runner::StoreAnswer::Decline);
    EXPECT_EQ(o.video, runner::VideoAnswer::Cancel);
    ASSERT_TRUE(parse({"--store", "pending", "--video", "none"}, o, error)) << error;
    EXPECT_EQ(o.store, runner::StoreAnswer::Pending);
    EXPECT_EQ(o.video, runner::VideoAnswer::None);

    // The two flags do not share all their words: "cancel" and "none" belong to the video,
    // "decline" and "pending" to the store. "complete" needs a frame count, which must be a whole
    // number within bounds.
    const std::vector<std::vector<const char*>> bad = {
        {"--seed"},
        {"--seed", "-1"},
        {"--seed", "4294967296"},
        {"--seed", "x"},
        {"--store", "complete"},
        {"--store", "complete:"},
        {"--store", "complete:-5"},
        {"--store", "cancel"},
        {"--store", "none"},
        {"--video", "decline"},
        {"--video", "pending"},
        {"--video", "complete:1x"},
        {"--video", "complete:216001"},
    };
    for (const auto& args : bad) {
        RunnerOptions r;
        EXPECT_FALSE(parse(args, r, error)) << args[0] << (args.size() > 1 ? std::string(" ") + args[1] : "");
        EXPECT_FALSE(error.empty());
    }
}
