/*
 * Shows the piggy bank's deposit popup over the play scene, after storing the level, the bank's
 * coins and the guide flag that the two start from.
 */
#include "dev/gallery/PiggyBankGallery.h"

#include "game/base/LayoutNames.h"
#include "game/base/StoredValues.h"
#include "game/level/LevelDataStore.h"
#include "game/play/ScenePlay.h"
#include "game/rewards/LayerPiggyBankGuide.h"
#include "game/rewards/PiggyBankRules.h"

namespace game {

namespace {

constexpr int kGalleryLevel = 30;
constexpr int kCoinsBefore = 20000;
constexpr int kDeposit = 3456;

}  // namespace

engine::Scene* createPiggyBankDepositGalleryScene(bool introductionSeen) {
    if (LevelDataStore::currentLevel() < kGalleryLevel) LevelDataStore::setCurrentLevel(kGalleryLevel);
    PiggyBankRules::remainingSeconds();  // a running cycle, as a win at this level has
    // The stored amount already includes the deposit: 20000 + 3456 = 23456. The popup is given the
    // deposit alone.
    setStoredInt(PiggyBankRules::kCoinsKey, kCoinsBefore + kDeposit);
    setStoredInt(PiggyBankRules::kGuideKey, introductionSeen ? 1 : 0);
    engine::Scene* play = ScenePlay::createScene();
    if (!play) return nullptr;
    // The callback is empty, so nothing further is started from here when the popup calls it.
    if (LayerPiggyBankGuide* popup = LayerPiggyBankGuide::create(kDeposit, [] {}))
        play->addChild(popup, 0, layoutName(LayerPiggyBankGuide::kNodeNameEntry));
    return play;
}

}  // namespace game
