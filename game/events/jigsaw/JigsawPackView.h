#pragma once
// A dice pack as its shop row and its purchase-complete popup show it: under the given node, the
// goods' row "goods" (the coins, then each item, as icons with their amounts, left to right from
// the row's origin) and the dice count "dice" (its "Text" reads "x" and the number of dice).
namespace engine {
class Node;
}

namespace game {

struct JigsawPack;

inline constexpr const char* kPackGoodsNode = "goods";
inline constexpr const char* kPackDiceNode = "dice";

void showPackGoods(engine::Node* parent, const JigsawPack& pack, float scale, float spacing);

}  // namespace game
