#pragma once
#include "engine/core/Scene.h"

namespace game {

// The piggy bank's deposit popup over the board of level 30 (at least), as a won level shows
// it: a deposit of 3456 coins into a bank that held 20000, the introduction seen when
// `introductionSeen`, else waiting on its first tap.
engine::Scene* createPiggyBankDepositGalleryScene(bool introductionSeen);

}  // namespace game
