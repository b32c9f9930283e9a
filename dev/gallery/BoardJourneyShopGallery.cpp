/*
 * Builds a lobby scene with one board journey shop panel open over it. The stored level is raised
 * first, then the lobby is made, and the switch opens the chosen panel on it; the two bought-pack
 * cases go through a lookup by product number.
 */
#include "dev/gallery/BoardJourneyShopGallery.h"

#include "engine/core/Scene.h"
#include "game/events/board_journey/BoardJourneyPacks.h"
#include "game/events/board_journey/BoardJourneyPanels.h"
#include "game/events/board_journey/LayerBoardJourneyShopComplete.h"
#include "game/level/LevelDataStore.h"
#include "game/lobby/SceneLobby.h"

namespace game {

namespace {

constexpr int kJourneyLevel = 40;
// The biggest pack of each shop: its four goods fill the popup's longer row.
constexpr int kLargestExtraCoinsProduct = 42;
constexpr int kLargestSuperDiceProduct = 45;

// A product number without a pack opens nothing, so the caller then returns the plain lobby.
void openPackPopup(engine::Node& host, int product) {
    if (const BoardJourneyPack* pack = BoardJourneyPacks::byProduct(product)) journey::openPackBought(host, *pack);
}

}  // namespace

engine::Scene* createBoardJourneyShopGalleryScene(BoardJourneyShopPanel panel) {
    // Raises the stored level but never lowers it: 12 becomes 40, 75 stays 75. The old value is
    // not put back afterwards.
    if (LevelDataStore::currentLevel() < kJourneyLevel) LevelDataStore::setCurrentLevel(kJourneyLevel);
    engine::Scene* lobby = SceneLobby::createScene();
    if (!lobby) return nullptr;
    switch (panel) {
        case BoardJourneyShopPanel::extraCoinsShop: journey::openShop(*lobby, BoardJourneyShop::extraCoins); break;
        case BoardJourneyShopPanel::superDiceShop: journey::openShop(*lobby, BoardJourneyShop::superDice); break;
        case BoardJourneyShopPanel::extraCoinsBought: openPackPopup(*lobby, kLargestExtraCoinsProduct); break;
        case BoardJourneyShopPanel::superDiceBought: openPackPopup(*lobby, kLargestSuperDiceProduct); break;
        case BoardJourneyShopPanel::complete: LayerBoardJourneyShopComplete::open(*lobby); break;
    }
    return lobby;
}

}  // namespace game
