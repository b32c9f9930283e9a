#pragma once
// The board journey's shops, the popup of a bought pack and the purchase-complete notice over
// the lobby, for screenshots and the purchase script.
namespace engine {
class Scene;
}

namespace game {

enum class BoardJourneyShopPanel { extraCoinsShop, superDiceShop, extraCoinsBought, superDiceBought, complete };

engine::Scene* createBoardJourneyShopGalleryScene(BoardJourneyShopPanel panel);

}  // namespace game
