// Systems made from one plist share its parsed config, each with emission state of its own; the
// shared config is read again only when the files may have changed, and a file that gave none
// is remembered as giving none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EngineLog.h"
#include "engine/effects/ParticleConfigCache.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/services/FileUtils.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FileChanges.h"
#include "tests/support/ResourceFolder.h"
#include "tests/support/TempDir.h"

namespace {

using engine::FileUtils;
using engine::ParticleConfigCache;
using engine::ParticleSystem;

// An emitter that runs for ever, `max` particles at `rate` per second living 10 s.
std::string plist(int max, int rate) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>duration</key><real>-1</real>"
           "<key>maxParticles</key><integer>" +
           std::to_string(max) +
           "</integer>"
           "<key>emissionRate</key><real>" +
           std::to_string(rate) +
           "</real>"
           "<key>particleLifespan</key><real>10</real>"
           "</dict></plist>";
}

class ParticleSharingTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ParticleSystem::clearMissingFiles();
        engine::EngineLog::instance().clear();
    }
    void TearDown() override {
        ParticleSystem::clearMissingFiles();
        engine::EngineLog::instance().clear();
        EngineTest::TearDown();
    }

    ParticleSystem* make(const std::string& file) {
        ParticleSystem* ps = ParticleSystem::create(file);
        scene()->addChild(ps);
        return ps;
    }

    testsupport::TempDir first_{"particle-share-a"};
    testsupport::TempDir second_{"particle-share-b"};
    // The files of a test are the only ones found while it runs.
    testsupport::ResourceFolder folder_{first_.path()};
};

TEST_F(ParticleSharingTest, SystemsOfOneFileShareTheConfigButNotTheirState) {
    ASSERT_TRUE(first_.write("spray.plist", plist(40, 20)));
    ParticleSystem* busy = make("spray.plist");
    const uint64_t reads = FileUtils::instance().readCount();
    ParticleSystem* quiet = make("spray.plist");
    EXPECT_EQ(FileUtils::instance().readCount(), reads) << "read again";
    EXPECT_EQ(ParticleConfigCache::plist("spray.plist").config.get(),
              ParticleConfigCache::plist("spray.plist").config.get());

    busy->setEmissionRate(60);
    busy->setTotalParticles(100);
    busy->setDuration(0.5f);
    quiet->stopSystem();
    stepFrames(30);

    EXPECT_EQ(busy->getParticleCount(), 30);
    EXPECT_EQ(quiet->getParticleCount(), 0);
    EXPECT_FLOAT_EQ(quiet->getEmissionRate(), 20);
    EXPECT_EQ(quiet->getTotalParticles(), 40);
    EXPECT_FLOAT_EQ(quiet->getDuration(), -1);
    // A fresh system of the file starts from what the file says.
    ParticleSystem* fresh = make("spray.plist");
    EXPECT_TRUE(fresh->isActive());
    EXPECT_FLOAT_EQ(fresh->getEmissionRate(), 20);
    EXPECT_EQ(fresh->getTotalParticles(), 40);
    EXPECT_FLOAT_EQ(fresh->getDuration(), -1);
}

// A rewritten file is read again only once something says the files may have changed.
TEST_F(ParticleSharingTest, TheConfigIsReadAgainAfterAPurgeOrAChangeOfWhereFilesAre) {
    for (const testsupport::FileChange& c : testsupport::fileChanges(&ParticleConfigCache::purge)) {
        SCOPED_TRACE(c.label);
        FileUtils::instance().setDefaultResourceRoot(first_.path());
        FileUtils::instance().setSearchPaths({});
        ASSERT_TRUE(first_.write("spray.plist", plist(40, 20)));
        ASSERT_TRUE(second_.write("spray.plist", plist(40, 20)));
        EXPECT_EQ(make("spray.plist")->getTotalParticles(), 40);

        // Behind FileUtils' back, as a tool or a download would.
        ASSERT_TRUE(first_.write("spray.plist", plist(7, 20)));
        ASSERT_TRUE(second_.write("spray.plist", plist(7, 20)));
        EXPECT_EQ(make("spray.plist")->getTotalParticles(), 40) << "read again without a reason";

        c.change(second_.path());
        EXPECT_EQ(make("spray.plist")->getTotalParticles(), 7);
    }
}

// A file that gives no config is not taken for one, is not read again on every system, is
// still reported and noted as a fresh read would, and is read once it may be there.
TEST_F(ParticleSharingTest, AFileWithoutAConfigIsRememberedAsSuchUntilFilesChange) {
    struct Case {
        const char* label;
        const char* bytes;  // null: no file
    } cases[] = {
        {"missing", nullptr},
        {"not XML", "<plist><dict><key>maxParticles"},
        {"no dictionary", "<?xml version=\"1.0\"?><plist version=\"1.0\"><array/></plist>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string file = std::string(c.label) + ".plist";
        if (c.bytes) {
            ASSERT_TRUE(first_.write(file, c.bytes));
        }
        EXPECT_FALSE(make(file)->isLoaded());

        engine::EngineLog::instance().clear();
        ParticleSystem::clearMissingFiles();
        const uint64_t reads = FileUtils::instance().readCount();
        const uint64_t probes = FileUtils::instance().probeCount();
        ParticleSystem* again = make(file);
        EXPECT_EQ(FileUtils::instance().readCount(), reads) << "read again";
        EXPECT_EQ(FileUtils::instance().probeCount(), probes) << "looked for again";
        EXPECT_FALSE(again->isLoaded());
        stepFrames(2);
        EXPECT_EQ(again->getParticleCount(), 0);
        EXPECT_TRUE(engine::EngineLog::instance().contains(file));
        EXPECT_EQ(ParticleSystem::missingFiles(), std::vector<std::string>{file});

        ASSERT_TRUE(first_.write(file, plist(5, 20)));
        FileUtils::instance().purgeCachedPaths();
        ParticleSystem* found = make(file);
        EXPECT_TRUE(found->isLoaded());
        EXPECT_EQ(found->getTotalParticles(), 5);
    }
}

// A system keeps the config it was made with, whatever the cache forgets meanwhile.
TEST_F(ParticleSharingTest, ASystemKeepsItsConfigAfterTheCacheForgetsIt) {
    ASSERT_TRUE(first_.write("spray.plist", plist(40, 20)));
    ParticleSystem* ps = make("spray.plist");
    ASSERT_TRUE(first_.write("spray.plist", "not a plist"));
    ParticleConfigCache::purge();
    FileUtils::instance().setDefaultResourceRoot(second_.path());
    ASSERT_EQ(ParticleConfigCache::size(), 0u);
    EXPECT_FALSE(make("spray.plist")->isLoaded());

    stepFrames(60);
    EXPECT_EQ(ps->getTotalParticles(), 40);
    EXPECT_FLOAT_EQ(ps->getConfig().life, 10);
    EXPECT_EQ(ps->getParticleCount(), 20);
}

}  // namespace
