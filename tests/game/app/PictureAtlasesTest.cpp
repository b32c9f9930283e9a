// The atlases the art tool lists are loaded at launch; a missing list or atlas leaves the
// pictures to their single files.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/SpriteFrame.h"
#include "game/app/PictureAtlases.h"
#include "tests/game/app/AppTestFixture.h"

namespace {

// Binary mode keeps the PNG bytes unchanged. A file that can't be opened gives an empty string,
// not an error.
std::string fixture(const std::string& relative) {
    std::ifstream in(std::string(GAME_TEST_FIXTURES) + "/" + relative, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class PictureAtlasesTest : public app_test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The frame cache is shared by the whole process: a frame left by an earlier test would
        // make hasFrame true without any atlas being loaded.
        engine::SpriteFrameCache::instance().removeAll();
        writeResource("atlas/sheet.atlas.json", fixture("atlas/sheet.atlas.json"));
        writeResource("atlas/sheet.png", fixture("atlas/sheet.png"));
    }
    void TearDown() override {
        engine::SpriteFrameCache::instance().removeAll();
        AppTest::TearDown();
    }
};

TEST_F(PictureAtlasesTest, LoadsEveryListedAtlasAndSkipsWhatIsMissing) {
    writeResource(game::kPictureAtlasList,
                  "# written by the art tool\n\natlas/sheet.atlas.json\r\natlas/none.atlas.json\nnot an atlas\n");
    // Of the five lines only one counts: the comment, the blank line, the missing atlas and the
    // stray text add nothing, and the carriage return after the good path doesn't spoil it.
    EXPECT_EQ(game::loadPictureAtlases(), 1);
    EXPECT_TRUE(engine::SpriteFrameCache::instance().hasFrame("atlas/red.png"));
}

TEST_F(PictureAtlasesTest, WithoutTheListNothingIsLoaded) {
    EXPECT_EQ(game::loadPictureAtlases(), 0);
    EXPECT_FALSE(engine::SpriteFrameCache::instance().hasFrame("atlas/red.png"));
    // The count constructor keeps the three zero bytes, which a plain literal would end at.
    writeResource(game::kPictureAtlasList, std::string(3, '\0') + "\xff\xfe garbage");
    EXPECT_EQ(game::loadPictureAtlases(), 0);
}

}  // namespace
