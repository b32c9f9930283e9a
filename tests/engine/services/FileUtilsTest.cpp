/*
 * Checks how FileUtils finds, reads, writes and remembers files, using real files in a temporary
 * folder. The fixture points the shared instance at an assets folder and a writable folder in
 * there, and puts the old settings back afterwards. Tests lay files down through dir, behind the
 * back of FileUtils, then ask FileUtils for them by name; after writes they look at the disk
 * directly. Since answers are remembered, a file laid down after its name was asked for is seen
 * only once something makes FileUtils forget.
 */
#include "engine/services/FileUtils.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace {

using engine::FileUtils;
namespace fs = std::filesystem;

// Lays out assets and a writable folder in a fresh folder; restores the shared FileUtils.
class FileUtilsTest : public ::testing::Test {
protected:
    // The old settings must be saved before they are replaced, as TearDown has nowhere else to get
    // them. Clearing the search paths keeps folders set earlier in the process out of the results.
    void SetUp() override {
        ASSERT_TRUE(dir.ok());
        savedRoot = files.getDefaultResourceRoot();
        savedPaths = files.getSearchPaths();
        savedWritable = files.getWritablePath();
        files.setDefaultResourceRoot(dir.file("assets"));
        files.setSearchPaths({});
        files.setWritablePath(dir.file("writable"));
    }
    void TearDown() override {
        files.setDefaultResourceRoot(savedRoot);
        files.setSearchPaths(savedPaths);
        files.setWritablePath(savedWritable);
    }

    // Asks the disk itself, so neither the memory nor the path rules of FileUtils affect the
    // answer. It serves for paths inside the writable folder as well, and follows symbolic links.
    bool existsOutside(const std::string& relative) { return fs::exists(fs::path(dir.file(relative))); }

    testsupport::TempDir dir{"files"};
    FileUtils& files = FileUtils::instance();
    std::string savedRoot;
    std::vector<std::string> savedPaths;
    std::string savedWritable;
};

TEST_F(FileUtilsTest, ResolvesThroughSearchPathsThenRootThenWritable) {
    for (const char* file : {"assets/first/a.txt", "assets/second/a.txt", "assets/a.txt",
                             "assets/second/b.txt", "assets/b.txt",
                             "assets/c.txt", "writable/c.txt",
                             "writable/d.txt", "elsewhere/e.txt", "assets/first/sub/f.txt"}) {
        // Each file holds its own path as its text, so the text read back shows which of several
        // copies was chosen.
        ASSERT_TRUE(dir.write(file, file));
    }
    // A folder with a file's name: the search must not take it for a file.
    fs::create_directories(dir.file("assets/dir.txt"));
    files.addSearchPath("first");
    files.addSearchPath("second");
    files.addSearchPath(dir.file("elsewhere"));
    files.addSearchPath("first");  // searched once only

    struct Case {
        std::string name;
        std::string found;  // relative to the temporary folder, "" for none
    };
    // a.txt lies in both search paths and the root, and the first path wins; c.txt lies in the
    // root and the writable folder, and the root wins. The last name has a zero byte after a.txt:
    // cut there, as a C string would be, it would wrongly be found.
    const std::vector<Case> cases = {
        {"a.txt", "assets/first/a.txt"},
        {"b.txt", "assets/second/b.txt"},
        {"c.txt", "assets/c.txt"},
        {"d.txt", "writable/d.txt"},
        {"e.txt", "elsewhere/e.txt"},
        {"sub/f.txt", "assets/first/sub/f.txt"},
        {"missing.txt", ""},
        {"dir.txt", ""},
        {"", ""},
        {std::string("a.txt\0x", 7), ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const std::string expected = row.found.empty() ? "" : dir.file(row.found);
        EXPECT_EQ(files.fullPathForFilename(row.name), expected);
        EXPECT_EQ(files.isFileExist(row.name), !row.found.empty());
        EXPECT_EQ(files.getStringFromFile(row.name), row.found);
    }
    // An absolute name is not searched for: it comes back unchanged if the file exists, and empty
    // if not.
    EXPECT_EQ(files.fullPathForFilename(dir.file("assets/b.txt")), dir.file("assets/b.txt"));
    EXPECT_EQ(files.fullPathForFilename(dir.file("assets/nothing")), "");
    // Paths are stored with a trailing slash and in the order added, relative ones still relative,
    // and the repeated one appears once.
    EXPECT_EQ(files.getSearchPaths(), (std::vector<std::string>{"first/", "second/", dir.file("elsewhere/")}));

    files.addSearchPath("second", true);  // already there: stays where it is
    // a.txt was already resolved to the copy in first, so the read below also needs the new path
    // to drop that remembered answer.
    files.addSearchPath("front", true);
    ASSERT_TRUE(dir.write("assets/front/a.txt", "front"));
    EXPECT_EQ(files.getStringFromFile("a.txt"), "front");
}

TEST_F(FileUtilsTest, ReadsBytesWhole) {
    std::string bytes;
    // As 31 is odd, the pattern runs through all 256 byte values, zeros and line ends among them,
    // so text handling or a stop at a zero byte would show.
    for (int i = 0; i < 70000; ++i) bytes.push_back(static_cast<char>(i * 31));
    ASSERT_TRUE(dir.write("assets/blob.bin", bytes));
    ASSERT_TRUE(dir.write("assets/empty.bin", ""));
    EXPECT_EQ(files.getDataFromFile("blob.bin"), bytes);
    EXPECT_EQ(files.getDataFromFile("empty.bin"), "");
    // An empty file and a missing one both read as an empty string; only isFileExist tells them
    // apart.
    EXPECT_TRUE(files.isFileExist("empty.bin"));
    EXPECT_EQ(files.getDataFromFile("missing.bin"), "");
}

TEST_F(FileUtilsTest, ReadsTheHeadOfAFileUpToTheAskedLength) {
    std::string bytes;
    for (int i = 0; i < 70000; ++i) bytes.push_back(static_cast<char>(i * 7));
    ASSERT_TRUE(dir.write("assets/blob.bin", bytes));
    ASSERT_TRUE(dir.write("assets/empty.bin", ""));
    // The lengths go below, exactly to and beyond the file's 70000 bytes. Asking for more than
    // there is returns the whole file without padding.
    struct Case {
        const char* file;
        size_t maxBytes;
        std::string expected;
    } cases[] = {
        {"blob.bin", 24, bytes.substr(0, 24)},
        {"blob.bin", 20000, bytes.substr(0, 20000)},
        {"blob.bin", bytes.size(), bytes},
        {"blob.bin", 100000, bytes},
        {"blob.bin", 0, ""},
        {"empty.bin", 10, ""},
        {"missing.bin", 10, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(files.getDataPrefix(c.file, c.maxBytes), c.expected) << c.file << " " << c.maxBytes;
}

// Files the system reports with no size (as /proc does) are read to their end all the same.
TEST_F(FileUtilsTest, ReadsFilesWhoseSizeIsNotKnownAhead) {
    // A reader that trusted the reported size of zero would return nothing here.
    const std::string status = files.getDataFromFile("/proc/self/status");
    EXPECT_NE(status.find("Name:"), std::string::npos);
    EXPECT_GT(status.size(), 100u);
    EXPECT_EQ(files.getDataPrefix("/proc/self/status", 5), "Name:");
}

TEST_F(FileUtilsTest, WritablePathIsAbsoluteWithTrailingSlash) {
    EXPECT_EQ(files.getWritablePath(), dir.file("writable/"));
    // The folder a is not created in this test, so the two dots have to be resolved in the text of
    // the path, without asking the disk.
    files.setWritablePath(dir.file("a/../other"));
    EXPECT_EQ(files.getWritablePath(), dir.file("other/"));
    files.setWritablePath("");  // ignored
    EXPECT_EQ(files.getWritablePath(), dir.file("other/"));
    const std::string cwd = fs::current_path().string();
    // A relative folder is taken from the current working directory, not from the earlier writable
    // folder.
    files.setWritablePath("relative");
    EXPECT_EQ(files.getWritablePath(), cwd + "/relative/");
}

TEST_F(FileUtilsTest, WritesUnderTheWritableFolderCreatingParents) {
    EXPECT_TRUE(files.writeStringToFile("level 7", "LevelEditor/level7"));
    EXPECT_EQ(dir.read("writable/LevelEditor/level7"), "level 7");
    EXPECT_TRUE(files.writeStringToFile("shorter", "LevelEditor/level7"));
    EXPECT_EQ(dir.read("writable/LevelEditor/level7"), "shorter");
    // An absolute path is accepted as long as it lies inside the writable folder.
    EXPECT_TRUE(files.writeStringToFile("abs", dir.file("writable/x/y.txt")));
    EXPECT_EQ(dir.read("writable/x/y.txt"), "abs");
    // Dots are allowed while the result stays inside: a/./b/../c.txt comes down to a/c.txt.
    EXPECT_TRUE(files.writeStringToFile("dots", "a/./b/../c.txt"));
    EXPECT_EQ(dir.read("writable/a/c.txt"), "dots");
    // No file with the .tmp ending may be left beside the finished one.
    EXPECT_FALSE(existsOutside("writable/LevelEditor/level7.tmp"));
    // A written file is found by name like any other.
    EXPECT_EQ(files.getStringFromFile("a/c.txt"), "dots");

    EXPECT_TRUE(files.createDirectory("made/deep"));
    EXPECT_TRUE(fs::is_directory(dir.file("writable/made/deep")));
    EXPECT_TRUE(files.removeFile("a/c.txt"));
    EXPECT_FALSE(existsOutside("writable/a/c.txt"));
    // Removing a file that is already gone reports false, and so does removing a folder, which
    // stays in place.
    EXPECT_FALSE(files.removeFile("a/c.txt"));
    EXPECT_FALSE(files.removeFile("made"));
    EXPECT_TRUE(fs::is_directory(dir.file("writable/made")));
}

TEST_F(FileUtilsTest, RefusesPathsThatLeaveTheWritableFolder) {
    // This also has to run before the link is made, since the link needs an existing folder to sit
    // in.
    ASSERT_TRUE(files.createDirectory("."));  // the folder itself may be made
    ASSERT_TRUE(dir.write("outside/keep.txt", "keep"));
    std::error_code ec;
    // By its text, a path through this link lies inside the writable folder, but on disk it leads
    // to outside. Checking the text alone would let it through.
    fs::create_directory_symlink(dir.file("outside"), dir.file("writable/link"), ec);
    ASSERT_FALSE(ec);

    // The string with a zero byte looks like a plain ok if cut there, while its full 20 characters
    // climb out of the folder. The folder itself is refused too, both as a dot and by its absolute
    // path, though createDirectory accepts the dot.
    const std::vector<std::string> refused = {
        "",
        ".",
        "../escape.txt",
        "a/../../escape.txt",
        "a/../..",
        dir.file("escape.txt"),
        dir.file("writable/../escape.txt"),
        dir.file("writable"),
        dir.file("writablefoo/escape.txt"),  // shares the prefix, not the folder
        "/etc/escape-test.txt",
        std::string("ok\0/../../escape.txt", 20),
        "link/escape.txt",
        "link/keep.txt",
    };
    // Writing, resolving and removing must all refuse the same paths. link/keep.txt really exists,
    // so a removal that followed the link would delete it.
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(files.writeStringToFile("bad", path));
        EXPECT_EQ(files.writablePathFor(path), "");
        EXPECT_FALSE(files.removeFile(path));
    }
    EXPECT_FALSE(files.createDirectory("../made"));
    EXPECT_FALSE(files.createDirectory("link/made"));
    // A call could return false and still have left something behind, so the disk is checked as
    // well.
    EXPECT_FALSE(existsOutside("escape.txt"));
    EXPECT_FALSE(existsOutside("writablefoo"));
    EXPECT_FALSE(existsOutside("made"));
    EXPECT_FALSE(existsOutside("outside/made"));
    EXPECT_FALSE(fs::exists("/etc/escape-test.txt"));
    EXPECT_EQ(dir.read("outside/keep.txt"), "keep");
    // Counting the files finds a stray one under whatever name; keep.txt is the only one allowed.
    size_t entries = 0;
    for (const auto& entry : fs::directory_iterator(dir.file("outside"))) entries += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(entries, 1u);
}

TEST_F(FileUtilsTest, ReplacesASymbolicLinkInsteadOfWritingThroughIt) {
    // Writing this file also creates the outside folder, so a write through the link below could
    // succeed and would be noticed.
    ASSERT_TRUE(dir.write("outside/target.txt", "original"));
    ASSERT_TRUE(files.createDirectory("."));
    std::error_code ec;
    // Here the link is the last part of the path, not a folder on the way as in the test before.
    // The write is allowed, but it must replace the link and leave its target uncreated.
    fs::create_symlink(dir.file("outside/missing.txt"), dir.file("writable/dangling.txt"), ec);
    ASSERT_FALSE(ec);
    EXPECT_TRUE(files.writeStringToFile("new", "dangling.txt"));
    EXPECT_FALSE(existsOutside("outside/missing.txt"));
    EXPECT_FALSE(fs::is_symlink(dir.file("writable/dangling.txt")));
    EXPECT_EQ(dir.read("writable/dangling.txt"), "new");
}

// A name asked for every frame costs the disk one search, found or not.
TEST_F(FileUtilsTest, RemembersFoundAndMissingNamesUntilAnAnswerCanChange) {
    ASSERT_TRUE(dir.write("assets/found.txt", "found"));
    files.addSearchPath("first");
    files.addSearchPath("second");
    for (const char* name : {"found.txt", "missing.txt"}) {
        SCOPED_TRACE(name);
        // The first call may search the disk; the count is taken after it, so the repeated calls
        // and isFileExist must add nothing.
        files.fullPathForFilename(name);
        const uint64_t probes = files.probeCount();
        for (int i = 0; i < 5; ++i) files.fullPathForFilename(name);
        EXPECT_EQ(files.isFileExist(name), std::string(name) == "found.txt");
        EXPECT_EQ(files.probeCount(), probes);
    }

    // Each way a missing file can come to be found through FileUtils forgets the miss.
    struct Case {
        const char* name;
        std::function<void(const std::string& file)> makeAppear;
    } cases[] = {
        {"it was laid down behind FileUtils' back",
         [&](const std::string& f) {
             // The file goes to disk first and FileUtils is told second, here and in the cases
             // below. Laying it down does not pass through FileUtils, so only the second call can
             // clear the miss.
             ASSERT_TRUE(dir.write("assets/" + f, "w"));
             files.purgeCachedPaths();
         }},
        {"the game writes it", [&](const std::string& f) { ASSERT_TRUE(files.writeStringToFile("w", f)); }},
        {"a search path is added",
         [&](const std::string& f) {
             ASSERT_TRUE(dir.write("assets/later/" + f, "w"));
             files.addSearchPath("later");
         }},
        {"the search paths are set",
         [&](const std::string& f) {
             ASSERT_TRUE(dir.write("assets/set/" + f, "w"));
             // This replaces the paths added so far, and the change stays for the cases after it.
             // The next ones still work, as they put their file directly in the new root or the
             // new writable folder.
             files.setSearchPaths({"set"});
         }},
        {"the resource root moves",
         [&](const std::string& f) {
             ASSERT_TRUE(dir.write("root2/" + f, "w"));
             files.setDefaultResourceRoot(dir.file("root2"));
         }},
        {"the writable folder moves",
         [&](const std::string& f) {
             ASSERT_TRUE(dir.write("writable2/" + f, "w"));
             files.setWritablePath(dir.file("writable2"));
         }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new name for each case, so that no answer from an earlier one can be reused.
        const std::string file = "appears" + std::to_string(n++) + ".txt";
        // Asking now does more than check the start: it makes FileUtils remember the miss that the
        // case must undo.
        ASSERT_FALSE(files.isFileExist(file));
        const uint64_t generation = files.cacheGeneration();
        c.makeAppear(file);
        // The number has to change with each such event, so an answer obtained under an older
        // number can be recognised as out of date.
        EXPECT_NE(files.cacheGeneration(), generation);
        EXPECT_EQ(files.getStringFromFile(file), "w");
    }

    // And a file the game removes is not found from memory.
    ASSERT_TRUE(files.writeStringToFile("gone", "gone.txt"));
    // This makes the found path remembered, so the check after the removal fails if removeFile
    // leaves it in memory.
    ASSERT_TRUE(files.isFileExist("gone.txt"));
    ASSERT_TRUE(files.removeFile("gone.txt"));
    EXPECT_FALSE(files.isFileExist("gone.txt"));
}

}  // namespace
