// The asset manifest beyond pictures: what the code and the layout-name table make the game
// load, and what a runtime tree without one of those files is reported missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tools/art/manifest/AssetNames.h"
#include "tools/art/manifest/LayoutLoads.h"
#include "tools/art/manifest/PictureNames.h"

namespace {

namespace fs = std::filesystem;

// A source tree whose one file loads an editor-path layout, a particle file, a sound and three
// layouts through the layout-name table (a named entry, an unnamed one through a string, and an
// entry number handed to a load call); and a runtime tree holding all of them.
class AssetManifestTest : public ::testing::Test {
protected:
    // Builds a fresh source tree and runtime tree for the running test. The folder name ends with
    // the test's own name, so tests of this fixture never share files.
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("asset_manifest_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers from a run that ended before TearDown would count as present files and hide a
        // missing one.
        fs::remove_all(dir_);
        // The layout-name table below names 1624 but not 1625, so the two constants take the two
        // different routes to a file name.
        write("src/game/fx/Win.h",
              "struct Win {\n    static constexpr int kPointsEntry = 1624;\n    static constexpr int kArrivalEntry = "
              "1625;\n};\n");
        // Win::kPointsEntry is qualified and kArrivalEntry is not, though both are defined in
        // Win.h, so the lookup has to reach beyond the file being scanned. kPanelEntry goes to
        // openLayout as a bare number, without layoutName. The commented-out call must leave no
        // trace in the manifest.
        write("src/game/fx/Win.cpp", R"(#include "game/fx/Win.h"
constexpr int kPanelEntry = 40;
// playLayoutEffect(layer, "zoo/in_a_comment.csb", at, 30);
void win() {
    playLayoutEffect(layer, "zoo/burst.csb", at, 30);
    engine::ParticleSystem* p = engine::ParticleSystem::create("zoo/sparks.plist");
    playSoundEffect("cheer");
    engine::Node* points = engine::LayoutReader::createNode(layoutName(Win::kPointsEntry));
    const std::string file = layoutName(kArrivalEntry);
    runLayoutTimeline(points, file, 0, 30, false);
    openLayout(kPanelEntry, 20);
}
)");
        // Entry 1624 becomes win_points.layout.json through this line. Entries 1625 and 40 have no
        // line and fall back to entry1625.layout.json and entry40.layout.json.
        write("src/assets/layout-names.txt", "# entry, name\n1624\twin_points\n");
        write("src/assets/sound/sounds.tsv", "cheer\tclick\tpitch=900 len=0.1\tthe win\n");
        // The contents hardly matter here, because these tests ask whether a file is there and not
        // what a layout or sound holds.
        for (const char* file : kRuntimeFiles) write(std::string("runtime/") + file, "{}");
        // Has to follow the loop: kRuntimeFiles lists art/atlases.txt too, and this write replaces
        // the "{}" the loop put there.
        write("runtime/art/atlases.txt", "# no atlases\n");
    }
    void TearDown() override { fs::remove_all(dir_); }
    // Creates the parent folders first, since ofstream does not make them. The temporary stream
    // closes at the end of its statement, so the text is on disk before the next step reads it. An
    // existing file is overwritten.
    void write(const std::string& name, const std::string& text) {
        fs::create_directories((dir_ / name).parent_path());
        std::ofstream(dir_ / name) << text;
    }
    art::AssetManifest gather(const std::vector<art::NamePattern>& patterns, std::vector<std::string>& errors) {
        return art::gatherAssetNames((dir_ / "runtime").string(), (dir_ / "src").string(), patterns, errors);
    }
    // Gathers the manifest anew on each call and checks it against the tree as it stands, so a
    // test can move a file and call again. The one search folder, "", is the runtime root.
    std::vector<art::MissingAsset> missing() {
        std::vector<std::string> errors;
        const art::AssetManifest manifest = gather({}, errors);
        // The streamed part runs only when the check fails, so front() is never called on an empty
        // vector.
        EXPECT_TRUE(errors.empty()) << errors.front();
        return art::missingAssets(manifest, (dir_ / "runtime").string(), {""});
    }
    // One runtime file for each load in Win.cpp, plus the atlas list. A new load added to Win.cpp
    // needs its file here, or missing() stops being empty for the untouched tree.
    static constexpr const char* kRuntimeFiles[] = {
        "zoo/burst.layout.json", "zoo/sparks.plist",    "take/cheer.ogg", "win_points.layout.json",
        "entry1625.layout.json", "entry40.layout.json", "art/atlases.txt"};
    fs::path dir_;
};

TEST_F(AssetManifestTest, CodeLoadsBecomeRuntimeFilesOfTheirKind) {
    std::vector<std::string> errors;
    const art::AssetManifest manifest = gather({}, errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    auto files = [&manifest](art::AssetKind kind) {
        std::set<std::string> out;
        // A kind that nothing loads may have no key, and at() would throw for it; such a kind
        // gives an empty set.
        if (manifest.namedBy.count(kind))
            for (const auto& [file, by] : manifest.namedBy.at(kind)) out.insert(file);
        return out;
    };
    // The sets are compared whole, so a name taken from the comment in Win.cpp would fail here
    // just as a lost one would. The .csb path in the code is expected under its .layout.json name.
    EXPECT_EQ(files(art::AssetKind::kLayout), (std::set<std::string>{"zoo/burst.layout.json", "win_points.layout.json",
                                                                     "entry1625.layout.json", "entry40.layout.json"}));
    EXPECT_EQ(files(art::AssetKind::kParticle), std::set<std::string>{"zoo/sparks.plist"});
    EXPECT_EQ(files(art::AssetKind::kSound), std::set<std::string>{"take/cheer.ogg"});
    const std::vector<art::MissingAsset> gone = missing();
    EXPECT_TRUE(gone.empty()) << gone.front().file;
}

TEST_F(AssetManifestTest, EachFileRemovedFromTheRuntimeTreeIsReportedWithItsKind) {
    struct Case {
        const char* file;
        art::AssetKind kind;
    };
    for (const Case& c :
         {Case{"zoo/burst.layout.json", art::AssetKind::kLayout},
          Case{"entry1625.layout.json", art::AssetKind::kLayout}, Case{"zoo/sparks.plist", art::AssetKind::kParticle},
          Case{"take/cheer.ogg", art::AssetKind::kSound}}) {
        const fs::path path = dir_ / "runtime" / c.file;
        // The file waits beside the runtime folder, not in it, so the check cannot find it under
        // another path.
        fs::rename(path, dir_ / "held");
        const std::vector<art::MissingAsset> gone = missing();
        // Put back before any assertion, because the next case counts on exactly one file being
        // absent.
        fs::rename(dir_ / "held", path);
        // ASSERT rather than EXPECT, since the lines below index gone[0].
        ASSERT_EQ(gone.size(), 1u) << c.file;
        EXPECT_EQ(gone[0].file, c.file);
        EXPECT_EQ(gone[0].kind, c.kind) << c.file;
        // namedBy is searched as text, so it may hold more than the path of the source that asked
        // for the file.
        EXPECT_NE(gone[0].namedBy.find("game/fx/Win.cpp"), std::string::npos) << gone[0].namedBy;
    }
    // The game finds a file in a search folder as well as at the root.
    fs::create_directories(dir_ / "runtime" / "extra" / "zoo");
    // Moves the particle file out of the root's zoo folder, so it can be found only as extra/
    // followed by zoo/sparks.plist.
    fs::rename(dir_ / "runtime" / "zoo" / "sparks.plist", dir_ / "runtime" / "extra" / "zoo" / "sparks.plist");
    std::vector<std::string> errors;
    EXPECT_TRUE(art::missingAssets(gather({}, errors), (dir_ / "runtime").string(), {"", "extra/"}).empty());
}

TEST_F(AssetManifestTest, AComputedLayoutLoadWantsAPatternLine) {
    // The entry depends on the parameter c, so the scan cannot turn it into a number and has to
    // ask for a pattern.
    write("src/game/fx/Gem.cpp", "void gem(int c) { engine::LayoutReader::createNode(layoutName(2964 + c)); }\n");
    std::vector<std::string> errors;
    gather({}, errors);
    // Win.cpp is scanned as well and adds no error, so the single one belongs to Gem.cpp.
    ASSERT_EQ(errors.size(), 1u);
    // The expression is reported without its spaces: "2964 + c" in the code appears as "2964+c".
    // The pattern below uses the same spelling to claim it.
    EXPECT_NE(errors[0].find("layoutName(2964+c)"), std::string::npos) << errors[0];

    errors.clear();
    // The pattern ties the expression to a range of files. 2965..2966 stands for c being 1 or 2,
    // and the check on entry2966 shows that the upper end is included.
    const art::AssetManifest manifest =
        gather({{"entry{2965..2966}.layout.json", "layoutName(2964+c)", "patterns.tsv:1"}}, errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(manifest.namedBy.at(art::AssetKind::kLayout).count("entry2966.layout.json"), 1u);
}

TEST(LayoutLoadsTest, EntriesResolveThroughConstantsAndPassThroughNamesAreLeftToTheirCallers) {
    // kTwice is 7 in Host and 8 in Other, while kHostEntry and kOther are each defined once. That
    // gives the cases a clash to settle and a name to find in another file.
    art::ConstantsByFile constants;
    art::collectConstants("static constexpr int kHostEntry = 12;\nconstexpr int kTwice = 7;\n", "Host", constants);
    art::collectConstants("constexpr int kTwice = 8;\nconstexpr int kOther = 9;\n", "Other", constants);
    struct Case {
        const char* code;
        std::set<int> entries;
        // Source text of loads whose entry cannot be resolved. A case with both sets empty expects
        // the code to be passed over without complaint.
        std::set<std::string> computed;
    };
    // A qualifier picks the file, so Other::kTwice is 8, while plain kTwice is 7 because the scan
    // below runs as Host. A lone parameter is left alone, but arithmetic on one, or a member such
    // as parts.layoutEntry, is reported as computed.
    const Case cases[] = {
        {"createNode(layoutName(5));", {5}, {}},
        {"createNode(game::layoutName(kHostEntry));", {12}, {}},
        {"Timeline::create(layoutName(Other::kTwice));", {8}, {}},
        {"playAt(layer, layoutName(kOther), 30, at);", {9}, {}},  // defined once in the code
        {"createNode(layoutName(kTwice));", {7}, {}},             // the file's own first
        {"const std::string f = layoutName(kOther);\nrunLayoutTimeline(n, f, 0, 3, false);", {9}, {}},
        {"openLayout(kHostEntry, 20);", {12}, {}},
        {"createNode(layoutName(entry));", {}, {}},               // a parameter: its callers are scanned
        {"bool openLayout(int layoutEntry, int last);", {}, {}},  // a declaration
        {"buildLook(-1);", {}, {}},                               // no layout
        {"getChildByName(layoutName(kHostEntry));", {}, {}},      // a child's name, no load
        {"createNode(layoutName(kHostEntry + i));", {}, {"layoutName(kHostEntry + i)"}},
        {"openLayout(parts.layoutEntry, 30);", {}, {"openLayout(parts.layoutEntry)"}},
    };
    for (const Case& c : cases) {
        // A new object for each case, so entries found in one cannot show up in the next.
        art::LayoutLoads loads;
        art::gatherLayoutLoads(c.code, {"Host"}, constants, loads);
        EXPECT_EQ(loads.entries, c.entries) << c.code;
        EXPECT_EQ(loads.computed, c.computed) << c.code;
    }
}

TEST(AssetNamesTest, NamesMapToTheFilesTheGameReads) {
    struct Case {
        const char* name;
        bool asset;
        art::AssetKind kind;
        const char* file;
    };
    // Three rows change or keep the path in different ways: a .csb becomes .layout.json, a .csv
    // gains the fast/ folder, and a .layout.json stays as it is.
    const Case cases[] = {
        {"zoo/univ_wood.csb", true, art::AssetKind::kLayout, "zoo/univ_wood.layout.json"},
        {"panels/shop.layout.json", true, art::AssetKind::kLayout, "panels/shop.layout.json"},
        {"zoo/example/a.plist", true, art::AssetKind::kParticle, "zoo/example/a.plist"},
        {"expensive_sales.csv", true, art::AssetKind::kTable, "fast/expensive_sales.csv"},
        {"throughout/primitive4.ttf", true, art::AssetKind::kFont, "throughout/primitive4.ttf"},
        {"sus_young/a/b.skel", true, art::AssetKind::kSkeleton, "sus_young/a/b.skel"},
        {"art/board_0.atlas.json", true, art::AssetKind::kAtlas, "art/board_0.atlas.json"},
        {".csb", false, art::AssetKind::kLayout, ""},                  // an extension alone
        {"/usr/share/fonts/x.ttf", false, art::AssetKind::kFont, ""},  // a system file
        {"b.skel", false, art::AssetKind::kSkeleton, ""},              // joined to a folder at run time
        {"sus_young/a/b.atlas", false, art::AssetKind::kAtlas, ""},    // optional
        {"zoo/%d.csb", false, art::AssetKind::kLayout, ""},
        {"picture.png", false, art::AssetKind::kLayout, ""},
    };
    for (const Case& c : cases) {
        // Starts as a kind no row expects, so an accepted name whose kind was never set fails the
        // comparison.
        art::AssetKind kind = art::AssetKind::kSound;
        std::string file;
        ASSERT_EQ(art::assetFileOf(c.name, kind, file), c.asset) << c.name;
        // For a refused name only the return value counts; the kind and file in its row are not
        // compared.
        if (!c.asset) continue;
        EXPECT_EQ(kind, c.kind) << c.name;
        EXPECT_EQ(file, c.file);
    }
}

}  // namespace
