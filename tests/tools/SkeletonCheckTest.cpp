// The skeleton name check: what it reads as named in code and layouts, how it reads the request
// table, and what it reports against a description tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tools/skeleton_check/TableCheck.h"

namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

// Runs the scan on one snippet with an empty result, so each check sees the names of that snippet
// alone.
skelcheck::NamedInSource fromCode(const std::string& code) {
    skelcheck::NamedInSource named;
    skelcheck::gatherFromCode(code, named);
    return named;
}

TEST(SkeletonNamesTest, CodeNamesFilesStemsAndTailsButNotCommentsAtlasesOrFolders) {
    // The quote character '"' must not open a string, nor the separator in 1'000 a character
    // literal; either mistake would swallow after_quote. The block comment ends in the middle of a
    // line, and the code after it still counts. The outer raw string uses its own delimiter, code,
    // so the inner R"x(...)x" does not end it.
    const auto named = fromCode(R"code(
        // A comment naming "sus_young/a/commented.skel" and setAnimation(0, "commented", true);
        /* "sus_young/b/block.skel"
           spanning lines */ auto* s = SkeletonNode::create("sus_young/a/hero.skel", "sus_young/a/hero.atlas");
        const char* kStems[] = {"sus_young/c/ball", "sus_young/d/"};  // "sus_young/e/trailing"
        auto file = std::string("sus_young/f/") + "bubble.skel";
        const char quote = '"'; const int big = 1'000; auto x = "sus_young/g/after_quote";
        auto raw = R"x(sus_young/h/raw.skel)x"; auto pic = "sus_young/i/part.png";
    )code");
    // A path without an extension is taken as a stem and gains .skel, as ball does. One that ends
    // in a slash is a folder and gives nothing.
    EXPECT_EQ(named.skeletons, (Names{"sus_young/a/hero.skel", "sus_young/c/ball.skel", "sus_young/g/after_quote.skel",
                                      "sus_young/h/raw.skel"}));
    // bubble.skel is joined to its folder in an expression, so only its tail is known. It is kept
    // apart from the full paths and matched later by its ending.
    EXPECT_EQ(named.tails, (Names{"bubble.skel"}));
}

TEST(SkeletonNamesTest, AnimationAndSkinArgumentsAreLiteralsOrLiteralBranches) {
    struct Case {
        const char* code;
        Names animations;
        Names skins;
    };
    // A conditional counts when both branches are literals; with one constant, as in on ? kA :
    // "b", neither is taken. A literal inside the condition, such as the "x" in g(a, "x"), is no
    // name. Adjacent literals join, so "pa" "rt" is part. Longer function names that merely
    // contain setAnimation do not match, and a string that never closes yields nothing.
    const Case cases[] = {
        {R"(s->setAnimation(0, "idle", true);)", {"idle"}, {}},
        {R"(s->addAnimation (0, "fly", true, 0.5f);)", {"fly"}, {}},
        {R"(layer.playSkeletonEffect("a.skel", "a.atlas", "blast", 1.0f, at);)", {"blast"}, {}},
        {R"(looks::playThen(s, "open", "idle1", true, f(1, 2));)", {"open", "idle1"}, {}},
        {R"(looks::loopAnimation(s, n >= 1 ? "idle1" : "idle2");)", {"idle1", "idle2"}, {}},
        {R"(s->setAnimation(0, std::rand() % 2 == 1 ? "idle_3" : "idle_2", true);)", {"idle_3", "idle_2"}, {}},
        {R"(s->setAnimation(0, g(a, "x") ? "on" : "off", true);)", {"on", "off"}, {}},
        {R"(s->setAnimation(0, std::string("end") + size, false);)", {}, {}},
        {R"(s->setAnimation(0, kIdle, true); s->setAnimation(0, on ? kA : "b", true);)", {}, {}},
        {R"(s->setAnimation(0, "pa" "rt", true);)", {"part"}, {}},
        {R"(s->setSkin("UnActive"); s->setSkin(""); s->setSkin(name);)", {}, {"UnActive"}},
        {R"(director->setAnimationInterval(1.0); resetAnimation(0, "no"); s->setAnimation(0, "open)", {}, {}},
    };
    for (const Case& c : cases) {
        const auto named = fromCode(c.code);
        EXPECT_EQ(named.animations, c.animations) << c.code;
        EXPECT_EQ(named.skins, c.skins) << c.code;
    }
}

TEST(SkeletonNamesTest, LayoutSkeletonNodesAtAnyDepthGiveFileAnimationAndSkin) {
    skelcheck::NamedInSource named;
    // The sprite has an animation field as well, but only nodes of type skeleton count. The
    // skeleton sits two levels below the root, so a scan of the root's own children would miss it.
    ASSERT_TRUE(skelcheck::gatherFromLayout(
        R"({"root":{"children":[{"type":"sprite","file":"x.png","animation":"not_a_skeleton"},)"
        R"({"type":"node","children":[{"type":"skeleton","file":"sus_young/a/hand.skel","animation":"tap","skin":"gold"}]}]}})",
        named));
    EXPECT_EQ(named.skeletons, (Names{"sus_young/a/hand.skel"}));
    EXPECT_EQ(named.animations, (Names{"tap"}));
    EXPECT_EQ(named.skins, (Names{"gold"}));
    // Text that does not parse is told apart by the return value, so it cannot pass for a layout
    // without skeletons.
    EXPECT_FALSE(skelcheck::gatherFromLayout("{ not json", named));
}

TEST(SkeletonNamesTest, TableLinesParseAndBadOnesAreReportedWithTheirLine) {
    std::vector<std::string> errors;
    const auto requests = skelcheck::parseRequests(
        "# comment\n"
        "\n"
        "a/one.skel\tidle blast\t-\tgame/A.cpp game/B.cpp\r\n"
        "a/two.skel\tidle\t1 2\tgame/C.cpp\n"
        "a/three.skel\tidle\tgame/C.cpp\n"
        "a/four.png\tidle\t-\tgame/C.cpp\n"
        "a/five.skel\t\t-\tgame/C.cpp\n"
        "a/six.skel\tidle\t-\t\n"
        "a/seven.skel\tidle\t1 -\tgame/C.cpp\n"
        "a/one.skel\tidle\t-\tgame/D.cpp\n",
        errors);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].file, "a/one.skel");
    EXPECT_EQ(requests[0].animations, (std::vector<std::string>{"idle", "blast"}));
    // A "-" in the skin column means none and is not kept as a name.
    EXPECT_TRUE(requests[0].skins.empty());
    // The line ends in \r\n, so a carriage return left on would show up in game/B.cpp.
    EXPECT_EQ(requests[0].where, (std::vector<std::string>{"game/A.cpp", "game/B.cpp"}));
    // Comments and blank lines are counted, so the number matches what an editor shows.
    EXPECT_EQ(requests[0].line, 3);
    EXPECT_EQ(requests[1].skins, (std::vector<std::string>{"1", "2"}));
    ASSERT_EQ(errors.size(), 6u);
    const char* lines[] = {"5: ", "6: ", "7: ", "8: ", "9: ", "10: "};
    // rfind with position 0 matches at the start of the text only, so the message must begin with
    // its line number.
    for (size_t i = 0; i < errors.size(); ++i) EXPECT_EQ(errors[i].rfind(lines[i], 0), 0u) << errors[i];
}

TEST(SkeletonNamesTest, NamesMustBeOnALineThatListsTheSourceOrItsFilePair) {
    std::vector<std::string> errors;
    const auto requests = skelcheck::parseRequests(
        "sus_young/a/hero.skel\tidle run\tgold\tgame/Hero.cpp\n"
        "sus_young/b/bubble.skel\tpop\t-\tgame/Bubble.cpp\n",
        errors);
    ASSERT_TRUE(errors.empty());
    skelcheck::NamedInSource named;
    named.skeletons = {"sus_young/a/hero.skel"};
    named.animations = {"idle", "run"};
    named.skins = {"gold"};
    // The table lists game/Hero.cpp, and the header of the same name is covered by that line.
    EXPECT_TRUE(skelcheck::unlistedNames("game/Hero.h", named, requests).empty());
    // The same names from a source the line does not list, and names no line has.
    EXPECT_EQ(skelcheck::unlistedNames("game/Other.cpp", named, requests).size(), 4u);
    // The hero skeleton and the gold skin stay in named and are listed, so they add nothing to the
    // three expected below.
    named.animations = {"idle", "jump"};
    named.tails = {"bubble.skel", "other.skel"};
    // bubble.skel is in the table, but on the line for game/Bubble.cpp, so from Hero.cpp it is
    // still unlisted. The checks below also rely on tails being reported before animations.
    const auto unlisted = skelcheck::unlistedNames("game/Hero.cpp", named, requests);
    ASSERT_EQ(unlisted.size(), 3u);
    EXPECT_NE(unlisted[0].find("\"bubble.skel\""), std::string::npos);
    EXPECT_NE(unlisted[1].find("\"other.skel\""), std::string::npos);
    EXPECT_NE(unlisted[2].find("\"jump\""), std::string::npos);
    // The braces fill skeletons, tails, animations and skins in that order. The tail is accepted
    // because sus_young/b/bubble.skel ends with it.
    EXPECT_TRUE(skelcheck::unlistedNames("game/Bubble.cpp", skelcheck::NamedInSource{{}, {"bubble.skel"}, {"pop"}, {}},
                                         requests)
                    .empty());
}

// A scratch runtime tree holding descriptions and pictures.
class SkeletonDescriptionTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("skeleton_check_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        fs::remove_all(dir_);
        // The text is no real picture; the good description still passes, as the check asks only
        // whether the file exists.
        write("s/part.png", "png");
    }
    void TearDown() override { fs::remove_all(dir_); }
    void write(const std::string& name, const std::string& text) {
        fs::create_directories((dir_ / name).parent_path());
        std::ofstream(dir_ / name) << text;
    }
    // Builds a request by hand, with no sources or line number, since the messages compared below
    // name the skeleton file and not its table line.
    std::vector<std::string> missing(const std::string& file, std::vector<std::string> animations,
                                     std::vector<std::string> skins = {}) {
        skelcheck::Request r;
        r.file = file;
        r.animations = std::move(animations);
        r.skins = std::move(skins);
        return skelcheck::missingFromDescription(r, dir_.string());
    }
    fs::path dir_;
};

TEST_F(SkeletonDescriptionTest, ReportsEachMissingThingOfADescription) {
    // Images are nested as skin, then slot, then attachment. Both skins share the one picture that
    // SetUp wrote.
    const std::string good = R"({"size":[10,10],"bones":[{"name":"root"}],"slots":[{"name":"a","bone":"root","attachment":"a"}],
        "skins":{"default":{"a":{"a":{"image":"s/part.png"}}},"gold":{"a":{"a":{"image":"s/part.png"}}}},
        "animations":[{"name":"idle"},{"name":"open"}]})";
    write("s/good.skel", good);
    EXPECT_TRUE(missing("s/good.skel", {"idle", "open"}, {"gold"}).empty());
    EXPECT_TRUE(missing("s/good.skel", {"idle"}, {"default"}).empty());

    // Here skins is a list of names instead of an object and there are no slots, so gold is
    // expected to be reported missing although the word is in the file.
    write("s/old.skel", R"({"size":[10,10],"skins":["gold"],"animations":[{"name":"idle","duration":1}]})");
    write("s/broken.skel", "{ nope");
    // Two different lacks in one skin: attachment a names a picture that is not there, and b names
    // none.
    write("s/noimage.skel", R"({"slots":[{"name":"a"}],"skins":{"default":{"a":{"a":{"image":"s/gone.png"},"b":{}}}},
        "animations":[{"name":"idle"}]})");
    struct Case {
        const char* file;
        std::vector<std::string> animations;
        std::vector<std::string> skins;
        std::vector<std::string> expected;
    };
    // The lists are compared whole and in order. An absent or unparsable description gives a
    // single message, without a further one about idle. Missing animations come before missing
    // skins.
    const Case cases[] = {
        {"s/none.skel", {"idle"}, {}, {"s/none.skel: no description in the runtime tree"}},
        {"s/broken.skel", {"idle"}, {}, {"s/broken.skel: the description does not parse"}},
        {"s/old.skel", {"idle"}, {"gold"},
         {"s/old.skel: no slots with attachments (it would draw the labelled box)", "s/old.skel: no skin \"gold\""}},
        {"s/good.skel", {"idle", "close"}, {"silver"}, {"s/good.skel: no animation \"close\"", "s/good.skel: no skin \"silver\""}},
        {"s/noimage.skel", {"idle"}, {},
         {"s/noimage.skel: attachment default/a/a: picture s/gone.png is not in the runtime tree",
          "s/noimage.skel: attachment default/a/b has no image"}},
    };
    for (const Case& c : cases) EXPECT_EQ(missing(c.file, c.animations, c.skins), c.expected) << c.file;
}

}  // namespace
