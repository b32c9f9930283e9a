// The art tool's reading of templates and the manifest's gathering of picture names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tools/art/IconSets.h"
#include "tools/art/Recipes.h"
#include "tools/art/manifest/PictureNames.h"

namespace {

namespace fs = std::filesystem;

// A scratch folder with one small icon set in the Iconify layout the npm packages use.
class ArtToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name keeps tests apart when they run side by side. The same seed gives the
        // same folder again, so whatever an interrupted run left there is removed before the files
        // are written.
        dir_ = fs::temp_directory_path() / ("art_tool_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        // The set's size is 24 x 24 and only "wide" overrides its width. "spot" is an alias of
        // "dot", while "loop" names itself as its parent, so a lookup that followed parents
        // without a limit would never end.
        write("sets/demo/icons.json",
              R"({"prefix":"demo","width":24,"height":24,"icons":{"dot":{"body":"<circle r=\"4\"/>"},)"
              R"("wide":{"body":"<rect/>","width":48}},"aliases":{"spot":{"parent":"dot"},"loop":{"parent":"loop"}}})");
        write("sets/demo/info.json", R"({"name":"Demo Set","author":{"name":"Someone"},"license":{"title":"MIT","url":"u"}})");
        write("sets/broken/icons.json", "{ not json");
    }
    void TearDown() override { fs::remove_all(dir_); }
    void write(const std::string& name, const std::string& text) {
        fs::create_directories((dir_ / name).parent_path());
        std::ofstream(dir_ / name) << text;
    }
    fs::path dir_;
};

TEST_F(ArtToolTest, IconSetsFindIconsThroughAliasesAndIgnoreBrokenSets) {
    const art::IconSets icons((dir_ / "sets").string());
    ASSERT_TRUE(icons.find("demo:dot"));
    // "spot" has no body of its own, so this text can only have come from its parent "dot".
    EXPECT_EQ(icons.find("demo:spot")->body, "<circle r=\"4\"/>");
    EXPECT_EQ(icons.find("demo:wide")->width, 48);
    // "wide" states no height; 24 is the set's default.
    EXPECT_EQ(icons.find("demo:wide")->height, 24);
    // In turn: an icon the set lacks, an alias that leads back to itself, a set that does not
    // exist, and a name without a set.
    for (const char* unknown : {"demo:none", "demo:loop", "other:dot", "dot", ""}) EXPECT_FALSE(icons.find(unknown)) << unknown;
    ASSERT_EQ(icons.credits().count("demo"), 1u);
    EXPECT_EQ(icons.credits().at("demo").author, "Someone");
    EXPECT_EQ(icons.credits().count("broken"), 0u);
}

TEST_F(ArtToolTest, TemplatesFillValuesDefaultsAndIcons) {
    const art::IconSets icons((dir_ / "sets").string());
    std::string out, error;
    // Covers the three kinds of slot: "fill" takes its given value, "rim" has none and falls back
    // to the text after the bar, and the icon slot looks up the value of "i" and places that icon
    // at 10, 20 with size 30 x 40. The viewBox keeps the icon's own 24 x 24.
    ASSERT_TRUE(art::fillTemplate("<a f=\"{{fill}}\" s=\"{{rim|#000}}\"/>{{icon i 10 20 30 40}}",
                                  {{"fill", "#fff"}, {"i", "demo:dot"}}, icons, out, error))
        << error;
    EXPECT_EQ(out, "<a f=\"#fff\" s=\"#000\"/><svg x=\"10\" y=\"20\" width=\"30\" height=\"40\" viewBox=\"0 0 24 24\" "
                   "preserveAspectRatio=\"xMidYMid meet\"><circle r=\"4\"/></svg>");
    struct Case {
        const char* text;
        const char* error;
    };
    // Only "j" has a value here, so the second case fails on the missing "i", while the last gets
    // past the name and fails on the coordinate "x".
    for (const Case& c : {Case{"{{missing}}", "no value for missing"}, Case{"{{icon i 0 0 1 1}}", "no value for i"},
                          Case{"{{open", "unclosed {{"}, Case{"{{icon j 0 x 1 1}}", "not a number in {{icon j 0 x 1 1}}"}}) {
        EXPECT_FALSE(art::fillTemplate(c.text, {{"j", "demo:dot"}}, icons, out, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
    // Here "i" has a value, but the set has no such icon, which is a different error from a
    // missing value.
    EXPECT_FALSE(art::fillTemplate("{{icon i 0 0 1 1}}", {{"i", "demo:none"}}, icons, out, error));
    EXPECT_EQ(error, "unknown icon demo:none");
}

TEST_F(ArtToolTest, RecipesReportEveryBadLineAndKeepTheGoodOnes) {
    write("svg/t.svg", "<svg fill=\"{{fill}}\"/>");
    // One good recipe and five bad ones, each wrong in its own way: no size, a width of 9000, a
    // template that does not exist, an unknown palette name, and no value for the template's slot.
    write("pictures/a.tsv",
          "# comment\n"
          "good.png 10x20 t.svg fill=@red   # trailing comment\n"
          "nosize.png t.svg\n"
          "huge.png 9000x10 t.svg fill=#fff\n"
          "notemplate.png 10x10 none.svg\n"
          "badcolour.png 10x10 t.svg fill=@nope\n"
          "noslot.png 10x10 t.svg\n");
    const art::IconSets icons((dir_ / "sets").string());
    std::vector<std::string> errors;
    const art::Pictures pictures =
        art::readRecipes((dir_ / "pictures").string(), (dir_ / "svg").string(), icons, errors);
    ASSERT_EQ(pictures.size(), 2u);  // the unknown palette name is reported and leaves the slot empty
    EXPECT_EQ(pictures[0].name, "good.png");
    EXPECT_EQ(pictures[0].width, 10);
    EXPECT_EQ(pictures[0].height, 20);
    // "@red" is a palette name and arrives in the picture as its colour.
    EXPECT_EQ(pictures[0].svg, "<svg fill=\"#E8413C\"/>");
    EXPECT_EQ(pictures[0].source, "assets/art/pictures/a.tsv:2");
    // One error for each bad line, including the one whose picture is kept.
    EXPECT_EQ(errors.size(), 5u);
}

// Without the npm packages every recipe with an icon fails: one line names the sets that are
// not installed and the script that installs them, an unknown icon of an installed set keeps
// its own line.
TEST_F(ArtToolTest, IconsOfSetsNotInstalledAreReportedOnceWithTheWayToInstallThem) {
    write("svg/i.svg", "<svg>{{icon icon 0 0 10 10}}</svg>");
    // Three recipes need two sets that the scratch folder lacks, one asks an existing set for an
    // icon it does not have, and the last is good.
    write("pictures/i.tsv",
          "coin.png 10x10 i.svg icon=twemoji:coin\n"
          "heart.png 10x10 i.svg icon=twemoji:heart\n"
          "bomb.png 10x10 i.svg icon=game-icons:bomb\n"
          "typo.png 10x10 i.svg icon=demo:nowhere\n"
          "dot.png 10x10 i.svg icon=demo:dot\n");
    const art::IconSets icons((dir_ / "sets").string());
    std::vector<std::string> errors;
    const art::Pictures pictures =
        art::readRecipes((dir_ / "pictures").string(), (dir_ / "svg").string(), icons, errors);
    art::collapseMissingSets(errors, "node_modules/@iconify-json");
    ASSERT_EQ(pictures.size(), 1u);
    // Four recipes failed: the three for absent sets become one line at the end, and the unknown
    // icon of "demo" stays as it was, ahead of it.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("unknown icon demo:nowhere"), std::string::npos) << errors[0];
    // Two recipes need twemoji, yet the list names it once; the picture count still includes both.
    for (const char* said :
         {"not installed", "twemoji, game-icons", "3 pictures", "scripts/install-deps.sh", "node_modules"})
        EXPECT_NE(errors[1].find(said), std::string::npos) << said << " in " << errors[1];
}

TEST(PictureNamesTest, QuotedNamesSkipFormatsAndTablesSplitOnSeparators) {
    std::set<std::string> names, formats;
    // Only two names qualify: "%d.png" is a format, "not a.png" contains spaces, and "img.pngx"
    // does not end in a picture's extension.
    art::collectQuotedNames(R"(a("x/y.png"); b("%d.png"); c("z.jpg"); d("not a.png"); e("img.pngx");)", names);
    EXPECT_EQ(names, (std::set<std::string>{"x/y.png", "z.jpg"}));
    // The counterpart of the call above: it keeps the name with a placeholder and passes over the
    // plain one.
    art::collectFormats(R"(f("arm%d.jpg"); g("plain.png");)", formats);
    EXPECT_EQ(formats, std::set<std::string>{"arm%d.jpg"});
    names.clear();
    // Names are split at tabs, commas and line ends and lose their quotes; the header words and
    // ids are no picture names and drop out.
    art::collectTableNames("id\tpicture\n1\ticons/a.png,icons/b.png\n2\t\"c.jpg\"\n", names);
    EXPECT_EQ(names, (std::set<std::string>{"icons/a.png", "icons/b.png", "c.jpg"}));
}

TEST(PictureNamesTest, RangesExpandAndMultiply) {
    EXPECT_EQ(art::expandRanges("a{1..3}.png"), (std::vector<std::string>{"a1.png", "a2.png", "a3.png"}));
    // Two ranges of two numbers each combine to 2 x 2 = 4 names.
    EXPECT_EQ(art::expandRanges("p{0..1}_{1..2}.png").size(), 4u);
    // Text that is no proper range comes back as the single name it was: no braces, a range
    // running downwards, a bound that is not a number, and a brace left open.
    for (const char* asIs : {"plain.png", "a{3..1}.png", "a{x..2}.png", "a{1..2.png"})
        EXPECT_EQ(art::expandRanges(asIs), std::vector<std::string>{asIs}) << asIs;
}

TEST_F(ArtToolTest, GatheringNamesSkipsCommentLinesAndWantsEveryFormatListed) {
    // The quoted name in the comment line must not count, the plain one must, and the format needs
    // a list of the names it stands for.
    write("src/game/a.cpp", "// \"example.png\" in a comment\nauto n = \"real.png\";\nauto f = \"arm%d.jpg\";\n");
    write("src/assets/tables/t.tsv", "k\tfrom_table.png\n");
    // The leading slash is dropped: the manifest is expected to hold "from_layout.png".
    write("runtime/p.layout.json", R"({"image": "/from_layout.png"})");
    write("runtime/s/hero.skel", R"({"skins": {"default": {"body": {"body": {"image": "s/hero/body.png"}}}}})");
    std::vector<std::string> errors;
    auto manifest = art::gatherPictureNames((dir_ / "runtime").string(), (dir_ / "src").string(), {}, errors);
    EXPECT_EQ(manifest.namedBy.count("example.png"), 0u);
    // Each name maps to the file that mentions it. Runtime files keep the "runtime/" prefix, while
    // sources are given relative to the source folder.
    EXPECT_EQ(manifest.namedBy.at("s/hero/body.png"), "runtime/s/hero.skel");
    EXPECT_EQ(manifest.namedBy.at("real.png"), "game/a.cpp");
    EXPECT_EQ(manifest.namedBy.count("from_table.png"), 1u);
    EXPECT_EQ(manifest.namedBy.count("from_layout.png"), 1u);
    // The format is the only error, since no list was passed for it.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("arm%d.jpg"), std::string::npos);

    errors.clear();
    // The same files again, now with an entry that gives the range for "arm%d.jpg" and where it
    // was listed. The error goes away and the range's names, arm0.jpg and arm1.jpg, join the
    // manifest.
    manifest = art::gatherPictureNames((dir_ / "runtime").string(), (dir_ / "src").string(),
                                       {{"arm{0..1}.jpg", "arm%d.jpg", "patterns.tsv:1"}}, errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(manifest.namedBy.count("arm1.jpg"), 1u);
}

}  // namespace
