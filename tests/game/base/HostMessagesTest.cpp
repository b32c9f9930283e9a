/*
 * Checks which host messages the game passes on to the recording host of AppTest. The interstitial
 * message depends on the current level and on the stored "no_ad" value, while the other messages
 * tested go out even where an interstitial would be held back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/base/HostBridge.h"
#include "game/base/HostMessages.h"
#include "game/base/StoredValues.h"
#include "game/level/LevelDataStore.h"
#include "tests/game/app/AppTestFixture.h"

namespace {

class HostMessagesTest : public app_test::AppTest {};

TEST_F(HostMessagesTest, InterstitialsAreDroppedBelowLevel10AndAfterAdRemoval) {
    struct Case {
        int level;
        int noAd;  // -1: not stored
        bool sent;
    };
    // The rows with -1 must stay first: they leave "no_ad" untouched, and a value stored by an
    // earlier row remains. The limits are level 10 (9 is refused) and no_ad 100 (99 still sends).
    const Case cases[] = {{1, -1, false}, {9, -1, false}, {10, -1, true}, {10, 100, false},
                          {10, 99, true}, {2500, 100, false}, {2500, 0, true}};
    for (const Case& c : cases) {
        host.clearRecords();
        game::LevelDataStore::setCurrentLevel(c.level);
        if (c.noAd >= 0) game::setStoredInt("no_ad", c.noAd);
        game::sendHostMessage(game::kMessageInterstitial);
        EXPECT_EQ(host.messages().size(), c.sent ? 1u : 0u) << "level " << c.level << " no_ad " << c.noAd;
    }
}

TEST_F(HostMessagesTest, OtherMessagesPassOnEveryLevel) {
    game::LevelDataStore::setCurrentLevel(1);
    game::setStoredInt("no_ad", 100);
    game::sendHostMessage(game::kMessageRewardedVideo);
    game::sendHostMessage(game::kMessageRateApp);
    game::sendHostMessage(game::purchaseMessage(1));
    game::sendHostMessage(game::purchaseMessage(46));
    game::sendHostMessage(game::kMessageLevelStarted);
    // Purchase messages are the product id plus 50: 1 gives 51 and 46 gives 96.
    EXPECT_EQ(host.messages(), (std::vector<int>{8, 30, 51, 96, 201}));
}

}  // namespace
