#pragma once
// The white die of the board-game events, a skeleton whose "dice_throw<face>" animation tumbles
// and stands on that face. createBoardDie puts a hidden one where a layout's placeholder stands
// (beside it, in its parent, the placeholder hidden).
namespace engine {
class Node;
class SkeletonNode;
}  // namespace engine

namespace game {

inline constexpr const char* kBoardDieSkeleton = "sus_young/sus_though/dice_white.skel";
inline constexpr const char* kBoardDieAtlas = "sus_young/sus_though/dice_white.atlas";

engine::SkeletonNode* createBoardDie(engine::Node* holder, float scale);

}  // namespace game
