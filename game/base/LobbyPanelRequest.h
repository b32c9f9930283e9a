#pragma once
// The lobby's panels by id, and the request that opens one. A feature asks for its panel
// without knowing the lobby: the id is kept and "show_layer" is posted; the running lobby
// answers by opening the panel registered under that id.
namespace game {

// The panels a feature can ask the lobby to open (the ids are the request's values).
enum class ELayers {
    farmPass = 0,
    dreamBoard = 1,
    dreamBoardMap = 2,
    monthlyPass = 3,
    tournament = 4,
    levelStart = 5,
    piggyBank = 6,
    superSale = 7,
    saleOfferPage = 8,
    seasonalOffer = 9,
    sliderOfferB = 10,
    sliderOfferA = 11,
    treasureWheel = 12,
    magicalSale = 13,
    flowerSale = 14,
    jigsawEvent = 15,
    boardJourney = 16,
    wonderDeals = 17,
};

// Keeps the id and posts "show_layer".
void requestLobbyPanel(int id);
inline void requestLobbyPanel(ELayers id) { requestLobbyPanel(static_cast<int>(id)); }
// The id of the last request; -1 before any.
int requestedLobbyPanel();

}  // namespace game
